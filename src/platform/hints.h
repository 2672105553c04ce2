// Hints. A control's hint "short|long": the tool tip is the short part, the
// long part goes to the application's hint handler (a tool's status label)
// when the pointer comes over the control. A text without a bar is both.
// A window's ShowHint switches the tool tips of it and its children.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

QString shortHintOf(const QString& hint);
QString longHintOf(const QString& hint);

// Sets the control's hint (its tool tip becomes the short part).
void setHint(QWidget* control, const QString& hint);
QString hint(const QWidget* control);
// The hint that counts for a control: its own, or its nearest parent's when
// it has none.
QString effectiveHint(const QWidget* control);

// ShowHint of a window or control; children without their own setting
// follow their parent. Default on.
void setShowHint(QWidget* control, bool show);
bool showHint(const QWidget* control);

// The application's hint event: called with the long hint of the control
// under the pointer (empty for a control without a hint). One handler at a
// time; nullptr removes it. Returns the handler it replaced.
using HintHandler = std::function<void(const QString& longHint)>;
HintHandler setHintHandler(HintHandler handler);
bool hasHintHandler();
// The pointer came over the control: sends its long hint to the handler.
// Called by the application's event filter; tests call it directly.
void hintEntered(const QWidget* control);
// The last long hint sent.
QString currentHint();

// Installs the event filter that turns pointer moves into hint events and
// keeps tool tips off where ShowHint is off (done by Application).
void installHintFilter();

}  // namespace platform
