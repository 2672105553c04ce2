// The main window and the calculator under random use: tools opened and
// closed in any order, languages switched with tools open and their timers
// running, the calculator fed random keys and typed texts. Nothing crashes,
// the bookkeeping of the open windows stays true, and plain sums come out
// right.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "combinatorics/combinatorio.h"
#include "combinatorics/triangolo.h"
#include "core/calcolatrice.h"
#include "core/menutexts.h"
#include "cvr_fixture.h"
#include "graphs/funzxpoli.h"
#include "graphs/immissione.h"
#include "graphs/mostratangente.h"
#include "platform/runtimeerror.h"
#include "platform/win1252.h"

namespace {

// Closes the next modal dialog once it is up (with fn first, when given).
// A later call replaces an answer that found no dialog yet.
int answerGeneration = 0;
void pollModal(std::function<void(QDialog*)> fn, int generation, int tries) {
  QTimer::singleShot(tries == 200 ? 0 : 5, [fn, generation, tries] {
    if (generation != answerGeneration) return;
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) {
      if (tries > 0) pollModal(fn, generation, tries - 1);
      return;
    }
    if (fn) fn(d);
    if (d->isVisible()) d->reject();
  });
}
void answerNextModal(std::function<void(QDialog*)> fn = {}) {
  pollModal(std::move(fn), ++answerGeneration, 200);
}

class ShellRobust : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    resetCalculator();
  }
  void TearDown() override {
    ++answerGeneration;  // no answer outlives its test
    resetCalculator();
    MainWindowTest::TearDown();
  }

  // The bookkeeping of the open windows: an entry is clear exactly while its
  // window is open, and the background shows exactly when none is.
  void checkBookkeeping(Tcalvorum* w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int open = 0;
    for (int k = 1; k <= toolCount; ++k) {
      const bool isOpen = w->toolWindow(k) != nullptr;
      EXPECT_EQ(toolClosed[k], !isOpen) << k;
      open += isOpen;
    }
    EXPECT_EQ(static_cast<int>(w->openTools().size()), open);
    EXPECT_EQ(backgroundShown(), open == 0);
  }

  // Tfpoli with a function and the tangent animation running.
  // (opened first when it is closed, so that the count does not hang on how
  // many tools the random picks share).
  void startTangent(Tcalvorum* w) {
    if (!w->toolWindow(14)) w->apriStrumento(14);
    auto* f = qobject_cast<graphs::Tfpoli*>(w->toolWindow(14));
    if (!f) return;
    answerNextModal([](QDialog* d) {
      if (auto* m = qobject_cast<graphs::Timmissione*>(d)) {
        m->nome->setText(QStringLiteral("sin(3x) + x/2"));
        m->BitBtn1Click();
      }
    });
    f->aggiornaClick();
    if (!f->disegna->isEnabled()) return;
    f->modulo->setCurrentIndex(0);
    f->disegnaClick();
    answerNextModal([](QDialog* d) {
      if (auto* t = qobject_cast<graphs::Tmtangente*>(d)) {
        t->CheckBox1->setChecked(true);
        t->CheckBox1Click();
        t->BitBtn1Click();
      }
    });
    f->modulo->setCurrentIndex(2);
    f->disegnaClick();
    tangentsStarted += f->Timer1->enabled();
  }
  // Tcombina with a listing pressed but not yet run.
  void pressListing(Tcalvorum* w) {
    if (!w->toolWindow(27)) w->apriStrumento(27);
    if (auto* c = qobject_cast<combinatorics::Tcombina*>(w->toolWindow(27))) {
      c->tipo->setCurrentIndex(1);
      c->pelementi->setValue(6);
      c->pclasse->setValue(9);
      c->aggiornaClick();
      listingsPressed += c->Timer1->enabled();
    }
  }

  int tangentsStarted = 0;
  int listingsPressed = 0;
};

}  // namespace

TEST_F(ShellRobust, ToolsOpenedAndClosedInRandomOrders) {
  Tcalvorum* w = makeFrame();
  std::vector<int> tools;
  for (const ToolFactoryEntry& e : toolFactories()) tools.push_back(e.k);
  ASSERT_FALSE(tools.empty());
  std::mt19937 rng(1234);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // As many steps for each tool as when there were three, so that each
  // window still meets every action a few times.
  const int steps = 140 * static_cast<int>(tools.size());
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE(step);
    const int k = tools[pick(static_cast<int>(tools.size()))];
    switch (pick(13)) {
      case 0:
      case 1:
      case 2:
        w->apriStrumento(k);
        break;
      case 3:
        if (Tstrumento* t = w->toolWindow(k)) t->subWindow()->close();
        break;
      case 4:
        if (Tstrumento* t = w->toolWindow(k)) t->closeTool();
        break;
      case 5:
        w->Chiudetutte1Click();
        break;
      case 6: {
        QAction* items[] = {w->Italiano1, w->Inglese1, w->Francese1};
        items[pick(3)]->trigger();
        break;
      }
      case 7:
        pick(2) ? w->Precedente1Click() : w->Successiva1Click();
        break;
      case 8:
        startTangent(w);
        break;
      case 9:
        pressListing(w);
        break;
      case 10:
        answerNextModal();
        pick(2) ? w->Calcolatrice1Click() : w->Informazioni1Click();
        break;
      case 11: {
        // Any enabled item of the menu but the exit; a file chooser that
        // the user cancels.
        setLanguageFileChooser([](QWidget*) { return std::optional<QString>(); });
        std::vector<QAction*> items;
        for (QAction* a : w->MainMenu1->findChildren<QAction*>())
          if (a->isEnabled() && !a->menu() && !a->isSeparator() &&
              a != w->menuItem(QStringLiteral("Uscita1")))
            items.push_back(a);
        ASSERT_FALSE(items.empty());
        answerNextModal();
        items[pick(static_cast<int>(items.size()))]->trigger();
        setLanguageFileChooser({});
        break;
      }
      default:
        w->Mostrasuggerimenti1Click();
    }
    // Time goes on: animations and listings tick, also after their windows
    // closed.
    platform::TickSource::advanceTicks(1 + pick(20));
    checkBookkeeping(w);
    if (HasFailure()) return;
  }
  w->Chiudetutte1Click();
  platform::TickSource::advanceTicks(100);
  checkBookkeeping(w);
  EXPECT_EQ(platform::runtimeErrorCount(), 0);
  EXPECT_GT(tangentsStarted, 3);
  EXPECT_GT(listingsPressed, 3);
}

TEST_F(ShellRobust, ALanguageChangeClosesToolsWithTheirTimersRunning) {
  Tcalvorum* w = makeFrame();
  for (QAction* lang : {w->Italiano1, w->Francese1, w->Inglese1}) {
    for (const ToolFactoryEntry& e : toolFactories()) w->apriStrumento(e.k);
    startTangent(w);
    pressListing(w);
    platform::TickSource::advanceTicks(3);
    lang->trigger();
    checkBookkeeping(w);
    EXPECT_TRUE(w->openTools().empty());
    platform::TickSource::advanceTicks(200);
  }
  // The main window's own close with tools open.
  for (const ToolFactoryEntry& e : toolFactories()) w->apriStrumento(e.k);
  startTangent(w);
  w->close();
  platform::TickSource::advanceTicks(50);
  EXPECT_EQ(platform::runtimeErrorCount(), 0);
  EXPECT_EQ(tangentsStarted, 4);
  EXPECT_EQ(listingsPressed, 3);
}

namespace {

// Every label that shows a text with markup shows it as plain text.
int markedLabels = 0;
void expectPlainLabels(QWidget* top, const char* where) {
  if (!top) return;
  for (QLabel* l : top->findChildren<QLabel*>()) {
    if (!l->text().contains(QLatin1Char('<'))) continue;
    ++markedLabels;
    EXPECT_EQ(l->textFormat(), Qt::PlainText)
        << where << " " << l->objectName().toStdString() << ": " << l->text().toStdString();
  }
}

void writeBytes(const QString& name, const QByteArray& data) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

}  // namespace

TEST_F(ShellRobust, HostileLanguageFiles) {
  std::mt19937 rng(609);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Random bytes but no line breaks, lines of every length.
  auto randomLine = [&](int maxLength) {
    std::string line(pick(maxLength + 1), ' ');
    for (char& c : line) {
      do c = static_cast<char>(1 + pick(255));
      while (c == '\r' || c == '\n');
    }
    return line;
  };
  enum Variant { randomBytes, emptyLines, longLines, markup, count };
  Tcalvorum* w = makeFrame();
  for (int v = 0; v < count; ++v) {
    SCOPED_TRACE(v);
    std::vector<std::string> lines;
    for (int i = 0; i < languageFileLineCount; ++i) {
      switch (v) {
        case randomBytes:
          lines.push_back(randomLine(pick(10) == 0 ? 300 : 40));
          break;
        case emptyLines:
          lines.push_back(std::string());
          break;
        case longLines:
          // Every text over its cell, the file within the size of a language file.
          lines.push_back(std::string(3, ' ') + std::string(300, 'W'));
          break;
        default:
          lines.push_back("000<b>bold</b><br><img src=\"x\">&amp;" + std::to_string(i));
      }
    }
    lines[languageCheckLine] = "    m" + lines[languageCheckLine];
    // A file with a blank menu caption is refused (the hostile-file table
    // of the language tests): the menu keeps a name for every item here.
    for (int i = 87; i < 87 + 74; ++i)
      if (lines[i].size() <= 3 || lines[i].find_first_not_of(" ", 3) == std::string::npos)
        lines[i] = "000M" + std::to_string(i);
    QByteArray data;
    for (const std::string& line : lines) data += QByteArray::fromStdString(line) + "\r\n";
    const QString name = QStringLiteral("hostile%1.lng").arg(v);
    writeBytes(name, data);
    // A flag picture that is no picture, or none at all.
    if (v % 2 == 0)
      writeBytes(QStringLiteral("hostile%1.bmp").arg(v), QByteArray(pick(3000), '\x42'));
    setLanguageFileChooser([name](QWidget*) { return name; });

    for (const ToolFactoryEntry& e : toolFactories()) w->apriStrumento(e.k);
    startTangent(w);
    w->Versione1Click();
    setLanguageFileChooser({});
    ASSERT_EQ(language, 3);
    checkBookkeeping(w);
    for (const TTextTable* t : {&hintTexts, &captionTexts, &mainMenuTexts, &languageNameTexts,
                                &examples3DCartesian, &examplesPolar, &examplesParametric})
      for (int r = 0; r < t->rowCount(); ++r)
        ASSERT_LE(static_cast<int>(t->cell(r, 3).size()), t->capacity()) << r;

    // Every window in the loaded language.
    for (const ToolFactoryEntry& e : toolFactories()) w->apriStrumento(e.k);
    startTangent(w);
    pressListing(w);
    platform::TickSource::advanceTicks(30);
    if (auto* b = qobject_cast<combinatorics::Tbinomio*>(w->toolWindow(36))) {
      b->tipo->setCurrentIndex(1);
      for (int k : {1, 2, 3, 11}) {
        b->pcoeff->setValue(k);
        b->viaClick();
      }
    }
    for (Tstrumento* t : w->openTools()) expectPlainLabels(t, "tool");
    expectPlainLabels(w, "main window");
    int dialogs = 0;
    answerNextModal([&dialogs](QDialog* d) {
      ++dialogs;
      expectPlainLabels(d, "about box");
    });
    w->Informazioni1Click();
    answerNextModal([&dialogs](QDialog* d) {
      ++dialogs;
      expectPlainLabels(d, "calculator");
    });
    w->Calcolatrice1Click();
    if (auto* f = qobject_cast<graphs::Tfpoli*>(w->toolWindow(14))) {
      answerNextModal([&dialogs](QDialog* d) {
        ++dialogs;
        expectPlainLabels(d, "entry dialog");
      });
      f->aggiornaClick();
    }
    EXPECT_EQ(dialogs, 3);
    if (v == markup) {
      EXPECT_GT(markedLabels, 10);
    }
    // Back to a built-in language and again to the loaded one.
    w->Inglese1Click();
    w->altraClick();
    EXPECT_EQ(language, 3);
    w->Chiudetutte1Click();
    checkBookkeeping(w);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(platform::runtimeErrorCount(), 0);
}

namespace {

class CalculatorRobust : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    resetCalculator();
    platform::resetServiceRecords();
  }
  void TearDown() override {
    resetCalculator();
    resetSharedState();
  }
  static void type(QLineEdit* edit, const QString& text) {
    for (QChar c : text) {
      QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(edit, &event);
    }
  }
  static void backspace(QLineEdit* edit) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &event);
  }
};

}  // namespace

TEST_F(CalculatorRobust, RandomKeysAndTexts) {
  std::mt19937 rng(99);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::vector<CalculatorKey>& keys = calculatorKeys();
  for (int opening = 0; opening < 20; ++opening) {
    TCalcola dialog(nullptr);
    dialog.FormActivate();
    for (int step = 0; step < 300; ++step) {
      switch (pick(8)) {
        case 0:
        case 1:
        case 2:
        case 3: {
          QPushButton* b =
              dialog.key(QString::fromLatin1(keys[pick(static_cast<int>(keys.size()))].name));
          ASSERT_NE(b, nullptr);
          b->click();
          break;
        }
        case 4: {
          // Typed characters, the upper half of the code page included.
          QString typed;
          for (int n = pick(6); n >= 0; --n) {
            const char* pieces[] = {"1", "2", "+", "-", "*",   "/",     "^", "(",    ")",   "=",
                                    ",", ".", "x", "e", "sin", "1e999", " ", "\xE9", "\xFF"};
            typed += platform::fromWin1252(pieces[pick(std::size(pieces))]);
          }
          type(dialog.nome, typed);
          break;
        }
        case 5:
          backspace(dialog.nome);
          break;
        case 6:
          pick(2) ? dialog.gradi->click() : dialog.SpeedButton2->click();
          break;
        default:
          if (pick(10) == 0) dialog.FormActivate();  // back from another window
          if (pick(40) == 0) dialog.nome->setText(QString(pick(2000), QLatin1Char('(')));
      }
      EXPECT_LE(dialog.erisultato->text().size(), 60);
    }
  }
}

TEST_F(CalculatorRobust, SumsAndProductsComeOutRight) {
  std::mt19937 rng(7);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  TCalcola dialog(nullptr);
  dialog.FormActivate();
  for (int round = 0; round < 500; ++round) {
    // n0 op n1 op n2 ..., with * before + and -.
    std::vector<long> terms{1 + pick(99)};
    std::string text = std::to_string(terms.back());
    long total = 0;
    int sign = 1;
    for (int k = pick(4); k > 0; --k) {
      const int n = pick(100);
      switch (pick(3)) {
        case 0:
          text += "*" + std::to_string(n % 10);
          terms.back() *= n % 10;
          break;
        case 1:
          total += sign * terms.back();
          terms.push_back(n);
          sign = 1;
          text += "+" + std::to_string(n);
          break;
        default:
          total += sign * terms.back();
          terms.push_back(n);
          sign = -1;
          text += "-" + std::to_string(n);
      }
    }
    total += sign * terms.back();
    dialog.nome->clear();
    type(dialog.nome, QString::fromStdString(text + "="));
    ASSERT_EQ(dialog.erisultato->text().toStdString(), std::to_string(total)) << text;
  }
}
