// The plane-transformations window in a test: a fresh window, activated,
// with the helpers that confirm its dialogs as the user does.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <functional>

#include "core/tabletext.h"
#include "geometry/geodialog.h"
#include "geometry/geotrasf.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

namespace geotest {

using namespace geometry;

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor silver(192, 192, 192);
const QColor red(255, 0, 0);

class TgeoTest : public ToolWindowTest<Tgeo> {
 protected:
  void SetUp() override {
    programLifeValues() = {};
    ToolWindowTest<Tgeo>::SetUp();
    w->FormActivate();
  }
  // A new figure confirmed in the figure dialog: the type, A and B (the
  // radius of a circle), "pulisce lo schermo".
  void newFigure(int type, bool clear = true, int ax = 15, int ay = 11, int bx = 10, int by = 9) {
    answerModal<Tcoordinate>([=](Tcoordinate* d) {
      d->tipoItems[static_cast<std::size_t>(type)]->click();
      d->px[0].updown->setValue(ax);
      d->py[0].updown->setValue(ay);
      if (type == figureCircle) {
        d->praggio.updown->setValue(bx);
      } else {
        d->px[1].updown->setValue(bx);
        d->py[1].updown->setValue(by);
      }
      d->pulizia->setChecked(clear);
      d->BitBtn1Click();
    });
    w->nuovaClick();
  }
  void zoom(int item) {
    const QSignalBlocker block(w->czoom);
    w->czoom->setCurrentIndex(item);
  }
  // The screen point of a grid point at the window's zoom.
  QPoint at(int x, int y) {
    const graphs::Point p = w->model.frameOf(w->client()).grid(x, y);
    return {p.x, p.y};
  }
  QColor pixel(QPoint p) { return w->backingImage().pixelColor(p); }
  // Picks a kind in a combo and answers its dialog.
  template <class D>
  void chooseKind(int slot, int kind, std::function<void(D*)> answer) {
    answerModal<D>(std::move(answer));
    QComboBox* combo = slot == 1 ? w->trasfuno : w->trasfdue;
    combo->setCurrentIndex(kind);
    w->kindChange(slot);
  }
  QString row(int captionRow) { return tableText(captionTexts, captionRow); }

  ModalAnswers modals;
};

}  // namespace geotest
