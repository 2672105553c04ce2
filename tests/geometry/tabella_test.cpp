/*
 * Drives the coordinate table through the real window: a fixture makes a figure with the figure
 * dialog, sets transformations on the window's model, runs the animated steps to their end and
 * reads the labels of the table that `TabelClick` opens. Order matters: the figure comes first,
 * then the kinds, then the direct steps, then the inverse ones. A dialog's answer is registered
 * before the call that opens it, because a modal call returns only once the dialog is closed.
 * Expected texts follow from the default vertices and each slot's parameters.
 */
#include "geometry/tabella.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "core/tabletext.h"
#include "geometry/geodialog.h"
#include "geometry/geopassimath.h"
#include "geometry/geotrasf.h"
#include "platform/hints.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace geometry;

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor aqua(0, 255, 255);
const QColor lime(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);

// The table opened from the window's `Tabel` over a state built by the
// window's figure dialog and the steps of its model.
class TgeotabTest : public ToolWindowTest<Tgeo> {
 protected:
  // The program-life values outlive a single window, so they are reset before the base class sets
  // up `w`; otherwise one test's settings could reach the next. `steps` is taken last because it
  // points into that window.
  void SetUp() override {
    programLifeValues() = {};
    ToolWindowTest<Tgeo>::SetUp();
    w->FormActivate();
    steps = &w->steps;
  }
  // A new figure of the default vertices (A (15, 11), B (10, 9), C (21, 4),
  // D (19, 9); a circle of radius 4 about A) with one or two
  // transformations, in the Figura (0) or Assi (1) view.
  void newFigure(int type, int count, int view = 0) {
    // View and count are set before `nuovaClick`, so they already hold when the figure is
    // accepted.
    w->tipi->setCurrentIndex(view);
    w->pnum->setValue(count);
    answerModal<Tcoordinate>([=](Tcoordinate* d) {
      // The figure constant doubles as the index of its button in `tipoItems`.
      d->tipoItems[static_cast<std::size_t>(type)]->click();
      if (type == figureCircle) d->praggio.updown->setValue(4);
      d->BitBtn1Click();
    });
    w->nuovaClick();
  }
  // Goes straight to the model, with no combo and no kind dialog, so the slot keeps the parameters
  // a test has put in the state. Change those before calling this.
  void choose(int slot, int kind) {
    w->model.chooseKind(slot, kind);
    w->model.kindConfirmed(slot);
  }
  // One step to its end.
  void run() {
    // The click starts the step and each tick advances it without waiting for a timer. The cap of
    // 10000 ticks turns a step that never ends into a failure instead of a hang. The fatal
    // assertion leaves this helper only, not the test that called it.
    StepOutcome o = steps->continuaClick(w->client(), w->textSizes());
    for (int i = 0; i < 10000 && !o.ended; ++i) o = steps->tick(w->client(), w->textSizes());
    ASSERT_TRUE(o.ended);
  }
  // Both steps of the direct sequence, and of the inverse one after it.
  void runPair() {
    run();
    run();
    // The two runs after this take slot 2 first and slot 1 second.
    ASSERT_TRUE(steps->inversaClick());
    run();
    run();
  }
  // Opens the table, lets `look` read it and closes it with OK; the state
  // is what it was.
  void table(const std::function<void(Tgeotab*)>& look) {
    // These are copies, not references, so the comparisons after closing would notice a table that
    // wrote to the state.
    const auto stagesX = w->model.state.stageXText;
    const auto stagesY = w->model.state.stageYText;
    const auto parameters = w->model.state.perSlot;
    bool closed = false;
    answerModal<Tgeotab>([&](Tgeotab* d) {
      look(d);
      // Every text fits its label.
      for (QLabel* l : d->Label) {
        // The array may hold null entries. The width check runs after `look` and takes in labels
        // of both pages, hidden ones too.
        if (!l) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->objectName().toStdString();
      }
      d->BitBtn1->click();
      closed = !d->isVisible() && d->result() == QDialog::Accepted;
    });
    // The count is relative because the figure dialogs answered earlier are included in it; one
    // more means that `TabelClick` opened exactly one dialog.
    const int before = modals.answered();
    w->TabelClick();
    EXPECT_EQ(modals.answered(), before + 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(w->model.state.stageXText, stagesX);
    EXPECT_EQ(w->model.state.stageYText, stagesY);
    EXPECT_EQ(w->model.state.perSlot, parameters);
  }
  static std::string text(Tgeotab* d, int n) { return d->Label[n]->text().toStdString(); }
  static QColor colour(Tgeotab* d, int n) {
    return d->Label[n]->palette().color(QPalette::WindowText);
  }
  // Qt reports a widget on a tab page that is not current as not visible. Switch to the page
  // before testing `isVisible`; texts and colours can be read from either page.
  static void showPage(Tgeotab* d, int page) { d->PageControl1->setCurrentIndex(page); }
  std::string S() const { return captionTexts[44]; }
  QString row(int captionRow) { return tableText(captionTexts, captionRow); }

  ModalAnswers modals;
  GeoSteps* steps = nullptr;  // the window's
};

// Registers its own answer instead of using `table`, so that the button itself is clicked.
TEST_F(TgeotabTest, ANewFigureShowsItsInitialCoordinatesOnly) {
  newFigure(figureTriangle, 1);
  // Clicking a disabled button does nothing, so the test stops here rather than fail later for a
  // less clear reason.
  ASSERT_TRUE(w->Tabel->isEnabled());
  answerModal<Tgeotab>([&](Tgeotab* d) {
    EXPECT_EQ(d->windowTitle(), row(99));
    EXPECT_TRUE(d->font().bold());
    EXPECT_EQ(d->minimumSize(), d->maximumSize());  // fixed size
    EXPECT_EQ(d->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(d->PageControl1->count(), 2);
    EXPECT_EQ(d->PageControl1->tabText(0), row(100));
    EXPECT_EQ(d->PageControl1->tabText(1), row(101));
    EXPECT_EQ(platform::hint(d->BitBtn1), QStringLiteral("Chiude finestra"));
    EXPECT_EQ(d->Label[1]->text(), row(103));
    EXPECT_EQ(d->Label[1]->textFormat(), Qt::PlainText);
    EXPECT_TRUE(d->Panel[3]->isVisible());
    EXPECT_EQ(d->Panel[3]->palette().color(QPalette::Window), black);
    // The initial coordinates appear as entered, without decimals, while the images made by a step
    // carry one, as in A(9.0;3.0). A triangle has no D, so the fourth label stays empty.
    EXPECT_EQ(text(d, 2), "A(15;11)");
    EXPECT_EQ(text(d, 3), "B(10;9)");
    EXPECT_EQ(text(d, 4), "C(21;4)");
    EXPECT_EQ(text(d, 5), "");
    EXPECT_EQ(colour(d, 2), white);
    for (QWidget* hidden :
         {static_cast<QWidget*>(d->Label[17]), static_cast<QWidget*>(d->Panel[1]),
          static_cast<QWidget*>(d->Label[16]), static_cast<QWidget*>(d->Panel[2])})
      EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // Without this switch the checks below would pass whatever the table did, since the second
    // page's widgets would not be visible anyway.
    showPage(d, 1);
    for (QWidget* hidden :
         {static_cast<QWidget*>(d->Label[30]), static_cast<QWidget*>(d->Panel[5]),
          static_cast<QWidget*>(d->Label[31]), static_cast<QWidget*>(d->Panel[4])})
      EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    d->BitBtn1->click();
  });
  w->Tabel->click();
  // One answer for the figure dialog and one for the table.
  EXPECT_EQ(modals.answered(), 2);
}

// The same window serves the whole loop, so a smaller figure after a larger one, such as the
// circle after the quadrilateral, also shows that no vertex is left over from before.
TEST_F(TgeotabTest, EachFigureShowsItsOwnVerticesAtEveryStage) {
  const struct {
    int type, rows;
  } figures[] = {{figurePoint, 1},
                 {figureSegment, 2},
                 {figureTriangle, 3},
                 {figureQuadrilateral, 4},
                 {figureCircle, 1}};
  // Stage 0 .. 4: the first label of each row.
  const int firsts[] = {2, 6, 10, 18, 23};
  for (const auto& f : figures) {
    SCOPED_TRACE(f.type);
    newFigure(f.type, 2);
    choose(1, kindTranslation);
    choose(2, kindTranslation);
    runPair();
    table([&](Tgeotab* d) {
      for (int first : firsts)
        for (int v = 0; v < 4; ++v)
          EXPECT_EQ(text(d, first + v).empty(), v >= f.rows) << first << " " << v;
      // The circle's centre after both translations.
      if (f.type == figureCircle) {
        // Both slots keep the default (-6, -8): (15, 11) goes to (9, 3), then to (3, -5).
        EXPECT_EQ(text(d, 10), "A(3.0;-5.0)");
      }
    });
  }
}

TEST_F(TgeotabTest, OneTranslationOfTheDefaultTriangle) {
  newFigure(figureTriangle, 1);
  choose(1, kindTranslation);
  run();
  table([&](Tgeotab* d) {
    const std::string name = w->model.state.kindNames[kindTranslation];
    EXPECT_TRUE(d->Label[17]->isVisible());
    EXPECT_EQ(d->Label[17]->text(), row(104));
    EXPECT_TRUE(d->Panel[1]->isVisible());
    // (15, 11) + (-6, -8) = (9, 3), and C goes from (21, 4) to (15, -4).
    EXPECT_EQ(text(d, 6), "A(9.0;3.0)");
    EXPECT_EQ(text(d, 7), "B(4.0;1.0)");
    EXPECT_EQ(text(d, 8), "C(15.0;-4.0)");
    EXPECT_EQ(text(d, 9), "");
    EXPECT_EQ(text(d, 14), name);
    for (int n : {6, 14}) EXPECT_EQ(colour(d, n), aqua);
    for (int n = 10; n <= 13; ++n) EXPECT_EQ(text(d, n), "") << n;
    EXPECT_FALSE(d->Label[15]->isVisible());
    // The second step's labels have their colour even while their texts are empty.
    EXPECT_EQ(colour(d, 10), lime);
    EXPECT_FALSE(d->Panel[2]->isVisible());
    showPage(d, 1);
    EXPECT_TRUE(d->Label[30]->isVisible());
    EXPECT_EQ(text(d, 30), name);
    EXPECT_EQ(colour(d, 30), blue);
    EXPECT_TRUE(d->Panel[5]->isVisible());
    EXPECT_EQ(text(d, 28), "x = -6");
    EXPECT_EQ(text(d, 33), "y = -8");
    EXPECT_EQ(colour(d, 28), white);
    // A translation needs two of the four parameter lines, 28 and 33; the other two are hidden.
    EXPECT_FALSE(d->Label[29]->isVisible());
    EXPECT_FALSE(d->Label[34]->isVisible());
    EXPECT_FALSE(d->Panel[4]->isVisible());
    EXPECT_FALSE(d->Label[31]->isVisible());
  });
}

TEST_F(TgeotabTest, TwoTranslationsShowEachSlotsOwnParameters) {
  // Slot 2 gets values unlike slot 1's, so a panel that read the wrong slot would fail. They are
  // set before the figure and survive its creation.
  w->model.state.slot(2).translationDx = 3;
  w->model.state.slot(2).translationDy = 5;
  newFigure(figureTriangle, 2);
  choose(1, kindTranslation);
  choose(2, kindTranslation);
  runPair();
  table([&](Tgeotab* d) {
    EXPECT_EQ(text(d, 10), "A(12.0;8.0)");  // (15, 11) + (-6, -8) + (3, 5)
    EXPECT_TRUE(d->Label[15]->isVisible());
    EXPECT_EQ(text(d, 18), "A(18.0;16.0)");  // (15, 11) + (3, 5)
    // Translations commute, so the inverse sequence ends where the direct one did; only the
    // intermediate row, label 18, tells the two orders apart.
    EXPECT_EQ(text(d, 23), "A(12.0;8.0)");
    EXPECT_TRUE(d->Label[27]->isVisible());
    showPage(d, 1);
    EXPECT_EQ(text(d, 28), "x = -6");
    EXPECT_EQ(text(d, 33), "y = -8");
    EXPECT_TRUE(d->Panel[4]->isVisible());
    EXPECT_EQ(colour(d, 31), green);
    EXPECT_EQ(text(d, 36), "x = 3");
    EXPECT_EQ(text(d, 39), "y = 5");
  });
}

TEST_F(TgeotabTest, ADirectAndInversePairOfATranslationAndARotation) {
  newFigure(figureTriangle, 2);
  choose(1, kindTranslation);
  choose(2, kindRotation);
  runPair();
  table([&](Tgeotab* d) {
    const std::string translation = w->model.state.kindNames[kindTranslation];
    const std::string rotation = w->model.state.kindNames[kindRotation];
    // Direct: translated, then rotated by 70 degrees about (2, -2).
    EXPECT_EQ(text(d, 6), "A(9.0;3.0)");
    EXPECT_EQ(text(d, 8), "C(15.0;-4.0)");
    EXPECT_EQ(text(d, 10), "A(-0.3;6.3)");  // (-0.3043, 6.2880)
    EXPECT_EQ(text(d, 12), "C(8.3;9.5)");   // (8.3257, 9.5320)
    EXPECT_EQ(text(d, 14), translation);
    EXPECT_EQ(text(d, 15), rotation);
    // Inverse: rotated, then translated.
    EXPECT_TRUE(d->Label[16]->isVisible());
    EXPECT_EQ(d->Label[16]->text(), row(105));
    EXPECT_EQ(text(d, 18), "A(-5.8;14.7)");  // (-5.7697, 14.6623)
    EXPECT_EQ(text(d, 20), "C(2.9;17.9)");   // (2.8602, 17.9063)
    EXPECT_EQ(text(d, 23), "A(-11.8;6.7)");  // (-11.7697, 6.6623)
    EXPECT_EQ(text(d, 25), "C(-3.1;9.9)");   // (-3.1398, 9.9063)
    EXPECT_EQ(text(d, 22), rotation);
    EXPECT_EQ(text(d, 27), translation);
    // Colour follows the position in the sequence, not the slot: the rotation is lime's second
    // step in the direct order but aqua here, where it runs first.
    for (int n : {18, 22}) EXPECT_EQ(colour(d, n), aqua);
    for (int n : {23, 27}) EXPECT_EQ(colour(d, n), lime);
    saveToGallery(d, QStringLiteral("Tgeotab-pair-vertices"));
    showPage(d, 1);
    EXPECT_EQ(text(d, 31), rotation);
    EXPECT_EQ(text(d, 36), "Xc = 2");
    // The parameter text for the angle begins with a plain "a"; the label shows it as the Greek
    // letter.
    EXPECT_EQ(d->Label[37]->text(), QStringLiteral("\u03b1 = 70"));
    EXPECT_EQ(text(d, 39), "Yc = -2");
    EXPECT_FALSE(d->Label[40]->isVisible());
    saveToGallery(d, QStringLiteral("Tgeotab-pair-parameters"));
  });
}

TEST_F(TgeotabTest, ASecondSymmetryInALineAndItsVerticalCase) {
  SlotParameters& second = w->model.state.slot(2);
  // The reference is used again further down, after the figure has been made, so it relies on the
  // slot staying in place in the state.
  second.symmetryMode = symmetryLine;  // 60 degrees, q -3
  newFigure(figureTriangle, 2);
  choose(1, kindTranslation);
  choose(2, kindSymmetry);
  run();
  run();
  table([&](Tgeotab* d) {
    // (9, 3) and (15, -4) in y = tan 60 x - 3: (0.6962, 7.7942), (-8.3660, 9.4904).
    EXPECT_EQ(text(d, 10), "A(0.7;7.8)");
    EXPECT_EQ(text(d, 12), "C(-8.4;9.5)");
    showPage(d, 1);
    EXPECT_EQ(text(d, 28), "x = -6");
    EXPECT_EQ(text(d, 33), "y = -8");
    EXPECT_EQ(text(d, 36), S() + " y = mx + q");
    // tan 60 = 1.732, printed with two decimals.
    EXPECT_EQ(text(d, 37), "m = 1.73");
    // q takes the fourth place and the third stays empty, so label 39 is hidden between visible
    // ones.
    EXPECT_FALSE(d->Label[39]->isVisible());
    EXPECT_EQ(text(d, 40), "q = -3");
    EXPECT_TRUE(d->Label[40]->isVisible());
    saveToGallery(d, QStringLiteral("Tgeotab-line-parameters"));
  });

  // At 90 degrees the tangent has no value, so the panel gives the line as x = 0 and hides m and
  // q.
  second.symmetryAngle = 90;
  choose(2, kindSymmetry);
  run();
  run();
  table([&](Tgeotab* d) {
    showPage(d, 1);
    EXPECT_EQ(text(d, 36), S() + " x = 0");
    for (int n : {37, 39, 40}) EXPECT_FALSE(d->Label[n]->isVisible()) << n;
  });
}

TEST_F(TgeotabTest, AHomothetyShowsItsSignedRatioAndAScalingItsFactors) {
  SlotParameters& first = w->model.state.slot(1);
  first.homothetySign = -1;  // ratio 1.5 about (-1, 1)
  newFigure(figureTriangle, 2);
  choose(1, kindHomothety);
  choose(2, kindScaling);
  run();
  run();
  table([&](Tgeotab* d) {
    // The sign enters the ratio: -1 - 1.5 * (15 + 1) = -25 and 1 - 1.5 * (11 - 1) = -14.
    EXPECT_EQ(text(d, 6), "A(-25.0;-14.0)");
    EXPECT_EQ(text(d, 8), "C(-34.0;-3.5)");
    showPage(d, 1);
    EXPECT_EQ(text(d, 28), "Xc = -1");
    EXPECT_EQ(text(d, 29), "K = -1.5");
    EXPECT_EQ(text(d, 33), "Yc = 1");
    // The scaling (1.5, 0.5) in the Figura view: its own factors.
    EXPECT_EQ(text(d, 36), "x' =  +1.50 x ");
    EXPECT_EQ(text(d, 39), "y' =   +0.50 y");
    EXPECT_FALSE(d->Label[37]->isVisible());
    EXPECT_FALSE(d->Label[40]->isVisible());
    saveToGallery(d, QStringLiteral("Tgeotab-homothety-scaling-parameters"));
  });
}

// In the Assi view the figure stays put and the axes change, so coordinates are divided by the
// factors: 15 / 1.5 = 10 and 11 / 0.5 = 22. The panel still prints the factors themselves.
TEST_F(TgeotabTest, AnAxesChangeListsTheVerticesInTheNewAxes) {
  newFigure(figureTriangle, 1, 1);
  choose(1, kindScaling);
  run();
  table([&](Tgeotab* d) {
    // x = 1.5 x', y = 0.5 y'.
    EXPECT_EQ(text(d, 6), "A(10.0;22.0)");
    EXPECT_EQ(text(d, 8), "C(14.0;8.0)");
    showPage(d, 1);
    EXPECT_EQ(text(d, 28), "x' =  +1.50 x ");
    EXPECT_EQ(text(d, 33), "y' =   +0.50 y");
  });
}

}  // namespace
