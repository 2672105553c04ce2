// The number of sides a regular polygon needs for its perimeter to lie
// within a tolerance of the circumference: the search, then the polygon
// drawn and its values shown as in the perimeters window.
#pragma once

#include <QPointer>

#include "calculus/poligoni.h"

namespace calculus {

class Tlatipoli : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tlatipoli(QWidget* owner);
  ~Tlatipoli() override;

  // Handlers.
  void formactivate();  // activation and a change of kind
  void FormPaint();
  void aggiornaClick();

  SidesModel model;

  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QComboBox* ComboBox1 = nullptr;  // the tolerance
  QToolButton* aggiorna = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  PolygonPanelSet panels;

 protected:
  void FormActivate() override { formactivate(); }
  void showEvent(QShowEvent* event) override;

 private:
  bool painted_ = false;
};

extern QPointer<Tlatipoli> latipoli;

}  // namespace calculus
