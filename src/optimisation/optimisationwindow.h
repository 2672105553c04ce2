// The window of the maximum-and-minimum tools, written once and set up by
// the tool's row of the frame table (optimisation/optimisationframe.h):
// the black client split into the figure (left half) and the graph (right
// half), the figure and graph bitmaps with their lifetime, the control bar
// with the main up-down and the help button, the bottom bar with the
// status line that the hint hook writes, the arrow keys that step the main
// up-down (the window sees its controls' keys first) and the value labels.
//
// A tool derives from it, builds its own controls between the base's
// constructor and finishFrame(), and implements ricalcola():
//
//   Tcrifle::Tcrifle(QWidget* owner) : OptimisationWindow(kCrifle, owner) {
//     model.create(W(), H());
//     Label8 = valueLabel("Label8", Colour::white);
//     ...
//     finishFrame();
//   }
#pragma once

#include <QImage>
#include <initializer_list>
#include <string>

#include "core/strumento.h"
#include "graphs/figurecanvas.h"
#include "optimisation/optimisationframe.h"

class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace optimisation {

class OptimisationWindow : public Tstrumento {
  Q_OBJECT
 public:
  OptimisationWindow(int k, QWidget* owner);
  ~OptimisationWindow() override;

  const FrameRow& frame() const { return frame_; }
  // The client size.
  int W() const { return width(); }
  int H() const { return height(); }

  // FormKeyDown: the tool's +1 key steps the main up-down up, its -1 key
  // down (within its range), any other key leaves it; then ricalcola, also
  // when nothing changed. Tools whose up-down takes its own arrows have
  // none.
  void FormKeyDown(int key);
  // Reads the main up-down, recomputes, rewrites the labels and redraws.
  virtual void ricalcola() = 0;

  // The bitmaps: the figure (W div 2 x H) and the graph (W div 2 x
  // H div 2); a one-bitmap tool has the graph only, or the figure only when
  // it has no graph (Tprism). Empty after the close.
  bool hasFigureBitmap() const { return frame_.bitmaps == 2 || !frame_.graph; }
  QImage& figureBitmap() { return bitmap(0); }
  QImage& graphBitmap() { return bitmap(hasFigureBitmap() ? 1 : 0); }

  // Controls of every tool.
  QWidget* barrasotto = nullptr;  // ControlBar1 in Tprism
  QToolBar* ToolBar1 = nullptr;
  QSpinBox* mainUpDown = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* statusLine = nullptr;  // the control of the hints

 protected:
  // Adds a control to the tool bar after the main up-down.
  void addToBar(QWidget* control);
  // The up-down's arrows, a read-out, a tool button of ImageList1.
  QSpinBox* upDown(const char* name, int min, int max, int position, int hintRow);
  QLineEdit* readout(const char* name, const QString& text, int hintRow);
  QToolButton* toolButton(const char* name, int image, int hintRow, bool checkable = false);
  // The tool bar ends with the help button; the bars follow the window;
  // the backing picture, the bitmaps and the hint hook are made.
  void finishFrame(QColor background = Qt::black);

  // A value label on the window: bold, in a colour, its text plain.
  QLabel* valueLabel(const char* name, Colour colour,
                     graphs::TextFont font = graphs::TextFont::bold, QWidget* parent = nullptr);
  static void setText(QLabel* label, const std::string& text);
  static void place(QLabel* label, const Rect& r);
  // Bevel1: the raised box around the value labels.
  QFrame* valueFrame();
  // The value labels, in the order of a model's layout, and Bevel1 at the
  // layout's places.
  template <class Layout>
  static void placeValueLabels(std::initializer_list<QLabel*> labels, QFrame* frame,
                               const Layout& l) {
    std::size_t i = 0;
    for (QLabel* label : labels)
      if (i < l.labels.size()) place(label, l.labels[i++]);
    placeFrame(frame, l.bevel1);
  }
  static void placeFrame(QFrame* frame, const Rect& r);
  // A panel of the bottom bar (black, white bold text, lowered border) and
  // a raised bevel 3 pixels wide.
  QLabel* barPanel(const char* name, const std::string& text, int left, int width);
  QFrame* barBevel(const char* name, int left);
  // The status line: a label of sotto at a left edge, or sotto itself.
  void statusLabelAt(int left);

  // Drawing: a figure into a bitmap, a bitmap or a figure on the window
  // (the backing picture), and the window shown again.
  void drawInto(QImage& bitmap, const Figure& figure);
  void drawBitmapsOnWindow();
  void drawOnWindow(const Figure& figure);
  void showWindow();
  // FormPaint of a two-bitmap tool: both bitmaps drawn anew and put on the
  // window, the moving parts over them, the window shown.
  void paintBitmaps(const Figure& figure, const Figure& graph, const Figure& movingParts);
  // After a step: the bitmaps on the window, the moving parts over them.
  void paintMovingParts(const Figure& movingParts);
  // Makes the bitmaps of the client size now, black.
  void makeBitmaps();

  const graphs::CanvasMeasure& measure() const { return measure_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const FrameRow& frame_;
  graphs::CanvasMeasure measure_;
  bool keysInstalled_ = false;
};

}  // namespace optimisation
