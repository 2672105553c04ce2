// The calculus windows in a test: a client area of 1008 x 600 on a screen
// 1024 pixels wide, the sizes the expected values are worked out for.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "support/toolwindow.h"

template <class W>
class CalculusWindowTest : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    toolWidth = 1008;
    toolHeight = 600;
    open();
  }
  void TearDown() override {
    delete w.data();
    ToolDesktopTest::TearDown();
  }
  void open() {
    delete w.data();
    w = new W(nullptr);
    w->show();
  }
  // A key as the window receives it.
  void press(int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
    QApplication::sendEvent(w.data(), &down);
  }
  // A click of a button: its mouse-down, then its release over it.
  static void click(QWidget* button, Qt::MouseButton b = Qt::LeftButton) {
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, button->mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(button, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), b, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(button, &up);
  }
  QPointer<W> w;
};
