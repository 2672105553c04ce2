// The combinatorics windows over every choice the user can make, on
// several screens and window sizes: every listing ends, holds only the
// groupings of its kind, and the binomial coefficients are exact.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "combinatorics/combinatorio.h"
#include "combinatorics/triangolo.h"
#include "platform/runtimeerror.h"
#include "support/toolwindow.h"

using namespace combinatorics;

namespace {

// The number of groupings by the textbook formulas, with the binomial
// coefficients from Pascal's rule.
long choose(int n, int k) {
  // Holds one row of Pascal's triangle and turns it into the next in place. n must not be
  // negative, since it sets the size.
  std::vector<long> row(n + 1, 0);
  row[0] = 1;
  // j runs downwards so that row[j - 1] still belongs to the previous row: 1 2 1 becomes 1 3 3 1.
  // Running upwards would add values already updated.
  for (int r = 1; r <= n; ++r)
    for (int j = r; j >= 1; --j) row[j] += row[j - 1];
  // A k outside 0..n gives 0 and is tested before the row is read.
  return k < 0 || k > n ? 0 : row[k];
}
long power(int n, int k) {
  long v = 1;
  for (int i = 0; i < k; ++i) v *= n;
  return v;
}
long factorial(int n) {
  return n <= 1 ? 1 : n * factorial(n - 1);
}
long countByFormula(int kind, int n, int k) {
  switch (kind) {
    case simpleDispositions:
      // Choosing k elements and then ordering them: for n = 4 and k = 2 that is 6 * 2 = 12.
      return choose(n, k) * factorial(k);
    case dispositionsWithRepetition:
      return power(n, k);
    case permutations:
      return factorial(n);
    case permutationsWithRepetition:
      return power(n, n);
    case simpleCombinations:
      return choose(n, k);
    default:
      // For n = 3 and k = 2 this is choose(4, 2) = 6.
      return choose(n + k - 1, k);
  }
}

// A grouping of the kind: k symbols of the first n, with the kind's order.
bool belongsToKind(const std::string& g, int kind, int n, int k, char first) {
  // The length comes first because the loops below index g up to k - 1.
  if (static_cast<int>(g.size()) != k) return false;
  for (char c : g)
    if (c < first || c >= first + n) return false;
  for (int i = 0; i < k; ++i)
    for (int j = i + 1; j < k; ++j) {
      // Repeats are looked for in every pair, while the order is tested only between neighbours,
      // which is enough because it carries over along the string.
      if (!allowsRepeats(kind) && g[i] == g[j]) return false;
      if (j == i + 1 && kind == simpleCombinations && !(g[i] < g[j])) return false;
      if (j == i + 1 && kind == combinationsWithRepetition && !(g[i] <= g[j])) return false;
    }
  return true;
}

struct Screen {
  int width, height;  // the screen
  int toolWidth, toolHeight;
};
// The first two entries have a tool width of at least 600 and get the full sweep in English; the
// two squeezed ones are only sampled, to keep the run short.
const Screen screens[] = {
    {1024, 768, 1020, 660},
    {640, 480, 636, 380},
    {1024, 768, 120, 90},  // a tool squeezed by a small main window
    {1024, 768, 1, 1},
};

class CombinaRobust : public ToolDesktopTest {
 protected:
  // Called before a window is created, so that the window is built and shown under these sizes.
  void useScreen(const Screen& s) {
    platform::setScreenSize(QSize(s.width, s.height));
    toolWidth = s.toolWidth;
    toolHeight = s.toolHeight;
  }
};

}  // namespace

TEST_F(CombinaRobust, EveryKindElementSortAndClassOnEveryScreen) {
  // The fixed seed makes the sampled cases and sorts the same in each run, so a failure can be
  // repeated.
  std::mt19937 rng(27);
  for (const Screen& s : screens) {
    useScreen(s);
    for (Byte lang = 0; lang <= 2; ++lang) {
      language = lang;
      auto* w = new Tcombina(nullptr);
      w->show();
      for (int kind = 0; kind < kindCount; ++kind)
        for (int n = 1; n <= maxElements; ++n)
          for (int k = 1; k <= maxClassWithRepetition; ++k) {
            // The class has no effect on these kinds, so one pass is enough.
            if (!usesClass(kind) && k > 1) break;
            // Beyond the class range the up-down holds its maximum again.
            if (k > classMaximum(kind, n) + 1) break;
            // Every case in English on the large screen, a sample elsewhere.
            if ((lang != 1 || s.toolWidth < 600) && rng() % 8 != 0) continue;
            SCOPED_TRACE(::testing::Message()
                         << "screen " << s.width << " tool " << s.toolWidth << " lang " << int(lang)
                         << " kind " << kind << " n " << n << " k " << k);
            const int sort = static_cast<int>(rng() % 3);
            // The kind and the number of elements go in before the class, because the range of the
            // class up-down depends on both; a class set earlier could be held to the old range.
            w->tipo->setCurrentIndex(kind);
            w->telementi->setCurrentIndex(sort);
            w->pelementi->setValue(n);
            w->pclasse->setValue(k);
            // Read back from the up-down, as k may have been one above its maximum. With n = 4 and
            // a simple kind, k = 4 is held at 3.
            const int kk = usesClass(kind) ? w->pclasse->value() : n;
            ASSERT_GE(w->pclasse->value(), 1);
            // A simple kind with n = 1 would have a maximum of 0, so the bound is raised to 1.
            ASSERT_LE(w->pclasse->value(), std::max(1, allowsRepeats(kind) ? 9 : n - 1));
            try {
              w->aggiornaClick();
              // The press only leaves the listing pending; it is made on the timer's tick, so
              // nothing may be read before this.
              platform::TickSource::advanceTicks(1);
            } catch (const platform::RuntimeError& e) {
              FAIL() << e.what();
            }
            // A timer still running after one tick would mean that the listing had not ended.
            ASSERT_FALSE(w->Timer1->enabled());
            EXPECT_EQ(w->arrangementCount(), countByFormula(kind, n, kk));
            EXPECT_EQ(w->classSize(), kk);
            const auto& g = w->listing().groupings;
            EXPECT_EQ(w->shownCount(), static_cast<int>(g.size()));
            EXPECT_LE(g.size(), 190u);
            EXPECT_LE(static_cast<long>(g.size()), w->arrangementCount());
            EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
            // A set drops duplicates, so equal sizes prove the groupings distinct; with the sort
            // test above they are strictly rising.
            EXPECT_EQ(std::set<std::string>(g.begin(), g.end()).size(), g.size());
            // Only sort 1 lists digits; 0 and 2 both list letters.
            const char first = sort == 1 ? '1' : 'A';
            for (const std::string& one : g)
              ASSERT_TRUE(belongsToKind(one, kind, n, kk, first)) << one;
            // The panel announces a cut listing, so it has to stay hidden when every grouping is
            // shown.
            EXPECT_EQ(w->Panel1->isVisibleTo(w), w->shownCount() < w->arrangementCount());
            if (HasFatalFailure()) return;
          }
      w->close();
      // No event loop runs between the windows, so deferred deletions are carried out here before
      // the next one is built.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

TEST_F(CombinaRobust, ChangesWhileAListingIsPending) {
  // The user changes everything between the press and the tick, and presses
  // again and again: the listing that runs is the one last pressed.
  auto* w = new Tcombina(nullptr);
  w->show();
  std::mt19937 rng(28);
  for (int round = 0; round < 200; ++round) {
    const int kind = static_cast<int>(rng() % kindCount);
    const int n = 1 + static_cast<int>(rng() % maxElements);
    w->tipo->setCurrentIndex(kind);
    w->pelementi->setValue(n);
    // May lie above the range for this kind and n; the up-down then holds its maximum.
    w->pclasse->setValue(1 + static_cast<int>(rng() % 9));
    w->telementi->setCurrentIndex(static_cast<int>(rng() % 3));
    w->aggiornaClick();
    // Taken down before the controls change again, since the listing has to follow the choice at
    // the press and not the one on show at the tick.
    const int pressedKind = kind, pressedN = n;
    const int pressedK = usesClass(kind) ? w->pclasse->value() : n;
    if (rng() % 2) {
      w->tipo->setCurrentIndex(static_cast<int>(rng() % kindCount));
      w->pelementi->setValue(1 + static_cast<int>(rng() % maxElements));
    }
    // A repaint while the listing is pending must neither start it nor alter it.
    if (rng() % 3 == 0) w->repaint();
    if (rng() % 2) continue;  // pressed again before the tick
    platform::TickSource::advanceTicks(1);
    ASSERT_FALSE(w->Timer1->enabled());
    EXPECT_EQ(w->arrangementCount(), countByFormula(pressedKind, pressedN, pressedK))
        << pressedKind << " " << pressedN << " " << pressedK;
    for (const std::string& one : w->listing().groupings)
      ASSERT_EQ(static_cast<int>(one.size()), pressedK);
  }
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CombinaRobust, BinomialCoefficientsAreExactUpToTheLastDegree) {
  // Pascal's rule in 128-bit integers, independent of the factorials.
  unsigned __int128 row[combinatorics::maxCoefficientDegree + 1] = {1};
  for (int n = 1; n <= combinatorics::maxCoefficientDegree; ++n) {
    for (int k = n; k >= 1; --k) row[k] += row[k - 1];
    for (int k = 0; k <= n; ++k) {
      std::string digits;
      unsigned __int128 v = row[k];
      // Digits come out lowest first and are therefore put in at the front; the do-while writes at
      // least one.
      do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
      } while (v != 0);
      ASSERT_EQ(combinatorics::binomialText(n, k), digits) << n << " " << k;
    }
  }
}

TEST_F(CombinaRobust, BinomioEveryDegreeAndIndexInEveryLanguage) {
  for (const Screen& s : screens) {
    useScreen(s);
    for (Byte lang = 0; lang <= 2; ++lang) {
      language = lang;
      auto* w = new Tbinomio(nullptr);
      w->show();
      for (int n = combinatorics::minDegree; n <= combinatorics::maxFullDegree; ++n) {
        w->tipo->setCurrentIndex(0);
        w->ppotenza->setValue(n);
        ASSERT_NO_THROW(w->viaClick());
      }
      w->tipo->setCurrentIndex(1);
      // Going down lets the k left from the previous degree exceed the new n, which the window has
      // to correct. The step is 5 in English on a wide tool and 13 elsewhere.
      for (int n = combinatorics::maxCoefficientDegree; n >= combinatorics::minDegree;
           n -= (s.toolWidth < 600 || lang != 1 ? 13 : 5)) {
        w->ppotenza->setValue(n);
        // n + 1 lies one past the range and must be held back to n.
        for (int k : {0, 1, n / 2, n, n + 1}) {
          SCOPED_TRACE(::testing::Message() << "lang " << int(lang) << " n " << n << " k " << k);
          w->pcoeff->setValue(k);
          EXPECT_LE(w->coefficientIndex(), n);
          EXPECT_GE(w->coefficientIndex(), 0);
          ASSERT_NO_THROW(w->viaClick());
        }
        // Typed into the coefficient's edit: odd texts too.
        for (const char* typed : {"", "-1", "999", "x", "99999999999999999999"}) {
          w->coeff->setText(typed);
          // setText does not send textEdited, which Qt keeps for changes made by the user, so it
          // is emitted by hand.
          emit w->coeff->textEdited(typed);
          EXPECT_LE(w->coefficientIndex(), n) << typed;
          EXPECT_GE(w->coefficientIndex(), 0) << typed;
          ASSERT_NO_THROW(w->viaClick()) << typed;
        }
        emit w->coeff->editingFinished();
      }
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}
