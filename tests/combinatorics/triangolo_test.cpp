/*
 * Operates the Newton's binomial window as a user would and then reads both its controls and the
 * picture it has drawn. The helpers full and single choose a mode, set the numbers and press via;
 * white pixels are then counted where text should stand and where none may be. A test that needs
 * another language sets it first and calls open() for a new window, because the one already open
 * was built under the old language.
 */
#include "combinatorics/triangolo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace combinatorics;

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

class TbinomioTest : public ToolWindowTest<Tbinomio> {
 protected:
  // The mode has to be chosen first: going back to the full mode sets the degree to 4 again, so a
  // degree entered earlier would be lost.
  void full(int n) {
    w->tipo->setCurrentIndex(0);
    w->ppotenza->setValue(n);
    w->viaClick();
  }
  // The degree goes in before k because it sets the maximum of the k up-down; in the other order a
  // k of 50 could be held to a smaller old degree.
  void single(int n, int k) {
    w->tipo->setCurrentIndex(1);
    w->ppotenza->setValue(n);
    w->pcoeff->setValue(k);
    w->viaClick();
  }
  // White text in the cell of an entry of the triangle.
  int inkAt(int x, int y, int width = 14) {
    return countColour(w->backingImage(), QRect(x, y, width, 14), white);
  }
};

}  // namespace

TEST_F(TbinomioTest, CreationDefaults) {
  EXPECT_FALSE(toolClosed[36]);
  EXPECT_EQ(w->windowTitle(), "Newton's binomial");
  EXPECT_EQ(w->tipo->itemText(0), "Formula");
  EXPECT_EQ(w->tipo->itemText(1), "Coefficient");
  EXPECT_EQ(w->binomialDegree(), 4);
  EXPECT_EQ(w->coefficientIndex(), 2);
  EXPECT_EQ(w->pcoeff->maximum(), 4);
  EXPECT_FALSE(w->pcoeff->isEnabled());
  EXPECT_FALSE(w->StaticText1->isVisible());
  for (auto [button, image] : {std::pair{w->via, 3}, std::pair{w->aiuto, 1}}) {
    ASSERT_FALSE(button->icon().isNull()) << image;
    EXPECT_EQ(button->icon().pixmap(16, 16).toImage(), host.images.pixmap(image).toImage());
  }
  // Nothing is drawn before via.
  EXPECT_EQ(countNot(w->backingImage(), QRect(0, 60, 600, 300), black), 0);
  w->close();
  EXPECT_TRUE(toolClosed[36]);
  // The window is deleted only once the posted deletion is carried out; the QPointer then becomes
  // null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(TbinomioTest, FullModeTriangleStandsWhereItShould) {
  full(2);
  // Row 2 stands at y = 140, and the title comes 40 below it.
  EXPECT_EQ(w->StaticText2->y(), 180);
  EXPECT_TRUE(w->StaticText2->isVisible());
  EXPECT_EQ(w->StaticText2->text(), "Newton's binomial formula");
  for (const PlacedText& e : triangleEntries(2)) EXPECT_GT(inkAt(e.x, e.y), 3) << e.x << "," << e.y;
  // The last 1 of row 2 is at x = 100, so a fourth entry would begin at 140.
  EXPECT_EQ(inkAt(140, 140, 40), 0);  // nothing right of row 2's last 1

  full(12);
  // Row 12 is at 100 + 12 * 20 = 340, and its last entry at 20 + 12 * 40 = 500.
  EXPECT_GT(inkAt(500, 340), 3);
  EXPECT_EQ(inkAt(540, 340, 60), 0);
  // Column 6 begins at 20 + 6 * 40 = 260; three digits need the wider box.
  EXPECT_GT(inkAt(260, 340, 30), 3);  // 924 in the middle of row 12
  EXPECT_EQ(inkAt(20, 360, 200), 0);  // no row 13
  // The expansion line at y = 420 with raised exponents at 414.
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 414, w->width(), 20), white), 200);
}

TEST_F(TbinomioTest, CoefficientModeRules) {
  single(99, 50);
  EXPECT_EQ(w->pcoeff->maximum(), 99);
  EXPECT_EQ(w->coefficientIndex(), 50);
  // Lowering n below k moves k, the up-down and its edit to n.
  w->ppotenza->setValue(20);
  EXPECT_EQ(w->coefficientIndex(), 20);
  EXPECT_EQ(w->pcoeff->value(), 20);
  EXPECT_EQ(w->coeff->text(), "20");
  EXPECT_EQ(w->potenza->text(), "20");
  // Back to the full mode: n = 4 again, within 2..12.
  w->tipo->setCurrentIndex(0);
  EXPECT_EQ(w->binomialDegree(), 4);
  EXPECT_EQ(w->ppotenza->maximum(), 12);
  EXPECT_EQ(w->ppotenza->value(), 4);
  EXPECT_FALSE(w->coeff->isEnabled());
  // Entering the coefficient mode takes k from its up-down.
  w->tipo->setCurrentIndex(1);
  EXPECT_EQ(w->coefficientIndex(), w->pcoeff->value());

  // A number typed into the edit moves the up-down, kept within 0..n.
  w->ppotenza->setValue(10);
  EXPECT_FALSE(w->coeff->isReadOnly());
  // With n = 10, 7 and 0 are taken as typed and 25 is held at 10. The text x is no number and
  // follows 25, with k expected to be 10 still.
  struct Typed {
    const char* text;
    int k;
  } typed[] = {{"7", 7}, {"25", 10}, {"x", 10}, {"0", 0}};
  for (const Typed& t : typed) {
    w->coeff->setText(t.text);
    // Stands for the user's typing, as setText alone does not send this signal.
    emit w->coeff->textEdited(t.text);
    EXPECT_EQ(w->pcoeff->value(), t.k) << t.text;
    EXPECT_EQ(w->coefficientIndex(), t.k) << t.text;
  }
  emit w->coeff->editingFinished();
  EXPECT_EQ(w->coeff->text(), "0");
}

TEST_F(TbinomioTest, CoefficientModeTitleAndLine) {
  single(4, 2);
  EXPECT_EQ(w->StaticText1->text(), "2nd coefficient");
  EXPECT_FALSE(w->StaticText2->isVisible());
  const int y = w->height() / 3;
  EXPECT_GT(countColour(w->backingImage(), QRect(0, y - 6, w->width(), 20), white), 50);
  // The band from 90 to 149 is where rows 0 to 2 of the triangle would stand in the full mode.
  EXPECT_EQ(countColour(w->backingImage(), QRect(0, 90, w->width(), 60), white), 0);  // no triangle

  language = 0;
  open();
  single(20, 7);
  EXPECT_EQ(w->StaticText1->text(), QString::fromUtf8("7° cofficiente"));
}

// Makes pictures for viewing and holds no expectations of its own; a fresh window is opened for
// each language.
TEST_F(TbinomioTest, Gallery) {
  const char* languages[] = {"it", "en", "fr"};
  for (Byte lang = 0; lang < 3; ++lang) {
    language = lang;
    open();
    full(4);
    saveToGallery(w.data(), QString("Tbinomio-full-n4-%1").arg(languages[lang]));
    full(12);
    saveToGallery(w.data(), QString("Tbinomio-full-n12-%1").arg(languages[lang]));
    single(20, 7);
    saveToGallery(w.data(), QString("Tbinomio-coefficient-n20-k7-%1").arg(languages[lang]));
  }
}
