/*
 * Runs the combinatorics window from the choice of data to the finished picture. The helper list()
 * sets kind, elements, n and class, presses aggiorna and advances one tick, after which the
 * listing, counts and labels can be read. Drawn groupings are found through cellOrigin(), which
 * numbers cells from 1, and recognised by counting pixels of their colour. Other tests cover the
 * range of the class, the limit on shown groupings and the languages.
 */
#include "combinatorics/combinatorio.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <memory>

#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace combinatorics;

namespace {

class TcombinaTest : public ToolWindowTest<Tcombina> {
 protected:
  // Chooses the data and presses aggiorna; the listing runs on the next tick.
  void list(int kind, int elements, int n, int k) {
    // The order matters: the kind and n decide the maximum of pclasse, and a spin box lowers a
    // value above its maximum. A class of 9 set while the maximum is still 2 would end up as 2.
    w->tipo->setCurrentIndex(kind);
    w->telementi->setCurrentIndex(elements);
    w->pelementi->setValue(n);
    w->pclasse->setValue(k);
    w->aggiornaClick();
    // Without this tick the listing would not have run yet, and the counts read by the tests would
    // not belong to the new data.
    platform::TickSource::advanceTicks(1);
  }
  QImage picture() { return w->backingImage(); }
};

const QColor yellow(255, 255, 0);

}  // namespace

TEST_F(TcombinaTest, CreationSetsTheWindowUp) {
  EXPECT_FALSE(toolClosed[27]);
  EXPECT_EQ(w->tipo->count(), 6);
  EXPECT_EQ(w->tipo->itemText(0), "permutations");
  EXPECT_EQ(w->telementi->itemText(2), "colours");
  EXPECT_EQ(w->Label1->text(), "n = ");
  EXPECT_EQ(w->Label2->text(), "r = ");
  EXPECT_EQ(w->pclasse->maximum(), 2);  // n - 1 for n = 3
  EXPECT_EQ(w->Panel2->text(), "permutations");
  EXPECT_EQ(w->Panel2->x() + w->Panel2->width(), w->width() - 20);
  EXPECT_FALSE(w->Panel1->isVisible());
  EXPECT_GT(w->charsPerLine(), 0);
  EXPECT_GT(w->lineHeight(), 0);
  // The tool buttons show images 3 and 1 of the main window's ImageList1.
  for (auto [button, image] : {std::pair{w->aggiorna, 3}, std::pair{w->aiuto, 1}}) {
    ASSERT_FALSE(button->icon().isNull()) << image;
    EXPECT_EQ(button->icon().pixmap(16, 16).toImage(), host.images.pixmap(image).toImage());
  }
  w->close();
  EXPECT_TRUE(toolClosed[27]);
  // The closed window is deleted by a posted event. No event loop runs here, so the event is
  // delivered by hand before the guarded pointer is expected to be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(TcombinaTest, SimpleDispositionsOfThreeInOneRow) {
  list(simpleDispositions, 0, 3, 2);
  EXPECT_EQ(w->Label1->text(), "n = 3");
  EXPECT_EQ(w->Label2->text(), "r = 2");
  EXPECT_TRUE(w->Label3->text().endsWith("=  6"));
  // 3 * 2 = 6 ordered pairs without a repeated letter, in alphabetical order, with AB and BA
  // counted apart.
  EXPECT_EQ(w->listing().groupings, (std::vector<std::string>{"AB", "AC", "BA", "BC", "CA", "CB"}));
  EXPECT_EQ(w->shownCount(), 6);
  EXPECT_FALSE(w->Panel1->isVisible());
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(platform::hourglass());
  // Six yellow groupings on one line of the black area, nothing below.
  const QImage img = picture();
  const QPoint first = w->cellOrigin(1), sixth = w->cellOrigin(6);
  EXPECT_EQ(first.y(), sixth.y());
  const int lh = w->lineHeight();
  // Each cell is sampled on its own, so a grouping drawn in the wrong place fails with its number.
  for (int i = 1; i <= 6; ++i) {
    const QPoint p = w->cellOrigin(i);
    EXPECT_GT(countColour(img, QRect(p.x(), p.y(), 40, lh), yellow), 10) << i;
  }
  EXPECT_EQ(countColour(img, QRect(0, first.y() + lh, w->width(), 3 * lh), yellow), 0);
}

TEST_F(TcombinaTest, PermutationsOfSixStopAtTheLimitAndSayHowMany) {
  list(permutations, 0, 6, 1);
  EXPECT_EQ(w->arrangementCount(), 720);
  // The class passed in is 1, but a permutation uses all n elements: the size is 6 and the count
  // 6! = 720.
  EXPECT_EQ(w->classSize(), 6);
  const int limit = displayLimit(w->charsPerLine(), w->columnWidth(), 1024);
  // Two limits apply, the one worked out from the line and column widths and a fixed 190; the
  // smaller one decides.
  EXPECT_EQ(w->shownCount(), std::min(limit, 190));
  ASSERT_TRUE(w->Panel1->isVisible());
  EXPECT_EQ(w->Panel1->text(), QString("the first %1 permutations").arg(w->shownCount()));
  EXPECT_FALSE(w->Label2->isVisible());
  EXPECT_FALSE(w->pclasse->isEnabled());
  EXPECT_FALSE(w->classe->isEnabled());

  // A new listing hides the panel again.
  list(simpleCombinations, 0, 3, 2);
  EXPECT_FALSE(w->Panel1->isVisible());
}

TEST_F(TcombinaTest, ColumnsAndLimitFollowTheClass) {
  struct Case {
    int kind, n, k, width;
  };
  // Dispositions with repetition take one column more than the class, 10 for 9 and 5 for 4. The
  // last two rows, both with class 1, show that other kinds have different widths.
  const Case cases[] = {{dispositionsWithRepetition, 6, 9, 10},
                        {dispositionsWithRepetition, 6, 4, 5},
                        {permutationsWithRepetition, 5, 1, 8},
                        {combinationsWithRepetition, 6, 1, 4}};
  for (const Case& c : cases) {
    list(c.kind, 0, c.n, c.k);
    EXPECT_EQ(w->columnWidth(), c.width) << c.kind << " " << c.k;
    const int limit = displayLimit(w->charsPerLine(), c.width, 1024);
    // The number of groupings is a third bound: six elements in class 1 give just 6. The type is
    // spelled out because the three values do not share one.
    EXPECT_EQ(w->shownCount(), std::min<std::int64_t>({limit, 190, w->arrangementCount()}));
    // The panel appears exactly when some groupings are left out.
    EXPECT_EQ(w->Panel1->isVisible(), w->shownCount() < w->arrangementCount());
  }
}

TEST_F(TcombinaTest, PanelSpeaksTheLanguage) {
  for (Byte lang : {Byte(0), Byte(2)}) {
    // The language is set before open(), so the new window is built with it.
    language = lang;
    open();
    list(permutations, 0, 6, 1);
    const QString n = QString::number(w->shownCount());
    EXPECT_EQ(w->Panel1->text(), lang == 0
                                     ? "le prime " + n + " permutazioni"
                                     : "les " + n + QString::fromUtf8(" premières permutations"));
  }
}

TEST_F(TcombinaTest, ClassRuleFollowsTheKindAndN) {
  // The window starts with n = 3. Kinds with repetition allow a class up to 9, whereas simple
  // dispositions allow n - 1 = 2, so the 9 entered here is pulled down when the kind changes.
  w->tipo->setCurrentIndex(dispositionsWithRepetition);
  EXPECT_EQ(w->pclasse->maximum(), 9);
  w->pclasse->setValue(9);
  w->tipo->setCurrentIndex(simpleDispositions);
  EXPECT_EQ(w->pclasse->maximum(), 2);
  EXPECT_EQ(w->pclasse->value(), 2);  // lowered to the new maximum
  EXPECT_EQ(w->classe->text(), "2");
  w->pelementi->setValue(1);
  EXPECT_EQ(w->elementi->text(), "1");
  // n - 1 would be 0 here, but the maximum stays at 1, so one element can still be listed as the
  // single grouping A.
  EXPECT_EQ(w->pclasse->maximum(), 1);
  EXPECT_EQ(w->pclasse->value(), 1);
  list(simpleCombinations, 0, 1, 1);
  EXPECT_EQ(w->arrangementCount(), 1);
  EXPECT_EQ(w->listing().groupings, std::vector<std::string>{"A"});
  w->tipo->setCurrentIndex(permutations);
  EXPECT_FALSE(w->Label2->isVisible());
  w->tipo->setCurrentIndex(combinationsWithRepetition);
  EXPECT_TRUE(w->pclasse->isEnabled());
}

TEST_F(TcombinaTest, BulletsTakeTheColoursOfTheLetters) {
  // Six elements in class 1 give six groupings of one bullet, A to F in order, so cell i must show
  // the colour of letter number i.
  list(dispositionsWithRepetition, 2, 6, 1);
  ASSERT_EQ(w->shownCount(), 6);
  const QImage img = picture();
  const int lh = w->lineHeight();
  for (int i = 1; i <= 6; ++i) {
    const QPoint p = w->cellOrigin(i);
    const Rgb c = bulletColour(static_cast<char>('A' + i - 1));
    EXPECT_GT(countColour(img, QRect(p.x(), p.y(), 20, lh), QColor(c.r, c.g, c.b)), 8) << i;
  }
}

TEST_F(TcombinaTest, ListingSurvivesARepaint) {
  list(dispositionsWithRepetition, 1, 4, 2);
  const QPoint p = w->cellOrigin(1);
  // The window itself is grabbed, not the backing image, so this covers the painting of the stored
  // listing. The second grab must match it pixel for pixel.
  const QImage shown = w->grab().toImage();
  EXPECT_GT(countColour(shown, QRect(p.x(), p.y(), 30, w->lineHeight()), yellow), 10);
  w->repaint();
  const QImage again = w->grab().toImage();
  EXPECT_EQ(shown, again);
}

TEST_F(TcombinaTest, Gallery) {
  struct Shot {
    int kind, elements;
    const char* name;
  };
  const Shot shots[] = {
      {simpleDispositions, 0, "Tcombina-dispositions-letters-n4-k2"},
      {dispositionsWithRepetition, 1, "Tcombina-dispositions-repetition-numbers-n4-k2"},
      {permutations, 2, "Tcombina-permutations-bullets-n4"},
      {permutationsWithRepetition, 0, "Tcombina-permutations-repetition-letters-n4"},
      {simpleCombinations, 1, "Tcombina-combinations-numbers-n4-k2"},
      {combinationsWithRepetition, 2, "Tcombina-combinations-repetition-bullets-n4-k2"},
  };
  for (const Shot& s : shots) {
    // A fresh window for each picture keeps the settings of the previous one out of it.
    open();
    list(s.kind, s.elements, 4, 2);
    saveToGallery(w.data(), s.name);
  }
  // The position in this array is the value given to language: 0, 1 and 2.
  const char* languages[] = {"it", "en", "fr"};
  for (Byte lang = 0; lang < 3; ++lang) {
    language = lang;
    open();
    list(permutations, 0, 6, 1);
    saveToGallery(w.data(), QString("Tcombina-permutations-of-6-%1").arg(languages[lang]));
  }
}
