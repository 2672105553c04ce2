// The dialogs of the plane transformations: what they open with, how
// their up-downs move, that Cancel stores nothing and OK stores the form,
// the hint memory they share, and the notes.
#include "geometry/geodialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <memory>

#include "core/lingue.h"
#include "core/tabletext.h"
#include "geometry/geonote.h"
#include "geometry/geotrasflin.h"
#include "platform/hints.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace geometry;

namespace {

// Fixture for the dialog windows. The state is a fixture member, so it outlives the dialogs that
// the tests hold as locals and that write into it on OK.
class GeoDialogTest : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    // These values outlast a single state, so they are emptied before create(); otherwise a centre
    // stored by one test could reach the next one in the same process.
    programLifeValues() = {};
    viewMode = 0;
    state.create();
  }
  void TearDown() override {
    viewMode = 0;
    ToolDesktopTest::TearDown();
  }
  // The slot is chosen before the dialog is built, because the dialog opens with the values of the
  // current slot. OK then writes to that slot, as TranslationRangesCancelAndOk shows with slot 2.
  template <class D>
  std::unique_ptr<D> open(int slot = 1) {
    state.currentSlot = slot;
    return std::make_unique<D>(nullptr, state);
  }
  // stepBy() stops at the end of the range or, for a wrapping field, goes round. It also works on
  // a disabled spin box, so enabling has to be checked separately.
  static void step(const NumberRow& r, int steps) { r.updown->stepBy(steps); }

  GeoState state;
};

}  // namespace

TEST_F(GeoDialogTest, FigureDialogOpensWithTheDefaultTriangle) {
  auto d = open<Tcoordinate>();
  EXPECT_EQ(d->windowTitle(), tableText(captionTexts, 72));
  EXPECT_TRUE(d->tipoItems[figureTriangle]->isChecked());
  const char* xs[] = {"15", "10", "21", "19"};
  const char* ys[] = {"11", "9", "4", "9"};
  for (int v = 0; v < 4; ++v) {
    // The fourth row is D: it shows (19, 9) although a triangle has no such vertex, and its
    // up-down is disabled, hence v < 3.
    EXPECT_EQ(d->px[v].edit->text(), xs[v]);
    EXPECT_EQ(d->py[v].edit->text(), ys[v]);
    EXPECT_EQ(d->px[v].updown->isEnabled(), v < 3) << v;
  }
  EXPECT_EQ(d->praggio.edit->text(), "4");
  EXPECT_FALSE(d->praggio.edit->isEnabled());
  EXPECT_TRUE(d->pulizia->isChecked());
  // Ranges: x -39..39 (C and D wrap), y -26..26.
  step(d->px[0], 100);
  // 15 + 100 is beyond the range, so A stops at 39. C is first put on 39, and one more step takes
  // it to the other end.
  EXPECT_EQ(d->px[0].edit->text(), "39");
  d->px[2].updown->setValue(39);
  step(d->px[2], 1);
  EXPECT_EQ(d->px[2].edit->text(), "-39");
  step(d->py[1], -100);
  EXPECT_EQ(d->py[1].edit->text(), "-26");
}

TEST_F(GeoDialogTest, FigureDialogEnablingByType) {
  auto d = open<Tcoordinate>();
  const struct {
    int type;
    bool b, c, dd, radius;
  } cases[] = {{figurePoint, false, false, false, false},
               {figureSegment, true, false, false, false},
               {figureTriangle, true, true, false, false},
               {figureQuadrilateral, true, true, true, false},
               {figureCircle, false, false, false, true}};
  // One dialog runs through the types in turn, so a click must also undo what the last one
  // enabled: D is on for the quadrilateral and off again for the circle.
  for (const auto& c : cases) {
    d->tipoItems[static_cast<std::size_t>(c.type)]->click();
    EXPECT_EQ(d->px[1].edit->isEnabled(), c.b) << c.type;
    EXPECT_EQ(d->py[2].updown->isEnabled(), c.c) << c.type;
    EXPECT_EQ(d->px[3].edit->isEnabled(), c.dd) << c.type;
    EXPECT_EQ(d->praggio.edit->isEnabled(), c.radius) << c.type;
    // The radius up-down stays enabled for every type listed; what follows the type is its edit
    // field.
    EXPECT_TRUE(d->praggio.updown->isEnabled());
  }
}

TEST_F(GeoDialogTest, FigureDialogCancelAndOk) {
  {
    auto d = open<Tcoordinate>();
    d->tipoItems[figureCircle]->click();
    d->praggio.updown->setValue(9);
    d->px[0].updown->setValue(-3);
    d->BitBtn2->click();
  }
  // Checked after the dialog is gone: neither the clicks nor its destruction may write to the
  // state. The empty stage text shows that no figure has been stored yet.
  EXPECT_EQ(state.figureDialogChoice, figureTriangle);
  EXPECT_FALSE(state.isCircle);
  EXPECT_EQ(state.vertexX[0], 15);
  EXPECT_EQ(state.stageXText[0][0], "");
  {
    auto d = open<Tcoordinate>();
    EXPECT_TRUE(d->tipoItems[figureTriangle]->isChecked());
    d->tipoItems[figureCircle]->click();
    // A typed radius: a whole number 2..15, or nothing.
    d->praggio.edit->setText("7");
    // QLineEdit emits textEdited for typing but not for setText(), so the signal is sent by hand.
    emit d->praggio.edit->textEdited("7");
    EXPECT_EQ(d->praggio.updown->value(), 7);
    d->praggio.edit->setText("16");
    emit d->praggio.edit->textEdited("16");
    // 16 is over the limit of 15, so the up-down keeps 7. OK stores the up-down's value and not
    // the refused text, hence the 7 in entry 1 below.
    EXPECT_EQ(d->praggio.updown->value(), 7);
    d->pulizia->setChecked(false);
    d->BitBtn1->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  EXPECT_EQ(state.figureType, figureCircle);
  EXPECT_TRUE(state.isCircle);
  // A circle keeps its radius in entry 1 of both vertex arrays, in the place of B.
  EXPECT_EQ(state.vertexX[1], 7);
  EXPECT_EQ(state.vertexY[1], 7);
  EXPECT_FALSE(state.clearForNewFigure);
  EXPECT_EQ(state.stageXText[2][0], "21");  // from the disabled row
  auto again = open<Tcoordinate>();
  EXPECT_TRUE(again->tipoItems[figureCircle]->isChecked());
  EXPECT_EQ(again->praggio.edit->text(), "7");
}

TEST_F(GeoDialogTest, TranslationRangesCancelAndOk) {
  {
    auto d = open<Tgeotrasla>();
    EXPECT_EQ(d->windowTitle(), tableText(captionTexts, 61));
    EXPECT_EQ(d->rows[translationDxField].edit->text(), "-6");
    EXPECT_EQ(d->rows[translationDyField].edit->text(), "-8");
    EXPECT_EQ(d->helpTopic(), 803);
    step(d->rows[translationDxField], 100);
    step(d->rows[translationDyField], -100);
    EXPECT_EQ(d->rows[translationDxField].edit->text(), "30");
    EXPECT_EQ(d->rows[translationDyField].edit->text(), "-20");
    d->check->click();
    d->BitBtn2->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
  }
  EXPECT_EQ(state.slot(1), SlotParameters{});
  {
    auto d = open<Tgeotrasla>(2);
    step(d->rows[translationDxField], 3);
    d->check->click();
    d->BitBtn1->click();
  }
  EXPECT_EQ(state.slot(2).translationDx, -3);
  EXPECT_TRUE(state.slot(2).translationVector);
  EXPECT_EQ(state.slot(1).translationDx, -6);
}

TEST_F(GeoDialogTest, RotationWrapsItsAngle) {
  auto d = open<Tgeorota>();
  EXPECT_EQ(d->rows[rotationAngleField].edit->text(), "70");
  // The range runs from -359 to 359, so one step past 359 comes out at -359 rather than at 0.
  d->rows[rotationAngleField].updown->setValue(359);
  step(d->rows[rotationAngleField], 1);
  EXPECT_EQ(d->rows[rotationAngleField].edit->text(), "-359");
  step(d->rows[rotationCentreXField], 10);
  EXPECT_EQ(d->rows[rotationCentreXField].edit->text(), "5");
  d->BitBtn1->click();
  EXPECT_EQ(state.slot(1).rotationAngle, -359);
  EXPECT_EQ(state.slot(1).rotationCentreX, 5);
}

TEST_F(GeoDialogTest, SymmetrySlopesAndModes) {
  auto d = open<Tgeosim>();
  const struct {
    int angle;
    const char* slope;
  } slopes[] = {{90, "inf"},    {45, "1.00"},   {60, "1.73"},
                {135, "-1.00"}, {91, "-57.29"}, {179, "-0.02"}};
  EXPECT_EQ(d->Edit3->text(), "1.73");
  // The slope read-out is the tangent to two decimals: tan 91 = -57.290 gives -57.29. At 90 there
  // is no tangent and it shows inf.
  for (const auto& s : slopes) {
    d->rows[symmetryAngleField].updown->setValue(s.angle);
    EXPECT_EQ(d->Edit3->text(), s.slope) << s.angle;
  }
  d->rows[symmetryAngleField].updown->setValue(179);
  step(d->rows[symmetryAngleField], 1);
  EXPECT_EQ(d->rows[symmetryAngleField].edit->text(), "0");
  EXPECT_EQ(d->Edit3->text(), "0.00");
  for (int mode : {symmetryDiagonal, symmetryAntiDiagonal}) {
    d->radioItems[static_cast<std::size_t>(mode)]->click();
    for (const NumberRow& r : d->rows) EXPECT_FALSE(r.updown->isEnabled()) << mode;
    EXPECT_FALSE(d->Edit3->isEnabled());
  }
  d->radioItems[symmetryLine]->click();
  EXPECT_TRUE(d->rows[symmetryAngleField].updown->isEnabled());
  EXPECT_TRUE(d->rows[symmetryQField].edit->isEnabled());
  EXPECT_FALSE(d->rows[symmetryCentreXField].edit->isEnabled());
  d->radioItems[symmetryVertical]->click();
  step(d->rows[symmetryCentreXField], 4);
  d->BitBtn1->click();
  EXPECT_EQ(state.slot(1).symmetryMode, symmetryVertical);
  EXPECT_EQ(state.slot(1).symmetryCentreX, 4);
  // The vertical axis does not use the angle, yet OK stores it: the 0 is left from the wrap past
  // 179.
  EXPECT_EQ(state.slot(1).symmetryAngle, 0);
  // The centre is kept for the program's life.
  EXPECT_EQ(programLifeValues().symmetryCentreX[0], 4);
}

TEST_F(GeoDialogTest, HomothetySignOnlyOnOk) {
  {
    auto d = open<Tgeomot>();
    EXPECT_EQ(d->Label3->text(), "k = ");
    EXPECT_EQ(d->rows[homothetyRatioField].edit->text(), "1.5");
    d->radioItems[1]->click();
    EXPECT_EQ(d->Label3->text(), "k = -");
    d->BitBtn2->click();
  }
  EXPECT_EQ(state.slot(1).homothetySign, 1);
  {
    auto d = open<Tgeomot>();
    EXPECT_TRUE(d->radioItems[0]->isChecked());
    // The up-down counts tenths: 20 is 2.0, the top of the range, and one step on wraps to 1,
    // shown as 0.1.
    d->rows[homothetyRatioField].updown->setValue(20);
    step(d->rows[homothetyRatioField], 1);
    EXPECT_EQ(d->rows[homothetyRatioField].edit->text(), "0.1");
    d->radioItems[1]->click();
    d->BitBtn1->click();
  }
  EXPECT_EQ(state.slot(1).homothetySign, -1);
  EXPECT_FLOAT_EQ(state.slot(1).homothetyRatio, 0.1f);
  auto d = open<Tgeomot>();
  EXPECT_TRUE(d->radioItems[1]->isChecked());
  EXPECT_EQ(d->Label3->text(), "k = -");
}

TEST_F(GeoDialogTest, ScalingAndShearFactors) {
  {
    auto d = open<Tdilatazioni>();
    EXPECT_EQ(d->rows[scalingXField].edit->text(), "1.5");
    EXPECT_EQ(d->rows[scalingYField].edit->text(), "0.5");
    step(d->rows[scalingXField], 100);
    // 0.5 is already the lower limit, so 100 steps down change nothing; the single step up
    // afterwards gives 0.6.
    step(d->rows[scalingYField], -100);
    EXPECT_EQ(d->rows[scalingXField].edit->text(), "5.0");
    EXPECT_EQ(d->rows[scalingYField].edit->text(), "0.5");
    step(d->rows[scalingYField], 1);
    d->BitBtn1->click();
  }
  EXPECT_FLOAT_EQ(state.slot(1).dilatationX, 5.0f);
  EXPECT_FLOAT_EQ(state.slot(1).dilatationY, 0.6f);
  {
    // A factor of 0 opens as 0.5; axis y and the negative sign for slot 2.
    auto d = open<Tinclinazioni>(2);
    EXPECT_EQ(d->rows[shearFactorField].edit->text(), "0.5");
    EXPECT_TRUE(d->radioItems[0]->isChecked());
    step(d->rows[shearFactorField], 5);
    d->radioItems[1]->click();
    d->signItems[1]->click();
    d->BitBtn1->click();
  }
  // Five steps of a tenth take 0.5 to 1.0. The factor goes to the chosen axis y, and the minus is
  // kept apart in shearSignIndex, so the stored factor stays positive.
  EXPECT_FLOAT_EQ(state.slot(2).shearKY, 1.0f);
  EXPECT_FLOAT_EQ(state.slot(2).shearKX, 0.0f);
  EXPECT_EQ(state.slot(2).shearAxis, 1);
  EXPECT_EQ(state.slot(2).shearSignIndex, 1);
  // Slot 1 keeps its own axis and sign.
  EXPECT_EQ(state.slot(1).shearAxis, 0);
  EXPECT_EQ(state.slot(1).shearSignIndex, 0);
  auto d = open<Tinclinazioni>(1);
  EXPECT_TRUE(d->signItems[0]->isChecked());
  d->BitBtn2->click();
  EXPECT_FLOAT_EQ(state.slot(1).shearKX, 0.0f);
}

TEST_F(GeoDialogTest, HintMemoryAcrossTheToolsDialogs) {
  showHints = true;
  // SetUp has created the state already; it is created again now that showHints is set, so that
  // the hint memory starts from true.
  state.create();
  auto first = open<Tgeotrasla>();
  EXPECT_TRUE(first->Mostra->isChecked());
  EXPECT_TRUE(platform::showHint(first.get()));
  // trigger() toggles the checkable action, and the new setting is stored for the dialogs opened
  // later.
  first->Mostra->trigger();
  EXPECT_FALSE(state.geoDialogHints);
  first.reset();
  // Past its first opening a dialog takes the stored setting; at its first
  // it takes showHints.
  EXPECT_FALSE(open<Tgeotrasla>()->Mostra->isChecked());
  // The order of these openings matters: merely building a dialog counts as its first opening.
  // That opening leaves the shared setting as it is, which is why the second Tgeorota is
  // unchecked.
  EXPECT_TRUE(open<Tgeorota>()->Mostra->isChecked());
  EXPECT_FALSE(open<Tgeorota>()->Mostra->isChecked());
  EXPECT_TRUE(open<Tdilatazioni>()->Mostra->isChecked());
  EXPECT_FALSE(open<Tinclinazioni>()->Mostra->isChecked());  // one entry for the two
  EXPECT_TRUE(open<Taffina>()->Mostra->isChecked());
  auto affine = open<Taffina>();
  EXPECT_FALSE(affine->Mostra->isChecked());
  affine->Mostra->trigger();
  EXPECT_TRUE(state.geoDialogHints);
  EXPECT_TRUE(open<Tcoordinate>()->Mostra->isChecked());
  EXPECT_TRUE(open<Tgeosim>()->Mostra->isChecked());
  EXPECT_TRUE(open<Tgeosim>()->Mostra->isChecked());
}

// ---------------------------------------------------------------------------

TEST_F(GeoDialogTest, MatrixDialogFirstOpeningAndPresets) {
  auto d = open<Taffina>();
  EXPECT_EQ(d->helpTopic(), affineHelpTopic);
  const char* first[6] = {"-6", "2", "0", "-12", "1", "1.5"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d->fields[static_cast<std::size_t>(i)]->text(), first[i]);
  EXPECT_EQ(d->combinato->currentIndex(), 0);
  d->combinato->setCurrentIndex(1);
  // Called directly after the index is set, so the test does not depend on which combo box signal
  // leads to it.
  d->combinatoChange();
  // The preset is a turn by 60 degrees: cos 60 = 0.5 and sin 60 = 0.8660254, with b = -sin 60
  // shown as an expression.
  const Single rotation[6] = {0, 0.5f, -0.8660254f, 0, 0.8660254f, 0.5f};
  for (int i = 0; i < 6; ++i)
    EXPECT_FLOAT_EQ(d->form().values[static_cast<std::size_t>(i)], rotation[i]);
  EXPECT_EQ(d->fields[coefB]->text(), "-sqrt(3)/2");
  d->BitBtn1->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(state.matrixPreset, 1);
  for (int i = 0; i < 6; ++i)
    EXPECT_FLOAT_EQ(state.slot(1).matrixValues[static_cast<std::size_t>(i)], rotation[i]);
  EXPECT_EQ(state.slot(2), SlotParameters{});
}

TEST_F(GeoDialogTest, MatrixDialogFieldsAndErrors) {
  auto d = open<Taffina>();
  // fieldChange() is called by hand after the text is set; it evaluates the text, so form() is up
  // to date when the lambda returns.
  auto type = [&](int i, const char* text) {
    d->fields[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(text));
    d->fieldChange(i);
  };
  // A decimal comma is accepted, and so are expressions with pi.
  type(coefA, "0,5");
  EXPECT_FLOAT_EQ(d->form().values[coefA], 0.5f);
  type(coefB, "pi/4");
  EXPECT_FLOAT_EQ(d->form().values[coefB], 0.7853982f);
  type(coefC, "2x");
  EXPECT_FALSE(d->form().ok[coefC]);
  EXPECT_FLOAT_EQ(d->form().values[coefC], -6.0f);  // the old value stays
  d->BitBtn1->click();
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_EQ(d->Label1->text(), "Error in:  c  ");
  type(coefC, "1");
  type(coefB, "");
  type(coefA1, "");
  d->BitBtn1->click();
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_FALSE(d->Label1->isHidden());
  EXPECT_EQ(d->Label1->text(), "Error in:  b  a'  ");
  // 1000^13 is 10^39, past the largest float of about 3.4 * 10^38, and 1001 is just past the
  // accepted size. 1000 itself passes, so the third field is not listed.
  type(coefB, "1000^13");
  type(coefA1, "1001");
  type(coefB1, "1000");
  d->BitBtn1->click();
  EXPECT_EQ(d->Label1->text(), "Error in:  b  a'  ");
  // Nothing reached the slot.
  EXPECT_EQ(state.slot(1), SlotParameters{});
  // A new text in a field hides the error.
  type(coefB, "3");
  // The label goes with the next edit and does not wait for the errors to be gone: a' still holds
  // 1001.
  EXPECT_TRUE(d->Label1->isHidden());
  saveToGallery(d.get(), QStringLiteral("Taffina-edited"));
  // Cancel after the edits: nothing changed.
  d->BitBtn2->click();
  EXPECT_EQ(state.slot(1), SlotParameters{});
  EXPECT_EQ(state.matrixPreset, 0);
  EXPECT_EQ(open<Taffina>()->fields[coefB]->text(), "0");
}

// ---------------------------------------------------------------------------

TEST_F(GeoDialogTest, NotesInEnglishAndFromALoadedLanguage) {
  language = 1;
  {
    Tnote d(nullptr);
    const QTextDocument* doc = d.Memo1->document();
    ASSERT_EQ(doc->blockCount(), 47);
    EXPECT_EQ(doc->findBlockByNumber(0).text(), "");
    EXPECT_EQ(doc->findBlockByNumber(1).text(), " 1.   Choice of the  simulation:");
    EXPECT_EQ(doc->findBlockByNumber(36).text().trimmed(), "*");
    EXPECT_EQ(doc->findBlockByNumber(41).text().trimmed(), "*");
    EXPECT_TRUE(d.Memo1->isReadOnly());
    EXPECT_EQ(d.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(d.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.windowTitle(), tableText(captionTexts, 79));
    saveToGallery(&d, QStringLiteral("Tnote-en"));
  }
  std::vector<std::string> file(609);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = "xx " + std::to_string(i);
  languageLines = file;
  language = 3;
  {
    Tnote d(nullptr);
    const QTextDocument* doc = d.Memo1->document();
    ASSERT_EQ(doc->blockCount(), 47);
    EXPECT_EQ(doc->findBlockByNumber(0).text(), "");
    EXPECT_EQ(doc->findBlockByNumber(1).text(), "563");
    EXPECT_EQ(doc->findBlockByNumber(46).text(), "608");
  }
  // Both variables are global, so the made-up lines must not stay for later tests.
  languageLines.clear();
  language = 1;
}

// Draws the dialogs in both languages to be looked at; the test itself compares nothing.
TEST_F(GeoDialogTest, GalleryOfTheDialogs) {
  const char* names[] = {"it", "en"};
  for (Byte lang : {Byte{0}, Byte{1}}) {
    language = lang;
    const QString l = QString::fromLatin1(names[lang]);
    // The temporary dialog lives to the end of the full expression, so the raw pointer is valid
    // during the call.
    saveToGallery(open<Tcoordinate>().get(), "Tcoordinate-" + l);
    saveToGallery(open<Tgeotrasla>().get(), "Tgeotrasla-" + l);
    saveToGallery(open<Tgeorota>().get(), "Tgeorota-" + l);
    auto sim = open<Tgeosim>();
    sim->radioItems[symmetryLine]->click();
    saveToGallery(sim.get(), "Tgeosim-" + l);
    auto mot = open<Tgeomot>();
    mot->radioItems[1]->click();
    saveToGallery(mot.get(), "Tgeomot-" + l);
    saveToGallery(open<Tdilatazioni>().get(), "Tdilatazioni-" + l);
    saveToGallery(open<Tinclinazioni>().get(), "Tinclinazioni-" + l);
    auto affine = open<Taffina>();
    // An empty b makes OK fail, so the picture includes the error line.
    affine->fields[coefB]->setText("");
    affine->fieldChange(coefB);
    affine->BitBtn1->click();
    saveToGallery(affine.get(), "Taffina-error-" + l);
    Tnote note(nullptr);
    saveToGallery(&note, "Tnote-" + l);
  }
  // Other tests here compare English texts without choosing the language first, so it is set back.
  language = 1;
  SUCCEED();
}
