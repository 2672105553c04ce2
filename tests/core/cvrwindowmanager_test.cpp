// Tool windows under a real window manager: on an X server (Xvfb) with
// icewm running, the window manager maximises the frame after the program
// has shown it, so the client area gets its size late; every tool window
// opened then, and every one open when the frame changes size, must fit the
// client area: its bottom bar fully visible and no scroll bars.
//
// The test starts Xvfb and icewm and runs this same test program again on
// that display, where the second test below drives the real main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "cvr_fixture.h"
#include "support/gallery.h"

namespace {

constexpr const char* childVariable = "CALVORA_WINDOW_MANAGER_CHILD";

bool waitUntil(const std::function<bool()>& condition, int ms, bool processEvents) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    if (processEvents) QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (condition()) return true;
    QThread::msleep(20);
  }
  if (processEvents) QApplication::processEvents();
  return condition();
}

// Lets the window manager and the program answer each other for a while.
void settle(int ms) {
  waitUntil([] { return false; }, ms, true);
}

class Process {
 public:
  ~Process() {
    if (p.state() != QProcess::NotRunning) {
      p.terminate();
      if (!p.waitForFinished(2000)) p.kill();
      p.waitForFinished(1000);
    }
  }
  QProcess p;
};

// Xvfb on the first free display from :141.
bool startXvfb(Process& server, const QString& program, int& display) {
  for (int n = 141; n < 190; ++n) {
    if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
        QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
      continue;
    server.p.setProgram(program);
    server.p.setArguments({QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1024x768x24"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server.p.setProcessChannelMode(QProcess::MergedChannels);
    server.p.start();
    if (!server.p.waitForStarted(2000)) return false;
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
    if (waitUntil(
            [&] { return QFileInfo::exists(socket) || server.p.state() == QProcess::NotRunning; },
            4000, false) &&
        server.p.state() == QProcess::Running) {
      display = n;
      return true;
    }
    server.p.waitForFinished(500);
  }
  return false;
}

TEST(WindowManager, EveryToolWindowFitsTheFrameThatIcewmMaximised) {
  if (qEnvironmentVariableIsSet(childVariable)) GTEST_SKIP() << "the run on the test display";
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  const QString icewm = QStandardPaths::findExecutable(QStringLiteral("icewm"));
  if (xvfb.isEmpty() || icewm.isEmpty())
    GTEST_SKIP() << "Xvfb or icewm is not installed (tools/deps.sh installs them)";

  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  Process server;
  int display = -1;
  ASSERT_TRUE(startXvfb(server, xvfb, display));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
  env.insert(QStringLiteral("HOME"), work.path());  // icewm's settings: its defaults
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());

  Process manager;
  manager.p.setProcessEnvironment(env);
  manager.p.setProcessChannelMode(QProcess::MergedChannels);
  manager.p.start(icewm, {});
  ASSERT_TRUE(manager.p.waitForStarted(3000));
  QThread::msleep(2000);  // icewm takes the screen (slower on a busy machine)
  ASSERT_EQ(manager.p.state(), QProcess::Running) << manager.p.readAll().toStdString();

  Process child;
  env.insert(QLatin1String(childVariable), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  child.p.setProcessEnvironment(env);
  child.p.setProcessChannelMode(QProcess::MergedChannels);
  child.p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WindowManagerRun.*")});
  ASSERT_TRUE(child.p.waitForStarted(3000));
  const bool finished = child.p.waitForFinished(90000);
  const std::string output = child.p.readAll().toStdString();
  ASSERT_TRUE(finished) << output;
  EXPECT_EQ(child.p.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(child.p.exitCode(), 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

class WindowManagerRun : public MainWindowTest {};

// Every open tool window lies inside the client area, with its bottom bar,
// and the client area shows no scroll bar.
void expectToolsFit(Tcalvorum* frame, const char* when) {
  SCOPED_TRACE(when);
  QWidget* viewport = frame->client_->viewport();
  const QRect visible = viewport->rect();
  EXPECT_FALSE(frame->client_->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(frame->client_->verticalScrollBar()->isVisible());
  EXPECT_EQ(toolWidth, frame->client_->width() - 4);
  EXPECT_EQ(toolHeight, frame->client_->height() - 4);
  for (Tstrumento* tool : frame->openTools()) {
    SCOPED_TRACE(tool->objectName().toStdString());
    ASSERT_NE(tool->subWindow(), nullptr);
    EXPECT_TRUE(visible.contains(tool->subWindow()->geometry()))
        << "window " << tool->subWindow()->geometry().width() << "x"
        << tool->subWindow()->geometry().height() << " in " << visible.width() << "x"
        << visible.height();
    auto* sotto = tool->findChild<QWidget*>(QStringLiteral("sotto"));
    ASSERT_NE(sotto, nullptr);
    const QRect bar(sotto->mapTo(viewport, QPoint(0, 0)), sotto->size());
    EXPECT_TRUE(visible.contains(bar)) << "bottom bar at " << bar.y() << " to " << bar.bottom()
                                       << " in a client " << visible.height() << " high";
    EXPECT_LE(sotto->geometry().bottom(), tool->height() - 1);
    EXPECT_GT(sotto->height(), 0);
  }
}

TEST_F(WindowManagerRun, ToolWindowsFitTheClientArea) {
  if (!qEnvironmentVariableIsSet(childVariable))
    GTEST_SKIP() << "runs on the test display started by the test above";
  Tcalvorum* frame = makeFrame();
  ASSERT_TRUE(frame->splashEnded());
  // The window manager has framed and maximised the window.
  ASSERT_TRUE(
      waitUntil([&] { return frame->isMaximized() && frame->frameGeometry() != frame->geometry(); },
                30000, true));
  settle(800);

  std::vector<int> built;
  for (const ToolFactoryEntry& e : toolFactories())
    if (e.make) built.push_back(e.k);
  ASSERT_FALSE(built.empty());
  for (int k : built) {
    frame->apriStrumento(k);
    settle(400);
    expectToolsFit(frame, toolRow(k).className);
  }
  if (QScreen* screen = QGuiApplication::primaryScreen())
    saveToGallery(screen->grabWindow(0).toImage(), QStringLiteral("shell_icewm_tools"));

  // The frame made smaller: the open tool windows follow it.
  frame->showNormal();
  settle(400);
  frame->setGeometry(40, 40, 700, 520);
  ASSERT_TRUE(waitUntil([&] { return frame->client_->height() < 520; }, 5000, true));
  settle(600);
  expectToolsFit(frame, "frame made smaller");
  if (QScreen* screen = QGuiApplication::primaryScreen())
    saveToGallery(screen->grabWindow(0).toImage(), QStringLiteral("shell_icewm_smaller_frame"));

  // And maximised again.
  frame->showMaximized();
  ASSERT_TRUE(waitUntil([&] { return frame->client_->height() > 560; }, 5000, true));
  settle(600);
  expectToolsFit(frame, "maximised again");
  frame->closeAllTools();
}

}  // namespace
