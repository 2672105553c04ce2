/*
 * Builds the widgets of a tool window from small description structs and returns them ready to be
 * placed, owned by their Qt parent. makeControlBar yields a strip with either a plain row or a
 * tool bar inside; controls enter it through add, and finish closes it after the last one. Colours
 * are set by changing a copy of the widget's palette and putting it back, which keeps the other
 * colour roles as they were.
 */
#include "core/windowbuilders.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/strumento.h"
#include "core/tabletext.h"
#include "platform/fonts.h"
#include "platform/hints.h"

namespace {

// Row 0 is a valid hint row, so a negative number stands for no hint and leaves the control
// untouched.
void setHintOf(QWidget* control, int hintRow) {
  if (hintRow >= 0) platform::setHint(control, tableText(hintTexts, hintRow));
}

}  // namespace

// The tool bar is tested first because a silver strip has both pointers set, its row holding just
// the tool bar and a stretch. Either way the control is reparented, so it may have been created
// with the window as its parent. A null control is skipped.
void ControlBar::add(QWidget* control) {
  if (!control) return;
  if (toolBar)
    toolBar->addWidget(control);
  else if (row)
    row->addWidget(control);
}

void ControlBar::add(std::initializer_list<QWidget*> controls) {
  for (QWidget* c : controls) add(c);
}

// Call it once, after the last add: in a plain row the stretch takes the spare width, and a
// control added later would land to the right of it.
void ControlBar::finish() {
  if (!bar) return;
  if (toolBar) {
    bar->adjustSize();
  } else if (row) {
    row->addStretch(1);
  }
}

ControlBar makeControlBar(Tstrumento* window, const ControlBarSpec& design) {
  ControlBar c;
  c.bar = new QWidget(window);
  c.bar->setObjectName(QString::fromLatin1(design.name));
  c.bar->setAutoFillBackground(true);
  c.row = new QHBoxLayout(c.bar);
  if (design.look == ControlBarLook::SilverToolBar) {
    QPalette p = c.bar->palette();
    p.setColor(QPalette::Window, colours::silver);
    p.setColor(QPalette::WindowText, colours::black);
    c.bar->setPalette(p);
    c.bar->setFont(platform::toQFont(platform::Font{}));
    c.row->setContentsMargins(2, 2, 2, 2);
    c.toolBar = new QToolBar(c.bar);
    c.toolBar->setIconSize(QSize(16, 16));  // the images of ImageList1
    c.row->addWidget(c.toolBar);
    c.row->addStretch(1);
  } else {
    // The width is the window's at this moment and does not follow later resizing by itself;
    // placeBars takes care of that.
    c.bar->setGeometry(0, 0, window ? window->width() : 0, design.height);
    c.bar->setFixedHeight(design.height);
    c.row->setContentsMargins(2, 1, 2, 1);
    c.row->setSpacing(3);
  }
  if (window) window->attachPopup(c.bar);
  return c;
}

QWidget* makeBottomBar(QWidget* window, QColor colour) {
  auto* sotto = new QWidget(window);
  sotto->setObjectName(QStringLiteral("sotto"));
  // A child widget does not paint its own background by default, so without this the colour set
  // below would not show.
  sotto->setAutoFillBackground(true);
  QPalette p = sotto->palette();
  p.setColor(QPalette::Window, colour);
  sotto->setPalette(p);
  return sotto;
}

void paintWindow(QWidget* window, QColor background, std::optional<QColor> text) {
  QPalette p = window->palette();
  p.setColor(QPalette::Window, background);
  if (text) p.setColor(QPalette::WindowText, *text);
  window->setPalette(p);
}

QToolButton* makeToolButton(QWidget* parent, const ToolButtonSpec& design) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(design.name));
  b->setCheckable(design.checkable);
  const QString hint = tableText(hintTexts, design.hintRow);
  platform::setHint(b, hint);
  const QIcon icon = imageListIcon(design.image);
  // Without an image the button would be blank, so it falls back to the short hint; for
  // "Draw|Draws the curve" it reads "Draw". The flat look applies just to the image case.
  if (icon.isNull()) {
    b->setText(platform::shortHintOf(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else {
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(design.flat);
  }
  return b;
}

QSpinBox* makeUpDown(QWidget* parent, const UpDownSpec& design) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(design.name));
  // The range must come before the value: a new spin box accepts 0 to 99, so a position of -5 set
  // first would be clamped to 0 and stay there.
  s->setRange(design.min, design.max);
  s->setValue(design.position);
  s->setWrapping(design.wrap);
  if (design.look == UpDownLook::Arrows) {
    s->setFixedWidth(18);
    // The number stands in the read-out beside it; the up-down shows its
    // arrows.
    s->setStyleSheet(
        QStringLiteral("QSpinBox { color: transparent; selection-color: transparent; "
                       "selection-background-color: transparent; }"));
  } else {
    QPalette p = s->palette();
    p.setColor(QPalette::Base, colours::black);
    p.setColor(QPalette::Text, colours::white);
    s->setPalette(p);
    // The read-out is not typed into.
    if (auto* edit = s->findChild<QLineEdit*>()) edit->setReadOnly(true);
  }
  setHintOf(s, design.hintRow);
  return s;
}

// Read-only blocks typing but not setText, so an up-down's handler can still write here. Nothing
// in this builder links the two widgets.
QLineEdit* makeReadout(QWidget* parent, const ReadoutSpec& design) {
  auto* e = new QLineEdit(QString::fromLatin1(design.text), parent);
  e->setObjectName(QString::fromLatin1(design.name));
  e->setReadOnly(design.readOnly);
  e->setFixedWidth(design.width);
  setHintOf(e, design.hintRow);
  return e;
}

QLabel* makePlainLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  // By default a label guesses the format, and a text that looks like markup, such as "<b>", would
  // be rendered instead of shown.
  l->setTextFormat(Qt::PlainText);
  return l;
}

QLabel* makeBarLabel(QWidget* parent, const char* name, QColor colour) {
  QLabel* l = makePlainLabel(parent, name);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  return l;
}
