// The inscribed-figure windows opened from the menu: the activation that
// comes with the opening draws the graph, and switching between two of
// them shows each one's graph and figure again.
#include <QAction>
#include <QSpinBox>

#include "cvr_fixture.h"
#include "optimisation/inscribed.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

namespace {

template <class T>
T* openFromMenu(Tcalvorum* w, const char* item) {
  QApplication::processEvents();  // the frame at its size first
  w->menuItem(QLatin1String(item))->trigger();
  QApplication::processEvents();
  return qobject_cast<T*>(w->toolWindow(toolIndexOfMenuItem(QLatin1String(item))));
}

const QColor lime(0, 255, 0);
const QColor aqua(0, 255, 255);

// The curves' pixels in the graph half of the window's picture.
int curvePixels(optimisation::InscribedWindow* t, QColor colour) {
  const int W = t->W(), H = t->H();
  return countColour(t->backingImage(), QRect(W / 2 + 2, 0, W / 2 - 2, H / 2), colour);
}

}  // namespace

TEST_F(MainWindowTest, TheInscribedFiguresDrawTheirGraphsAtTheActivation) {
  Tcalvorum* w = makeFrame();
  auto* rect =
      openFromMenu<optimisation::InscribedWindow>(w, "Rettangoloinscrittoinunacirconferenza1");
  ASSERT_NE(rect, nullptr);
  EXPECT_GT(curvePixels(rect, lime), 100);
  EXPECT_GT(curvePixels(rect, aqua), 100);
  const QImage first = rect->graphBitmap().copy();

  auto* square = openFromMenu<optimisation::InscribedWindow>(w, "Quadratoinnscrittoinunquadrato1");
  ASSERT_NE(square, nullptr);
  EXPECT_GT(curvePixels(square, lime), 100);
  square->sposta->setValue(0);  // the midpoints
  EXPECT_EQ(square->labels.back()->text(), "S = 32761");

  // Back to the rectangle: its graph as the first activation drew it, its
  // figure and marker painted again at its own angle.
  rect->sposta->setValue(45);
  rect->bringToFront();
  QApplication::processEvents();
  EXPECT_EQ(rect->graphBitmap(), first);
  EXPECT_EQ(rect->labels.back()->text(), "S = 20736");
  EXPECT_EQ(rect->backingImage().pixelColor(rect->model.markerX(), (9 * rect->H()) / 20 - 2),
            QColor(255, 255, 255));
  square->bringToFront();
  QApplication::processEvents();
  EXPECT_GT(curvePixels(square, aqua), 100);
  EXPECT_EQ(square->labels.back()->text(), "S = 32761");
  saveToGallery(w, QStringLiteral("optimisation-inscribed-figures-in-the-main-window"));
}
