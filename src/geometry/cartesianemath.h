// The Cartesian-components window (Tcartes): two vectors from the client
// centre at 1 pixel per unit with y upward, each drawn with its two
// components; their resultant or their vector product. It draws with the
// vector layer of vettorimath.h (grid with axes, grey projection lines,
// zoom up to 10). Plain C++, no Qt.
//
// The window calls, on
//   create: model.create(W, H, topBar, bottomBar); draw model.grid();
//   activation: the dialog's stored hint setting takes showHints;
//   aggiorna: mouse input: run model.startMouseInput(operation); dialog
//     input: form := openCompo(model); on OK commitCompo(form, model) and
//     run model.dialogDrawing(operation); on Cancel nothing;
//   mouse press, move, release: run model.press / move / release (X, Y);
//     after a release with iconCopy, draw iconPicture on the window at
//     model.layer.iconPosition();
//   risultato, pulsante: run model.result(); zoom: run model.zoomClick();
//   the icon's size items: run model.iconSize(size).
// A VectorRun is run as vettorimath.h tells.
#pragma once

#include <array>
#include <string>

#include "geometry/vettorimath.h"

namespace geometry {

enum CartesOperation : int { cartesResultant = 0, cartesProduct = 1 };

struct CartesModel {
  VectorLayer layer;
  std::array<int, 2> endX{}, endY{};
  std::array<int, 2> modulusPx{};
  std::array<int, 2> angleDeg{};
  // A vector entered by modulus and angle: the dialog stores its tip here,
  // the new drawing its components (y upward).
  std::array<Single, 2> polarX{}, polarY{};
  int dataKind = 0;  // 0 components, 1 modulus and angle
  // The last confirmed new drawing came from the dialog in modulus and
  // angle: the result sums and multiplies the exact polar values.
  bool polarDrawing = false;
  int operation = cartesResultant;
  bool inputByDialog = false;
  bool inputLocked = true;
  bool buttonDown = false;
  int pointIndex = -1;
  std::array<Single, 2> moduli{};
  std::array<std::string, 2> modulusTexts, componentXTexts, componentYTexts;

  std::array<std::string, 4> labels;  // Label1..Label3 (teal, yellow, red), Label4 the read-out
  bool resultEnabled = false;
  bool zoomEnabled = false;
  bool updateEnabled = true;
  bool noteVisible = false;
  std::string noteText;
  bool pulsanteVisible = false;
  bool iconVisible = false;
  bool drawingCursor = false;
  bool iconCopy = false;  // the last release moved the icon's copy on the window

  void create(int W, int H, int topBar, int bottomBar);
  Figure grid() const { return layer.grid(); }
  Point centre() const { return {layer.clientW / 2, layer.clientH / 2}; }
  // A vector from the centre to the tip with its two components.
  Figure withComponents(Point tip, int colour) const;
  // "V0(x; y) = m".
  std::string vectorLabel(int i) const;

  VectorRun startMouseInput(int operation);
  VectorRun dialogDrawing(int operation);

  VectorRun press(int X, int Y);
  VectorRun move(int X, int Y);
  VectorRun release(int X, int Y);
  std::string readout(int X, int Y) const;

  VectorRun result();
  VectorRun zoomClick();
  VectorRun iconSize(IconSize s);

 private:
  void takeChoice(int op);
};

}  // namespace geometry
