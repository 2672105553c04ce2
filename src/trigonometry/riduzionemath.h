// The reduction of an angle to the first quadrant or octant, and the pieces
// it shares with the associated arcs: the frame of the unit circle, the
// drawing of one angle (its cosine, its sine, the projections, the radius
// and, for the associated arcs, its mark) and the layout of the two label
// frames. Plain C++, no Qt. Texts are Windows-1252 bytes ("\xB0" is the
// degree sign).
//
// The reduction window (W x H client) calls:
//   create: model.create(W, H, Screen.Width); the layout from
//     reductionLayout() and reductionPanel1(); the labels from model.labels;
//   first showing (the paint handler; the window keeps what it drew, so a
//     later paint request draws nothing): model.paint(width of "y");
//   the up-down and the combo: model.spin(+1 or -1), model.chooseMode(item)
//     (both ignored while locked; pangolo and quadrante enabled by
//     !model.locked());
//   traccia: draw model.press() on the window, then show model.labels.
#pragma once

#include <array>
#include <string>

#include "graphs/figure.h"

namespace trigonometry {

// The circle of radius R = Screen.Width div 5 about (W div 4, H div 2) and
// the y axis from axisTop to axisBottom.
struct DiscFrame {
  int width = 0;   // W
  int height = 0;  // H
  int radius = 0;  // R
  int axisTop = 0;
  int axisBottom = 0;

  graphs::Point centre() const { return {width / 4, height / 2}; }
  // The reduction: T = H div 8, B = (9 H) div 8 (below the client area).
  static DiscFrame reduction(int clientWidth, int clientHeight, int screenWidth);
  // The associated arcs: T = H div 10, B = (9 H) div 10.
  static DiscFrame associated(int clientWidth, int clientHeight, int screenWidth);
};

// The empty frame: the black left half, the circle, the gray axes with their
// arrowheads, "x" and "y" (yWidth: the width of "y").
graphs::Figure discFrame(const DiscFrame& f, int yWidth);
// The disc cleared before new angles: the circle filled black, the gray axes
// without arrowheads.
graphs::Figure clearedDisc(const DiscFrame& f);

// How one angle is drawn: the colours of its cosine and sine, their pen
// width, and the divisor of its mark's radius (R div markDivisor; 0 draws no
// mark).
struct AngleStyle {
  graphs::Colour cosine = graphs::Colour::white;
  graphs::Colour sine = graphs::Colour::yellow;
  int penWidth = 1;
  int markDivisor = 0;
};

// The angle of a whole degrees: the cosine along the x axis, the dotted
// projections through P, the mark, the sine back to the centre, the radius.
graphs::Figure disegnaAngolo(const DiscFrame& f, int a, const AngleStyle& style);

// A control's place.
struct LabelPlace {
  int left = 0;
  int top = 0;
};
struct BevelPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// The two label frames on the right half and Label1 .. Label6 (Label3 only
// in the reduction).
struct FramesLayout {
  BevelPlace bevel1;
  BevelPlace bevel2;
  std::array<LabelPlace, 6> labels;
};
// bevel1 and bevel2 come with their design sizes; the reduction places
// Label2 at 3/7 of the first frame, the associated arcs at 3/5.
FramesLayout framesLayout(int clientWidth, int clientHeight, BevelPlace bevel1, BevelPlace bevel2,
                          bool reduction);
// The design sizes: 193 x 105 and 169 x 105 (reduction), 145 x 81 and 169 x
// 105 (associated arcs).
FramesLayout reductionLayout(int clientWidth, int clientHeight);
FramesLayout associatedLayout(int clientWidth, int clientHeight);

// The black strip under the tool bar: at the bar's bottom, W div 2 wide,
// 33 pixels high.
BevelPlace reductionPanel1(int clientWidth, int toolBarTop, int toolBarHeight);

// An angle stepped on an up-down that wraps round: past max to min, below
// min to max.
int wrapAngle(int position, int delta, int min, int max);

// Alpha reduced to the first quadrant, and further to the first octant when
// asked: the reduced angle and the signed names that stand before it.
struct Reduction {
  int quadrantAngle = 0;  // beta in the first quadrant
  int angle = 0;          // the angle drawn and written: beta, or 90 - beta
  std::string sinText;    // each cut to 9 characters
  std::string cosText;
  std::string tanText;
};
// alpha in 91..359 in the window, any angle here (1000 reduces as 280, -30
// as 330, an angle of the first quadrant as itself); sineName is the
// sine's name of the language.
Reduction reduceAngle(int alpha, bool octant, const std::string& sineName);

// The reduction window's state.
class ReductionModel {
 public:
  static constexpr int minAngle = 91;
  static constexpr int maxAngle = 359;
  static constexpr int startAngle = 150;

  // FormCreate: R, alpha 150, the quadrant, the first press next, the
  // initial texts.
  void create(int clientWidth, int clientHeight, int screenWidth);
  graphs::Figure paint(int yWidth) const;
  void spin(int delta);
  void chooseMode(int item);  // 0 quadrant, 1 octant
  // traccia: the first press locks alpha and the mode and draws alpha on a
  // cleared disc; the second writes the identities, draws the reduced angle
  // over it and frees them.
  graphs::Figure press();

  bool locked() const { return !firstPress; }
  std::string angleText() const;  // the angolo edit

  int alpha = startAngle;
  int mode = 0;
  bool firstPress = true;
  int workAngle = startAngle;
  std::string reducedText;
  std::array<std::string, 6> labels;  // Label1 .. Label6
  bool label3Visible = false;
  DiscFrame frame;
};

}  // namespace trigonometry
