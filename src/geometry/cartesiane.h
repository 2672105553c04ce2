// The Cartesian-components window (Tcartes): two vectors from the centre,
// each with its components, their resultant or their vector product, on the
// vector windows' common layer (vettori.h). The maths is in
// cartesianemath.h.
#pragma once

#include <QPointer>

#include "geometry/cartesianemath.h"
#include "geometry/vettori.h"

namespace geometry {

class Tcartes : public VectorWindow {
  Q_OBJECT
 public:
  explicit Tcartes(QWidget* owner);
  ~Tcartes() override;

  const CartesModel& model() const { return model_; }
  CartesModel& model() { return model_; }
  DialogHintMemory compoHints;

  void pulisceClick();
  void risultatoClick();
  void zoomClick();
  void FormMouseDown(int X, int Y) override;
  void FormMouseMove(int X, int Y) override;
  void FormMouseUp(int X, int Y) override;

 protected:
  void FormActivate() override;
  VectorLayer& layer() override { return model_.layer; }
  VectorView view() const override;
  VectorRun runIconSize(IconSize size) override { return model_.iconSize(size); }

 private:
  CartesModel model_;
};

extern QPointer<Tcartes> cartes;

}  // namespace geometry
