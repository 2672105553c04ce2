/*
 * Cuts and checks an equation, samples its function into line segments, and keeps the view between
 * drawings. Sampling runs in x units, and each point is scaled to pixels before it is tested for
 * joining to the last one. The model only changes numbers: confirming, rescaling or clicking
 * clears pictureValid, and the next frame carries the new origin and scale.
 */
#include "graphs/funzerimath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/vgenerale.h"
#include "graphs/entrychecks.h"
#include "platform/runtimeerror.h"

namespace graphs {

namespace {

constexpr long long originLimit = 100000000;

// Adding a small step to a large x can round back to x, and the sampling loop would never end; the
// next representable value is taken then. In a 32-bit float, 16777216 + 0.05 is still 16777216.
Single stepOn(Single x, Single delta) {
  const Single next = x + delta;
  if (next > x) return next;
  return std::nextafter(x, std::numeric_limits<Single>::infinity());
}

}  // namespace

std::string equationLeftSide(const std::string& typed) {
  return typed.substr(0, typed.find('='));
}

std::string equationLabel(const std::string& leftSide) {
  return " " + leftSide + " = 0 ";
}

bool checkEquation(const std::string& typed, std::string& equationText) {
  const std::string left = equationLeftSide(typed);
  std::string stored;
  const bool ok = verificaFunzione(left, 1, 0, stored);
  equationText = equationLabel(left);
  return ok;
}

CurveDrawing drawEquation(const PlotFrame& fr, const Evaluator& f) {
  CurveDrawing d;
  const Single last = fr.lastX();
  const Single step = 1.0f / static_cast<Single>(std::max(fr.unitaGriglia, 1));
  const int band = fzeriMember.curve.lowerBound;
  Continuity c;
  Single x = fr.firstX();
  try {
    for (; x <= last; x = stepOn(x, step)) {
      const Sample s = f(x);
      const Single X = x * fr.scalaX;
      const Single v = s.value * fr.scalaY;
      // The test comes before advance, while c still holds the previous point.
      if (c.test(v, s.ok, fr.clientHeight, band, 0))
        d.segments.push_back({fr.screen(c.prevX, c.prevV), fr.screen(X, v)});
      c.advance(X, v);
    }
  } catch (const platform::RuntimeError& e) {
    d.error = e.what();
    d.end = x;
  }
  return d;
}

void ZeriModel::confirm(int w, int h) {
  originX = w / 2;
  originY = h / 2;
  pictureValid = false;
}

void ZeriModel::scaleChanged(int item) {
  scaleItem = item;
  pictureValid = false;
}

PlotFrame ZeriModel::frame(int w, int h, int g) const {
  PlotFrame f;
  f.clientWidth = w;
  f.clientHeight = h;
  f.unitaGriglia = g;
  f.readScales(scaleItem, scaleItem);
  f.originX = originX;
  f.originY = originY;
  return f;
}

Readout ZeriModel::mouseMove(int x, int y, const PlotFrame& f) {
  if (pictureValid) {
    pointerX = x;
    pointerY = y;
  }
  return mostraCoordinate(fzeriMember, f, x, y, pictureValid);
}

void ZeriModel::click(int w) {
  pictureValid = false;
  // With w 800, originX 400 and the pointer at 500, the new origin is 400 + 400 - 500 = 300, so
  // the point 100 pixels right of it lands at 400. The sum is made in long long so that it cannot
  // overflow before the clamp.
  const long long o = static_cast<long long>(w / 2) + originX - pointerX;
  originX = static_cast<int>(std::clamp(o, -originLimit, originLimit));
}

}  // namespace graphs
