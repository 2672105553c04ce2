// The derivative of a power function at a point as the limit of the slopes
// of secants, and the differential beside the increment: the functions, the
// picture of the axes and the curve, the formula boxes, the secant sequence
// with its stop rule, the panel texts and the window's model. One model
// serves both windows; the differential window adds the red limit secant,
// the olive leg and the dy and dx panels. Plain C++, no Qt.
//
// A window (picture 5W div 9 by H) calls:
//   create: model.create(screen width); panels placed by derivPanelTops and
//     panelLeft;
//   activation and aggiorna: r = model.reset(tipo index, pascissa position,
//     W, H, metrics); draws r.picture on the picture and r.window on the
//     window, then starts Timer1, whose tick copies the picture at (0, 0);
//   pascissa: model.abscissaClick(position), ascissa shows
//     model.abscissaText; tipo: model.degreeChange();
//   continua or Enter: s = model.step(W, H); when s.drawn it copies the
//     picture at (0, 0) and draws s.figure on the window.
// After each call it shows model.panels and enables tipo, continua and
// aggiorna by the model's flags.
#pragma once

#include <string>

#include "calculus/figurekind.h"
#include "core/vgenerale.h"

namespace calculus {

// y = c x^d for the degrees 1 .. 4, with the texts of the formula boxes
// (each exponent one character, a blank where none is shown).
struct PowerFunction {
  int degree;
  Single c;
  std::string text;
  std::string exponent;
  std::string derivativeText;
  std::string derivativeExponent;
};
const PowerFunction& powerFunction(int degree);  // a degree outside 1..4 reads as 2

// c e^(d ln x), x > 0.
long double powerValue(int degree, long double x);
// y'(x0) = c d x0^(d - 1).
long double derivativeValue(int degree, Single x0);

// The grid unit: screen width div 64 (at least 1); one unit of the plane is
// ten of them.
int gridUnit(int screenWidth);

// Text sizes in the window's bold font, measured by the window.
struct DerivMetrics {
  int width2 = 0;         // "2"
  int widthAAAA = 0;      // "AAAA"
  int widthhh = 0;        // "hh"
  int widthaaa = 0;       // "aaa"
  int widthaaaa = 0;      // "aaaa"
  int widthaaaQuote = 0;  // "aaa'"
  int heightA = 0;        // "A"
  int height5 = 0;        // "5"
};

// The panels' tops: Panel7 at H div 3, then Panel8, Panel3, Panel1,
// Panel2 and Panel4, each two panel heights below the one before.
struct DerivPanelTops {
  int panel7, panel8, panel3, panel1, panel2, panel4;
};
DerivPanelTops derivPanelTops(int H, int labelHeight);
// Every panel is centred on 3W div 4.
int panelLeft(int W, int width);

struct DerivPanels {
  bool secantShown = false;        // Panel3, Panel4, Panel7, Panel8
  bool differentialShown = false;  // Panel1, Panel2
  std::string derivative;          // Panel4 "y' (x0) = "
  std::string dy;                  // Panel7 "y = " read as delta y
  std::string dx;                  // Panel8 "x = " read as delta x
  std::string slope;               // Panel3 "y /   x = " read as delta y / delta x
  std::string differential;        // Panel1 "dy = "
  std::string increment;           // Panel2 "dx = "
  void hide() { secantShown = differentialShown = false; }
};

// One secant through P0 and Q at the parameter t.
struct Secant {
  Single Xqf = 0, Yqf = 0;
  int Xq = 0, Yq = 0;
  Single m = 0;  // its slope, delta y / delta x
};

class DerivModel {
 public:
  explicit DerivModel(bool differential) : differential_(differential) {}

  void create(int screenWidth);
  // The up-down: the new abscissa shown; takes effect at the next reset.
  void abscissaClick(int position);
  // The degree combo: takes effect at the next reset.
  void degreeChange();

  struct Drawing {
    Figure picture;  // axes, ticks, names, curve, P0's projections (red secant)
    Figure window;   // the formula boxes
  };
  Drawing reset(int degreeIndex, int position, int W, int H, const DerivMetrics& metrics);

  struct Step {
    bool drawn = false;  // false: Q has reached P0, nothing drawn
    Figure figure;       // on the window, after the copy of the picture
  };
  Step step(int W, int H);

  // Q at the parameter t, or false when Q has reached P0 (the stop rule).
  bool secantAt(Single t, int W, int H, Secant& s) const;
  // The secant's segment, from its crossing with the x axis to 11W / 20.
  graphs::Segment secantLine(const Secant& s, int W, int H) const;

  bool differential() const { return differential_; }
  int u = 1;
  int degree = 2;
  Single x0 = 0.7f;
  std::string abscissaText = "0.7";
  Single t = 1;
  Single X0f = 0, Y0f = 0;
  int X0 = 0, Y0 = 0;
  int steps = 0;  // secants drawn since the reset
  bool tipoEnabled = true;
  bool continuaEnabled = true;
  bool aggiornaEnabled = false;
  DerivPanels panels;

 private:
  bool differential_;
};

}  // namespace calculus
