/*
 * Ties each kind of control to the one Qt signal that reports its use, and leaves the guard and
 * the connection's lifetime to onSignal.
 */
#include "core/guardedhandlers.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

QMetaObject::Connection onClick(QAbstractButton* button, QObject* context,
                                std::function<void()> handler) {
  return onSignal(button, &QAbstractButton::clicked, context, std::move(handler));
}

// valueChanged also fires when code sets a different value, so a handler that changes its own
// up-down is entered again.
QMetaObject::Connection onChange(QSpinBox* updown, QObject* context,
                                 std::function<void()> handler) {
  return onSignal(updown, &QSpinBox::valueChanged, context, std::move(handler));
}

// The index becomes -1 when a combo with a current item is emptied, and the handler runs for that
// too.
QMetaObject::Connection onChange(QComboBox* combo, QObject* context,
                                 std::function<void()> handler) {
  return onSignal(combo, &QComboBox::currentIndexChanged, context, std::move(handler));
}

QMetaObject::Connection onChange(QSlider* trackBar, QObject* context,
                                 std::function<void()> handler) {
  return onSignal(trackBar, &QSlider::valueChanged, context, std::move(handler));
}

QMetaObject::Connection onTrigger(QAction* item, QObject* context, std::function<void()> handler) {
  return onSignal(item, &QAction::triggered, context, std::move(handler));
}
