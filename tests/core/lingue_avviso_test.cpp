/*
 * Builds the notice dialog from a full path and checks its texts, the beep on a mouse press and
 * the accepted result of its button.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/avviso.h"
#include "core/vgenerale.h"
#include "platform/services.h"
#include "support/gallery.h"

namespace {

TEST(NoticeDialog, NamesTheRefusedFileWithoutItsFolders) {
  resetSharedState();
  language = 1;
  Tversione notice(nullptr, "C:\\lingue\\x.LNG");
  EXPECT_EQ(notice.windowTitle(), "Calvoran");
  EXPECT_EQ(notice.Label1->text(), "The program cannot open file");
  EXPECT_EQ(notice.Label2->text(), "x.LNG");
  EXPECT_EQ(notice.Label2->textFormat(), Qt::PlainText);
  // Twice the label's centre against twice the window's; 1 allows for odd differences, such as a
  // 100 pixel label at 100 in a window of 301.
  EXPECT_LE(std::abs(notice.Label1->x() * 2 + notice.Label1->width() - notice.width()), 1);
  saveToGallery(&notice, "notice-refused-file");

  platform::resetBeepCount();
  const QPointF at(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, notice.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&notice, &press);
  EXPECT_EQ(platform::beepCount(), 1);
  notice.BitBtn1->click();
  EXPECT_EQ(notice.result(), QDialog::Accepted);
}

}  // namespace
