// The perimeters of the regular polygons inscribed in and circumscribed
// about the circle of radius 1, step by step, against the circumference.
// Here too stand the value panels and the drawing that the three polygon
// windows share (perimeters, areas, number of sides), written once.
#pragma once

#include <QPointer>
#include <tuple>

#include "calculus/poligonimath.h"
#include "calculus/valuepanels.h"
#include "core/strumento.h"

class QComboBox;
class QLabel;
class QToolBar;
class QToolButton;

namespace calculus {

// The panels of a polygon window: the circle's value (Panel1), the count
// (Panel2), the inscribed value and distance (Panel3, Panel7), the
// circumscribed ones (Panel4, Panel8), with the "Symbol" labels Label1 and
// Label2 over the distances' prefixes, and "R = 1" (Panel5) in the bottom
// bar at panel5Left.
struct PolygonPanelSet {
  ValuePanel* Panel1 = nullptr;
  ValuePanel* Panel2 = nullptr;
  ValuePanel* Panel3 = nullptr;
  ValuePanel* Panel4 = nullptr;
  ValuePanel* Panel7 = nullptr;
  ValuePanel* Panel8 = nullptr;
  QLabel* Panel5 = nullptr;

  void build(QWidget* window, QWidget* sotto, PolygonTool tool, int panel5Left);
  void place(const PolygonLayout& layout);
  // Shows what the model's panels hold.
  void show(const PolygonPanels& panels);
};

// The bottom bar of the hint-hook tools: the long hint as its caption.
QLabel* makeHintCaption(QWidget* sotto);
// The black combo with white bold items of the calculus tool bars.
QComboBox* makeDarkCombo(const char* name, int width);

// The control bar of the polygon and strip windows: ControlBar1 with its
// ToolBar1, the combo `tipo` of the three kinds (at least comboWidth wide),
// continua and aiuto between separators; the window's popup menu on it.
std::tuple<QWidget*, QToolBar*, QComboBox*, QToolButton*, QToolButton*> makeKindBar(
    Tstrumento* window, int comboWidth);

// Draws a figure of the Qt-free models on a picture.
void drawOn(platform::Canvas& canvas, const Figure& figure);

class Tpoli : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tpoli(QWidget* owner);
  ~Tpoli() override;

  // Handlers.
  void formactivate();  // activation and a change of kind
  void FormPaint();
  void continuaClick();

  PolygonModel model{PolygonTool::perimeter};

  // Controls, by their design names.
  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QToolButton* continua = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* sottoCaption = nullptr;
  PolygonPanelSet panels;

 protected:
  void FormActivate() override { formactivate(); }
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void barsPlaced() override;

 private:
  void showPanels();
  bool painted_ = false;
};

extern QPointer<Tpoli> poli;

}  // namespace calculus
