/*
 * Stores hints as dynamic properties on the widgets and reacts to the pointer through one event
 * filter on the application. A tool tip event is let through or swallowed according to showHint().
 * An enter event goes to hintEntered(), which finds the effective hint, remembers its long part
 * and passes it to the handler.
 */
#include "platform/hints.h"

#include <QApplication>
#include <QEvent>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace platform {

namespace {

constexpr const char* kHintProperty = "calvoraHint";
constexpr const char* kShowHintProperty = "calvoraShowHint";

struct State {
  HintHandler handler;
  QString current;
  bool filterInstalled = false;
};
State& state() {
  static State s;
  return s;
}

class HintFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Returning true stops the event, so Qt does not show the tip.
    if (event->type() == QEvent::ToolTip) return !showHint(widget);
    if (event->type() == QEvent::Enter) hintEntered(widget);
    return false;
  }
};

}  // namespace

QString shortHintOf(const QString& hint) {
  qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.left(bar);
}

QString longHintOf(const QString& hint) {
  qsizetype bar = hint.indexOf(QLatin1Char('|'));
  // Only the first bar divides: "a|b|c" gives the long part "b|c".
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget* control, const QString& hint) {
  if (control == nullptr) return;
  control->setProperty(kHintProperty, hint);
  // Tool tips are plain text: a text that Qt would take for rich text is
  // escaped.
  QString tip = shortHintOf(hint);
  if (Qt::mightBeRichText(tip))
    tip = QStringLiteral("<p style='white-space:pre'>") + tip.toHtmlEscaped() +
          QStringLiteral("</p>");
  control->setToolTip(tip);
}

QString hint(const QWidget* control) {
  if (control == nullptr) return QString();
  return control->property(kHintProperty).toString();
}

QString effectiveHint(const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    QString h = hint(w);
    if (!h.isEmpty()) return h;
    // The window's own hint has been tried by now; the search does not go on to the window's
    // parent.
    if (w->isWindow()) break;
  }
  return QString();
}

void setShowHint(QWidget* control, bool show) {
  if (control != nullptr) control->setProperty(kShowHintProperty, show);
}

bool showHint(const QWidget* control) {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    QVariant v = w->property(kShowHintProperty);
    // An unset property is invalid, unlike a stored false. This climb goes past windows, so a
    // dialog follows its parent.
    if (v.isValid()) return v.toBool();
  }
  return true;
}

HintHandler setHintHandler(HintHandler handler) {
  return std::exchange(state().handler, std::move(handler));
}

bool hasHintHandler() {
  return static_cast<bool>(state().handler);
}

void hintEntered(const QWidget* control) {
  State& s = state();
  // Updated even without a handler, and emptied when no hint is found.
  s.current = longHintOf(effectiveHint(control));
  if (s.handler) {
    HintHandler handler = s.handler;  // the handler may replace itself
    handler(s.current);
  }
}

QString currentHint() {
  return state().current;
}

void installHintFilter() {
  State& s = state();
  // Without an application the flag stays false, so a later call can still install the filter.
  if (s.filterInstalled || qApp == nullptr) return;
  qApp->installEventFilter(new HintFilter(qApp));
  s.filterInstalled = true;
}

}  // namespace platform
