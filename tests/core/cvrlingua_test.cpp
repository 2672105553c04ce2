/*
 * Takes the main window through its languages: a language file loaded at the start or by command,
 * files refused, switching back, and the choice saved or damaged on disk. A test writes its files
 * first, as start() builds a window that reads the configuration at once. Languages 0 to 2 are
 * built in and 3 is the loaded file; the outcome is read from the window and from shared globals
 * such as language and toolClosed. Commands that open a modal dialog block, so their answer is
 * prepared before the call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>

#include "core/avviso.h"
#include "core/calcolatrice.h"
#include "core/cvr.h"
#include "core/guida.h"
#include "core/lingue.h"
#include "core/menutexts.h"
#include "core/riguardo.h"
#include "lingue_fixture.h"
#include "platform/help.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/hooks.h"

namespace {

using langtest::readFile;
using langtest::validLines;
using langtest::writeFile;
using langtest::writeLanguageFile;

// A plain tool window standing in for the function graphs (tool 14).
class SmallTool : public Tstrumento {
 public:
  explicit SmallTool(QWidget* owner) : Tstrumento(14, owner) {}
};

// A language file whose title, menu and name read as German.
std::vector<std::string> germanLines() {
  std::vector<std::string> lines = validLines("D");
  lines[83] = "083Tedesco";
  lines[84] = "084German";
  lines[85] = "085Allemand";
  lines[86] = "086Deutsch";
  lines[87] = "087&Umgebung";
  lines[354] = "354_Calvorade";
  lines[477] = "477_Calvorade";  // row 123: the help file's name
  return lines;
}

// Answers the next modal dialog: inspect sees it, then it is accepted.
class ModalAnswer {
 public:
  // Make it before the call that opens the dialog: that call blocks, and the timer fires in the
  // dialog's event loop. The object must outlive the call, since the timer holds a pointer to it.
  explicit ModalAnswer(std::function<void(QDialog*)> inspect) : inspect_(std::move(inspect)) {
    QTimer::singleShot(0, [this] { answer(); });
  }
  bool answered() const { return answered_; }

 private:
  void answer() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      // Looks up to 100 times, 10 ms apart, about a second in all; then it gives up and answered()
      // stays false.
      if (++tries_ < 100) QTimer::singleShot(10, [this] { answer(); });
      return;
    }
    answered_ = true;
    inspect_(dialog);
    dialog->accept();
  }
  std::function<void(QDialog*)> inspect_;
  bool answered_ = false;
  int tries_ = 0;
};

class MainWindowLanguages : public langtest::ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    platform::resetServiceRecords();
    overrideToolFactory(14, [](QWidget* owner) { return new SmallTool(owner); });
  }
  void TearDown() override {
    // The window goes first, while the scratch directory and the replaced tool are still in place.
    window_.reset();
    overrideToolFactory(14, {});
    setLanguageFileChooser({});
    ScratchDirectory::TearDown();
  }
  ScopedMessageHook boxes_{[](const platform::MessageRequest&) { return platform::Ok; }};
  ScopedShellHook shell_{[](const QString&) { return true; }};
  Tcalvorum& start() {
    window_ = std::make_unique<Tcalvorum>();
    return *window_;
  }
  static void endSplash(Tcalvorum& w) {
    for (int i = 0; i < 41; ++i) w.Timer3Timer();
    for (int i = 0; i < 25 && !w.splashEnded(); ++i) w.Timer1Timer();
  }
  static void choose(const std::optional<QString>& name) {
    setLanguageFileChooser([name](QWidget*) { return name; });
  }

  std::unique_ptr<Tcalvorum> window_;
};

TEST_F(MainWindowLanguages, StartsInTheConfiguredLanguageFileWithItsFlag) {
  writeLanguageFile("de.lng", germanLines());
  QImage flag(20, 12, QImage::Format_RGB32);
  flag.fill(Qt::red);
  ASSERT_TRUE(flag.save("de.bmp", "BMP"));
  // The record has 203 bytes: the language in byte 1, the length of the file name in byte 2, and
  // 200 bytes for the name from byte 3. Here that is language 3 and the six characters of de.lng.
  QByteArray record(203, '\0');
  record[0] = 1;
  record[1] = 3;
  record[2] = 6;
  record.replace(3, 6, "de.lng");
  writeFile(configFileName, record);

  Tcalvorum& w = start();
  EXPECT_EQ(language, 3);
  EXPECT_EQ(w.windowTitle(), "Calvorade");
  // There is no help book "calvorade": help opens the English book.
  EXPECT_EQ(platform::helpFile(), "Calvoran.hlp");
  platform::clearHelpRequests();
  w.Guida1Click();
  ASSERT_EQ(platform::helpRequests().size(), 1u);
  EXPECT_FALSE(helpPagePath(platform::helpRequests().front().file, 601).isEmpty());
  EXPECT_TRUE(w.altra->isVisible());
  EXPECT_EQ(w.altra->text(), "Deutsch");
  // A loaded flag is numbered after the built-in pictures; without one the value is -1.
  EXPECT_GE(w.altraImage, builtInImageCount);
  EXPECT_FALSE(w.altra->icon().isNull());
  EXPECT_EQ(w.menuItem("Ambiente1")->text(), "&Umgebung");
  endSplash(w);
  saveToGallery(&w, "main-window-loaded-language");
}

TEST_F(MainWindowLanguages, RefusedFilesShowTheNoticeAndChangeNothing) {
  // The same lines load as de.lng in other tests, so only the extension in capitals can be why
  // this one is refused.
  writeLanguageFile("x.LNG", germanLines());
  std::vector<std::string> short608 = germanLines();
  short608.pop_back();
  writeLanguageFile("short.lng", short608);
  // Names that lead to no file to read: the command never waits on them.
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.lng")));
  // Opening a pipe for reading waits for a writer, and there is none, so reading it would hang the
  // test.
  ASSERT_EQ(::mkfifo("pipe.lng", 0600), 0);
  Tcalvorum& w = start();
  const QString title = w.windowTitle();
  for (const char* name : {"x.LNG", "short.lng", "missing.lng", "folder.lng", "pipe.lng"}) {
    SCOPED_TRACE(name);
    choose(QDir::current().filePath(name));
    QString shown;
    ModalAnswer answer([&shown](QDialog* d) {
      if (auto* notice = qobject_cast<Tversione*>(d)) shown = notice->Label2->text();
    });
    w.Versione1Click();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(shown, name);
    EXPECT_EQ(language, 1);
    EXPECT_TRUE(languageLines.empty());
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_FALSE(w.altra->isVisible());
  }
  choose(std::nullopt);  // cancelled: nothing at all
  // No answer is prepared, so a dialog here would block the test.
  w.Versione1Click();
  EXPECT_EQ(language, 1);
}

TEST_F(MainWindowLanguages, LoadingAFileClosesTheToolsAndSwitchingBackNeedsNoFile) {
  writeLanguageFile("de.lng", germanLines());
  Tcalvorum& w = start();
  w.apriStrumento(14);
  ASSERT_FALSE(toolClosed[14]);
  choose(QDir::current().filePath("de.lng"));
  w.Versione1Click();
  EXPECT_EQ(language, 3);
  EXPECT_TRUE(toolClosed[14]);
  EXPECT_EQ(w.windowTitle(), "Calvorade");
  EXPECT_TRUE(w.altra->isVisible());
  EXPECT_EQ(w.altraImage, -1);  // no flag picture

  w.apriStrumento(14);
  w.Italiano1Click();
  EXPECT_TRUE(toolClosed[14]);
  EXPECT_EQ(w.windowTitle(), "Calvora");
  EXPECT_EQ(platform::helpFile(), "Calvora.hlp");
  EXPECT_EQ(w.altra->text(), "Tedesco");

  // With the file gone, the switch back can only work from what is kept in memory.
  ASSERT_TRUE(QFile::remove("de.lng"));
  w.altraClick();
  EXPECT_EQ(language, 3);
  EXPECT_EQ(w.windowTitle(), "Calvorade");
  EXPECT_EQ(w.menuItem("Ambiente1")->text(), "&Umgebung");

  w.Francese1Click();
  EXPECT_EQ(w.windowTitle(), "Calvorane");
  EXPECT_EQ(w.altra->text(), "Allemand");
  EXPECT_EQ(platform::helpFile(), "Calvorane.hlp");
}

TEST_F(MainWindowLanguages, ClosingSavesTheCheckedLanguage) {
  Tcalvorum& w = start();
  w.Francese1Click();
  w.Linguapredefinita1Click();
  w.saveConfiguration();
  const QByteArray saved = readFile(configFileName);
  ASSERT_EQ(saved.size(), 203);
  EXPECT_EQ(saved[1], 2);
  EXPECT_EQ(saved[2], 0);
  EXPECT_TRUE(platform::shownMessages().empty());
}

TEST_F(MainWindowLanguages, ANameTooLongForTheRecordIsNotSavedAndTheUserIsTold) {
  // 205 letters and the extension make 209 characters, over the 200 the record has room for; the
  // saved file then keeps language 1 though 3 is shown.
  const std::string longName = std::string(205, 'n') + ".lng";
  writeLanguageFile(longName, germanLines());
  Tcalvorum& w = start();
  choose(QDir::current().filePath(QString::fromStdString(longName)));
  w.Versione1Click();
  ASSERT_EQ(language, 3);
  w.Linguapredefinita1Click();
  w.saveConfiguration();
  EXPECT_EQ(readFile(configFileName)[1], 1);  // the language of the start
  EXPECT_EQ(readFile(configFileName)[2], 0);
  ASSERT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_TRUE(platform::shownMessages().front().text.contains("200"));
}

TEST_F(MainWindowLanguages, DamagedConfigurationFilesNeverStopTheStart) {
  writeLanguageFile("de.lng", germanLines());
  std::vector<QByteArray> files;
  // Sizes under, at and over the 203 of a record. Each byte is 3, so a full one asks for language
  // 3 with a three-byte name that leads to no file.
  for (int size : {0, 10, 202, 203, 300}) files.push_back(QByteArray(size, '\x03'));
  std::mt19937 random(7);
  for (int i = 0; i < 20; ++i) {
    QByteArray bytes(static_cast<int>(random() % 320), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    files.push_back(bytes);
  }
  for (const QByteArray& bytes : files) {
    SCOPED_TRACE(bytes.size());
    // The former window's start may have changed this shared state; without the resets one file's
    // result could carry over to the next.
    resetSharedState();
    resetConfigRecord();
    resetLanguageTables();
    writeFile(configFileName, bytes);
    Tcalvorum& w = start();
    EXPECT_LE(language, 3);
    EXPECT_EQ(w.altra->isVisible(), language == 3);
    EXPECT_FALSE(w.windowTitle().isEmpty());
  }
}

TEST_F(MainWindowLanguages, CalculatorAndAboutBoxAreModal) {
  Tcalvorum& w = start();
  w.Inglese1Click();
  QString caption;
  {
    // The cast leaves the caption empty if a different dialog comes up.
    ModalAnswer answer([&caption](QDialog* d) {
      if (qobject_cast<TCalcola*>(d)) caption = d->windowTitle();
    });
    w.Calcolatrice1Click();
    EXPECT_TRUE(answer.answered());
  }
  EXPECT_EQ(caption, "Calculator");
  QString title;
  {
    ModalAnswer answer([&title](QDialog* d) {
      if (auto* info = qobject_cast<Tinfo*>(d)) title = info->ProductName->text();
    });
    w.Informazioni1Click();
    EXPECT_TRUE(answer.answered());
  }
  EXPECT_EQ(title, "C A L V O R A N");
}

}  // namespace
