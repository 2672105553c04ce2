// The combinatorics window: counts and lists the dispositions, permutations
// and combinations of up to six elements as letters, numbers or coloured
// bullets.
#pragma once

#include <QPointer>
#include <cstdint>

#include "combinatorics/combinatoriomath.h"
#include "core/strumento.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace platform {
class WindowTimer;
}

namespace combinatorics {

class Tcombina : public Tstrumento {
  Q_OBJECT
 public:
  explicit Tcombina(QWidget* owner);
  ~Tcombina() override;

  // Handlers of the controls.
  void pelementiClick();
  void pclasseClick();
  void tipoChange();
  void aggiornaClick();
  void Timer1Timer();

  // Controls, by their design names.
  QWidget* barrasotto = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QComboBox* tipo = nullptr;
  QComboBox* telementi = nullptr;
  QLineEdit* elementi = nullptr;
  QSpinBox* pelementi = nullptr;
  QLineEdit* classe = nullptr;
  QSpinBox* pclasse = nullptr;
  QToolButton* aggiorna = nullptr;
  QToolButton* aiuto = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Bevel1 = nullptr;
  QWidget* sotto = nullptr;
  QLabel* Panel1 = nullptr;
  QLabel* Panel2 = nullptr;
  platform::WindowTimer* Timer1 = nullptr;

  // State of the last count and listing.
  int elementCount() const { return elementCount_; }
  int classSize() const { return classSize_; }
  std::int32_t arrangementCount() const { return arrangementCount_; }
  int shownCount() const { return shownCount_; }
  int columnWidth() const { return columnWidth_; }
  int charsPerLine() const { return charsPerLine_; }
  int lineHeight() const { return lineHeight_; }
  const combinatorics::Listing& listing() const { return listing_; }
  // Top of the black listing area.
  int listingTop() const;
  // Top-left corner of the cell of grouping i (from 1).
  QPoint cellOrigin(int i) const;

 protected:
  void FormClose() override;
  void paintNewPicture(platform::Canvas& picture) override;
  void barsPlaced() override;

 private:
  void classRule();
  int screenExtra() const;  // e: the height of "A" on screens narrower than 800
  void showArrangements(int count);
  void drawBullet(int x, int y, char letter);

  combinatorics::Listing listing_;
  int kind_ = 0;
  int elementCount_ = 3;
  int classSize_ = 2;
  std::int32_t arrangementCount_ = 0;
  int shownCount_ = 0;
  int symbolRow_ = combinatorics::letterRow;
  bool bullets_ = false;
  int columnWidth_ = 4;
  int charsPerLine_ = 0;
  int lineHeight_ = 0;
  bool hourglassOn_ = false;
};

// The window variable of the unit: the open window, or null.
extern QPointer<Tcombina> combina;

}  // namespace combinatorics
