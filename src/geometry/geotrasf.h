// The plane-transformations window (Tgeo): the figure on the integer grid,
// the choice of the point of view, of the number of transformations and of
// their kinds with their dialogs, the zoom, the clearing of the screen,
// the overlay of the last two pictures, the notes and the pointer
// read-out; the steps: the five animations run by their timers, the
// immediate images and the change of axes. The window dispatches to
// GeoWindowModel (geotrasfmath.h) and GeoSteps (geopassimath.h) and draws
// what they return into its backing picture, keeping the last complete
// plane in planeBitmap.
#pragma once

#include <QPointer>

#include "core/strumento.h"
#include "geometry/geopassimath.h"
#include "geometry/geotrasfmath.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace platform {
class WindowTimer;
}

namespace geometry {

// The window's three bitmaps.
inline constexpr int axesBitmapIndex = 0;
inline constexpr int imageBitmapIndex = 1;
inline constexpr int planeBitmapIndex = 2;

class Tgeo : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tgeo(QWidget* owner);
  ~Tgeo() override;

  // Handlers of the controls.
  void nuovaClick();
  // The step command: an animation starts its timer, an immediate image or
  // a change of axes is drawn at once.
  void continuaClick();
  // One tick of an animation's timer (traslazione, rotazione, omotetia,
  // dilatazione, inclinazione).
  void timerTick(int timer);
  void kindChange(int slot);  // trasfunoChange (1), trasfdueChange (2)
  void trasfunoChange() { kindChange(1); }
  void trasfdueChange() { kindChange(2); }
  void tipiChange();
  void czoomChange();
  void cancellaClick();
  void inversaClick();
  void sovraClick();
  void memoClick();
  void TabelClick();
  void pnumClick();
  // FormActivate: the empty plane at the first activation.
  void FormActivate() override;
  // FormMouseMove: the read-out of the grid point under the pointer.
  void showPointer(int X, int Y);

  QImage& axesBitmap() { return bitmap(axesBitmapIndex); }
  QImage& imageBitmap() { return bitmap(imageBitmapIndex); }
  QImage& planeBitmap() { return bitmap(planeBitmapIndex); }
  // The client frame the drawings share (origin at creation's centre).
  PlaneFrame client() const { return client_; }
  PlaneTextSizes textSizes() const { return sizes_; }

  GeoWindowModel model;
  GeoSteps steps{model};

  // Controls, by their design names.
  QWidget* barrasotto = nullptr;
  QComboBox* tipi = nullptr;
  QLineEdit* num = nullptr;
  QSpinBox* pnum = nullptr;
  QComboBox* trasfuno = nullptr;
  QComboBox* trasfdue = nullptr;
  QComboBox* czoom = nullptr;
  QToolButton* inversa = nullptr;
  QToolButton* cancella = nullptr;
  QToolButton* Tabel = nullptr;
  QToolButton* sovra = nullptr;
  QToolButton* continua = nullptr;
  QToolButton* nuova = nullptr;
  QToolButton* memo = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* Label1 = nullptr;
  QToolButton* tcontinua = nullptr;
  QToolButton* tinversa = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label4 = nullptr;
  QToolButton* triangoli = nullptr;
  QToolButton* grafici = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Panel1 = nullptr;
  std::array<QFrame*, 5> Bevel{};
  QLabel* stx = nullptr;
  QLabel* sty = nullptr;
  // The animations' timers, by Timer (geopassimath.h).
  std::array<platform::WindowTimer*, 5> timers{};

 protected:
  void barsPlaced() override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // The controls as the model has them.
  void showControls();
  // The model's controls from what the user set in the widgets.
  void readControls();
  // Draws a list into the backing picture; keep: copies drawArea into
  // planeBitmap.
  void draw(const graphs::Figure& figure, bool keep);
  // Copies drawArea into one of the bitmaps.
  void saveArea(QImage& target);
  // Draws a step's outcome and saves the pictures it names.
  void applyOutcome(const StepOutcome& outcome);
  // The running timer as the steps have it.
  void runTimers();
  // A run-time error stopped an animation: the buttons back.
  void stepFailed();

  PlaneFrame client_;
  PlaneTextSizes sizes_;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tgeo> geo;

}  // namespace geometry
