// Guarded handlers: the one way a tool connects its controls to its
// handlers. The handler runs through the platform's run-time-error guard
// (platform::guarded), so that an error raised inside it (a floating-point
// overflow, a value no pixel can hold) shows one error box and ends the
// handler there, and never travels through Qt's signal machinery, which does
// not support exceptions: the control keeps working afterwards.
//
//   onClick(disegna, this, [this] { disegnaClick(); });
//   onChange(cscalax, this, [this] { cscalaxChange(); });   // a combo
//   onChange(pcx, this, [this] { pcxClick(); });            // an up-down
//   onChange(andamento, this, [this] { andamentoChange(); }); // a track bar
//   onTrigger(mostra, this, [this] { mostraClick(); });     // a menu item
//   onSignal(edit, &QLineEdit::textEdited, this, [this] { nomeChange(); });
//
// The context (usually the tool window or the dialog) ends the connection
// when it goes. The handler reads the control's state itself (the combo's
// currentIndex, the up-down's value), as the program's handlers do.
// Timers are guarded by platform::WindowTimer itself (see platform/timer.h).
#pragma once

#include <QObject>
#include <functional>
#include <utility>

#include "platform/application.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QSlider;
class QSpinBox;

// The handler wrapped in the guard: what every connection below runs.
inline std::function<void()> guardedHandler(std::function<void()> handler) {
  return [handler = std::move(handler)] { platform::guarded(handler); };
}

// Any signal of any control; its arguments are not passed on.
template <class Sender, class Signal>
QMetaObject::Connection onSignal(Sender* sender, Signal signal, QObject* context,
                                 std::function<void()> handler) {
  return QObject::connect(sender, signal, context, guardedHandler(std::move(handler)));
}

// A button's click (tool buttons, push buttons, check boxes).
QMetaObject::Connection onClick(QAbstractButton* button, QObject* context,
                                std::function<void()> handler);
// An up-down's new position.
QMetaObject::Connection onChange(QSpinBox* updown, QObject* context, std::function<void()> handler);
// A combo's new item.
QMetaObject::Connection onChange(QComboBox* combo, QObject* context, std::function<void()> handler);
// A track bar's new position.
QMetaObject::Connection onChange(QSlider* trackBar, QObject* context,
                                 std::function<void()> handler);
// A menu item chosen.
QMetaObject::Connection onTrigger(QAction* item, QObject* context, std::function<void()> handler);
