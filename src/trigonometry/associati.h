// The associated arcs of an angle of 0 to 90 degrees: traccia draws the
// angle and the chosen arc on the unit circle and writes sine, cosine and
// tangent of the arc through the functions of the angle.
#pragma once

#include <QPointer>

#include "trigonometry/associatimath.h"
#include "trigonometry/discwindow.h"

namespace trigonometry {

inline constexpr int archiTool = 3;

class Tarchi : public DiscWindow {
  Q_OBJECT
 public:
  explicit Tarchi(QWidget* owner);
  ~Tarchi() override;

  const AssociatedModel& model() const { return model_; }

 protected:
  void spin(int delta) override { model_.spin(delta); }
  void choose(int item) override { model_.chooseArc(item); }
  graphs::Figure press() override { return model_.press(); }
  graphs::Figure frame(int yWidth) const override { return model_.paint(yWidth); }
  int angle() const override { return model_.alpha; }
  std::string angleText() const override { return model_.angleText(); }
  const std::array<std::string, 6>& labelTexts() const override { return model_.labels; }

 private:
  AssociatedModel model_;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tarchi> archi;

}  // namespace trigonometry
