// The surfaces tool: z = f(x, y) over the square -3 <= x, y <= 3 as a wire
// mesh in an oblique parallel projection, one sample per timer tick, row by
// row from the back of the square (y = 3) to the front (y = -3); with the
// hidden lines removed each cell is filled first, so that nearer cells hide
// farther ones. Plain C++: the window runs Timer2 and draws what this
// returns into its picture.
//
//   SuperModel m;  m.create(screenWidth);             FormCreate
//   m.activate(clientW, clientH);                     formactivate
//   m.confirm(checkedText);                           the dialog's OK
//   SuperModel::Start s = m.startDrawing({...}, ...);  disegna
//   SurfaceTick t = m.tick(clientH);                   each tick of Timer2
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/compiledformula.h"
#include "core/vgenerale.h"
#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace graphs {

// The formula as typed when the tool is created.
inline constexpr const char* surfaceDefaultText = "-1/(x^2 + y^2 + 2)";

// The eight examples of the dialog's combo (names in examplesSurface).
inline constexpr int surfaceExampleCount = 8;
extern const std::array<const char*, surfaceExampleCount> surfaceExamples;

// The colour schemes of the combo `colore`: the mesh lines and the cells'
// fill (black/white, red/maroon, blue/navy, yellow/green).
struct SurfaceScheme {
  Colour line;
  Colour fill;
};
inline constexpr int surfaceSchemeCount = 4;
SurfaceScheme surfaceScheme(int item);  // item out of range: scheme 0

// The plane of the drawing: S pixels per unit (Screen.Width / 18, real
// division), the origin at the client centre.
struct SurfaceFrame {
  double unit = 0;  // S
  int originX = 0;
  int originY = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};

// The pixel of (x, y, z): (cx + round(S (x - y)), cy - round(S (x + y + 2.5 z) / 2)).
// The x axis runs up to the right with slope 1/2, the y axis up to the
// left, heights stretched by 2.5.
Point surfacePixel(const SurfaceFrame& frame, double x, double y, double z);

// The axis stubs in gray (disegnaAssiSuperficie): the z axis from H div 10
// to 9H div 10 through the origin, the y and x axes as diagonals of
// 2 (W div 5) by 2 (W div 10) pixels.
Figure surfaceAxes(const SurfaceFrame& frame);

// f at (x, y); a point where f cannot be evaluated counts as 0.
using SurfaceFunction = std::function<Single(Single x, Single y)>;

// What the drawing is made with, read when it starts.
struct SurfaceSettings {
  int resolution = 1;  // 1 "bassa risoluzione", 2 "alta risoluzione"
  bool hiddenLines = false;
  int scheme = 0;
};

struct SurfaceTick {
  enum class Kind { idle, row, sample, finished };
  Kind kind = Kind::idle;
  Figure figure;     // what to draw into the picture (the cell of a sample)
  int progress = 0;  // the progress bar's position (0 .. lastColumn)
};

// One drawing: columns x = -3 + k gridStep (k = 0 .. 36 resolution + 1),
// rows y = 3 - j gridStep down to the last one above -3.1, x and y summed
// in Single; mesh lines every 1/3 of a unit, the lines x, y = -3, 0, 3 in
// white in every scheme.
class SurfaceRun {
 public:
  void start(const SurfaceSettings& settings);
  // One tick: the end (after the last row), the advance to the next row,
  // or one sample with the cell between it and the previous one.
  // A run-time error of the evaluation stops the run and is raised again.
  SurfaceTick tick(const SurfaceFunction& f, const SurfaceFrame& frame);
  void abandon() { running_ = false; }

  bool running() const { return running_; }
  int lastColumn() const { return lastColumn_; }  // also the progress bar's Max
  int rowIndex() const { return rowIndex_; }
  int columnIndex() const { return columnIndex_; }
  double gridStep() const { return gridStep_; }

 private:
  bool running_ = false;
  SurfaceSettings settings_;
  double gridStep_ = 1.0 / 6;
  int lastColumn_ = 37;
  int rowIndex_ = 0;
  int columnIndex_ = 0;
  Single x_ = -3;
  Single y_ = 3;
  // The previous sample: x, S (x + y + 2.5 f) at y and at y - gridStep,
  // and the heights f at both.
  Single prevX_ = 0;
  double prevA_ = 0;
  double prevB_ = 0;
  Single prevUpper_ = 0;
  Single prevLower_ = 0;
  bool previousVisible_ = false;
};

// The tool's state: the confirmed formula, the frame, the run.
class SuperModel {
 public:
  // FormCreate: the grid unit from the screen width, the transformations'
  // settings cleared, angleFactor 1, variableMode 3, graphReady cleared;
  // showAxes is left as it is.
  void create(int screenWidth);
  // formactivate: the origin at the client centre; nothing is drawn until
  // a function is confirmed again. FormDeactivate abandons the drawing.
  void activate(int clientWidth, int clientHeight);
  void deactivate() { run_.abandon(); }
  // The dialog's OK: the checked text (what slot 0 took); a drawing still
  // running stops; graphReady cleared. Later slot writes by other tools
  // change nothing.
  void confirm(const std::string& checked);

  // disegna: a running drawing abandoned; the confirmed text compiled in
  // mode 3. Not started: the failure for Label2 (the engine's text).
  struct Start {
    bool started = false;
    std::string failure;
  };
  Start startDrawing(const SurfaceSettings& settings, int clientWidth, int clientHeight);
  // Timer2: one tick; at the end the axis stubs when showAxes is set.
  SurfaceTick tick(int clientWidth, int clientHeight);

  bool armed() const { return armed_; }
  const SurfaceFrame& frame() const { return frame_; }
  const SurfaceRun& run() const { return run_; }
  const std::string& confirmed() const { return confirmed_; }

 private:
  SurfaceFrame frame_;
  SurfaceRun run_;
  CompiledFormula f_;
  std::string confirmed_;
  bool armed_ = false;
};

}  // namespace graphs
