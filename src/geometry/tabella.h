// The table of the plane transformations (Tgeotab): on its first page the
// coordinates of the figure's vertices at the five stages of a sequence,
// on its second the parameters of the two transformations. It reads the
// tool's state at its activation (tabellamath.h) and changes nothing.
#pragma once

#include <array>

#include "core/programdialog.h"
#include "geometry/tabellamath.h"

class QFrame;
class QLabel;
class QShowEvent;
class QTabWidget;

namespace geometry {

class Tgeotab : public ProgramDialog {
  Q_OBJECT
 public:
  Tgeotab(QWidget* owner, const GeoState& state);

  // FormActivate: both pages filled from the state (once, at the first
  // showing).
  void FormActivate();

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Coordinate dei vertici"
  QWidget* TabSheet2 = nullptr;  // "Parametri"
  // Label[n] is the design's `Labeln` (1..40; 32, 35 and 38 do not exist),
  // Panel[n] its `Paneln` (1..5).
  std::array<QLabel*, 41> Label{};
  std::array<QFrame*, 6> Panel{};
  QWidget* bar = nullptr;  // the bar of BitBtn1

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const GeoState& state_;
  bool activated_ = false;
};

}  // namespace geometry
