// PlotTool: the base of the plotting tools. It holds what every plotting
// window shares: the frame of its plane, the control bar `ToolBar1` with
// the scale combos `cscalax`, `cscalay`, the centre up-downs `pcx`, `pcy`
// and the buttons `disegna`, `aggiorna`, `aiuto`; the bottom bar `sotto`
// with `Label1` (the function), `Label2` (the engine's error), the pointer
// read-out and the progress bar `Progresso`; the picture flag; and the
// shared handlers attivaGrafico (formactivate), mostraCoordinate,
// cscalaxChange and nuovaFunzione. What makes a member differ is its
// record in graphs/plotmembers.h; what it does beyond that is its own.
//
//   class Tftrasf : public PlotTool {
//    public:
//     explicit Tftrasf(QWidget* owner) : PlotTool(ftrasfMember, owner) {
//       modulo = new QComboBox(ToolBar1);  ... the member's own controls,
//       controlBar().add(modulo);          in the order of its design
//       addScaleCombos();                  // as the record says
//       addCentreUpDowns();
//       addDrawButtons();                  // disegna, aggiorna
//       addHelpButton();                   // aiuto
//       finishControls();                  // bars placed, pictures black
//       useProgramCursor({aiuto, modulo, cscalax, cscalay, aggiorna, disegna});
//       onClick(aggiorna, this, [this] { aggiornaClick(); });
//       onClick(disegna, this, [this] { disegnaClick(); });
//       Timer1->setOnError([this] { ... buttons back as at the animation's end });
//     }
//     void aggiornaClick() {  // its entry dialog: a Timmissione of its own record
//       nuovaFunzione(new Timmissione(this, ftrasfText, ftrasfHints, immitrasfEntry),
//                     ftrasfText);
//     }
//    protected:
//     void prepareNewFunction() override;   // the member's own preparation
//     void confirmNewFunction() override;   // its cached results reset
//     void disegnaClick() {
//       if (graphDrawn()) { ... show the saved picture; return; }
//       Radians radians;                    // sin x is the sine of x radians
//       beginFullDrawing();                 // scales, origin, pointer, axes
//       ... compile, draw into *window(), copy the picture
//       setPictureValid(true);
//     }
//   };
//
// Graphs read radians: every drawing, search and animation tick of a
// plotting tool evaluates inside a Radians scope (angleFactor 1), whatever
// the calculator left; the value is put back afterwards.
#pragma once

#include <string>

#include "core/strumento.h"
#include "core/windowbuilders.h"
#include "graphs/plotmembers.h"
#include "graphs/plotting.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QToolButton;

namespace platform {
class Canvas;
}

namespace graphs {

class EntryDialog;

class PlotTool : public Tstrumento {
  Q_OBJECT
 public:
  PlotTool(const PlotMember& member, QWidget* owner);

  const PlotMember& member() const { return member_; }
  const PlotFrame& frame() const { return frame_; }
  int unitaGriglia() const { return frame_.unitaGriglia; }
  // The picture flag: the saved picture matches the function, scales and
  // centre.
  bool graphDrawn() const { return graphDrawn_; }

  // Controls.
  QWidget* ToolBar1 = nullptr;
  QComboBox* cscalax = nullptr;
  QComboBox* cscalay = nullptr;
  QSpinBox* pcx = nullptr;  // the up-downs with their read-outs cx, cy
  QSpinBox* pcy = nullptr;
  QToolButton* disegna = nullptr;
  QToolButton* aggiorna = nullptr;
  QToolButton* aiuto = nullptr;
  QWidget* sotto = nullptr;
  QLabel* Label1 = nullptr;  // "  y = " and the function as typed
  QLabel* Label2 = nullptr;  // the engine's error text, right-aligned
  QLabel* Label4 = nullptr;  // the pointer read-out (named as the record says)
  QProgressBar* Progresso = nullptr;

  // attivaGrafico: font and pen white, parseOk cleared, the origin from the
  // last scales, xValue 0 (as the record says). Runs at every activation;
  // closing one of the tool's own dialogs is not one.
  void formactivate();
  // The scale combos' change: the next drawing draws again.
  void cscalaxChange();
  // mostraCoordinate: the read-out at a pointer position. Returns whether
  // it is shown.
  bool mostraCoordinate(int x, int y);
  // The pointer moved over the drawing (mouse tracking is on): the
  // read-out; a member adds its own (an indicator line) after it.
  virtual void FormMouseMove(int x, int y) { mostraCoordinate(x, y); }

  // angleFactor 1 while it exists; the previous value afterwards.
  class Radians {
   public:
    Radians();
    ~Radians();
    Radians(const Radians&) = delete;
    Radians& operator=(const Radians&) = delete;

   private:
    Single saved_;
  };

 protected:
  // Building, in the order of the member's design.
  ControlBar& controlBar() { return bar_; }
  void addScaleCombos();
  void addCentreUpDowns();
  void addDrawButtons();  // disegna (disabled), aggiorna
  void addHelpButton();   // aiuto
  // The bar closed, the bottom bar made, both placed; the window's picture
  // black of the client size, following resizes.
  void finishControls();

  // nuovaFunzione: the common preparation (Label1 hidden, disegna
  // disabled) and prepareNewFunction; the dialog shown and freed; on OK
  // with parseOk: confirmNewFunction, the picture flag cleared, disegna, the
  // scale combos and the centre up-downs enabled, Label1 from the text as
  // typed. Returns whether the function was taken.
  bool nuovaFunzione(EntryDialog* dialog, const std::string& functionText);
  virtual void prepareNewFunction() {}
  virtual void confirmNewFunction() {}

  // The start of a full drawing: the scales read, the origin computed, the
  // scale combos and centre up-downs disabled, the pointer above the
  // drawing, the grid and axes drawn on the window.
  void beginFullDrawing();
  void setPictureValid(bool valid) { graphDrawn_ = valid; }

  // The window's picture and its canvas (null once the window closed).
  platform::Canvas* window() const { return window_; }
  // The bottom bar's labels placed after a text change.
  void placeBottomBar();
  // Label2 shows the engine's error text (after a beep when asked).
  void showError(bool withBeep);

  void FormActivate() override { formactivate(); }
  void FormClose() override;
  void mouseMoveEvent(QMouseEvent* event) override;

  PlotFrame frame_;

 private:
  const PlotMember& member_;
  ControlBar bar_;
  bool graphDrawn_ = false;
  platform::Canvas* window_ = nullptr;
};

}  // namespace graphs
