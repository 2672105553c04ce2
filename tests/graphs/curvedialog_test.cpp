// The curve tools' entry dialogs as the user meets them: typing, the
// examples, the d up-down and its multiplier, the options, OK and Cancel.
#include "graphs/curvedialog.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/fimmisdoppia.h"
#include "graphs/fimmispola.h"
#include "graphs/funzpara.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/hooks.h"

namespace graphs {
namespace {

// Replaces the field's text as a user would: clears it, then sends one key press per character, so
// the field's own key handling and the dialog's checks run. The key code is 0, and the character
// travels only in the event's text. An empty text sends no key and leaves the field cleared.
// sendEvent is synchronous, so the result can be checked on the next line.
void type(QLineEdit* edit, const QString& text) {
  edit->clear();
  for (QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &key);
  }
}

// The control the tab key goes to from w.
QWidget* nextTab(QWidget* w) {
  // The focus chain is a ring, so the walk ends when it comes back to w. Only the focus policy
  // decides what counts as a stop; with no other stop the result is null.
  for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
    if (n->focusPolicy() & Qt::TabFocus) return n;
  return nullptr;
}

// Gives every test the same shared state, stored texts and empty result, so that expectUntouched
// can tell a dialog that wrote something from one that did not.
class CurveDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    // What the curve tools' creation leaves.
    divisionCount = 20;
    showAxes = true;
    showGrid = false;
    parametricDialogHints.resetForTool();
    polarDialogHints.resetForTool();
    // A distinct marker in each slot makes a write to any one of them visible.
    for (int s = 0; s < 4; ++s) expressionSlots[s] = "slot " + std::to_string(s);
    // Starts true because an accepted OK sets it to false; from false, that change could not be
    // seen.
    graphReady = true;
  }
  void TearDown() override {
    // The last test loads its own text for entry 154; without this it would stay loaded for the
    // tests that follow.
    hintTexts.clearLoaded();
    resetSharedState();
  }

  // The shared state a Cancel must leave as it was.
  void expectUntouched() {
    // Compares with the values from SetUp, so it holds only in a test that has not changed them
    // itself or had an OK accepted.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(expressionSlots[s], "slot " + std::to_string(s));
    EXPECT_EQ(divisionCount, 20);
    EXPECT_TRUE(showAxes);
    EXPECT_FALSE(showGrid);
    EXPECT_TRUE(graphReady);
    EXPECT_TRUE(result.checked.empty());
    EXPECT_EQ(result.d, 0);
    EXPECT_EQ(result.multiplier, 0);
  }

  // The dialogs take these by reference: an accepted OK writes into them, and a second opening in
  // the same test starts from what the first one confirmed.
  CurveTexts para = paraDefaults();
  CurveTexts pola = polaDefaults();
  // Zeros cannot be mistaken for a written result: d is at least 1 and the multiplier is 1, 10 or
  // 100.
  CurveDialogResult result{{}, 0, 0};  // 0: not written
  ModalAnswers modals;
};

TEST_F(CurveDialogs, TheyOpenWithTheToolsTextsAndChoices) {
  para.texts[3] = "3 pi";
  // The multiplier, example, grid and count differ from their usual start (1, 0, off, 20), so the
  // dialog can only have them from the stored texts and the shared state.
  para.multiplierIndex = 2;
  para.exampleIndex = 4;
  showGrid = true;
  divisionCount = 35;
  Timmisdoppio d(nullptr, para, result);
  EXPECT_EQ(d.objectName(), QStringLiteral("immisdoppio"));
  EXPECT_EQ(d.helpTopic(), 902);
  EXPECT_EQ(d.windowTitle(), QStringLiteral(" Data enter"));
  ASSERT_EQ(d.edits.size(), 4u);
  // The order of edits is the field number used by the model, the slots and the error text: x, y,
  // min, max.
  EXPECT_EQ(d.edits, (std::vector<FunctionEdit*>{d.nome, d.bis, d.Edit1, d.Edit2}));
  EXPECT_EQ(d.nome->objectName(), QStringLiteral("nome"));
  EXPECT_EQ(d.nome->text(), QStringLiteral("3 * cos (2t + pi/3)"));
  EXPECT_EQ(d.bis->text(), QStringLiteral("3 * sin t"));
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("0"));
  EXPECT_EQ(d.Edit2->text(), QStringLiteral("3 pi"));
  EXPECT_EQ(d.UpDown1->value(), 35);
  EXPECT_EQ(d.Edit3->text(), QStringLiteral("35"));
  EXPECT_TRUE(d.Edit3->isReadOnly());
  EXPECT_EQ(d.moltiItems->checkedId(), 2);
  ASSERT_NE(d.CheckBox1, nullptr);
  EXPECT_TRUE(d.CheckBox1->isChecked());
  EXPECT_EQ(d.CheckBox1->text(), QStringLiteral("grating"));
  EXPECT_TRUE(d.CheckBox2->isChecked());
  EXPECT_EQ(d.CheckBox2->text(), QStringLiteral("axes"));
  EXPECT_EQ(d.esempi->count(), 10);
  // The stored example is only selected, not loaded: the multiplier is still item 2, while
  // choosing an example sets it to item 1.
  EXPECT_EQ(d.esempi->currentIndex(), 4);
  EXPECT_EQ(d.esempi->itemText(1), QStringLiteral("cycloid"));
  EXPECT_EQ(platform::hint(d.esempi), QStringLiteral("examples of curves"));
  EXPECT_EQ(platform::hint(d.UpDown1), QStringLiteral("incr = (t max - t min)/d"));
  // The dialog is never shown here, so isVisible would be false in any case; isVisibleTo tells
  // whether the label would show along with the dialog.
  EXPECT_FALSE(d.Label1->isVisibleTo(&d));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.model().fieldOk(i)) << i;
  // The keyboard starts in x and goes through the fields first.
  EXPECT_EQ(d.focusWidget(), d.nome);
  EXPECT_EQ(nextTab(d.nome), d.bis);
  // After max comes the up-down itself, not Edit3, which only displays its value.
  EXPECT_EQ(nextTab(d.Edit2), d.UpDown1);
  // Opening checks the fields and writes nothing.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(expressionSlots[s], "slot " + std::to_string(s));
  EXPECT_TRUE(graphReady);

  Timmispola p(nullptr, pola, result);
  EXPECT_EQ(p.objectName(), QStringLiteral("immispola"));
  EXPECT_EQ(p.helpTopic(), 903);
  // With one formula the fields are r, min and max, so min is field 1 here and field 2 in the
  // parametric dialog. The members with no counterpart, bis and CheckBox1, are null and need a
  // check before use in code common to both dialogs.
  EXPECT_EQ(p.edits, (std::vector<FunctionEdit*>{p.nome, p.Edit1, p.Edit2}));
  EXPECT_EQ(p.bis, nullptr);
  EXPECT_EQ(p.CheckBox1, nullptr);  // no grid option
  EXPECT_EQ(p.nome->text(), QStringLiteral("3/cos(t - pi/3)"));
  EXPECT_EQ(p.Edit1->text(), QStringLiteral("- pi/2 + pi/3"));
  EXPECT_EQ(p.esempi->count(), 15);
  EXPECT_EQ(p.esempi->itemText(14), QStringLiteral("lituus"));
  EXPECT_EQ(p.moltiItems->checkedId(), 1);
}

TEST_F(CurveDialogs, AFailingOkBeepsShowsTheFieldsAndWritesNothing) {
  // Set inside the callback and checked after the dialog has closed, which also proves that the
  // callback ran.
  bool shown = false;
  answerModal<Timmisdoppio>([&](Timmisdoppio* d) {
    type(d->nome, "3 * cos(");
    type(d->Edit1, "");
    // Differs from the shared count of 20, so a failed OK that stored d would be caught by
    // expectUntouched.
    d->UpDown1->setValue(5);
    EXPECT_FALSE(d->Label1->isVisibleTo(d));  // typing only checks
    const int beeps = platform::beepCount();
    d->BitBtn1->click();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    shown = d->Label1->isVisibleTo(d);
    // The prefix is followed by one fragment for each failing field, in field order. Each fragment
    // has a space on both sides, hence the two spaces between " in: x " and " in: min ". The
    // fields y and max are valid and are not named.
    EXPECT_EQ(d->Label1->text(), QStringLiteral(" Syntax error in: x  in: min "));
    EXPECT_EQ(d->result(), 0);  // still open
    // Typing in a field again hides the error.
    type(d->bis, "t");
    EXPECT_FALSE(d->Label1->isVisibleTo(d));
    // x and min are still wrong, so a second OK brings the error back: typing in y hid the message
    // without correcting anything.
    d->BitBtn1->click();
    EXPECT_TRUE(d->Label1->isVisibleTo(d));
    d->nome->clicked();  // a click on a field hides it too
    EXPECT_FALSE(d->Label1->isVisibleTo(d));
    d->BitBtn2->click();
  });
  // The answer must be registered before this call, which returns only once the callback has
  // closed the dialog. The test does not delete the dialog or use it afterwards.
  EXPECT_EQ(apriModale(new Timmisdoppio(nullptr, para, result)), QDialog::Rejected);
  EXPECT_TRUE(shown);
  EXPECT_EQ(para.texts, paraDefaults().texts);
  expectUntouched();

  // The polar dialog's fragments, all three failing.
  answerModal<Timmispola>([&](Timmispola* d) {
    type(d->nome, "r");
    // A limit may not contain t, although a formula may: "t" alone is accepted as x in the
    // parametric dialog.
    type(d->Edit1, "t");
    type(d->Edit2, "1/");
    d->BitBtn1->click();
    EXPECT_EQ(d->Label1->text(), QStringLiteral(" Syntax error in: r  in: min  in: max "));
    d->reject();
  });
  apriModale(new Timmispola(nullptr, pola, result));
  EXPECT_EQ(pola.texts, polaDefaults().texts);
  expectUntouched();
}

TEST_F(CurveDialogs, CancelWritesNothing) {
  answerModal<Timmisdoppio>([&](Timmisdoppio* d) {
    type(d->nome, "t^2");
    type(d->Edit2, "7");
    d->UpDown1->stepBy(-3);
    d->moltiItems->button(0)->click();
    d->CheckBox1->click();
    d->CheckBox2->click();
    // Choosing an example replaces the typed texts, d and the multiplier, so Cancel has to drop
    // the example's values as well as the two options.
    d->esempi->setCurrentIndex(5);
    d->BitBtn2->click();
  });
  EXPECT_EQ(apriModale(new Timmisdoppio(nullptr, para, result)), QDialog::Rejected);
  EXPECT_EQ(para.texts, paraDefaults().texts);
  EXPECT_EQ(para.multiplierIndex, 1);
  EXPECT_EQ(para.exampleIndex, 0);
  expectUntouched();

  answerModal<Timmispola>([&](Timmispola* d) {
    type(d->nome, "2");
    d->CheckBox2->click();
    d->esempi->setCurrentIndex(3);
    d->reject();  // the close box
  });
  EXPECT_EQ(apriModale(new Timmispola(nullptr, pola, result)), QDialog::Rejected);
  EXPECT_EQ(pola.texts, polaDefaults().texts);
  EXPECT_EQ(pola.exampleIndex, 0);
  expectUntouched();
}

TEST_F(CurveDialogs, AnExampleFillsTheFieldsAndD) {
  Timmisdoppio d(nullptr, para, result);
  // The multiplier and d are first moved away from the example's own values, so that their return
  // to item 1 and 50 can be seen.
  d.moltiItems->button(2)->click();
  d.UpDown1->setValue(99);
  // The index is set from code, so the filling cannot depend on QComboBox's activated signal,
  // which is sent only for a user's choice.
  d.esempi->setCurrentIndex(3);  // folium of Descartes
  EXPECT_EQ(d.nome->text(), QStringLiteral("3 * t/(1 + t^3)"));
  EXPECT_EQ(d.bis->text(), QStringLiteral("3 * t^2 /(1 + t^3)"));
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("-30"));
  EXPECT_EQ(d.Edit2->text(), QStringLiteral("30"));
  EXPECT_EQ(d.UpDown1->value(), 50);
  EXPECT_EQ(d.Edit3->text(), QStringLiteral("50"));
  EXPECT_EQ(d.moltiItems->checkedId(), 1);  // back to "d x 10"
  EXPECT_EQ(d.model().d(), 50);
  EXPECT_EQ(d.model().multiplier(), 10);
  // The model keeps its own texts beside those of the fields, and the two must agree after an
  // example as they do after typing.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.model().text(i), d.edits[i]->text().toStdString());
  expectUntouched();  // until an OK

  Timmispola p(nullptr, pola, result);
  p.esempi->setCurrentIndex(5);  // spiral of Galilei, a decimal comma
  EXPECT_EQ(p.nome->text(), QStringLiteral("1 - 0,01 t^2"));
  EXPECT_EQ(p.Edit1->text(), QStringLiteral("- 11 pi"));
  EXPECT_EQ(p.UpDown1->value(), 80);
  EXPECT_EQ(p.Edit3->text(), QStringLiteral("80"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(p.model().fieldOk(i)) << i;
}

TEST_F(CurveDialogs, OkWritesTheResultTheTextsAndTheOptions) {
  answerModal<Timmisdoppio>([&](Timmisdoppio* d) {
    // The example has to come first, since it overwrites all the fields, d and the multiplier; the
    // changes below are then made on top of it. Only max differs from the cycloid's texts in the
    // end.
    d->esempi->setCurrentIndex(1);  // cycloid
    type(d->Edit2, "2 pi");
    d->UpDown1->setValue(7);
    d->moltiItems->button(2)->click();
    d->CheckBox1->click();
    d->CheckBox2->click();
    d->BitBtn1->click();
  });
  EXPECT_EQ(apriModale(new Timmisdoppio(nullptr, para, result)), QDialog::Accepted);
  EXPECT_EQ(para.texts, (std::vector<std::string>{"t - sin t", "1 - cos t", "-4 pi", "2 pi"}));
  EXPECT_EQ(para.multiplierIndex, 2);
  // Editing max afterwards does not clear the choice: the cycloid stays selected although its text
  // for max was replaced.
  EXPECT_EQ(para.exampleIndex, 1);
  ASSERT_EQ(result.checked.size(), 4u);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(result.checked[s], expressionSlots[s]) << s;
  // The slots hold the normalised texts, not the typed ones.
  EXPECT_NE(expressionSlots[2], "slot 2");
  EXPECT_NE(expressionSlots[0], "t - sin t");
  EXPECT_EQ(result.d, 7);
  // Items 0, 1 and 2 stand for 1, 10 and 100.
  EXPECT_EQ(result.multiplier, 100);
  EXPECT_EQ(divisionCount, 7);
  EXPECT_FALSE(showAxes);
  EXPECT_TRUE(showGrid);
  EXPECT_FALSE(graphReady);
  EXPECT_TRUE(parseOk);

  // The next opening shows what was confirmed.
  answerModal<Timmisdoppio>([&](Timmisdoppio* d) {
    // The fields get back the text as typed, not the normalised form in the slots; this is why the
    // two are stored separately.
    EXPECT_EQ(d->nome->text(), QStringLiteral("t - sin t"));
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("2 pi"));
    EXPECT_EQ(d->UpDown1->value(), 7);
    EXPECT_EQ(d->moltiItems->checkedId(), 2);
    EXPECT_EQ(d->esempi->currentIndex(), 1);
    EXPECT_TRUE(d->CheckBox1->isChecked());
    EXPECT_FALSE(d->CheckBox2->isChecked());
    d->reject();
  });
  apriModale(new Timmisdoppio(nullptr, para, result));

  // The polar dialog: three slots, and it leaves the grid option alone.
  showGrid = true;
  // The polar dialog has three fields, so the fourth slot is not its own to write.
  expressionSlots[3] = "kept";
  answerModal<Timmispola>([&](Timmispola* d) {
    type(d->nome, "2 sin(3t)");
    d->moltiItems->button(0)->click();
    d->CheckBox2->click();
    d->BitBtn1->click();
  });
  EXPECT_EQ(apriModale(new Timmispola(nullptr, pola, result)), QDialog::Accepted);
  EXPECT_EQ(pola.texts[0], "2 sin(3t)");
  // The list is replaced, not extended: the four texts of the parametric OK are gone.
  ASSERT_EQ(result.checked.size(), 3u);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(result.checked[s], expressionSlots[s]) << s;
  EXPECT_EQ(expressionSlots[3], "kept");
  // Not set in this dialog: 7 is the shared count left by the parametric OK, with which the polar
  // dialog opened.
  EXPECT_EQ(result.d, 7);
  EXPECT_EQ(result.multiplier, 1);
  EXPECT_TRUE(showAxes);  // it was off; the box turned it on
  EXPECT_TRUE(showGrid);
}

TEST_F(CurveDialogs, DRunsFromOneToAHundred) {
  Timmisdoppio d(nullptr, para, result);
  EXPECT_EQ(d.UpDown1->minimum(), 1);
  EXPECT_EQ(d.UpDown1->maximum(), 100);
  EXPECT_FALSE(d.UpDown1->wrapping());
  // Down from 2 gives 1, and the second step has no effect. Below, 99 + 5 = 104 is cut to 100. The
  // display and the model must follow each time.
  d.UpDown1->setValue(2);
  d.UpDown1->stepBy(-1);
  d.UpDown1->stepBy(-1);  // stays at 1, no wrap to 100
  EXPECT_EQ(d.UpDown1->value(), 1);
  EXPECT_EQ(d.Edit3->text(), QStringLiteral("1"));
  EXPECT_EQ(d.model().d(), 1);
  d.UpDown1->setValue(99);
  d.UpDown1->stepBy(5);
  EXPECT_EQ(d.UpDown1->value(), 100);
  EXPECT_EQ(d.Edit3->text(), QStringLiteral("100"));
  EXPECT_EQ(d.model().d(), 100);
  // A shared count out of range opens clamped.
  divisionCount = 500;
  Timmispola p(nullptr, pola, result);
  EXPECT_EQ(p.UpDown1->value(), 100);
  EXPECT_EQ(p.Edit3->text(), QStringLiteral("100"));
}

TEST_F(CurveDialogs, HelpAndHints) {
  std::vector<int> topics;
  // Collects the topics asked for while it is in scope, so they can be compared in order at the
  // end.
  ScopedHelpHandler help([&](const platform::HelpRequest& r) { topics.push_back(r.topic); });
  {
    Timmisdoppio d(nullptr, para, result);
    d.BitBtn3->click();
    d.Mostra->trigger();  // the hints toggled and stored for the next opening
  }
  Timmispola p(nullptr, pola, result);
  p.BitBtn3->click();
  EXPECT_EQ(topics, (std::vector<int>{902, 903}));
  // Each dialog has its own record: the toggle leaves the parametric one opposite to showHints and
  // the polar one still equal to it.
  EXPECT_EQ(parametricDialogHints.stored, !showHints);
  EXPECT_EQ(polarDialogHints.stored, showHints);
}

// Checks nothing by itself; it saves pictures of a dialog just opened, one with two failing fields
// and one filled by an example.
TEST_F(CurveDialogs, Gallery) {
  {
    Timmisdoppio d(nullptr, para, result);
    saveToGallery(&d, QStringLiteral("curvedialog-parametric"));
  }
  {
    Timmisdoppio d(nullptr, para, result);
    type(d.bis, "3 * sin");
    type(d.Edit2, "2 pi +");
    // Runs the OK handler directly, with no modal loop; as the fields fail, the dialog stays as it
    // is with the error showing.
    d.BitBtn1Click();
    saveToGallery(&d, QStringLiteral("curvedialog-parametric-error"));
  }
  Timmispola p(nullptr, pola, result);
  p.esempi->setCurrentIndex(10);
  saveToGallery(&p, QStringLiteral("curvedialog-polar-rose"));
}

TEST_F(CurveDialogs, TheLongestErrorFitsInEveryLanguage) {
  for (Byte lang = 0; lang <= 2; ++lang) {
    // Set before the dialog is built, so that its captions as well as the error are in this
    // language.
    language = lang;
    Timmisdoppio d(nullptr, para, result);
    // An open bracket alone fails in every field, so the error carries all four fragments, the
    // longest it can be.
    for (FunctionEdit* e : d.edits) type(e, "(");
    d.BitBtn1Click();
    EXPECT_TRUE(d.Label1->isVisibleTo(&d));
    EXPECT_LE(d.Label1->geometry().right(), d.width()) << d.Label1->text().toStdString();
    EXPECT_LE(d.Label1->geometry().bottom(), d.height());
    if (lang == 0) saveToGallery(&d, QStringLiteral("curvedialog-parametric-italian-errors"));
  }
  language = 1;
  expectUntouched();

  // A language file's longest prefix wraps, and the dialog grows to hold it.
  std::string prefix = " La formula scritta non si legge bene";
  // The 37 characters become 74, and the four fragments are added to that.
  prefix += prefix;
  hintTexts.setLoaded(154, prefix);  // cut at the table's 80 characters
  language = 3;
  Timmisdoppio d(nullptr, para, result);
  for (FunctionEdit* e : d.edits) type(e, "(");
  // Taken before the error appears, as the dialog grows only when the message needs the room.
  const int height = d.height();
  d.BitBtn1Click();
  EXPECT_LE(d.Label1->geometry().right(), d.width());
  EXPECT_LE(d.Label1->geometry().bottom(), d.height());
  EXPECT_GT(d.height(), height);
  // The last fragment is still there, so the text was wrapped and not cut short.
  EXPECT_TRUE(d.Label1->text().endsWith(QStringLiteral(" in: max ")));
  saveToGallery(&d, QStringLiteral("curvedialog-parametric-long-error"));
  // A shorter error afterwards is one line again.
  hintTexts.setLoaded(154, "Errore");
  type(d.nome, "t");
  d.BitBtn1Click();
  EXPECT_FALSE(d.Label1->wordWrap());
  // The label must also give up the width it had for the wrapped text.
  EXPECT_LT(d.Label1->width(), d.width() / 2 + 60);
}

}  // namespace
}  // namespace graphs
