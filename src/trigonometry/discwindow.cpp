/*
 * Runs a window built around one angle, leaving the trigonometry to the virtual calls that a
 * derived class answers. The constructor builds and connects the controls without asking the model
 * anything; the derived class then calls finishCreation once its model can answer. After that each
 * handler changes the model first and reads it back into the controls. Drawing goes into the
 * backing picture, so the frame drawn at the first showing and the figures from traccia add up
 * there.
 */
#include "trigonometry/discwindow.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace trigonometry {

namespace {

constexpr int angleHintRow = 21;
constexpr int drawHintRow = 22;
constexpr int helpHintRow = 4;

// A pencil, the help sign.
constexpr ToolButtonSpec tracciaButton{"traccia", 2, drawHintRow, false, true};
constexpr ToolButtonSpec aiutoButton{"aiuto", 1, helpHintRow, false, true};

QFont labelFont(bool symbol) {
  platform::Font f;
  f.bold = true;
  if (symbol) f.name = QStringLiteral("Symbol");
  return platform::toQFont(f);
}

}  // namespace

DiscWindow::DiscWindow(const DiscWindowSpec& design, QWidget* owner)
    : Tstrumento(design.tool, owner), spec_(design) {
  platform::Font form;
  setFont(platform::toQFont(form));
  paintWindow(this, colours::silver, colours::black);

  ControlBar bar = makeControlBar(this, {"ToolBar1", ControlBarLook::SilverToolBar});
  ToolBar1 = bar.bar;
  barra = bar.toolBar;
  quadrante = new QComboBox;
  quadrante->setObjectName(QStringLiteral("quadrante"));
  // The "Symbol" variant leaves the weight out of the style sheet, because labelFont already makes
  // that font bold.
  quadrante->setStyleSheet(
      design.symbolItems
          ? QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: black; color: "
                           "white; }")
          : QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: black; color: "
                           "white; font-weight: bold; }"));
  if (design.symbolItems) quadrante->setFont(labelFont(true));
  for (const QString& item : design.items) quadrante->addItem(item);
  quadrante->setCurrentIndex(0);
  angolo = makeReadout(nullptr, {"angolo", "", 32, true, angleHintRow});
  // The read-out and the up-down both take startAngle from the design, since angle() is still a
  // pure virtual while this constructor runs.
  angolo->setText(QString::number(design.startAngle));
  pangolo = makeUpDown(nullptr, {"pangolo", design.minAngle, design.maxAngle, design.startAngle,
                                 true, UpDownLook::Arrows, angleHintRow});
  traccia = makeToolButton(nullptr, tracciaButton);
  aiuto = makeToolButton(nullptr, aiutoButton);
  bar.add({quadrante, angolo, pangolo, traccia, aiuto});
  bar.finish();
  attachPopup(ToolBar1);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel2 = new QFrame(this);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  for (QFrame* b : {Bevel1, Bevel2}) b->setFrameStyle(QFrame::Panel | QFrame::Raised);
  for (int i = 0; i < 6; ++i) {
    const QByteArray name = "Label" + QByteArray::number(i + 1);
    labels[static_cast<std::size_t>(i)] = makePlainLabel(this, name.constData());
    // Only the first two labels can get the "Symbol" font. showLabels converts their text by the
    // same test, so the two conditions must change together.
    labels[static_cast<std::size_t>(i)]->setFont(labelFont(design.symbolLabels && i < 2));
  }
  // Label3 starts hidden, and only showLabels brings it up, when the design has the reduction and
  // label3Visible() agrees.
  labels[2]->setVisible(false);
  // Without the reduction Panel1 stays null, which barsPlaced relies on.
  if (design.reduction) {
    Panel1 = makePlainLabel(this, "Panel1");
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, colours::black);
    Panel1->setPalette(p);
  }

  sotto = makeBottomBar(this, colours::silver);
  if (design.bottomBarSized)
    sizeBottomBar(sotto, {});
  else
    sotto->setFixedHeight(25);

  useBackingPicture(colours::silver);
  placeBars(ToolBar1, sotto);
  useProgramCursor({aiuto, pangolo, quadrante, traccia});

  // Connected after the start values are set: a handler run during construction would reach the
  // pure virtual calls of the model.
  onChange(pangolo, this, [this] { pangoloClick(); });
  onChange(quadrante, this, [this] { quadranteChange(); });
  onClick(traccia, this, [this] { tracciaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

// To be called from the derived class when its model exists, because showLabels and followLock ask
// it for the texts and the lock.
void DiscWindow::finishCreation(const FramesLayout& l) {
  Bevel1->setGeometry(l.bevel1.left, l.bevel1.top, l.bevel1.width, l.bevel1.height);
  Bevel2->setGeometry(l.bevel2.left, l.bevel2.top, l.bevel2.width, l.bevel2.height);
  for (int i = 0; i < 6; ++i)
    labels[static_cast<std::size_t>(i)]->move(l.labels[static_cast<std::size_t>(i)].left,
                                              l.labels[static_cast<std::size_t>(i)].top);
  // The labels and the two frames are children of the same window, so the labels are raised to lie
  // above the frames.
  for (QLabel* label : labels) label->raise();
  barsPlaced();
  showLabels();
  followLock();
}

void DiscWindow::barsPlaced() {
  if (!Panel1 || !ToolBar1) return;
  const BevelPlace p = reductionPanel1(width(), ToolBar1->y(), ToolBar1->height());
  Panel1->setGeometry(p.left, p.top, p.width, p.height);
}

void DiscWindow::showLabels() {
  const std::array<std::string, 6>& texts = labelTexts();
  for (int i = 0; i < 6; ++i) {
    QString text = platform::fromWin1252(texts[static_cast<std::size_t>(i)]);
    // The bytes are decoded first and only then converted for the "Symbol" font, which works on
    // the decoded text.
    if (spec_.symbolLabels && i < 2) text = platform::displayText(QStringLiteral("Symbol"), text);
    QLabel* label = labels[static_cast<std::size_t>(i)];
    label->setText(text);
    // The labels keep the place given by finishCreation while their texts change length, so each
    // is resized to its new text.
    label->adjustSize();
  }
  if (spec_.reduction) labels[2]->setVisible(label3Visible());
}

// The default locked() is false, so a tool that doesn't override it keeps both inputs enabled.
// traccia is left alone here, so it can still be pressed during a lock.
void DiscWindow::followLock() {
  pangolo->setEnabled(!locked());
  quadrante->setEnabled(!locked());
}

// The flag is set before the drawing starts, so a drawing that fails is not tried again at the
// next showing.
void DiscWindow::showEvent(QShowEvent* event) {
  Tstrumento::showEvent(event);
  if (framePainted_) return;
  // The paint handler: the frame at the first showing; later paints show
  // what the window keeps.
  framePainted_ = true;
  platform::guarded([this] {
    graphs::CanvasMeasure measure;
    graphs::drawFigure(backingCanvas(), frame(measure.width("y", graphs::TextFont::plain)));
    update();
  });
}

// angle() still holds the old value when the step is computed. With the model at 30 and the box at
// 31 the step is 1; a wrap from maxAngle to minAngle gives minAngle - maxAngle in one step.
void DiscWindow::pangoloClick() {
  // The up-down wraps: the step from the old angle lands on the new one.
  spin(pangolo->value() - angle());
  // The model has the last word on the angle. If it settles on another value than the box shows,
  // writing it back would signal a change and enter this handler again, so the signals are held
  // meanwhile.
  const QSignalBlocker block(pangolo);
  pangolo->setValue(angle());
  angolo->setText(QString::fromLatin1(angleText().c_str()));
}

void DiscWindow::quadranteChange() {
  // A combo box without a selection reports -1, which is passed on as item 0.
  choose(std::max(0, quadrante->currentIndex()));
}

void DiscWindow::tracciaClick() {
  // The press comes before the refresh below, so that the labels and the lock are read from the
  // model as the press left it.
  const graphs::Figure f = press();
  graphs::drawFigure(backingCanvas(), f);
  showLabels();
  followLock();
  update();
}

}  // namespace trigonometry
