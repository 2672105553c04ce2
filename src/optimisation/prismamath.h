// The minimum deviation of a ray crossing a prism of refractive index 2:
// the angle of incidence i (20 to 80 degrees, the up-down `presi`) gives
// the angle of refraction inside, the angle of emergence r and the
// deviation d = i + r - a, a being the apex angle. The model holds the
// fixed angles and lengths, the quantities at the current i, the label
// texts with the colour of the labels of d, and the figure.
//
// Window: create() in its creation; on every activation it draws
// figure(m, normale, false) into its bitmap and paints; presiClick() on the
// up-down, then figure(m, normale, true) into the bitmap and a paint. The
// edit `angolo` shows angolo.
#pragma once

#include <string>

#include "core/vgenerale.h"
#include "optimisation/optimisationframe.h"

namespace optimisation {

inline constexpr int prismCaptionRow = 24;  // captionTexts: "Prisma"
inline constexpr int prismPresiHintRow = 60;
inline constexpr int prismNormaleHintRow = 61;
inline constexpr int prismAiutoHintRow = 4;
inline constexpr int prismCapacity = 10;

// The angles of the ray at one angle of incidence, in Single as the tool
// holds them. Without `leaves` the ray meets face AC beyond the critical
// angle (2 sin(a - rho) > 1): r and d have no value.
struct PrismRay {
  Single i = 0;
  Single rho = 0;
  Single aMinusRho = 0;
  bool leaves = false;
  Single r = 0;
  long double d = 0;  // i + r - a
};
PrismRay prismRay(Single a, int degrees);

class PrismModel {
 public:
  int W = 0, H = 0;
  Single a = 0;      // apex angle
  Single theta = 0;  // direction of the outward normal of face AB
  Single L = 0;      // from the apex to the entry point P
  MainUpDown presi;
  PrismRay ray;
  Single PQ = 0;
  Point P, Q;
  // The position whose d is least among those of the range; 0 when that
  // position is an end of the range or of the angles whose ray leaves.
  int leastPosition = 0;

  // Labels: Label1 and Label7 in the Symbol font read alpha and delta.
  std::string angolo;
  std::string Label2, Label3, Label5, Label8;
  bool dRed = false;  // Label7 and Label8 red, else black

  void create(int clientWidth, int clientHeight);
  void presiClick(int position);

  // The whole figure. An activation (afterStep false) draws, with `normale`
  // down, only the normal at P; a step draws both normals, the arcs of i
  // and r and their letters.
  Figure figure(const TextMeasure& m, bool normale, bool afterStep) const;

  // Places of Label1, Label2, Label3, Label5, Label7, Label8, Label9,
  // Label10, Label11 (in that order), Bevel1 and Bevel2.
  struct Layout {
    std::array<Rect, 9> labels;
    Rect bevel1, bevel2;
  };
  Layout layout(const TextMeasure& m, int labelHeight) const;

 private:
  void quantities();
};

inline constexpr const char* prismLabel1 = "a   =   ";
inline constexpr const char* prismLabel7 = "d   =   ";
inline constexpr const char* prismLabel9 = "d  =  ";
inline constexpr const char* prismLabel10 = "i + r - ";
inline constexpr const char* prismLabel11 = "a";

}  // namespace optimisation
