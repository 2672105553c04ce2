#include "graphs/funzxpoli.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/calcolatrice.h"
#include "core/vgeneralestato.h"
#include "graphs/entrychecks.h"
#include "graphs/immissione.h"
#include "graphs/mostratangente.h"
#include "graphs/table.h"
#include "platform/hints.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/standin_mainwindow.h"

using namespace graphs;

namespace {

using ImageHost = StandInMainWindow;

class FpoliWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed 1024 x 768 desktop of the tests: 51 pixels a grid unit.
    openToolDesktop(host);
    for (auto& s : expressionSlots) s.clear();
    w = new Tfpoli(nullptr);
    w->showTool();
    w->formactivate();
  }
  void TearDown() override {
    w->closeTool();
    QApplication::processEvents();
    closeToolDesktop();
  }

  // The new-function dialog confirmed with a text.
  void confirm(const QString& text) {
    answerModal<Timmissione>([text](Timmissione* d) {
      d->nome->setText(text);
      d->BitBtn1Click();
      if (d->isVisible()) d->reject();
    });
    w->aggiornaClick();
  }
  void draw(int item) {
    w->modulo->setCurrentIndex(item);
    w->disegnaClick();
  }
  // f' through the tangent dialog.
  void drawDerivative(bool tangent) {
    answerModal<Tmtangente>([tangent](Tmtangente* d) {
      d->CheckBox1->setChecked(tangent);
      d->CheckBox1Click();
      d->BitBtn1Click();
    });
    draw(2);
  }
  void runAnimation(int maxTicks = 100000) {
    for (int i = 0; i < maxTicks && !w->derivativeDone(); ++i)
      platform::TickSource::advanceTicks(1);
  }
  QColor pixel(int x, int y) { return w->windowPicture().pixelColor(x, y); }
  // The red pixels on the window: the tangents drawn.
  int redPixels() {
    const QImage& win = w->windowPicture();
    int red = 0;
    for (int y = 0; y < win.height(); ++y)
      for (int x = 0; x < win.width(); ++x) red += win.pixelColor(x, y) == QColor(Qt::red);
    return red;
  }

  ImageHost host;
  ModalAnswers modals;  // the dialogs answered synchronously
  Tfpoli* w = nullptr;
};

// The gallery of the notable points: each table as the teacher sees it.
TEST_F(FpoliWindow, TablesOfNotablePoints) {
  const struct {
    const char* text;
    int scaleItem;
    const char* picture;
    std::vector<QString> firstRow;  // zero, maximum, minimum, inflection
  } cases[] = {
      {"x^3 + 2x^2 - x - 2", 3, "fpoli-table-cubic", {" -2.00", " -1.55", " 0.22", " -0.67"}},
      {"(x^2-1)/(x^2+1)", 4, "fpoli-inflections-rational", {" -1.00", " ", " 0.00", " -0.58"}},
      {"exp(-x^2)", 3, "fpoli-table-gauss", {" ", " 0.00", " ", " -0.71"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    confirm(QString::fromLatin1(c.text));
    w->cscalax->setCurrentIndex(c.scaleItem);
    w->cscalay->setCurrentIndex(c.scaleItem);
    draw(0);
    w->sovra->setChecked(true);
    w->sovraClick();
    drawDerivative(false);
    draw(3);
    saveToGallery(w, QString::fromLatin1(c.picture));
    QStringList row;
    answerModal<Ttabellina>([&](Ttabellina* t) {
      for (int col = 1; col < 5; ++col) row << t->griglia->item(1, col)->text();
      saveToGallery(t, QString::fromLatin1(c.picture) + QStringLiteral("-table"));
      t->accept();
    });
    w->tabellaClick();
    for (int i = 0; i < 4; ++i) platform::TickSource::advanceTicks(1);
    ASSERT_EQ(row.size(), 4);
    for (int col = 0; col < 4; ++col) EXPECT_EQ(row[col], c.firstRow[col]) << col;
    w->sovra->setChecked(false);
    w->sovraClick();
  }
  EXPECT_EQ(w->zeroPoints().filled(), 0);  // exp(-x^2) only decays towards 0
  EXPECT_EQ(w->inflectionPoints().filled(), 2);
}

// exp(x^2) overflows at the first sample, exp(10x) near the right edge:
// each drawing ends there with one error box, the progress bar hidden and
// the controls as after a drawing.
TEST_F(FpoliWindow, ARunTimeErrorEndsTheDrawing) {
  for (const char* text : {"exp(x^2)", "exp(10x)"}) {
    SCOPED_TRACE(text);
    confirm(QString::fromLatin1(text));
    const int boxes = platform::runtimeErrorCount();
    draw(0);
    EXPECT_EQ(platform::runtimeErrorCount(), boxes + 1);
    EXPECT_TRUE(w->graphDrawn());
    EXPECT_TRUE(w->Progresso->isHidden());
    EXPECT_TRUE(w->disegna->isEnabled());
    EXPECT_TRUE(w->modulo->isEnabled());
    EXPECT_FALSE(w->cscalax->isEnabled());  // the scales stay locked after a drawing
    EXPECT_FALSE(w->pcy->isEnabled());
    EXPECT_EQ(w->zeroPoints().filled(), 0);

    drawDerivative(false);
    EXPECT_EQ(platform::runtimeErrorCount(), boxes + 2);
    EXPECT_TRUE(w->derivativeDone());
    EXPECT_TRUE(w->disegna->isEnabled());
    EXPECT_TRUE(w->indicatore->isEnabled());

    // The tangent animation ends at the error too, with one box.
    confirm(QString::fromLatin1(text));
    draw(0);
    drawDerivative(true);
    runAnimation();
    EXPECT_EQ(platform::runtimeErrorCount(), boxes + 4);
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_TRUE(w->Progresso->isHidden());
    EXPECT_TRUE(w->derivativeDone());
    EXPECT_TRUE(w->disegna->isEnabled());

    draw(3);  // f'' sees the overflow as undefined samples
    EXPECT_EQ(platform::runtimeErrorCount(), boxes + 4);
    EXPECT_TRUE(w->secondDerivativeDone());
  }
}

// f'' of a quadratic on a 1920 x 1080 screen: a straight line to the pixel.
TEST_F(FpoliWindow, SecondDerivativeOfAQuadraticOnAWideScreen) {
  w->closeTool();
  QApplication::processEvents();
  platform::setScreenSize(QSize(1920, 1080));
  toolWidth = 1916;
  toolHeight = 960;
  w = new Tfpoli(nullptr);
  w->showTool();
  w->formactivate();
  EXPECT_EQ(w->unitaGriglia(), 96);
  confirm(QStringLiteral("x^2-2x-3"));
  draw(0);
  draw(3);
  saveToGallery(w, QStringLiteral("fpoli-second-derivative-1920"));
  // The fuchsia pixels lie on one row, 2 units above the x axis.
  const QImage& win = w->windowPicture();
  const int row = w->frame().originY - 2 * 96;
  int onRow = 0, off = 0;
  for (int y = 0; y < win.height(); ++y)
    for (int x = 0; x < win.width(); ++x)
      if (win.pixelColor(x, y) == QColor(Qt::magenta)) (y == row ? onRow : off) += 1;
  EXPECT_GT(onRow, 1800);
  EXPECT_EQ(off, 0);
  w->closeTool();
  QApplication::processEvents();
  useTestScreen();
  toolWidth = 1020;
  toolHeight = 660;
  w = new Tfpoli(nullptr);
  w->showTool();
}

}  // namespace

TEST_F(FpoliWindow, DefaultFunctionDrawsAndFindsItsPoints) {
  EXPECT_EQ(w->unitaGriglia(), 51);
  // The tool bar shows the images of the main window's list.
  for (QToolButton* b : {w->tabella, w->indicatore, w->sovra, w->disegna, w->aggiorna, w->aiuto})
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
  EXPECT_FALSE(w->disegna->isEnabled());
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("  y = x^3 + 2x^2 - x - 2  "));
  draw(0);
  ASSERT_TRUE(w->graphDrawn());
  EXPECT_EQ(w->zeroPoints().filled(), 3);
  EXPECT_NEAR(w->zeroPoints().p[1], -1, 0.03);
  // A yellow point of the curve: x = 0, f = -2.
  const PlotFrame& f = w->frame();
  EXPECT_EQ(f.originX, 510);
  const int X = f.originX, Y = f.originY + 2 * 51;
  bool yellow = false;
  for (int dy = -1; dy <= 1; ++dy) yellow = yellow || pixel(X, Y + dy) == QColor(Qt::yellow);
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(w->graphShown()[0]);
  saveToGallery(w, QStringLiteral("fpoli-f"));

  draw(1);
  EXPECT_TRUE(w->graphShown()[1]);
  EXPECT_FALSE(w->graphShown()[0]);
  saveToGallery(w, QStringLiteral("fpoli-abs"));
}

TEST_F(FpoliWindow, DerivativesNeedTheGraphOfFAndAScaleChangeInvalidatesOnlyF) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  // Items 1 to 3 do nothing before f is drawn (no dialog opens).
  for (int item : {1, 2, 3}) draw(item);
  EXPECT_EQ(w->graphShown(), (std::array<bool, 4>{}));
  EXPECT_FALSE(w->derivativeDone());

  draw(0);
  draw(3);
  ASSERT_TRUE(w->secondDerivativeDone());
  ASSERT_EQ(w->inflectionPoints().filled(), 1);
  EXPECT_NEAR(w->inflectionPoints().p[0], -2.0 / 3, 0.05);

  w->cscalax->setEnabled(true);
  w->cscalax->setCurrentIndex(4);
  EXPECT_FALSE(w->graphDrawn());
  EXPECT_TRUE(w->secondDerivativeDone());
  const QImage before = w->windowPicture().copy();
  draw(3);  // refused until f is drawn again
  EXPECT_EQ(w->windowPicture(), before);
  draw(0);
  EXPECT_TRUE(w->graphDrawn());
  EXPECT_FALSE(w->secondDerivativeDone());
  EXPECT_FLOAT_EQ(w->frame().scalaX, 25.5f);
}

TEST_F(FpoliWindow, EntryErrorKeepsTheDialogOpen) {
  const int beeps = platform::beepCount();
  bool stayedOpen = false;
  QString shown;
  answerModal<Timmissione>([&](Timmissione* d) {
    d->nome->setText(QString());
    d->BitBtn1Click();
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Stringa vuota"));
    d->nome->setText(QStringLiteral("x^3 + 2x^2 - x -"));
    d->BitBtn1Click();
    stayedOpen = d->isVisible() && d->result() != QDialog::Accepted;
    shown = d->Label1->text();
    EXPECT_TRUE(d->Label1->isVisible());
    saveToGallery(d, QStringLiteral("fpoli-entry-error"));
    // Clicking back into the text hides the error.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d->nome, &press);
    EXPECT_FALSE(d->Label1->isVisible());
    // The grid option applies at once, to every plotting tool.
    d->retic->click();
    EXPECT_TRUE(showGrid);
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown, platform::fromWin1252(errorText));
  EXPECT_EQ(platform::beepCount(), beeps + 2);
  EXPECT_FALSE(w->disegna->isEnabled());  // Cancel: nothing more
  // Cancel commits nothing: the stored text is the one before the dialog.
  EXPECT_EQ(graphFunctionText, "x^3 + 2x^2 - x - 2");
}

TEST_F(FpoliWindow, DialogHintMemoryIsSharedWithTheTangentDialog) {
  showHints = true;
  answerModal<Timmissione>([](Timmissione* d) {
    EXPECT_TRUE(platform::showHint(d));
    d->MostraClick();  // hints off
    d->nome->setText(QStringLiteral("x^2"));
    d->BitBtn1Click();
  });
  w->aggiornaClick();
  draw(0);
  bool tangentHints = true;
  answerModal<Tmtangente>([&](Tmtangente* d) {
    tangentHints = platform::showHint(d);
    d->CheckBox1->setChecked(true);
    d->CheckBox1Click();
    EXPECT_TRUE(d->Label2->isEnabled());
    saveToGallery(d, QStringLiteral("fpoli-tangent-dialog"));
    d->reject();
  });
  draw(2);
  EXPECT_FALSE(tangentHints);
  // Cancel leaves disegna disabled until the next function.
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_FALSE(w->derivativeDone());
}

TEST_F(FpoliWindow, TangentAnimationIsUnharmedByAnotherCompilation) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  draw(0);
  drawDerivative(true);
  EXPECT_EQ(w->andamento->value(), 180);
  EXPECT_TRUE(w->Timer1->enabled());
  for (int i = 0; i < 2000 && w->Timer1->enabled(); ++i) {
    platform::TickSource::advanceTicks(1);
    if (i == 100) {
      // Another tool confirms and compiles its own formula meanwhile.
      std::string other;
      ASSERT_TRUE(verificaFunzione("x + 100", 1, 0, other));
      ASSERT_TRUE(compileSlot(0));
    }
    if (i == 400) {
      saveToGallery(w, QStringLiteral("fpoli-tangent-partway"));
      // Each tick erases the previous tangent: one red segment on the screen.
      const int red = redPixels();
      EXPECT_GT(red, 300);
      EXPECT_LT(red, 2 * (1020 / 3) + 10);
    }
  }
  runAnimation();
  ASSERT_TRUE(w->derivativeDone());
  EXPECT_EQ(w->andamento->value(), 299);  // jumped to full speed off the middle
  ASSERT_EQ(w->maximumPoints().filled(), 1);
  ASSERT_EQ(w->minimumPoints().filled(), 1);
  EXPECT_NEAR(w->maximumPoints().p[0], (-4 - std::sqrt(28.0)) / 6, 0.07);
  EXPECT_NEAR(w->minimumPoints().p[0], (-4 + std::sqrt(28.0)) / 6, 0.07);
  // The lime graph of f' runs through f'(0) = -1, not the other formula's 1.
  const PlotFrame& f = w->frame();
  const QImage& d = w->derivativePicture();
  auto limeNear = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      if (d.pixelColor(x, y + dy) == QColor(0, 255, 0)) return true;
    return false;
  };
  EXPECT_TRUE(limeNear(f.originX, f.originY + 51));
  EXPECT_FALSE(limeNear(f.originX, f.originY - 51));
}

// The calculator computes in a program of its own: f' of the open graph is
// still the derivative of its own function, not of the calculator's
// formula.
TEST_F(FpoliWindow, TheCalculatorLeavesTheGraphsFunction) {
  confirm(QStringLiteral("x^2"));
  draw(0);
  ASSERT_TRUE(w->graphDrawn());
  const std::string slot = expressionSlots[0];
  CalculatorModel calculator;
  calculator.activate();
  calculator.append("2+3");
  ASSERT_TRUE(calculator.pressEquals());
  EXPECT_EQ(calculator.resultText(), "5");
  EXPECT_EQ(expressionSlots[0], slot);
  // Another tool rewrites slot 0 as well.
  expressionSlots[0] = "x+100";
  drawDerivative(false);
  ASSERT_TRUE(w->derivativeDone());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("  y = x^2  "));
  // The lime graph of f' = 2x: through (1, 2) and (-1, -2), not along y = 0.
  const PlotFrame& f = w->frame();
  const QImage& d = w->derivativePicture();
  auto limeNear = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      if (d.pixelColor(x, y + dy) == QColor(0, 255, 0)) return true;
    return false;
  };
  EXPECT_TRUE(limeNear(f.originX + 51, f.originY - 2 * 51));
  EXPECT_TRUE(limeNear(f.originX - 51, f.originY + 2 * 51));
  EXPECT_FALSE(limeNear(f.originX + 2 * 51, f.originY));
  // Its minimum is at 0.
  ASSERT_EQ(w->minimumPoints().filled(), 1);
  EXPECT_NEAR(w->minimumPoints().p[0], 0, 0.05);
}

TEST_F(FpoliWindow, OverlayTableAndIndicator) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  draw(0);
  w->sovra->setChecked(true);
  w->sovraClick();
  drawDerivative(false);
  draw(3);
  EXPECT_TRUE(w->bothDerivativesShown());
  EXPECT_EQ(w->graphShown(), (std::array<bool, 4>{true, false, true, true}));
  saveToGallery(w, QStringLiteral("fpoli-overlay-derivatives"));

  QStringList cells;
  answerModal<Ttabellina>([&](Ttabellina* t) {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) cells << t->griglia->item(r, c)->text();
    EXPECT_EQ(t->griglia->item(12, 1)->text(), QStringLiteral(" "));
    saveToGallery(t, QStringLiteral("fpoli-table"));
    t->accept();
  });
  w->tabellaClick();
  ASSERT_EQ(cells.size(), 15);
  EXPECT_EQ(cells[1], QStringLiteral(" f(x) = 0"));
  EXPECT_EQ(cells[5], QStringLiteral(" x ="));
  // Zero, maximum, minimum and inflection point of the first row, and the
  // second zero: the exact values -2, -1.5486, 0.2153, -2/3 and -1 rounded.
  EXPECT_EQ(cells[6], QStringLiteral(" -2.00"));
  EXPECT_EQ(cells[7], QStringLiteral(" -1.55"));
  EXPECT_EQ(cells[8], QStringLiteral(" 0.22"));
  EXPECT_EQ(cells[9], QStringLiteral(" -0.67"));
  EXPECT_EQ(cells[11], QStringLiteral(" -1.00"));
  for (int i = 0; i < 4; ++i) platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->Timer2->enabled());

  // f' alone, then the indicator over its maximum.
  w->sovra->setChecked(false);
  w->sovraClick();
  draw(2);
  EXPECT_EQ(w->graphShown(), (std::array<bool, 4>{false, false, true, false}));
  w->indicatore->setChecked(true);
  const PlotFrame& f = w->frame();
  const int xMax = f.originX + roundPixel(w->maximumPoints().p[0] * f.scalaX);
  w->FormMouseMove(xMax + 5, 300);
  EXPECT_EQ(pixel(xMax + 5, 200), QColor(128, 128, 128));
  w->FormMouseMove(xMax, 300);
  EXPECT_EQ(pixel(xMax, 200), QColor(Qt::red));
  EXPECT_NE(pixel(xMax + 5, 200), QColor(128, 128, 128));  // the picture came back
  EXPECT_TRUE(w->Label4->text().startsWith(QStringLiteral("x = -1.5")));
  saveToGallery(w, QStringLiteral("fpoli-indicator-maximum"));
}

TEST_F(FpoliWindow, ActivationClearsParseOkSoTheNextCompilationFails) {
  confirm(QStringLiteral("x^2"));
  w->formactivate();  // the user came back from another window
  const int beeps = platform::beepCount();
  draw(0);
  EXPECT_FALSE(w->graphDrawn());
  EXPECT_TRUE(w->Label2->isVisible());
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_FALSE(w->disegna->isEnabled());
}

TEST_F(FpoliWindow, PauseTogglesOnAnyClick) {
  w->FormMouseUp();
  EXPECT_TRUE(w->tangentPaused());
  w->FormMouseUp();
  EXPECT_FALSE(w->tangentPaused());
}

TEST_F(FpoliWindow, PauseTakesClicksOnTheDrawingOnly) {
  auto release = [&](QWidget* target, QPoint at) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), target->mapToGlobal(QPointF(at)),
                  Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  };
  // A release that the tool bar or the bottom bar passes on to the window
  // (a right click for the tool bar's popup menu, say).
  release(w, QPoint(w->ToolBar1->width() - 5, 5));
  EXPECT_FALSE(w->tangentPaused());
  release(w, w->sotto->geometry().center());
  EXPECT_FALSE(w->tangentPaused());
  release(w, QPoint(300, 300));
  EXPECT_TRUE(w->tangentPaused());
}

TEST_F(FpoliWindow, ANewFunctionStopsTheTangentOfTheOldOne) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  draw(0);
  drawDerivative(true);
  for (int i = 0; i < 200; ++i) platform::TickSource::advanceTicks(1);
  ASSERT_TRUE(w->Timer1->enabled());
  w->FormMouseUp();  // paused
  confirm(QStringLiteral("x^2"));
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->tangentPaused());
  draw(0);
  for (int i = 0; i < 3000; ++i) platform::TickSource::advanceTicks(1);
  // Nothing of the old derivative reaches the pictures of the new function.
  EXPECT_FALSE(w->derivativeDone());
  EXPECT_EQ(w->derivativePicture(), w->graphPicture());
  EXPECT_EQ(w->maximumPoints().filled(), 0);
}

TEST_F(FpoliWindow, CreationResetsTheTransformDialogsState) {
  w->closeTool();
  QApplication::processEvents();
  showGrid = rotoNewAxes = showSymmetryCentre = true;
  symmetryKind = 2;
  affineCoefTexts = {"1", "1", "1", "1", "1", "1"};
  dialogFirstActivation = {false, false, false, false};
  w = new Tfpoli(nullptr);
  w->showTool();
  EXPECT_FALSE(showGrid);
  EXPECT_FALSE(rotoNewAxes);
  EXPECT_FALSE(showSymmetryCentre);
  EXPECT_EQ(symmetryKind, 0);
  EXPECT_EQ(affineCoefTexts, (std::array<std::string, 6>{"0", "2", "0", "0", "0", "1"}));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(dialogFirstActivation[i]) << i;
  EXPECT_EQ(variableMode, 1);
  EXPECT_EQ(angleFactor, 1);
}

TEST_F(FpoliWindow, WithTheOverlayTheTangentsAccumulate) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  draw(0);
  w->sovra->setChecked(true);
  w->sovraClick();
  drawDerivative(true);
  for (int i = 0; i < 400; ++i) platform::TickSource::advanceTicks(1);
  const int red = redPixels();
  // Far more than the one tangent, 2 * (1020 div 3) long, of plain copy.
  EXPECT_GT(red, 4 * (1020 / 3));
}

// Drawing never leaves the draw button disabled once the tangent has ended
// and no dialog is open, wherever the user turned to another window and
// back: a failed compilation is reported, and the pictures already drawn
// stay reachable.
TEST_F(FpoliWindow, DrawButtonComesBackAfterEveryDrawing) {
  enum class Back { DuringRun, WhilePaused, AfterEnd };
  for (Back back : {Back::DuringRun, Back::WhilePaused, Back::AfterEnd}) {
    SCOPED_TRACE(static_cast<int>(back));
    w->sovra->setChecked(false);
    w->sovraClick();
    confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
    draw(0);
    drawDerivative(true);
    for (int i = 0; i < 100; ++i) platform::TickSource::advanceTicks(1);
    if (back == Back::DuringRun) w->formactivate();
    w->FormMouseUp();  // paused
    for (int i = 0; i < 20; ++i) platform::TickSource::advanceTicks(1);
    if (back == Back::WhilePaused) w->formactivate();
    w->FormMouseUp();  // running again
    runAnimation();
    ASSERT_TRUE(w->derivativeDone());
    EXPECT_TRUE(w->disegna->isEnabled());
    if (back == Back::AfterEnd) w->formactivate();
    answerModal<Ttabellina>([](Ttabellina* t) { t->accept(); });
    w->tabellaClick();
    for (int i = 0; i < 4; ++i) platform::TickSource::advanceTicks(1);
    w->sovra->setChecked(true);
    w->sovraClick();
    draw(2);  // shown again
    w->modulo->setCurrentIndex(3);
    w->FormMouseUp();  // a click of the combo that reached the drawing
    w->disegnaClick();
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w->disegna->isEnabled());
    if (!w->secondDerivativeDone()) {
      EXPECT_TRUE(w->Label2->isVisible());
    }
    // The drawings made before are still there to show.
    draw(0);
    EXPECT_TRUE(w->graphShown()[0]);
    draw(2);
    EXPECT_TRUE(w->graphShown()[2]);
    EXPECT_TRUE(w->disegna->isEnabled());
  }
}

// After the tangent dialog was confirmed, a failed compilation of f' does
// not leave the draw button disabled either.
TEST_F(FpoliWindow, FailedDerivativeCompilationKeepsTheDrawButton) {
  for (bool tangent : {false, true}) {
    SCOPED_TRACE(tangent);
    confirm(QStringLiteral("x^2"));
    draw(0);
    w->formactivate();
    drawDerivative(tangent);
    EXPECT_FALSE(w->derivativeDone());
    EXPECT_FALSE(w->Timer1->enabled());
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_TRUE(w->disegna->isEnabled());
    draw(0);
    EXPECT_TRUE(w->graphShown()[0]);
  }
}

// The two labels of the tangent dialog stay on the dialog and look
// disabled (gray, not red) while the box is unticked.
TEST_F(FpoliWindow, TangentDialogLabelsLookDisabledUntilTicked) {
  bool tangent = false;
  DialogHintMemory hints;
  Tmtangente d(nullptr, tangent, hints);
  auto inks = [&](QLabel* label) {
    const QImage shot = d.grab(label->geometry()).toImage();
    const QColor face = shot.pixelColor(0, 0);
    int red = 0, gray = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c == face) continue;
        if (c.red() > c.green() + 60)
          ++red;
        else if (c.red() < face.red() - 40 && std::abs(c.red() - c.green()) < 16)
          ++gray;
      }
    return std::pair{red, gray};
  };
  struct Case {
    bool ticked;
    bool label1Red;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.ticked);
    d.CheckBox1->setChecked(c.ticked);
    d.CheckBox1Click();
    EXPECT_TRUE(d.Label1->isVisibleTo(&d));
    EXPECT_TRUE(d.Label2->isVisibleTo(&d));
    const auto [red1, gray1] = inks(d.Label1);
    const auto [red2, gray2] = inks(d.Label2);
    EXPECT_EQ(red1 > 20, c.label1Red);
    if (!c.ticked) {
      EXPECT_GT(gray1, 20);
    }
    EXPECT_EQ(red2, 0);
    EXPECT_GT(gray2, 20);  // the text is there, black or gray
  }
  saveToGallery(&d, QStringLiteral("fpoli-tangent-dialog-unticked"));
}

TEST_F(FpoliWindow, CancelLeavesSlotZeroAndTheFunctionTextAsTheyWere) {
  confirm(QStringLiteral("x^2"));
  const std::string slot = expressionSlots[0];
  ASSERT_EQ(graphFunctionText, "x^2");
  answerModal<Timmissione>([](Timmissione* d) {
    d->nome->setText(QStringLiteral("x^3 -"));
    d->BitBtn1Click();  // refused: the dialog stays open
    ASSERT_TRUE(d->isVisible());
    d->nome->setText(QStringLiteral("sin x + 1"));  // a valid new function, then Cancel
    d->BitBtn2->click();
  });
  w->aggiornaClick();
  EXPECT_EQ(expressionSlots[0], slot);
  EXPECT_EQ(graphFunctionText, "x^2");
  // The next opening shows the text kept.
  QString shown;
  answerModal<Timmissione>([&](Timmissione* d) {
    shown = d->nome->text();
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_EQ(shown, QStringLiteral("x^2"));
}

TEST_F(FpoliWindow, SinIsDrawnInRadiansAfterTheCalculatorWasOpenedInDegrees) {
  answerModal<TCalcola>([](TCalcola* c) {
    EXPECT_TRUE(c->gradi->isChecked());
    c->accept();
  });
  apriModale(new TCalcola(nullptr));
  const Single degrees = static_cast<Single>(3.14159265358979 / 180);
  ASSERT_FLOAT_EQ(angleFactor, degrees);
  confirm(QStringLiteral("sin x"));
  draw(0);
  ASSERT_TRUE(w->graphDrawn());
  // From -10 to 10: the zeros of sin x at 0, +-pi, +-2pi, +-3pi, each
  // found within one step of 2 pixels (2 / 51 units).
  ASSERT_EQ(w->zeroPoints().filled(), 7);
  for (int k = -3; k <= 3; ++k) {
    bool found = false;
    for (int i = 0; i < 7; ++i)
      found = found || std::fabs(w->zeroPoints().p[i] - k * 3.14159265) < 2.0 / 51 + 0.001;
    EXPECT_TRUE(found) << k << " " << ::testing::PrintToString(w->zeroPoints().p);
  }
  // The top of the curve at x = pi/2: y = 1, one grid unit above the axis.
  const int X = w->frame().originX + 80, Y = w->frame().originY - 51;
  bool yellow = false;
  for (int dy = -1; dy <= 1; ++dy) yellow = yellow || pixel(X, Y + dy) == QColor(Qt::yellow);
  EXPECT_TRUE(yellow);
  // The calculator's setting is left as it found it.
  EXPECT_FLOAT_EQ(angleFactor, degrees);
}

TEST_F(FpoliWindow, ARunTimeErrorStopsTheTangentAfterOneBoxAndGivesTheButtonsBack) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  draw(0);
  drawDerivative(true);
  ASSERT_TRUE(w->Timer1->enabled());
  for (int i = 0; i < 30; ++i) platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->disegna->isEnabled());
  platform::resetServiceRecords();
  // The next tick meets a run-time error, as an overflow in the engine would.
  w->Timer1->setOnTimer([] { platform::raiseRuntimeError(platform::kFloatOverflow); });
  for (int i = 0; i < 200; ++i) platform::TickSource::advanceTicks(1);
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  EXPECT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_TRUE(w->indicatore->isEnabled());
  EXPECT_TRUE(w->andamento->isEnabled());
  EXPECT_FALSE(w->Progresso->isVisible());
  EXPECT_FALSE(w->derivativeDone());
}

TEST_F(FpoliWindow, TheWindowsPictureAndBarsFollowAResize) {
  confirm(QStringLiteral("x^3 + 2x^2 - x - 2"));
  draw(0);
  const QRgb drawn = w->windowPicture().pixel(w->frame().originX, 5);  // the y axis
  w->resize(1200, 700);
  QApplication::processEvents();
  EXPECT_EQ(w->windowPicture().size(), QSize(1200, 700));
  EXPECT_EQ(w->windowPicture().pixel(w->frame().originX, 5), drawn);
  EXPECT_EQ(w->windowPicture().pixelColor(1150, 20), QColor(Qt::black));
  EXPECT_EQ(w->ToolBar1->width(), 1200);
  EXPECT_EQ(w->sotto->geometry().bottom(), 699);
  EXPECT_EQ(w->sotto->width(), 1200);
}
