// The regular polygons inscribed in and circumscribed about the circle of
// radius 1: their vertices in client pixels, their perimeters and areas,
// the panel texts, the pictures, and the three windows' models: perimeters
// step by step, areas step by step, and the number of sides for a
// tolerance. Plain C++, no Qt.
//
// A window calls, for the perimeters (Tpoli):
//   create: model.create(W); on activation and a change of kind:
//   model.reset(kind); paint: draw model.paint(kind, W, H) on the window;
//   continua or Enter: draw model.step(kind, W, H) on the window.
// For the areas (TSuperpoli), with its picture W div 2 by H filled silver:
//   create: model.create(W); paint: draw model.paint(kind, W, H) on the
//   picture, then copy the picture; change of kind: model.reset(kind), then
//   the paint; continua or Enter: draw model.step(kind, W, H) on the
//   picture, then copy it.
// For the number of sides (Tlatipoli): create: model.create(W);
//   activation and a change of kind: model.hidePanels(); paint: draw
//   model.paint(W, H); aggiorna: draw model.update(kind, index, W, H).
// After each call the window shows model.panels and, where there is one,
// enables tipo by model.tipoEnabled.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calculus/figurekind.h"
#include "core/vgenerale.h"

namespace calculus {

// The three windows of the family.
enum class PolygonTool { perimeter, area, sides };

inline constexpr int maxSteppedSides = 200;

// P(rho, theta): theta measured clockwise from the upward vertical, the
// rounded offsets added to the centre (W div 4, H div 2).
Point polygonVertex(int W, int H, long double rho, long double theta);
// V_0 .. V_n on the circle of radius r (V_0 = V_n at the top).
std::vector<Point> inscribedVertices(int W, int H, int r, int n);
// U_0 .. U_n at the radius r / cos(pi / n), at the angles (2k + 1) pi / n.
std::vector<Point> circumscribedVertices(int W, int H, int r, int n);
Point polygonCentre(int W, int H);

// The values of the n-gons, computed in extended precision and stored in a
// Single: perimeters 2n sin(pi/n) and 2n tan(pi/n), areas n sin cos and
// n tan.
Single polygonPerimeter(bool circumscribed, int n);
Single polygonArea(bool circumscribed, int n);
// The distance from the circle's value as shown: perimeters from the literal
// 6.2831853, areas from pi; circle minus inscribed, circumscribed minus circle.
long double circleDistance(PolygonTool tool, bool circumscribed, Single value);

// The texts of one polygon's two panels (value and distance), 7 decimals
// cut to 10 characters after their prefix.
struct PolygonTexts {
  std::string value;
  std::string distance;
};
PolygonTexts polygonTexts(PolygonTool tool, bool circumscribed, int n);

// The fixed captions, in the "Symbol" font where p reads pi: the circle's
// panel (Panel1), the labels over the distance panels (Label1, Label2).
// Panel5 reads "R = 1" in every window.
std::string circleCaption(PolygonTool tool);
std::string distanceLabel(PolygonTool tool);

// The count label: n followed by " lati" in the current language.
std::string sidesLabel(int n);

// The value panels of the three windows.
struct PolygonPanels {
  bool circleShown = false;         // Panel1
  bool countShown = false;          // Panel2
  bool inscribedShown = false;      // Panel3 and Panel7
  bool circumscribedShown = false;  // Panel4 and Panel8
  std::string count;                // Panel2
  PolygonTexts inscribed;           // Panel3, Panel7
  PolygonTexts circumscribed;       // Panel4, Panel8
  void hide();
};

// Where the panels stand (their left, top and width), set at creation.
struct PanelPlace {
  int left = 0;
  int top = 0;
  int width = 120;
  bool operator==(const PanelPlace&) const = default;
};
struct PolygonLayout {
  PanelPlace panel1, panel2, panel3, panel4, panel7, panel8;
};
PolygonLayout polygonLayout(PolygonTool tool, int W, int H, int labelHeight);

// The base picture: the black left half (0, 0)-(W div 2, H) and the circle
// of radius r, white on black for the perimeters, a white disc for the areas.
Figure polygonBase(PolygonTool tool, int W, int H, int r);
// A step's drawing of the perimeters: the base, then the yellow inscribed
// polygon with its spokes (kinds 0, 2) and the aqua circumscribed one with
// its spokes (kinds 1, 2, n > 3).
Figure perimeterFigure(int kind, int W, int H, int r, int n);
// A step's drawing of the areas: the picture black, the circumscribed
// polygon filled blue with aqua outline and spokes (kinds 1, 2, n > 3), the
// white disc, the inscribed polygon filled olive with yellow outline and
// spokes (kinds 0, 2).
Figure areaFigure(int kind, int W, int H, int r, int n);

// Perimeters (Tpoli) and areas (TSuperpoli) step by step.
class PolygonModel {
 public:
  explicit PolygonModel(PolygonTool tool) : tool_(tool) {}

  void create(int W);
  // Perimeters: activation or a change of kind. Areas: a change of kind
  // (tipo disabled, the base pending); the window then runs the paint.
  void reset(int kind);
  // Perimeters: the base. Areas: the base when pending (n reset), else
  // nothing; the window copies the picture in both cases.
  Figure paint(int kind, int W, int H);
  // One step with the current n, which then rises up to 200.
  Figure step(int kind, int W, int H);

  PolygonTool tool() const { return tool_; }
  int n = 3;  // sides of the next step
  int r = 0;  // radius in pixels, W div 5 at creation
  bool tipoEnabled = true;
  bool basePending = false;  // areas only
  PolygonPanels panels;

 private:
  PolygonTool tool_;
};

// The number of sides for a tolerance (Tlatipoli).
inline constexpr int toleranceCount = 9;
// The tolerance combo: its values (Singles) and its items (shown in the
// "Symbol" font, not translated).
Single toleranceValue(int index);
const std::string& toleranceItem(int index);
// The least n >= 3 whose error (2 pi at full precision against the
// perimeter, stored in a Single) lies below the tolerance.
int sidesForTolerance(bool circumscribed, int toleranceIndex);

class SidesModel {
 public:
  void create(int W);
  // Activation and a change of kind: every value panel hidden.
  void hidePanels() { panels.hide(); }
  Figure paint(int W, int H) const;
  // aggiorna: the search, then the drawing of perimeterFigure with that n.
  // The panels of the other kind keep what they show.
  Figure update(int kind, int toleranceIndex, int W, int H);

  int n = 0;
  int r = 0;
  PolygonPanels panels;
};

}  // namespace calculus
