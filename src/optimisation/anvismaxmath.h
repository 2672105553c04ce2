// The maximum viewing angle: an observer at A on the floor, at the distance
// d = OA from the wall, sees the picture BC between the heights OC and
// OB = 4 OC under the angle alpha = arctan(OB / d) - arctan(OC / d), which
// is greatest at d = sqrt(OB OC) = 2 OC. OB and OC follow the screen's
// height. The model holds them, the distance at the position of `sposta`,
// the label texts and the pictures.
//
// Window: create() in its creation (the two bitmaps drawn once from
// figureBitmap() and graphBitmap()); resize() when the user resizes it (the
// bitmaps made again at the new size and drawn again); spostaClick() /
// keyDown() on the up-down and the keys; a paint draws both bitmaps, then
// movingParts().
#pragma once

#include <string>

#include "optimisation/optimisationframe.h"

namespace optimisation {

inline constexpr int visioneCaptionRow = 16;  // "Angolo di visione massima"
inline constexpr int visioneSpostaHintRow = 57;
inline constexpr int visioneAiutoHintRow = 4;
// Panel3, the box of the values, and its labels.
inline constexpr int visionePanel3Width = 121;
inline constexpr int visionePanel3Height = 145;
inline constexpr const char* visionePanel1 = "     = arctan(OB/OA) - arctan(OC/OA)";
inline constexpr const char* visioneLabel1 = "a";

// The angle under which BC is seen from the distance d, in radians.
long double viewingAngle(int OB, int OC, int d);

class VisioneModel {
 public:
  int W = 0, H = 0;  // the client size now
  int OC = 0, OB = 0;
  MainUpDown sposta;
  int d = 0;
  long double alpha = 0;
  // Label2 (Symbol font: "a" reads alpha), Label3, Label4, Label5.
  std::string Label2, Label3, Label4, Label5;

  void create(int clientWidth, int clientHeight, int screenHeight);
  // A new client size; OB, OC and the position stay.
  void resize(int clientWidth, int clientHeight);
  void spostaClick(int position);
  // FormKeyDown: Right +1, Left -1, then the recompute whatever the key.
  void keyDown(Arrow arrow);
  void ricalcola();

  Split split() const { return {W, H}; }
  // The place of Panel3: centred at (3W div 4, 3H div 4).
  Point panel3At() const;

  // The wall, the floor, the ticks and letters B, C, O.
  Figure figureBitmap(const TextMeasure& m) const;
  // Axes, alpha and "d", the yellow curve of alpha for d from 0 to OB.
  Figure graphBitmap(const TextMeasure& m) const;
  // The lines of sight, the tick and letter A, the marker and the arc of
  // the angle BAC.
  Figure movingParts(const TextMeasure& m) const;
};

}  // namespace optimisation
