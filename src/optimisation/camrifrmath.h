// The least time by refraction: light goes from A, in a first medium of
// speed 10, to D, in a second medium of speed v2 (5 to 20), crossing the
// interface MN at O; the time t = AO / 10 + OD / v2 is least where
// sin i / sin r = 10 / v2. The model holds the fixed lengths, the speed in
// effect and the one the up-down `pveloci` shows, the quantities at the
// position of `presi`, the label texts and the pictures.
//
// Window: create() in its creation; presiClick() / keyDown() on the main
// up-down and the keys; pvelociClick() on the speed's up-down (only Panel7
// changes); aggiorna() on the button `aggiorna` (the new speed for the
// curve and the labels together, then a paint). A paint draws
// figureBitmap() and graphBitmap() into the bitmaps, the bitmaps on the
// window, then movingParts().
#pragma once

#include <string>

#include "core/vgenerale.h"
#include "optimisation/optimisationframe.h"

namespace optimisation {

inline constexpr int crifraCaptionRow = 23;  // captionTexts: "Brachistocrona (rifrazione)"
inline constexpr int crifraVelociHintRow = 59;
inline constexpr int crifraPresiHintRow = 58;
inline constexpr int crifraAggiornaHintRow = 3;
inline constexpr int crifraAiutoHintRow = 4;
inline constexpr int crifraCapacity = 8;
inline constexpr int crifraMinSpeed = 5;
inline constexpr int crifraMaxSpeed = 20;

inline constexpr const char* crifraPanel3 = "t = AO / v1 + BO / v2";

class CrifraModel {
 public:
  int W = 0, H = 0;
  int AM = 0, MC = 0;
  MainUpDown presi;
  MainUpDown pveloci;       // 5..20; its position is the speed shown
  int v2 = crifraMinSpeed;  // the speed in effect
  bool stepped = false;     // after the first step Label14 reads "t'  =  "
  int ON = 0, MO = 0;
  Single AO = 0, OD = 0;
  std::string Label8, Label9, Label10, Label11, Label12, Label17, Label13, Label14, Label15;
  std::string Panel4, Panel5, Panel6, Panel7;

  void create(int clientWidth, int clientHeight);
  void presiClick(int position);
  // FormKeyDown: Up +1, Down -1, then the recompute whatever the key.
  void keyDown(Arrow arrow);
  void ricalcola();
  // The speed's up-down: Panel7 shows the new n; nothing else changes.
  void pvelociClick(int position);
  // The button `aggiorna`: the shown speed takes effect for the curve, t
  // and t'; the window then repaints.
  void aggiorna();

  // t = AO / 10 + OD / v2 at a position with the speed in effect.
  long double time(int on) const;
  Split split() const { return {W, H}; }

  Figure figureBitmap(const TextMeasure& m) const;
  // Axes, names "t" and "x", the yellow curve of 2t for ON from 0 to
  // H div 2 with the speed in effect.
  Figure graphBitmap(const TextMeasure& m) const;
  // O, i, r, the path A-O-D, the marker and the dotted normal at O.
  Figure movingParts(const TextMeasure& m) const;

  // Places of Label8, Label9, Label10, Label11, Label12, Label17, Label13,
  // Label14, Label15 (in that order) and of Bevel1, from the design widths
  // of Label8 and Label11 and the labels' height.
  struct Layout {
    std::array<Rect, 9> labels;
    Rect bevel1;
  };
  Layout layout(const TextMeasure& m, int designWidth8, int designWidth11, int labelHeight) const;

 private:
  void quantities();
  void writeLabels();
};

// Panel7: "  n  =  v1 / v2  = 10 / " v2 " =  " and Str(10 / v2:1:2).
std::string refractiveIndexText(int speed);

}  // namespace optimisation
