// The reduction of an angle of 91 to 359 degrees to the first quadrant, or
// further to the first octant: the first press of traccia draws the angle
// and locks it, the second draws the reduced angle over it and writes sine,
// cosine and tangent through it.
#pragma once

#include <QPointer>

#include "trigonometry/discwindow.h"
#include "trigonometry/riduzionemath.h"

namespace trigonometry {

inline constexpr int riduciTool = 21;

class Triduci : public DiscWindow {
  Q_OBJECT
 public:
  explicit Triduci(QWidget* owner);
  ~Triduci() override;

  const ReductionModel& model() const { return model_; }

 protected:
  void spin(int delta) override { model_.spin(delta); }
  void choose(int item) override { model_.chooseMode(item); }
  graphs::Figure press() override { return model_.press(); }
  graphs::Figure frame(int yWidth) const override { return model_.paint(yWidth); }
  int angle() const override { return model_.alpha; }
  std::string angleText() const override { return model_.angleText(); }
  const std::array<std::string, 6>& labelTexts() const override { return model_.labels; }
  bool label3Visible() const override { return model_.label3Visible; }
  bool locked() const override { return model_.locked(); }

 private:
  ReductionModel model_;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Triduci> riduci;

}  // namespace trigonometry
