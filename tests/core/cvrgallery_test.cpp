// Pictures of the main window in each built-in language: the splash, the
// empty frame with its background, and the frame with a menu opened.
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "cvr_fixture.h"
#include "support/gallery.h"

namespace {

class MainWindowGallery : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainWindowGallery, SplashFrameAndMenu) {
  const int lang = GetParam();
  const int locales[] = {1040, 1033, 1036};
  const char* names[] = {"it", "en", "fr"};
  localeId = locales[lang];
  language = static_cast<Byte>(lang);
  Tcalvorum* w = make();
  ASSERT_EQ(language, lang);
  const QString suffix = QLatin1String(names[lang]);

  platform::TickSource::advanceTicks(ticksToCredits);
  saveToGallery(w, QStringLiteral("shell_splash_") + suffix);

  platform::TickSource::advanceTicks(ticksToFrame - ticksToCredits);
  ASSERT_TRUE(w->splashEnded());
  w->resize(1024, 740);
  saveToGallery(w, QStringLiteral("shell_frame_") + suffix);

  // The frame with the File menu opened under its title.
  QMenuBar* bar = w->MainMenu1;
  QAction* ambiente = w->menuItem(QStringLiteral("Ambiente1"));
  QMenu* menu = ambiente->menu();
  ASSERT_NE(menu, nullptr);
  menu->ensurePolished();
  menu->adjustSize();
  QImage frame = w->grab().toImage();
  const QRect title = bar->actionGeometry(ambiente);
  const QPoint at = bar->mapTo(w, title.bottomLeft() + QPoint(0, 1));
  QPainter painter(&frame);
  painter.drawImage(at, menu->grab().toImage());
  painter.end();
  saveToGallery(frame, QStringLiteral("shell_menu_") + suffix);
  EXPECT_GT(menu->actions().size(), 5);
}

// ImageList1 at its own size and at twice it, with cursor 5 beside it.
TEST_F(MainWindowTest, ImageListAndCursorPicture) {
  Tcalvorum* w = make();
  const TImageList& images = w->ImageList1();
  QImage sheet(builtInImageCount * 36 + 48, 60, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int i = 0; i < images.count(); ++i) {
    painter.drawPixmap(i * 36 + 8, 4, images.pixmap(i, 16));
    painter.drawPixmap(i * 36 + 2, 24, images.pixmap(i, 32));
  }
  painter.drawPixmap(builtInImageCount * 36 + 8, 14, screenCursor(programCursorId).pixmap());
  painter.end();
  saveToGallery(sheet, QStringLiteral("shell_imagelist"));
  EXPECT_EQ(images.count(), builtInImageCount);
}

INSTANTIATE_TEST_SUITE_P(BuiltInLanguages, MainWindowGallery, ::testing::Values(0, 1, 2));

}  // namespace
