// The vector-operations window (Tvector) and the window side of the drawing
// layer both vector tools share (VectorWindow): the background picture and
// the icon picture, the icon panel with its sizes, its one-shot timer and
// its popup menu, the note panel with its button, the zoom, the slide of a
// vector on its timer and the read-outs of the bottom bar. The maths is in
// vettorimath.h; the windows only dispatch and draw.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/strumento.h"
#include "geometry/vettorimath.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

namespace platform {
class WindowTimer;
}

namespace geometry {

// The icon panel's paint box: it shows the icon picture once the one-shot
// timer has drawn it, and again whenever it is uncovered.
class IconBox : public QWidget {
  Q_OBJECT
 public:
  IconBox(QWidget* parent, const QImage& picture);
  bool drawn = false;
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QImage& picture_;
};

// The note panel: a text and the button that draws the result; a click on
// the panel moves it one corner on.
class NotePanel : public QFrame {
  Q_OBJECT
 public:
  explicit NotePanel(QWidget* parent);
  QLabel* text = nullptr;
  QToolButton* pulsante = nullptr;
  std::function<void()> onClick;
  void setNote(const QString& note, bool buttonShown);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// What a vector window shows after an event, read from its model.
struct VectorView {
  const std::array<std::string, 4>* labels = nullptr;
  bool resultEnabled = false, zoomEnabled = false, updateEnabled = true;
  bool noteVisible = false, pulsanteVisible = false, iconVisible = false;
  bool drawingCursor = false;
  const std::string* noteText = nullptr;
};

class VectorWindow : public Tstrumento {
  Q_OBJECT
 public:
  VectorWindow(int k, VectorTool tool, QWidget* owner);
  ~VectorWindow() override;

  // Controls shared by both tools, by their design names.
  QWidget* barrasotto = nullptr;
  QComboBox* operazioni = nullptr;
  QComboBox* tipoim = nullptr;
  QToolButton* aggiorna = nullptr;
  QToolButton* risultato = nullptr;
  QToolButton* zoom = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  std::array<QLabel*, 4> valueLabels{};
  QFrame* Panel1 = nullptr;
  IconBox* assonom = nullptr;
  NotePanel* note = nullptr;
  QMenu* PopupMenu1Icon = nullptr;  // the icon panel's popup
  QAction* iconItem = nullptr;
  QAction* normalItem = nullptr;
  QAction* enlargedItem = nullptr;
  QMenu* PopupMenu3 = nullptr;  // aggiorna's popup
  QAction* Sequenzaoperazioni1 = nullptr;
  platform::WindowTimer* Timer1 = nullptr;  // draws the icon
  platform::WindowTimer* Timer2 = nullptr;  // the slide, one frame a tick

  // The pictures: the whole drawing and the icon's view.
  QImage& backPicture() { return bitmap(0); }
  QImage& iconPicture() { return bitmap(1); }
  bool sliding() const { return !slide_.empty(); }
  int slideFrameIndex() const { return slideIndex_; }

  // Handlers of the layer.
  void Timer1Timer();
  void Timer2Timer();
  void assonomClick();
  void noteClick();
  void Sequenzaoperazioni1Click();
  void sizeClick(IconSize size);

  // The mouse as the window's handlers see it (client pixels).
  virtual void FormMouseDown(int X, int Y) = 0;
  virtual void FormMouseMove(int X, int Y) = 0;
  virtual void FormMouseUp(int X, int Y) = 0;

 protected:
  virtual VectorLayer& layer() = 0;
  virtual VectorView view() const = 0;
  virtual VectorRun runIconSize(IconSize size) = 0;
  // One frame of the slide: the old copy taken away, the new one drawn.
  virtual void drawSlideFrame(const Figure& frame);

  // Builds the bar with the tool's combos in `combos` after operazioni and
  // tipoim, and `extra` buttons before aggiorna.
  void buildControls(const VectorWindowTexts& texts, std::initializer_list<QWidget*> combos,
                     std::initializer_list<QWidget*> extra);
  QComboBox* makeCombo(const char* name, const std::vector<std::string>& items);
  // Runs what an event draws and then shows the model's state.
  void run(const VectorRun& r);
  // What a move of the mouse draws: the picture again when it changed,
  // the window's part over it, then the model's state.
  void runMove(const VectorRun& r);
  void showState();
  // Copies the background picture to the window (all of it, or a part).
  void showPicture();
  void showPicture(const QRect& part);
  void drawOnWindow(const Figure& f);
  void slideStopped();

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void FormClose() override;

  VectorTool tool_;

 private:
  void finishRun();
  std::vector<Figure> slide_;
  int slideIndex_ = 0;
  Figure pendingAfter_, pendingIcon_, pendingWindow_;
  bool pendingIconDrawn_ = false;
  PixelBox lastFrame_;
};

class Tdativet;

// The vector-operations window.
class Tvector : public VectorWindow {
  Q_OBJECT
 public:
  explicit Tvector(QWidget* owner);
  ~Tvector() override;

  QComboBox* regola = nullptr;
  QToolButton* cecomune = nullptr;

  const VectorModel& model() const { return model_; }
  VectorModel& model() { return model_; }
  DialogHintMemory dativetHints;

  void pulisceClick();
  void risultatoClick();
  void zoomClick();
  void tipoimChange();
  void operazioniChange();
  void FormMouseDown(int X, int Y) override;
  void FormMouseMove(int X, int Y) override;
  void FormMouseUp(int X, int Y) override;

 protected:
  VectorLayer& layer() override { return model_.layer; }
  VectorView view() const override;
  VectorRun runIconSize(IconSize size) override { return model_.iconSize(size); }

 private:
  NewDrawingChoice choice() const;
  VectorModel model_;
};

extern QPointer<Tvector> vector;

}  // namespace geometry
