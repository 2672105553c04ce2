// The help viewer over the built-in help books.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

#include "core/cvr.h"
#include "core/guida.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "support/gallery.h"
#include "support/hooks.h"

namespace {

TEST(HelpFile, ReducedToAPlainNameInTheHelpFolder) {
  struct Case {
    const char* given;
    const char* plain;
    const char* book;
  };
  const Case cases[] = {
      {"Calvora.HLP", "Calvora.HLP", "calvora"},
      {"Calvoran.hlp", "Calvoran.hlp", "calvoran"},
      {"C:\\Programmi\\Calvora\\Calvorane.hlp", "Calvorane.hlp", "calvorane"},
      {"../../etc/passwd.hlp", "passwd.hlp", "passwd"},
      {"..\\..\\secret.hlp", "secret.hlp", "secret"},
      {"D:guida.hlp", "guida.hlp", "guida"},
      {"/tmp/..", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plainHelpFileName(QString::fromUtf8(c.given)).toStdString(), c.plain) << c.given;
    EXPECT_EQ(helpBookName(QString::fromUtf8(c.given)).toStdString(), c.book) << c.given;
  }
}

TEST(HelpViewer, PagesOfTheBuiltInBooksAndANoticeForAMissingTopic) {
  initCalvoraResources();
  resetSharedState();
  for (const char* file : {"Calvora.HLP", "Calvoran.hlp", "Calvorane.hlp"}) {
    EXPECT_FALSE(helpPagePath(QLatin1String(file), 0).isEmpty()) << file;
    for (int topic : {101, 102, 103, 104, 601, 701, 702, 901})
      EXPECT_FALSE(helpPagePath(QLatin1String(file), topic).isEmpty()) << file << topic;
  }
  EXPECT_TRUE(helpPagePath(QStringLiteral("Calvoran.hlp"), 4014).isEmpty());
  EXPECT_TRUE(helpPagePath(QStringLiteral("../images/img01.svg"), 0).isEmpty());

  TGuida viewer;
  platform::HelpRequest request;
  request.kind = platform::HelpRequest::Kind::Topic;
  request.topic = 101;
  request.file = QStringLiteral("Calvoran.hlp");
  viewer.showRequest(request);
  EXPECT_FALSE(viewer.showsNotice());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Calculator")));
  saveToGallery(&viewer, QStringLiteral("shell_help_topic"));

  request.topic = 4014;
  viewer.showRequest(request);
  EXPECT_TRUE(viewer.showsNotice());
  EXPECT_TRUE(viewer.noticeText().contains(QStringLiteral("4014")));
  EXPECT_TRUE(viewer.noticeText().contains(QStringLiteral("Calvoran.hlp")));
  saveToGallery(&viewer, QStringLiteral("shell_help_missing_topic"));

  request.kind = platform::HelpRequest::Kind::Contents;
  request.file = QStringLiteral("Calvorane.hlp");
  viewer.showRequest(request);
  EXPECT_FALSE(viewer.showsNotice());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Calculatrice")));
}

TEST(HelpViewer, InstalledAsTheHandlerOfTheHelpCommands) {
  initCalvoraResources();
  ScopedHelpHandler restore(nullptr);  // the viewer installs itself
  installHelpViewer();
  platform::setHelpFile(QStringLiteral("Calvora.HLP"));
  platform::openHelpTopic(103);
  EXPECT_TRUE(helpViewer()->isVisible());
  EXPECT_TRUE(helpViewer()->currentPage().endsWith(QStringLiteral("calvora/103.html")));
  helpViewer()->close();
}

TEST(HelpViewer, OpenedFromAModalDialogItIsInFrontAndOutlivesTheDialog) {
  initCalvoraResources();
  ScopedHelpHandler restore(nullptr);  // the viewer installs itself
  installHelpViewer();
  platform::setHelpFile(QStringLiteral("Calvoran.hlp"));

  auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
  QWidget* ownerDuringDialog = nullptr;
  bool shownDuringDialog = false;
  bool onTopDuringDialog = false;
  QTimer::singleShot(0, dialog, [&] {
    platform::openHelpTopic(101);
    ownerDuringDialog = helpViewer()->parentWidget();
    shownDuringDialog = helpViewer()->isVisible();
    onTopDuringDialog = helpViewer()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    dialog->accept();
  });
  dialog->exec();
  // A window of the modal dialog is the one kind of window it lets the
  // user reach.
  EXPECT_EQ(ownerDuringDialog, dialog);
  EXPECT_TRUE(shownDuringDialog);
  EXPECT_TRUE(onTopDuringDialog);  // the dialog stays on top: its help is above it
  QPointer<TGuida> viewer = helpViewer();
  delete dialog;
  QApplication::processEvents();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->parentWidget(), nullptr);
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_FALSE(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->currentPage().endsWith(QStringLiteral("calvoran/101.html")));

  // Without a modal dialog it stays a window of its own.
  platform::openHelpTopic(102);
  EXPECT_EQ(helpViewer(), viewer.data());
  EXPECT_EQ(viewer->parentWidget(), nullptr);
  viewer->close();
}

}  // namespace
