// The mathematics of the transforms of functions: the loops that sweep x
// across the client width and give the graph of f and its images under a
// symmetry, a roto-translation and a linear transformation as segments, the
// preparation of the window before each image, and the tool's model (its
// function, the picture of f and the records of its three image pictures).
// Plain C++, no Qt.
//
// The window (Tftrasf) keeps a TrasfModel and a PlotFrame (origin from pcx,
// pcy and the scales, plotting.h) and calls:
//   TImmitrasf OK:  model.confirmed(checked text) (then disegna, scales and
//                   centre enabled, modulo " f(x)" and disabled);
//   disegna " f(x)": when model.curveReady the saved picture 0; otherwise its
//                   axes, drawTrasfGraph(frame, f, progress) in yellow, picture
//                   0 saved, model.graphDrawn(); f is the function compiled
//                   for this drawing, kept for the images;
//   disegna with an image (only while curveReady), after the dialog's OK:
//                   model.imageReady(mode) ? the saved picture :
//                   preparation(mode, frame) (disegnaAssi first when it says
//                   so), then drawImage(mode, frame, f, progress) in
//                   imagePen(mode), the picture saved, model.imageDrawn(mode).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graphs/funzxpolimath.h"
#include "graphs/trasformate.h"

namespace graphs {

inline constexpr const char* trasfDefaultFunction = "x^3 + 2x^2 - x - 2";

enum class TrasfMode { graph = 0, symmetry = 1, roto = 2, affine = 3 };

// The progress bar's position (0..100) whenever it changes.
using ProgressHook = std::function<void(int)>;

// The caller's view for the image rules.
ImageView imageView(const PlotFrame& frame);

// The graph of f: samples 0.5 / unitaGriglia apart (two a pixel at scale
// "1"), the first only priming the previous point; the band from -3 to 5
// client heights around the screen centre, jumps under 1.1 client heights.
CurveDrawing drawTrasfGraph(const PlotFrame& frame, const Evaluator& f,
                            const ProgressHook& progress = {});

// An image of f under the current parameters of its mode: samples 0.2 /
// unitaGriglia apart for the symmetry, 1 / unitaGriglia for the others. A
// point is visible when f is defined there, -3H < Y' - pcy scalaY < 5H,
// -W < X' - pcx scalaX < 2W (measured from the screen centre) and it moved
// less than H (symmetry) or W on each axis (the others) from the previous
// sample; the first sample is never joined.
CurveDrawing drawSymmetricImage(const PlotFrame& frame, const SymmetryParams& p, const Evaluator& f,
                                const ProgressHook& progress = {});
CurveDrawing drawRotoImage(const PlotFrame& frame, const RotoParams& p, const Evaluator& f,
                           const ProgressHook& progress = {});
CurveDrawing drawAffineImage(const PlotFrame& frame, const AffineParams& p, const Evaluator& f,
                             const ProgressHook& progress = {});

// The window before an image: disegnaAssi first when `plainAxes` holds, then
// the figure (the mark, the new axes, the images of the axes and grid).
struct Preparation {
  bool plainAxes = true;
  Figure figure;
};
Preparation symmetryPreparation(const PlotFrame& frame, const SymmetryParams& p);
Preparation rotoPreparation(const PlotFrame& frame, const RotoParams& p);
Preparation affinePreparation(const PlotFrame& frame, const AffineParams& p);

// The pen of each picture: yellow, lime, fuchsia, white.
Colour trasfPen(TrasfMode mode);

// The tool's state beyond its controls.
struct TrasfModel {
  std::string functionText = trasfDefaultFunction;  // as typed
  std::string drawnFunction;  // the checked text the graph of f was drawn with
  bool curveReady = false;
  ImageRecord<SymmetryParams> symmetry;
  ImageRecord<RotoParams> roto;
  ImageRecord<AffineParams> affine;

  // A function confirmed in the dialog: no saved picture is valid.
  void confirmed(const std::string& checkedText);
  // The graph of f drawn afresh: its images are drawn again too.
  void graphDrawn();
  // Whether the saved picture of an image matches the current parameters
  // and the function of the graph.
  bool imageReady(TrasfMode mode) const;
  void imageDrawn(TrasfMode mode);
};

}  // namespace graphs
