/*
 * Shows the cube demonstration of a CuboModel and keeps no demonstration state of its own. Buttons
 * and timers call the model, and showState then copies its flags and labels to the timers, buttons
 * and pictures. Frames are painted into one off-screen picture, cubePicture, and copied from there
 * to the panel the model names. The constructor has to build the bars before the geometry, which
 * needs their height, and the geometry before the controls and the picture placed or sized by it.
 * Each activation passes through applyActivation, as does a new set of rotations accepted in the
 * dialog.
 */
#include "geometry/cubo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "geometry/spaziorot.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace geometry {

QPointer<Tuncubo> uncubo;

namespace {

constexpr int toolIndex = 35;
constexpr int pauseImage = 17;
constexpr int newImage = 3;
constexpr int helpImage = 1;
constexpr int pictureSize = 16;  // Image1..Image6

// The form's font: "MS Sans Serif" 8 points, maroon.
platform::Font formFont() {
  platform::Font f;
  f.color = colours::maroon;
  return f;
}

// The rotations' labels: bold black "MS Sans Serif", 19 pixels high.
QFont labelFont() {
  platform::Font f;
  f.bold = true;
  f.height = 19;
  return platform::toQFont(f);
}

}  // namespace

// The model starts with an empty geometry because the control bar, whose height the real one
// needs, does not exist yet; the body replaces it.
Tuncubo::Tuncubo(QWidget* owner) : Tstrumento(toolIndex, owner), model_(CubeGeometry{}) {
  setFont(platform::toQFont(formFont()));
  auto pal = palette();
  pal.setColor(QPalette::Window, colours::silver);
  pal.setColor(QPalette::WindowText, colours::maroon);
  setPalette(pal);

  // The control bar: pause and speed, new rotations, help.
  ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  ToolBar1 = bar.toolBar;
  pausab = makeToolButton(nullptr, {"pausab", pauseImage, pauseHintRow, true});
  velo = new QSlider(Qt::Horizontal);
  velo->setObjectName(QStringLiteral("velo"));
  velo->setRange(speedMinimum, speedMaximum);
  velo->setValue(100);
  velo->setTickPosition(QSlider::NoTicks);
  velo->setFixedWidth(110);
  nuovo = makeToolButton(nullptr, {"nuovo", newImage, newHintRow});
  nuovo->setEnabled(false);
  aiuto = makeToolButton(nullptr, {"aiuto", helpImage, helpHintRow});
  bar.add({pausab, velo, nuovo, aiuto});
  bar.finish();
  attachPopup(barrasotto);

  sotto = makeBottomBar(this, colours::silver);
  sizeBottomBar(sotto, {});
  useBackingPicture(colours::silver);
  placeBars(barrasotto, sotto);
  barrasotto->hide();

  // The geometry, from the client size and the screen.
  model_ =
      CuboModel(cubeGeometry(width(), height(), platform::screenWidth(), barrasotto->height()));
  const CubeGeometry& g = model_.geometry;

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Raised);

  const QPixmap anticlockwise =
      svgIcon(QStringLiteral(":/images/ruotaantioraria.svg")).pixmap(pictureSize, pictureSize);
  const QPixmap clockwise =
      svgIcon(QStringLiteral(":/images/ruotaoraria.svg")).pixmap(pictureSize, pictureSize);
  for (int i = 0; i < 6; ++i) {
    QLabel* image = makePlainLabel(this, nullptr);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    // Slots 0 to 2 hold the anticlockwise pictures and 3 to 5 the clockwise ones, so rotation i
    // owns images i and i + 3. placeLabel relies on this split.
    image->setPixmap(i < 3 ? anticlockwise : clockwise);
    image->setFixedSize(pictureSize, pictureSize);
    image->hide();
    images[static_cast<std::size_t>(i)] = image;
  }
  for (int i = 0; i < 3; ++i) {
    QLabel* label = makePlainLabel(this, nullptr);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setFont(labelFont());
    QPalette lp = label->palette();
    lp.setColor(QPalette::WindowText, colours::black);
    label->setPalette(lp);
    label->setText(QStringLiteral(" "));
    // The label gets its height from the blank text, so that there is a real size to place it by
    // before the first rotation.
    label->adjustSize();
    labels[static_cast<std::size_t>(i)] = label;

    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
    button->setIcon(svgIcon(QStringLiteral(":/images/avviarotazione.svg")));
    button->setIconSize(QSize(pictureSize, pictureSize));
    // The size is fixed before the move, since rotationButtonLeft and rotationButtonTop use the
    // button's own width and height.
    button->setFixedSize(button->sizeHint().expandedTo(QSize(48, 26)));
    button->setEnabled(false);
    button->move(rotationButtonLeft(i + 1, g.clientWidth, button->width()),
                 rotationButtonTop(g.clientHeight, button->height()));
    buttons[static_cast<std::size_t>(i)] = button;
  }
  // Bevel1 and the final geometry both exist only now, so the line is placed by an explicit call.
  barsPlaced();

  // The animation timers, disabled until a rotation runs; the legend's.
  for (int a = 0; a < axisCount; ++a) {
    auto* t = new platform::WindowTimer(
        speedBase - initialSpeed, [this, a] { cadenzaTimer(a); }, this);
    t->setObjectName(QString::fromLatin1(a == axisX   ? "cadenzax"
                                         : a == axisY ? "cadenzay"
                                                      : "cadenzaz"));
    t->setOnError([this, a] { timerFailed(a); });
    cadenza[static_cast<std::size_t>(a)] = t;
  }
  Timer1 = new platform::WindowTimer(
      legendInterval, [this] { Timer1Timer(); }, this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // -1 stands for the legend's timer; the animation timers report their axis, 0 to 2.
  Timer1->setOnError([this] { timerFailed(-1); });

  useProgramCursor({pausab, velo, nuovo, aiuto, buttons[0], buttons[1], buttons[2]});
  setHintRow(velo, speedHintRow);

  // cubePicture: black, with the white pen.
  cubePicture() = platform::makeBitmap(g.pictureWidth, g.pictureHeight, colours::black);
  // The canvas is given the address of the image, so the image has to be made first.
  picture_ = std::make_unique<platform::Canvas>(&cubePicture());
  picture_->setPenColor(colours::white);
  dialogHints_.resetForTool();

  onClick(pausab, this, [this] { pausabClick(); });
  onChange(velo, this, [this] { veloChange(); });
  onClick(nuovo, this, [this] { nuovoClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
  for (int i = 0; i < 3; ++i)
    onClick(buttons[static_cast<std::size_t>(i)], this, [this, i] { BitBtnClick(i + 1); });
  // 150: the animation's ticks 50 ms apart.
  velo->setValue(initialSpeed);
  // A slider reports only a change of value, so the call makes sure that the timers get the speed
  // even when setValue changes nothing.
  veloChange();
}

Tuncubo::~Tuncubo() = default;

void Tuncubo::barsPlaced() {
  // Bevel1 is null until the constructor has made it; a call before that has nothing to place.
  if (!Bevel1) return;
  const CubeGeometry& g = model_.geometry;
  Bevel1->setGeometry(0, bevelTop(g), width(), 2);
}

void Tuncubo::FormActivate() {
  applyActivation(model_.activate());
}

void Tuncubo::FormDeactivate() {
  model_.deactivate();
  showState();
}

// The timers stop before the canvas is released, as their ticks draw on it. cadenzaTimer also
// returns at once when the canvas is gone.
void Tuncubo::FormClose() {
  for (platform::WindowTimer* t : cadenza) t->setEnabled(false);
  Timer1->setEnabled(false);
  picture_.reset();
}

// When the model asks for a fresh start, the cube picture is painted black first and then copied,
// which blanks the panels. On a later activation copies is empty and only the state is shown.
void Tuncubo::applyActivation(const ActivationResult& r) {
  if (r.prepared) {
    platform::HourglassCursor hourglass;
    picture_->setBrush({colours::black, platform::BrushStyle::Solid});
    picture_->fillRect(QRect(0, 0, cubePicture().width(), cubePicture().height()));
    picture_->setPenColor(colours::white);
  }
  for (const Point& p : r.copies) backingCanvas().draw(p.x, p.y, cubePicture());
  showState();
  update();
}

// Carries the state one way, from model to controls, so a handler changes the model first and
// calls this afterwards. The top bar is shown here but never hidden.
void Tuncubo::showState() {
  for (int a = 0; a < axisCount; ++a)
    cadenza[static_cast<std::size_t>(a)]->setEnabled(
        model_.timerEnabled[static_cast<std::size_t>(a)]);
  Timer1->setEnabled(model_.legendTimerEnabled);
  for (int i = 0; i < 3; ++i)
    buttons[static_cast<std::size_t>(i)]->setEnabled(
        model_.rotationButtonEnabled[static_cast<std::size_t>(i)]);
  nuovo->setEnabled(model_.nuovoEnabled);
  if (model_.topBarVisible && !barrasotto->isVisible()) barrasotto->show();
  for (int i = 0; i < 3; ++i) placeLabel(i);
}

void Tuncubo::placeLabel(int i) {
  const auto k = static_cast<std::size_t>(i);
  const RotationLabel& l = model_.labels[k];
  QLabel* label = labels[k];
  const QString text = QString::fromLatin1(l.text.c_str());
  // Only a changed text needs a new size. It must be set before the positions below, which depend
  // on the label's width and height.
  if (label->text() != text) {
    label->setText(text);
    label->adjustSize();
  }
  const CubeGeometry& g = model_.geometry;
  const int top = rotationLabelTop(g, label->height());
  const int left = rotationLabelLeft(i + 1, g.clientWidth, label->width(), pictureSize);
  label->move(left, top);
  QLabel* first = images[k];
  QLabel* second = images[k + 3];
  const int pictureLeft = directionPictureLeft(left, label->width(), pictureSize);
  const int pictureTop = directionPictureTop(top, label->height(), pictureSize);
  first->move(pictureLeft, pictureTop);
  second->move(pictureLeft, pictureTop);
  // Both pictures share one place and at most one of them is visible; with Direction::none neither
  // is.
  first->setVisible(l.picture == Direction::anticlockwise);
  second->setVisible(l.picture == Direction::clockwise);
}

void Tuncubo::BitBtnClick(int n) {
  model_.startRotation(n);
  showState();
}

void Tuncubo::cadenzaTimer(int axis) {
  // The timer may still fire after FormClose has released the canvas.
  if (!picture_) return;
  const TickResult t = model_.tick(axis);
  if (t.drawn) graphs::drawFigure(*picture_, frameFigure(t.frame));
  // Copying does not depend on drawing. While paused, the last picture is copied again, and on the
  // tick that ends rotation 1 or 2 the finished cube goes to the next panel as its starting
  // position.
  if (t.copy) {
    backingCanvas().draw(t.copyTo.x, t.copyTo.y, cubePicture());
    update();
  }
  showState();
}

void Tuncubo::Timer1Timer() {
  platform::Canvas& c = backingCanvas();
  // The font has to be set before textHeight, because the legend places its letters by the
  // measured height of "z".
  c.setFont(graphs::canvasFont(graphs::TextFont::plain, graphs::Colour::black));
  const LegendPicture legend = model_.legendTick(c.textHeight(QStringLiteral("z")));
  graphs::drawFigure(c, legendFigure(legend));
  update();
  // legendTick has cleared the model's timer flag; this stops the real timer, so the legend is
  // drawn once for each fresh start.
  showState();
}

void Tuncubo::timerFailed(int axis) {
  if (axis < 0) {
    // Clearing the flag in the model matters: showState would otherwise switch the failed timer on
    // again.
    model_.legendTimerEnabled = false;
  } else {
    model_.timerEnabled[static_cast<std::size_t>(axis)] = false;
    model_.nuovoEnabled = true;
  }
  showState();
}

void Tuncubo::veloChange() {
  cambiaVelocita({cadenza[0], cadenza[1], cadenza[2]}, speedBase, velo->value());
}

void Tuncubo::pausabClick() {
  // The timers go on running during a pause; the model's tick merely stops drawing and counting.
  model_.setPaused(pausab->isChecked());
}

void Tuncubo::nuovoClick() {
  // Running timers are stopped and the labels emptied before the dialog opens. After Cancel they
  // stay so, and `nuovo` remains enabled for another try.
  model_.beginNewRotations();
  showState();
  // The dialog gets a copy, so Cancel leaves the model's settings as they were.
  RotationSettings chosen = model_.settings;
  auto* dialog = new Tcuborot(this, chosen, dialogHints_);
  if (apriModale(dialog) != QDialog::Accepted) return;
  applyActivation(model_.acceptNewRotations(chosen));
}

}  // namespace geometry
