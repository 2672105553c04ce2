/*
 * Turns the state of a transformation sequence into ready label texts and visibility flags.
 * tableContents builds a row for each of the five stages and a parameter panel for each of the two
 * slots. Whether a row or panel is shown depends on its stage having a text, except for the
 * initial row, which is forced on. parameterLines fills texts and visibilities by kind, and its
 * caller adds the panel's own flag and name.
 */
#include "geometry/tabellamath.h"

#include <cmath>
#include <numbers>

#include "core/texttables.h"
#include "graphs/figure.h"
#include "platform/pascal.h"

namespace geometry {

namespace {

constexpr int withRespectToRow = 44;  // "rispetto a"

std::string number(int n) {
  return platform::StrInt(n);
}

// A value with two decimals, cut to `width` but never through its whole part.
std::string decimals2(long double v, int width) {
  std::string text = graphs::panelNumber(v, 2, width);
  // A text that ends on its decimal point loses it: "12345." becomes "12345".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// A term of a scaling line: empty for 0, else the signed value and its suffix.
std::string term(long double v, const char* suffix) {
  if (v == 0) return {};
  // A negative number gets one place more for its minus, so both signs keep the same room for
  // digits.
  std::string text = decimals2(v, v < 0 ? 10 : 9);
  if (text.front() != '-') text = "+" + text;
  return text + suffix;
}

bool filled(const GeoState& s, int stage) {
  // Vertex A's x text stands for the whole stage, because row gives that vertex even to a circle.
  return !s.stageXText[0][stage].empty();
}

TableRow row(const GeoState& s, int stage, const std::string& name) {
  TableRow r;
  r.shown = filled(s, stage);
  r.kindName = name;
  for (int v = 0; v < 4; ++v) {
    // figureType is used as the index of the last vertex: 2 gives A to C, 3 or more gives A to D,
    // and a circle has A alone.
    const bool hasVertex = v == 0 || (!s.isCircle && v <= std::min(s.figureType, 3));
    if (hasVertex) r.vertices[v] = vertexLabel(v, s.stageXText[v][stage], s.stageYText[v][stage]);
  }
  return r;
}

}  // namespace

std::string vertexLabel(int vertex, const std::string& x, const std::string& y) {
  static const char* const letters[] = {"A", "B", "C", "D"};
  // The index is tested before it reaches letters; 1 with "3.0" and "4.0" gives "B(3.0;4.0)".
  if (x.empty() || vertex < 0 || vertex > 3) return {};
  return std::string(letters[vertex]) + "(" + x + ";" + y + ")";
}

ParameterPanel parameterLines(const SlotParameters& p, int kind, int slot) {
  ParameterPanel panel;
  auto& t = panel.texts;
  auto& shown = panel.visible;
  const std::string S = captionTexts[withRespectToRow];
  switch (kind) {
    case kindTranslation:
      t = {"x = " + number(p.translationDx), "", "y = " + number(p.translationDy), ""};
      shown = {true, false, true, false};
      break;
    case kindRotation:
      t = {"Xc = " + number(p.rotationCentreX), "a = " + number(p.rotationAngle),
           "Yc = " + number(p.rotationCentreY), ""};
      shown = {true, true, true, false};
      panel.rightInSymbolFont = true;
      break;
    case kindSymmetry:
      shown = {true, false, false, false};
      switch (p.symmetryMode) {
        case symmetryPoint:
          t[0] = S + " P(" + number(p.symmetryCentreX) + ", " + number(p.symmetryCentreY) + ")";
          break;
        case symmetryVertical:
          t[0] = (slot == 1 ? std::string("rispetto ad") : S) + " x = " + number(p.symmetryCentreX);
          break;
        case symmetryHorizontal:
          t[0] = S + " y = " + number(p.symmetryCentreY);
          break;
        case symmetryDiagonal:
          t[0] = S + " y = x";
          break;
        case symmetryAntiDiagonal:
          t[0] = S + (slot == 1 ? " y = - x" : " y = -x");
          break;
        default:
          // A vertical line has no slope, as the cosine below would be practically 0, so it is
          // handled apart; 45 degrees gives m = 1.
          if (p.symmetryAngle == 90) {
            t[0] = S + " x = 0";
          } else {
            const long double a = p.symmetryAngle * std::numbers::pi_v<long double> / 180;
            const Single m = platform::toSingle(std::sin(a) / std::cos(a));
            t = {S + " y = mx + q", "m = " + decimals2(m, 10), "", "q = " + number(p.symmetryQ)};
            shown = {true, true, false, true};
          }
          break;
      }
      break;
    case kindHomothety: {
      // The sign is kept apart from the ratio: -1 with 2 makes k = -2.
      const long double k = static_cast<long double>(p.homothetySign) * p.homothetyRatio;
      std::string kText = graphs::panelNumber(k, 1, 10);
      if (!kText.empty() && kText.back() == '.') kText.pop_back();
      t = {"Xc = " + number(p.homothetyCentreX), "K = " + kText,
           "Yc = " + number(p.homothetyCentreY), ""};
      shown = {true, true, true, false};
      break;
    }
    case kindScaling:
      // The constant and the cross terms are passed as 0, which term makes empty, so just the
      // spaces around them remain.
      t = {"x' = " + term(0, "") + " " + term(p.dilatationX, " x") + " " + term(0, " y"), "",
           "y' = " + term(0, "") + " " + term(0, " x") + " " + term(p.dilatationY, " y"), ""};
      shown = {true, false, true, false};
      break;
    default:
      break;
  }
  return panel;
}

TableContents tableContents(const GeoState& s) {
  TableContents c;
  c.caption = captionTexts[99];
  c.verticesTab = captionTexts[100];
  c.parametersTab = captionTexts[101];
  c.initialHeading = captionTexts[103];
  c.directHeading = captionTexts[104];
  c.inverseHeading = captionTexts[105];
  c.initial = row(s, 0, "");
  c.initial.shown = true;
  c.direct1 = row(s, 1, s.firstKindName);
  c.direct2 = row(s, 2, s.secondKindName);
  // The inverse undoes the second transformation first, so stage 3 carries the second name and
  // stage 4 the first.
  c.inverse1 = row(s, 3, s.secondKindName);
  c.inverse2 = row(s, 4, s.firstKindName);
  c.first = parameterLines(s.slot(1), s.firstKind, 1);
  // These follow the call because parameterLines returns a new panel with both still at their
  // defaults.
  c.first.shown = filled(s, 1);
  c.first.kindName = s.firstKindName;
  c.second = parameterLines(s.slot(2), s.secondKind, 2);
  c.second.shown = filled(s, 2);
  c.second.kindName = s.secondKindName;
  return c;
}

}  // namespace geometry
