// The transformed images of a curve, shared by the parametric tool and the
// transforms of functions: how a point of the curve becomes its image under
// a symmetry, a roto-translation or a linear transformation, the red mark of
// the centre or axis of symmetry, the roto-translated axes (disegnaNuoviAssi),
// the images of the axes (disegnaAssiAffini) and of the grid
// (disegnaReticoloAffine), and the record that tells whether a saved image
// may be shown again. Everything from the caller's origin, scales, grid unit
// and client size. Plain C++, no Qt.
//
// A point is handled as its offset (X, Y) in pixels from the origin, y
// upward; it is drawn at (ox + round(X), oy - round(Y)). Lines whose ends lie
// far outside the client area are cut to a margin around it first, so that
// no coefficient, however large, reaches a pixel conversion.
#pragma once

#include <array>
#include <string>

#include "graphs/figure.h"

namespace graphs {

// The caller's view.
struct ImageView {
  int originX = 0;
  int originY = 0;
  Single scalaX = 1;
  Single scalaY = 1;
  int gridUnit = 1;  // unitaGriglia
  int width = 0;     // client width and height
  int height = 0;
};

struct Offset {
  Single X = 0;
  Single Y = 0;
  bool operator==(const Offset&) const = default;
};

struct SymmetryParams {
  int kind = 0;       // 0 point (a, b); 1 line x = a; 2 line y = b; 3 y = x; 4 y = -x
  int a = 0;          // symmetryCentreX
  int b = 0;          // symmetryCentreY
  bool mark = false;  // showSymmetryCentre
  bool operator==(const SymmetryParams&) const = default;
};

struct RotoParams {
  int originX = 0;  // O' in grid units
  int originY = 0;
  int angle = 0;  // whole degrees, counter-clockwise
  bool newAxes = false;
  bool operator==(const RotoParams&) const = default;
};

struct AffineParams {
  std::array<Single, 6> c{0, 1, 0, 0, 0, 1};  // a, b, c, a', b', c'
  std::array<std::string, 6> texts;           // as typed (compared for a change)
  bool newAxes = false;
  bool grid = false;
  bool operator==(const AffineParams&) const = default;
};

// The parameters as the shared transformation state holds them.
SymmetryParams currentSymmetry();
RotoParams currentRoto();
AffineParams currentAffine();

// The roto-translation in pixels: theta (a Single) and O' = (A, B).
struct RotoMap {
  Single theta = 0;
  int A = 0;
  int B = 0;
};
RotoMap rotoMap(const RotoParams& p, int gridUnit);

// The image rules. The symmetric image is kept as Singles; the
// roto-translated and linear images are rounded to whole pixels (halves to
// even), still as Singles (non-finite values stay so, for the caller's
// visibility test).
Offset symmetricImage(const SymmetryParams& p, const ImageView& v, Offset q);
Offset rotoImage(const RotoMap& m, Offset q);
Offset affineImage(const AffineParams& p, const ImageView& v, Offset q);

// The mark of the centre or axis of symmetry: pen and brush red.
Shape symmetryMark(const SymmetryParams& p, const ImageView& v);

// disegnaNuoviAssi: the client area black, the new axes in blue (pen 2) and
// their 40 + 40 ticks (pen 1).
Figure disegnaNuoviAssi(const ImageView& v, const RotoMap& m);
// disegnaAssiAffini: the client area black, the images of the axes in blue
// (pen 2) and of their ticks (pen 1).
Figure disegnaAssiAffini(const ImageView& v, const AffineParams& p);
// disegnaReticoloAffine: the image of the grid in navy (pen 1) and the
// untransformed axes in silver, over what is shown.
Figure disegnaReticoloAffine(const ImageView& v, const AffineParams& p);

// The offsets u of the ticks and grid lines along an axis:
// (i - (2 o) div g) x g for i = 1 .. 40.
std::array<int, 40> tickOffsets(int origin, int gridUnit);

// The dialogs' OK: whether the parameters shown differ from the stored
// ones (or the function changed since the last image), so that the saved
// picture may not be shown again.
bool symmetryChanged(const SymmetryParams& shown, const SymmetryParams& stored, bool graphChanged);
bool rotoChanged(const RotoParams& shown, const RotoParams& stored, bool graphChanged);
// The linear transformation compares the texts, not the values, and the
// two check boxes.
bool affineChanged(const AffineParams& shown, const AffineParams& opened);
// "Errore in:  " and "a  ", "b  ", "c  ", "a'  ", "b'  ", "c'  " for each
// coefficient that failed, in that order.
std::string affineErrorMessage(const std::array<bool, 6>& fieldOk);
// The centre controls each symmetry kind needs: x (Edit1, xzero) and y
// (Edit2, yzero).
struct CentreControls {
  bool x;
  bool y;
};
CentreControls centreControlsFor(int kind);

// A saved image picture of one tool: complete, and drawn with these
// parameters and this function. A dialog's OK shows the picture only when
// all of them match; a toggle or any changed text draws again.
template <class Params>
struct ImageRecord {
  bool complete = false;
  Params params{};
  std::string function;

  bool matches(const Params& p, const std::string& f) const {
    return complete && params == p && function == f;
  }
  void store(const Params& p, const std::string& f) {
    complete = true;
    params = p;
    function = f;
  }
  void clear() { complete = false; }
};

}  // namespace graphs
