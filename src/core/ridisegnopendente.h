// The deferred full redraw shared by the solver and optimisation windows:
// a flag "full redraw pending", set when the window is created and by the
// command that installs new data. An activation while it is set clears it
// and runs the full redraw (the pointer moves to the screen point
// (W div 2, H div 10), the hourglass shows while the static picture is
// rebuilt, and the light redraw follows once); an activation while it is
// clear does nothing. A paint only shows the window's backing image, which
// holds the last redraw (nothing before the first activation).
// Plain C++, no Qt.
#pragma once

namespace core {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

class RedrawPending {
 public:
  // Creation and the command that takes new data.
  void request() { ridisegnoPendente_ = true; }
  // The activation handler: true, with the flag cleared, when the full
  // redraw is to run now; false while no full redraw is pending.
  bool activate();
  bool pending() const { return ridisegnoPendente_; }
  // True once a full redraw has run: the tool bar hidden until then shows.
  bool drawnOnce() const { return drawnOnce_; }

  // Where the pointer moves at the start of a full redraw: the client size
  // taken as screen coordinates.
  static ScreenPoint pointerTarget(int clientWidth, int clientHeight);

 private:
  bool ridisegnoPendente_ = true;
  bool drawnOnce_ = false;
};

}  // namespace core
