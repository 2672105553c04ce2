/*
 * Works the calculator dialog by button clicks, typed keys and pointer events, and reads the
 * formula in nome, the result in erisultato, the angle unit in risulta and the memory in Label1.
 * Tests that do not show the dialog call FormActivate themselves, in place of the activation the
 * desktop would bring. Those about focus show it and process events. Angle unit, memory and the
 * beep and error counts live outside the dialog, so they are reset before each test.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <string>

#include "core/calcolatrice.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/services.h"
#include "platform/win1252.h"
#include "support/gallery.h"
#include "support/hooks.h"

// Qt's own way of clicking through a window (as its test library does).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

class CalculatorDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    resetCalculator();
    platform::resetServiceRecords();
    platform::resetBeepCount();
  }
  void TearDown() override { resetSharedState(); }
  // Answers every message box with Ok, so that an error box cannot hold up the run. It stays in
  // force as long as the test object lives.
  ScopedMessageHook boxes_{[](const platform::MessageRequest&) { return platform::Ok; }};
  // Presses the buttons named, in order.
  static void press(TCalcola& dialog, std::initializer_list<const char*> names) {
    // A failed ASSERT leaves only this function; the calling test goes on with the remaining
    // buttons unpressed.
    for (const char* name : names) {
      QPushButton* button = dialog.key(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      button->click();
    }
  }
  static void type(QLineEdit* edit, const QString& text) {
    for (QChar c : text) {
      // The event carries its text with a key code of 0, so only code that looks at the text will
      // react to it.
      QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(edit, &event);
    }
  }
};

TEST_F(CalculatorDialog, CaptionOfEachLanguage) {
  const char* const captions[] = {"Calcolatrice", "Calculator", "Calculatrice"};
  const char* const gallery[] = {"calculator-italian", "calculator-english", "calculator-french"};
  for (Byte l = 0; l <= 2; ++l) {
    // Set before the dialog is built, which then takes its texts in this language.
    language = l;
    TCalcola dialog(nullptr);
    dialog.FormActivate();
    EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(captions[l]));
    EXPECT_EQ(dialog.risulta->text().toStdString(), platform::win1252ToUtf8(hintTexts[5]));
    // Enters 1/3, evaluates it and puts the result in the memory, so the picture shows each field
    // filled.
    press(dialog, {"Button2", "Button11", "Button4", "Button15", "Button33"});
    EXPECT_FALSE(dialog.Label1->text().isEmpty());
    saveToGallery(&dialog, gallery[l]);
  }
}

TEST_F(CalculatorDialog, ButtonsBuildTheFormulaAndEqualsEvaluatesIt) {
  TCalcola dialog(nullptr);
  dialog.FormActivate();
  EXPECT_EQ(calculatorKeys().size(), 36u);
  press(dialog, {"Button25", "Button20", "Button4", "Button1", "Button21", "Button14", "BitBtn1",
                 "Button20", "Button10", "Button21"});
  EXPECT_EQ(dialog.nome->text(), "sin(30)+sqrt(9)");
  press(dialog, {"Button15"});
  // sin(30) is 0.5 in degrees and sqrt(9) is 3. A result with a fraction is shown with ten
  // decimals, whereas a whole one such as 1024 has none.
  EXPECT_EQ(dialog.erisultato->text(), "3.5000000000");
  EXPECT_EQ(dialog.nome->text(), "sin(30)+sqrt(9)=");
  EXPECT_EQ(platform::beepCount(), 0);
  press(dialog, {"Button15"});  // a second "=" fails
  EXPECT_EQ(dialog.erisultato->text(), "Sintax error");
  EXPECT_EQ(platform::beepCount(), 1);
  // Each press takes off one character. The failed second "=" was also added to the formula, so
  // two presses are needed to remove both.
  press(dialog, {"BitBtn2", "BitBtn2"});
  EXPECT_EQ(dialog.nome->text(), "sin(30)+sqrt(9)");
  press(dialog, {"Button18"});
  EXPECT_EQ(dialog.nome->text(), "");
  EXPECT_EQ(dialog.erisultato->text(), "");
}

TEST_F(CalculatorDialog, ClickedButtonsLeaveTheKeyboardInTheFormula) {
  TCalcola dialog(nullptr);
  dialog.show();
  dialog.activateWindow();
  // Activation and focus arrive as events and must be processed before the focus can be checked.
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), dialog.nome);
  QList<QAbstractButton*> clicked;
  for (const CalculatorKey& k : calculatorKeys())
    clicked << dialog.key(QString::fromLatin1(k.name));
  clicked << dialog.gradi << dialog.SpeedButton2 << dialog.BitBtn3;
  int time = 0;
  for (QAbstractButton* button : clicked) {
    // A click as the pointer makes it, through the window.
    const QPointF at = button->mapTo(&dialog, QRectF(button->rect()).center());
    const QPointF global = dialog.mapToGlobal(at);
    // Qt recognises a double click by the time between presses; a second between clicks keeps them
    // separate.
    time += 1000;
    qt_handleMouseEvent(dialog.windowHandle(), at, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, time);
    // On release no button is held any longer, so the state is NoButton while the button that
    // changed is still the left one.
    qt_handleMouseEvent(dialog.windowHandle(), at, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, time + 10);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.nome) << button->objectName().toStdString();
  }
  // The clicks above have filled the formula with symbols.
  dialog.nome->clear();
  press(dialog, {"Button2"});
  // The keys go to whichever widget has the focus and not to nome directly, so the text arrives
  // only if the button left the focus in place.
  type(qobject_cast<QLineEdit*>(QApplication::focusWidget()), QStringLiteral("+3"));
  EXPECT_EQ(dialog.nome->text(), QStringLiteral("1+3"));
  dialog.hide();
}

TEST_F(CalculatorDialog, TheEqualsKeyEvaluatesWhatWasTyped) {
  TCalcola dialog(nullptr);
  dialog.FormActivate();
  type(dialog.nome, "2^10=");
  EXPECT_EQ(dialog.erisultato->text(), "1024");
  EXPECT_EQ(dialog.nome->text(), "2^10=");
  type(dialog.nome, "=");
  EXPECT_EQ(dialog.erisultato->text(), "Sintax error");
  EXPECT_EQ(platform::beepCount(), 1);
}

TEST_F(CalculatorDialog, RadiansButtonAndActivation) {
  language = 1;
  TCalcola dialog(nullptr);
  dialog.FormActivate();
  dialog.SpeedButton2->click();
  // A factor of 1 means that angles are taken as they are, in radians.
  EXPECT_EQ(angleFactor, 1.0f);
  EXPECT_EQ(dialog.risulta->text(), "Radians");
  type(dialog.nome, "arccos(-1)=");
  // These are the digits of pi in single precision; a double would give 3.1415926536.
  EXPECT_EQ(dialog.erisultato->text(), "3.1415927410");
  dialog.gradi->click();
  EXPECT_EQ(dialog.risulta->text(), "Degrees");
  EXPECT_NE(angleFactor, 1.0f);
}

TEST_F(CalculatorDialog, MemoryLabelStartsEmptyAtEachOpening) {
  {
    // The inner block destroys this dialog before the next one opens, as closing and reopening
    // would.
    TCalcola dialog(nullptr);
    dialog.FormActivate();
    press(dialog, {"Button8", "Button15", "Button33"});
    EXPECT_EQ(dialog.Label1->text(), "7");
  }
  TCalcola dialog(nullptr);
  dialog.FormActivate();
  EXPECT_EQ(dialog.Label1->text(), "");
  press(dialog, {"Button4", "Button15", "Button33"});
  // The label began empty but the number had been kept: the 7 from the first dialog and the 3 just
  // added make 10.
  EXPECT_EQ(dialog.Label1->text(), "10");
  // Clears, evaluates 1/0 and presses a memory key; after a failed evaluation the memory must stay
  // at 10.
  press(dialog, {"Button18", "Button2", "Button11", "Button1", "Button15", "Button34"});
  EXPECT_EQ(dialog.erisultato->text(), "Division by 0");
  EXPECT_EQ(dialog.Label1->text(), "10");
  press(dialog, {"Button35"});
  EXPECT_EQ(dialog.Label1->text(), "");
}

TEST_F(CalculatorDialog, AnOverflowShowsTheErrorBoxAndKeepsTheMemory) {
  TCalcola dialog(nullptr);
  dialog.FormActivate();
  press(dialog, {"Button4", "Button15", "Button33"});  // memory 3
  press(dialog, {"Button18", "Button27", "Button20", "Button3", "Button6", "Button1", "Button1",
                 "Button21", "Button15"});  // exp(2500) is beyond a Single
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  // Adding after the failure must leave 3 as it was, with no leftover of the overflow or of an
  // older result.
  press(dialog, {"Button33"});
  EXPECT_EQ(dialog.Label1->text(), "3");
}

TEST_F(CalculatorDialog, AfterAReturnFromHelpTheDisplayShowsTheDegreesItComputesIn) {
  language = 1;
  TCalcola dialog(nullptr);
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  // The second round checks that the return to degrees also works after it has happened once.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    dialog.SpeedButton2->click();
    ASSERT_EQ(dialog.risulta->text(), "Radians");
    dialog.BitBtn3->click();
    // The help window takes the focus; the user comes back to the calculator.
    QWidget help;
    help.show();
    help.activateWindow();
    QApplication::processEvents();
    dialog.activateWindow();
    QApplication::processEvents();
    if (!dialog.isActiveWindow()) dialog.FormActivate();  // a desktop without activation
    EXPECT_TRUE(dialog.gradi->isChecked());
    EXPECT_FALSE(dialog.SpeedButton2->isChecked());
    EXPECT_EQ(dialog.risulta->text(), "Degrees");
    dialog.nome->clear();
    type(dialog.nome, "sin(90)=");
    // sin(90) is 1 only in degrees, so this proves the unit used in computing and not just the one
    // displayed.
    EXPECT_EQ(dialog.erisultato->text(), "1");
  }
  saveToGallery(&dialog, QStringLiteral("calculator-after-help"));
}

TEST_F(CalculatorDialog, HelpOpensItsTopic) {
  TCalcola dialog(nullptr);
  // The requests are kept outside the dialog, so earlier ones are cleared before counting.
  platform::clearHelpRequests();
  dialog.BitBtn3->click();
  ASSERT_EQ(platform::helpRequests().size(), 1u);
  EXPECT_EQ(platform::helpRequests().front().topic, 101);
}

}  // namespace
