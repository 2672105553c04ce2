// The areas of the regular polygons inscribed in and circumscribed about
// the circle of radius 1, step by step, against pi: the polygons filled on
// a picture of the left half, which the window shows again at every paint.
#pragma once

#include <QPointer>

#include "calculus/poligoni.h"

namespace calculus {

class TSuperpoli : public Tstrumento {
  Q_OBJECT
 public:
  explicit TSuperpoli(QWidget* owner);
  ~TSuperpoli() override;

  // Handlers.
  void tipoChange();
  void FormPaint();
  void continuaClick();

  PolygonModel model{PolygonTool::area};
  // The picture, W div 2 by H.
  QImage& picture() { return bitmap(0); }

  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QToolButton* continua = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* sottoCaption = nullptr;
  PolygonPanelSet panels;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void barsPlaced() override;

 private:
  void drawOnPicture(const Figure& figure);
  void showPanels();
  bool painted_ = false;
};

extern QPointer<TSuperpoli> Superpoli;

}  // namespace calculus
