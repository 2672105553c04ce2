// The optical path by reflection: light goes from A to B by way of the point
// O of the mirror CD; the time t = (AO + OB) / 10 is least where the sines
// of the angles of incidence and reflection are equal. The model holds the
// fixed lengths, the quantities at the current position of the up-down
// `presi`, the label texts and the pictures of the window.
//
// Window: create() in its creation; presiClick() on the up-down, keyDown()
// on a key (both recompute, as ricalcola does); every paint draws
// figureBitmap() and graphBitmap() into the two bitmaps, the bitmaps on the
// window, then movingParts().
#pragma once

#include <string>

#include "core/vgenerale.h"
#include "optimisation/optimisationframe.h"

namespace optimisation {

// Rows of the text tables.
inline constexpr int crifleCaptionRow = 22;  // captionTexts: "Cammino ottico (Riflessione)"
inline constexpr int criflePresiHintRow = 58;
inline constexpr int crifleAiutoHintRow = 4;
inline constexpr int crifleCapacity = 8;  // the number text

// Fixed texts of the panels in the bottom bar.
inline constexpr const char* criflePanel3 = "t = (AO + OB) / v";
inline constexpr const char* criflePanel7 = "v = 10";
inline constexpr const char* criflePanel8 = "x = OC";

class CrifleModel {
 public:
  // Fixed at creation from the client size.
  int W = 0, H = 0;
  int AC = 0, BD = 0, CD = 0;
  MainUpDown presi;
  // At the current position.
  int CO = 0, OD = 0;
  Single AO = 0, OB = 0;
  // The value labels; Label14 begins "t' =  " until the first step.
  std::string Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15;
  // The data panels.
  std::string Panel4, Panel5, Panel6;

  void create(int clientWidth, int clientHeight);
  // OnClick of `presi` with its new position.
  void presiClick(int position);
  // FormKeyDown: Right +1, Left -1, then the recompute whatever the key.
  void keyDown(Arrow arrow);
  void ricalcola();

  // The time (AO + OB) / 10 at a position, as the labels compute it.
  long double time(int co) const;
  Split split() const { return {W, H}; }

  // The figure bitmap: letters and the mirror's outline.
  Figure figureBitmap(const TextMeasure& m) const;
  // The graph bitmap: axes, names "t" and "x", the yellow curve of
  // (AO + OB) / 8 for CO from 0 to CD.
  Figure graphBitmap(const TextMeasure& m) const;
  // On the window over the bitmaps: O, i, r, the marker, the outline, the
  // light path and the normal at O.
  Figure movingParts(const TextMeasure& m) const;

  // Places of the value labels (Label8..Label15) and of the frame Bevel1,
  // from the design widths of Label8 and Label11 and the labels' height.
  struct Layout {
    std::array<Rect, 8> labels;
    Rect bevel1;
  };
  Layout layout(const TextMeasure& m, int designWidth8, int designWidth11, int labelHeight) const;

 private:
  void quantities();
  void writeLabels(bool stepped);
};

}  // namespace optimisation
