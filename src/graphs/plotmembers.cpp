/*
 * Holds the table of plotting tools and the few functions that turn a record into behaviour. Each
 * function switches on one policy field and works on the frame or the sizes passed in, so nothing
 * here keeps state. A tool takes its grid unit first, since the scales are multiples of it, then
 * the scales, and then the origin, which may depend on them. The read-out and the continuity band
 * use the frame that results.
 */
#include "graphs/plotmembers.h"

#include <algorithm>

namespace graphs {

namespace {

using O = OriginPolicy;
using S = ScaleCombos;
using G = GridUnitRule;
using R = ReadoutShown;
using A = ReadoutAlign;
using B = BandShift;

}  // namespace

// clang-format off
// class, k, {origin, colours}, {scale combos, hint rows x and y, centre
// up-downs}, {grid unit, in a Byte, grid option, silver axes}, {read-out
// label, shown, alignment, decimals, indicator}, {curve's band}, {second
// routine's band}.
const PlotMember fpoliMember = {"Tfpoli", 14, {O::CentreUpDowns, true}, {S::Both, 97, 98, true},
    {G::ScreenDiv20, false, true, true}, {"Label4", R::WhilePictureValid, A::Centred, 2, true},
    {-3, B::Centre}, {-4, B::Centre}};
// Differs from fpoliMember in two fields: no indicator line, and a second band that starts at -3
// client heights instead of -4.
const PlotMember ftrasfMember = {"Tftrasf", 43, {O::CentreUpDowns, true}, {S::Both, 97, 98, true},
    {G::ScreenDiv20, false, true, true}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::Centre}, {-3, B::Centre}};
const PlotMember serieMember = {"Tserie", 44, {O::CentreUpDowns, true}, {S::Both, 97, 98, true},
    {G::ScreenDiv20, false, true, true}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::Centre}, {-3, B::Centre}};
// The read-out stays available without a valid picture, but mostraCoordinate still hides it while
// a scale is 0.
const PlotMember areeMember = {"Taree", 40, {O::CentreUpDowns, true}, {S::Both, 97, 98, true},
    {G::ScreenDiv20, false, true, true}, {"Label4", R::Always, A::Centred, 2, true},
    {-3, B::Centre}, {-3, B::Centre}};
const PlotMember intelineaMember = {"Tintelinea", 45, {O::CentreUpDowns, true}, {S::Both, 97, 98, true},
    {G::ScreenDiv20, false, true, true}, {"Label4", R::Always, A::Centred, 2, true},
    {-3, B::Centre}, {-3, B::Centre}};
const PlotMember vmedioMember = {"Tvmedio", 41, {O::CentreUpDowns, true}, {S::Both, 97, 98, true},
    {G::ScreenDiv20, false, true, true}, {"Label4", R::Always, A::Centred, 2, false},
    {-3, B::Centre}, {-3, B::Centre}};
// The grid unit is capped at 255 here, and the read-out sits at the right edge instead of the
// centre.
const PlotMember fparaMember = {"Tfpara", 10, {O::ClientCentre, true}, {S::Both, 65, 66, false},
    {G::ScreenDiv20, true, true, true}, {"Label4", R::WhilePictureValid, A::Right, 2, false},
    {-3, B::None}, {-3, B::None}};
const PlotMember fpolaMember = {"Tfpola", 11, {O::ClientCentre, true}, {S::Both, 65, 66, false},
    {G::ScreenDiv20, true, false, false}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::None}, {-3, B::None}};
// The curve's band lies on the x axis while the second routine's is shifted by one scalaY, so the
// two must not share a bandShift result.
const PlotMember lagrangeMember = {"Tlagrange", 39, {O::ClientCentre, true}, {S::Both, 97, 98, false},
    {G::ScreenDiv20, true, false, true}, {"Label5", R::KeepsLastText, A::Centred, 2, false},
    {-3, B::None}, {-3, B::OneUnit}};
// With colours false, PlotTool::formactivate changes neither the pen and font nor xValue, and
// applyOrigin leaves the origin to the tool.
const PlotMember solidirotMember = {"Tsolidirot", 42, {O::OwnOffsets, false}, {S::Both, 97, 98, false},
    {G::ScreenDiv20, false, false, true}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::None}, {-3, B::None}};
// One combo sets both scales. The origin policy None still gets the white pen and font in
// PlotTool::formactivate, although colours is false; only the reset of xValue is left out.
const PlotMember fzeriMember = {"Tfzeri", 25, {O::None, false}, {S::XOnly, 65, 66, false},
    {G::ScreenDiv20, true, true, true}, {"Label4", R::WhilePictureValid, A::Centred, 3, false},
    {-3, B::None}, {-3, B::None}};
const PlotMember fsuperMember = {"Tfsuper", 12, {O::ClientCentre, true}, {S::None, 97, 98, false},
    {G::ScreenOver18, false, false, false}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::None}, {-3, B::None}};
const PlotMember fcurvetredMember = {"Tfcurvetred", 32, {O::ClientCentre, true}, {S::None, 97, 98, false},
    {G::ScreenDiv20, false, false, false}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::None}, {-3, B::None}};
// Without a grid gridUnitFor gives 0, which PlotTool raises to 1 before anything divides by it.
const PlotMember finversaMember = {"Tfinversa", 26, {O::ClientCentre, true}, {S::None, 97, 98, false},
    {G::None, false, false, false}, {"Label4", R::WhilePictureValid, A::Centred, 2, false},
    {-3, B::None}, {-3, B::None}};
// clang-format on

Single gridUnitFor(const PlotMember& m, int screenWidth) {
  switch (m.grid.unit) {
    case GridUnitRule::ScreenDiv20: {
      // Integer division, kept at 1 or more: a width of 1920 gives 96, and a width of 10 gives 1
      // instead of 0.
      int unit = std::max(screenWidth / 20, 1);
      // A width of 5120 gives 256, which becomes 255.
      if (m.grid.byteUnit) unit = std::min(unit, 255);
      return static_cast<Single>(unit);
    }
    case GridUnitRule::ScreenOver18:
      // The fraction is kept in the result: 1920 gives about 106.67. A caller that stores it in
      // the integer unitaGriglia truncates it to 106.
      return static_cast<Single>(screenWidth) / 18.0f;
    case GridUnitRule::None:
      break;
  }
  return 0;
}

void applyOrigin(const PlotMember& m, PlotFrame& frame) {
  switch (m.activation.origin) {
    case OriginPolicy::CentreUpDowns:
      // Uses the scales the frame holds now, so they must be read first. While they are still 0
      // the result is the client centre.
      frame.computeOrigin();
      break;
    case OriginPolicy::ClientCentre:
      frame.centreOrigin();
      break;
    case OriginPolicy::None:
    // The frame's origin stays untouched, so the tool must have set it itself.
    case OriginPolicy::OwnOffsets:
      break;
  }
}

Single bandShift(BandShift shift, const PlotFrame& frame) {
  switch (shift) {
    case BandShift::Centre:
      // With centre ordinate 2 and 96 pixels per unit the shift is 192; the same scale under
      // OneUnit gives 96.
      return frame.centreShift();
    case BandShift::OneUnit:
      return frame.scalaY;
    case BandShift::None:
      break;
  }
  return 0;
}

Readout mostraCoordinate(const PlotMember& m, const PlotFrame& frame, int x, int y,
                         bool pictureValid) {
  Readout r;
  // Tested before the scales, so a KeepsLastText tool without a picture answers Keep even before
  // its first drawing. A tool marked Always skips this branch and goes on to the scale test, which
  // protects the divisions in coordinateText.
  if (!pictureValid && m.readout.shown != ReadoutShown::Always) {
    r.action = m.readout.shown == ReadoutShown::KeepsLastText ? Readout::Keep : Readout::Hide;
    return r;
  }
  // Before the first drawing the scales are 0: nothing to read yet.
  if (frame.scalaX == 0 || frame.scalaY == 0) {
    r.action = Readout::Hide;
    return r;
  }
  r.action = Readout::Show;
  r.text = coordinateText(frame, x, y, m.readout.decimals);
  return r;
}

int readoutLeft(const PlotMember& m, int clientWidth, int labelWidth) {
  // For a client width of 800 and a label 101 wide, Right gives 689 and Centred gives 400 - 50 =
  // 350. The label must have its final width by then.
  if (m.readout.align == ReadoutAlign::Right) return clientWidth - labelWidth - 10;
  return clientWidth / 2 - labelWidth / 2;
}

}  // namespace graphs
