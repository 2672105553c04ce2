// The rotation dialog of the cube window: the three rotations' controls
// (axis, quarter turns 0..3 on a wrapping up-down, two sense buttons of
// which both may be up), loaded from the settings and read back on OK, and
// the dialog's texts. Plain C++; Cancel simply leaves the settings alone.
#pragma once

#include <array>
#include <string>

#include "core/vgenerale.h"
#include "geometry/cubomath.h"

namespace geometry {

inline constexpr int rotationDialogHelpTopic = 809;

// The controls of one rotation.
struct RotationControls {
  int axisItem = 0;                // the radio group: 0 x, 1 y, 2 z
  int turns = 0;                   // the up-down, 0..3
  bool clockwiseDown = true;       // rota1d, rota2d, rota3d
  bool anticlockwiseDown = false;  // rota1s, rota2s, rota3s
  bool operator==(const RotationControls&) const = default;
};

struct CuborotForm {
  std::array<RotationControls, 3> rotations;

  // The current settings into the controls (the dialog's activation).
  void load(const RotationSettings& settings);
  // A click of rotation i's up-down (0..2), one step up (+1) or down (-1):
  // above 3 comes 0, below 0 comes 3.
  void stepTurns(int i, int delta);
  // A click of a sense button: an up button goes down and its partner up;
  // a down button goes up, leaving both up.
  void clickClockwise(int i);
  void clickAnticlockwise(int i);
  // The settings OK stores: a rotation is clockwise only when its
  // clockwise button is down, so both up means anticlockwise.
  RotationSettings accepted() const;
};

// The dialog's texts in a language (Windows-1252, from the text tables).
struct CuborotTexts {
  std::string caption;
  std::array<std::string, 3> rotationTitles;  // "I rotazione", ...
  std::array<std::string, 3> axisItems;       // "asse  x", "        y", ...
  std::string okHint, cancelHint, helpHint;
  std::string turnsHint;  // the edits and up-downs
  std::string clockwiseHint, anticlockwiseHint;
};
CuborotTexts cuborotTexts(Byte lang);

}  // namespace geometry
