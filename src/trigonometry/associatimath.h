// The associated arcs of an angle alpha of 0 to 90 degrees: 90 - alpha,
// 90 + alpha, 180 - alpha, 180 + alpha, 270 - alpha, 270 + alpha,
// 360 - alpha and -alpha, their sine, cosine and tangent written through
// the functions of alpha, and both angles drawn on the unit circle with
// their marks. Plain C++, no Qt; texts in Windows-1252, the first two
// labels and the arcs' names in the Symbol font ("a" shows alpha).
//
// The window (W x H client) calls:
//   create: model.create(W, H, Screen.Width); the layout from
//     associatedLayout(); the labels from model.labels;
//   first showing (the paint handler; the window keeps what it drew):
//     draw model.paint(width of "y");
//   the up-down: model.spin(+1 or -1); the combo: model.chooseArc(item);
//   traccia: draw model.press(), then show model.labels.
#pragma once

#include <array>
#include <string>

#include "graphs/figure.h"
#include "trigonometry/riduzionemath.h"

namespace trigonometry {

inline constexpr int associatedArcCount = 8;

// The combo's items: "  90°  -  a ", ... "  -a".
const std::string& associatedArcName(int item);

// The arc beta of an item and the signed names that stand before alpha.
struct AssociatedArc {
  int angle = 0;        // beta: 90 - alpha ... -alpha
  std::string sinText;  // each cut to 9 characters
  std::string cosText;
  std::string tanText;
};
AssociatedArc associatedArc(int alpha, int item, const std::string& sineName);

class AssociatedModel {
 public:
  static constexpr int minAngle = 0;
  static constexpr int maxAngle = 90;
  static constexpr int startAngle = 50;

  void create(int clientWidth, int clientHeight, int screenWidth);
  graphs::Figure paint(int yWidth) const;
  void spin(int delta);
  void chooseArc(int item);
  // traccia: the texts, then the cleared disc with alpha (mark at R div 3)
  // and the associated arc (mark at R div 2).
  graphs::Figure press();
  std::string angleText() const;  // the angolo edit

  int alpha = startAngle;
  int item = 0;
  std::string reducedText;
  std::array<std::string, 6> labels;  // Label1 .. Label6 (Label3 unused)
  DiscFrame frame;
};

}  // namespace trigonometry
