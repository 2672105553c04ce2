// The table of the plane transformations: the coordinates of the figure's
// vertices at the five stages of a sequence and the parameters of the two
// transformations as the labels of its two pages. It only reads the state.
// Plain C++: the window shows the texts and visibilities as they are.
#pragma once

#include <array>
#include <string>

#include "geometry/geotrasfmath.h"

namespace geometry {

// One row of vertex labels, "A(15.0;11.0)" .. "D(..)", with the kind name
// after it; a label of a vertex the figure lacks or a stage left empty is
// an empty text.
struct TableRow {
  bool shown = false;
  std::array<std::string, 4> vertices;
  std::string kindName;
};

// A panel of parameters: two lines of a left and a right label.
struct ParameterPanel {
  bool shown = false;  // the panel and its kind name above it
  std::string kindName;
  // Line 1 left, line 1 right, line 2 left, line 2 right.
  std::array<std::string, 4> texts;
  std::array<bool, 4> visible{true, true, true, true};
  bool rightInSymbolFont = false;  // the rotation's "a" shows as alpha
};

struct TableContents {
  std::string caption, verticesTab, parametersTab;
  std::string initialHeading, directHeading, inverseHeading;
  std::string okHint = "Chiude finestra";
  TableRow initial;       // white, always shown
  TableRow direct1;       // aqua; shown with its heading when stage 1 is filled
  TableRow direct2;       // lime; its kind name shown when stage 2 is filled
  TableRow inverse1;      // aqua; shown with its heading when stage 3 is filled
  TableRow inverse2;      // lime; its kind name shown when stage 4 is filled
  ParameterPanel first;   // slot 1, shown when stage 1 is filled (blue name)
  ParameterPanel second;  // slot 2, shown when stage 2 is filled (green name)
};

// A vertex label "A(x;y)", empty when the x text is.
std::string vertexLabel(int vertex, const std::string& x, const std::string& y);
// The parameter lines of a slot's kind (slot 1 or 2: two symmetry texts
// differ by slot).
ParameterPanel parameterLines(const SlotParameters& p, int kind, int slot);
// The whole table (FormActivate).
TableContents tableContents(const GeoState& state);

}  // namespace geometry
