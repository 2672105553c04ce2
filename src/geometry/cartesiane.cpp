/*
 * Joins the window's controls and mouse to a CartesModel: each click or mouse handler passes its
 * event to the model and hands the VectorRun it gets back to run or runMove. The constructor sizes
 * the model from the back picture and both bars, so these must exist before model_.create. A
 * drawing begins in pulisceClick, by mouse or by dialog; risultatoClick and zoomClick then work on
 * the two vectors the model holds.
 */
#include "geometry/cartesiane.h"

#include <QComboBox>
#include <QToolButton>

#include "core/guardedhandlers.h"
#include "geometry/imcomp.h"
#include "platform/canvas.h"

namespace geometry {

QPointer<Tcartes> cartes;

namespace {
constexpr int cartesTool = 38;
}  // namespace

Tcartes::Tcartes(QWidget* owner) : VectorWindow(cartesTool, VectorTool::cartesian, owner) {
  const VectorWindowTexts texts = vectorWindowTexts(VectorTool::cartesian, language);
  operazioni = makeCombo("operazioni", texts.operations);
  tipoim = makeCombo("tipoim", texts.inputModes);
  buildControls(texts, {}, {});
  model_.create(backPicture().width(), backPicture().height(), barrasotto->height(),
                sotto->height());
  compoHints.resetForTool();
  onClick(aggiorna, this, [this] { pulisceClick(); });
  onClick(risultato, this, [this] { risultatoClick(); });
  onClick(note->pulsante, this, [this] { risultatoClick(); });
  onClick(zoom, this, [this] { zoomClick(); });
  showState();
}

Tcartes::~Tcartes() = default;

void Tcartes::FormActivate() {
  // Each activation the dialog's hints start again from the program's.
  compoHints.stored = showHints;
}

// The labels and the note text go out as pointers into model_, so a view must not outlive the
// window.
VectorView Tcartes::view() const {
  VectorView v;
  v.labels = &model_.labels;
  v.resultEnabled = model_.resultEnabled;
  v.zoomEnabled = model_.zoomEnabled;
  v.updateEnabled = model_.updateEnabled;
  v.noteVisible = model_.noteVisible;
  v.pulsanteVisible = model_.pulsanteVisible;
  v.iconVisible = model_.iconVisible;
  v.drawingCursor = model_.drawingCursor;
  v.noteText = &model_.noteText;
  return v;
}

void Tcartes::pulisceClick() {
  const int op = operazioni->currentIndex();
  if (tipoim->currentIndex() == 0) {
    run(model_.startMouseInput(op));
    return;
  }
  auto* d = new Tcompo(this, model_, compoHints);
  // The old drawing is cleared only in dialogDrawing, which therefore has to wait for OK.
  if (apriModale(d) != QDialog::Accepted) return;  // Cancel: the tool stays as it was
  run(model_.dialogDrawing(op));
}

void Tcartes::risultatoClick() {
  run(model_.result());
}

void Tcartes::zoomClick() {
  run(model_.zoomClick());
}

void Tcartes::FormMouseDown(int X, int Y) {
  run(model_.press(X, Y));
}

void Tcartes::FormMouseMove(int X, int Y) {
  runMove(model_.move(X, Y));
}

void Tcartes::FormMouseUp(int X, int Y) {
  run(model_.release(X, Y));
  if (model_.iconCopy) {
    // release has already moved iconCorner on, so iconPosition gives the corner the icon goes to.
    const Point p = model_.layer.iconPosition();
    const int s = model_.layer.iconSide();
    backingCanvas().copyRect(QRect(p.x, p.y, s, s), iconPicture(), QRect(0, 0, s, s));
    update();
  }
}

}  // namespace geometry
