// The plotting tools as data: one record per member of the plotting
// conventions, holding what makes it differ from the others (where its
// origin comes from, its pointer read-out, the band of its continuity rule,
// its scale combos and centre up-downs, its grid unit and axes). The window
// side (graphs/plottool.h) reads the record; a new plotting tool takes its
// record here and writes no copy of the shared behaviour.
//
//   const PlotMember& m = fpoliMember;
//   frame.unitaGriglia = static_cast<int>(gridUnitFor(m, platform::screenWidth()));
//   applyOrigin(m, frame);                                 // attivaGrafico
//   const Readout r = mostraCoordinate(m, frame, x, y, graphDrawn);
//   c.test(v, ok, frame.clientHeight, m.curve.lowerBound, bandShift(m.curve.shift, frame));
//
// A new member adds its row to the table in plotmembers.cpp.
//
// Plain C++, no Qt.
#pragma once

#include <string>

#include "graphs/plotting.h"

namespace graphs {

enum class OriginPolicy {
  CentreUpDowns,  // from pcx, pcy and the current scales
  ClientCentre,   // (ClientWidth div 2, ClientHeight div 2)
  None,           // the tool sets it elsewhere (its dialog's confirmation)
  OwnOffsets      // shifted by offsets of the tool's own
};

enum class ScaleCombos {
  Both,   // cscalax and cscalay
  XOnly,  // cscalax only: one scale for both axes
  None    // fixed scales of the tool's own
};

enum class GridUnitRule {
  ScreenDiv20,   // Screen.Width div 20
  ScreenOver18,  // Screen.Width / 18 (real division)
  None           // no grid
};

enum class ReadoutShown {
  WhilePictureValid,  // hidden while the tool has no valid picture
  Always,
  KeepsLastText  // while nothing is drawn the label keeps its last text
};

enum class ReadoutAlign {
  Centred,  // Left = ClientWidth div 2 - Width div 2
  Right     // Left = ClientWidth - Width - 10
};

enum class BandShift {
  Centre,  // the band is centred on pcy x scalaY
  None,    // on the x axis
  OneUnit  // shifted up by one unit (scalaY)
};

struct PlotMember {
  const char* className;
  int k;  // the tool's index in toolClosed

  struct Activation {  // attivaGrafico
    OriginPolicy origin;
    bool colours;  // font and pen white, xValue := 0
  } activation;

  struct Controls {
    ScaleCombos scales;
    int hintRowX;  // hintTexts rows of the combos' hints
    int hintRowY;
    bool centreUpDowns;  // pcx, pcy with cx, cy
  } controls;

  struct Grid {  // disegnaAssi
    GridUnitRule unit;
    bool byteUnit;       // kept in a Byte: capped at 255
    bool honoursOption;  // the grid option; false: ticks only
    bool silverAxes;     // false: gray axes
  } grid;

  struct ReadoutRule {  // mostraCoordinate
    const char* label;  // "Label4"
    ReadoutShown shown;
    ReadoutAlign align;
    int decimals;
    bool indicatorLine;  // an indicator over the read-out (the tool draws it)
  } readout;

  // puntoVisibile: the band's lower bound in client heights (its upper
  // bound is 5) and its centre, for the curve and for the tool's second
  // routine (f' and the tangent animation in Tfpoli).
  struct Band {
    int lowerBound;
    BandShift shift;
  } curve, second;
};

// The members.
extern const PlotMember fpoliMember;       // Tfpoli, the function graph
extern const PlotMember ftrasfMember;      // Tftrasf
extern const PlotMember serieMember;       // Tserie
extern const PlotMember areeMember;        // Taree
extern const PlotMember intelineaMember;   // Tintelinea
extern const PlotMember vmedioMember;      // Tvmedio
extern const PlotMember fparaMember;       // Tfpara
extern const PlotMember fpolaMember;       // Tfpola
extern const PlotMember lagrangeMember;    // Tlagrange
extern const PlotMember solidirotMember;   // Tsolidirot
extern const PlotMember fzeriMember;       // Tfzeri
extern const PlotMember fsuperMember;      // Tfsuper
extern const PlotMember fcurvetredMember;  // Tfcurvetred
extern const PlotMember finversaMember;    // Tfinversa

// The grid unit in pixels for a screen width (0 without a grid).
Single gridUnitFor(const PlotMember& m, int screenWidth);

// The origin of attivaGrafico and of a full drawing's start.
void applyOrigin(const PlotMember& m, PlotFrame& frame);

// The centre ordinate offset c of the continuity rule.
Single bandShift(BandShift shift, const PlotFrame& frame);

// mostraCoordinate: what the read-out label does at a pointer position.
struct Readout {
  enum Action { Hide, Show, Keep } action = Hide;
  std::string text;  // "x = ... ; y = ..." when shown
};
Readout mostraCoordinate(const PlotMember& m, const PlotFrame& frame, int x, int y,
                         bool pictureValid);
// The read-out label's left for its width.
int readoutLeft(const PlotMember& m, int clientWidth, int labelWidth);

}  // namespace graphs
