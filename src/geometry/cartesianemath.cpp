/*
 * Keeps two vectors as the pixel positions of their tips and turns them into figures, label texts
 * and control states. startMouseInput or dialogDrawing opens a drawing through takeChoice; with
 * the mouse, press, move and release then fill the tips one after the other, while the dialog
 * supplies both at once. result reads the tips, or the exact polar components, and can run again
 * for a new icon size because it leaves them unchanged. Screen y grows downward, so each text that
 * shows a y value turns its sign.
 */
#include "geometry/cartesianemath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

using platform::RoundInt;

// The tips and the polar data set here are starting values. For W = 800 and H = 600 the tips are
// (480, 225) and (267, 215), with the centre at (400, 300). Assigning a fresh model also sets
// inputLocked, so press does nothing until a drawing is opened.
void CartesModel::create(int W, int H, int topBar, int bottomBar) {
  *this = CartesModel{};
  layer.create(VectorTool::cartesian, W, H, topBar, bottomBar);
  endX[0] = W / 10 + W / 2;
  endY[0] = H / 2 - H / 8;
  endX[1] = W / 2 - W / 6;
  endY[1] = H / 2 - H / 7;
  angleDeg = {60, 150};
  modulusPx = {120, 200};
}

Figure CartesModel::withComponents(Point tip, int colour) const {
  const Point c = centre();
  Figure f = layer.arrow(c, tip, colour, ArrowTarget::picture);
  append(f, layer.arrow(c, {c.x, tip.y}, colour, ArrowTarget::picture));
  append(f, layer.arrow(c, {tip.x, c.y}, colour, ArrowTarget::picture));
  return f;
}

// The index becomes a single digit by character arithmetic, so i has to stay between 0 and 9; the
// three texts must be filled in before the call.
std::string CartesModel::vectorLabel(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return "V" + std::string(1, static_cast<char>('0' + i)) + "(" + componentXTexts[k] + "; " +
         componentYTexts[k] + ") = " + modulusTexts[k];
}

// Common start of both input ways. pointIndex goes back to -1 so that the next press counts as
// vector 0, and clearing inputLocked ends the lock a vector product leaves behind. The clamp turns
// -1, the index of a combo box without a selection, into the resultant.
void CartesModel::takeChoice(int op) {
  pointIndex = -1;
  buttonDown = false;
  operation = std::clamp(op, 0, 1);
  layer.newDrawing();
  labels = {};
  iconVisible = false;
  iconCopy = false;
  inputLocked = false;
  resultEnabled = false;
  zoomEnabled = false;
  updateEnabled = false;
}

VectorRun CartesModel::startMouseInput(int op) {
  takeChoice(op);
  inputByDialog = false;
  polarDrawing = false;
  noteVisible = layer.showSequence;
  pulsanteVisible = false;
  noteText = captionTexts[117];
  drawingCursor = true;
  VectorRun run;
  run.ran = true;
  run.picture = grid();
  return run;
}

VectorRun CartesModel::dialogDrawing(int op) {
  takeChoice(op);
  inputByDialog = true;
  polarDrawing = dataKind == 1;
  VectorRun run;
  run.ran = true;
  run.picture = grid();
  const Point c = centre();
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The arrows go to the stored pixel tips for both data kinds; the polar values below serve the
    // texts and the result.
    append(run.picture, withComponents({endX[k], endY[k]}, i));
    if (dataKind == 0) {
      moduli[k] = static_cast<Single>(std::hypot(static_cast<long double>(endX[k] - c.x),
                                                 static_cast<long double>(endY[k] - c.y)));
      modulusTexts[k] = valueText(moduli[k], 0);
      componentXTexts[k] = valueText(endX[k] - c.x, 0);
      componentYTexts[k] = valueText(c.y - endY[k], 0);
    } else {
      // With 60 degrees and modulus 120 the components are 60 and about 103.9, y upward. They stay
      // unrounded so that result does not add up pixel errors.
      const long double a = radians(angleDeg[k]);
      polarX[k] = static_cast<Single>(std::cos(a) * modulusPx[k]);
      polarY[k] = static_cast<Single>(std::sin(a) * modulusPx[k]);
      componentXTexts[k] = valueText(polarX[k], 0);
      componentYTexts[k] = valueText(polarY[k], 0);
      modulusTexts[k] = valueText(modulusPx[k], 0);
    }
    labels[k] = vectorLabel(i);
  }
  resultEnabled = true;
  return run;
}

VectorRun CartesModel::press(int X, int Y) {
  VectorRun run;
  // After two vectors pointIndex is 1 and further presses are ignored until takeChoice resets it.
  if (inputLocked || inputByDialog || pointIndex >= 1) return run;
  ++pointIndex;
  buttonDown = true;
  run.ran = true;
  run.window = {graphs::lineShape(vectorColour(layer.tool, pointIndex), centre(), {X, Y})};
  return run;
}

VectorRun CartesModel::move(int X, int Y) {
  VectorRun run;
  // The read-out follows the pointer even when no vector is being drawn, so it comes before the
  // early returns.
  labels[3] = readout(X, Y);
  if (!buttonDown || inputLocked || inputByDialog) return run;
  if (X < 0 || X >= layer.clientW || Y < 0 || Y > layer.clientH) return run;
  drawingCursor = true;
  run.ran = true;
  run.window = {graphs::lineShape(vectorColour(layer.tool, pointIndex), centre(), {X, Y})};
  return run;
}

VectorRun CartesModel::release(int X, int Y) {
  VectorRun run;
  iconCopy = false;
  if (pointIndex == 1) {
    drawingCursor = false;
    resultEnabled = true;
  }
  // Needs the button state from press: a release without its press must not overwrite a tip.
  if (!inputLocked && !inputByDialog && buttonDown) {
    const auto k = static_cast<std::size_t>(pointIndex);
    endX[k] = X;
    endY[k] = Y;
    run.picture = withComponents({X, Y}, pointIndex);
    buttonDown = false;
    run.ran = true;
  }
  // Once a product has locked the input, a release inside the icon's square, edges included, sends
  // the icon to the next of four corners; after corner 3 comes 0.
  if (inputLocked) {
    const Point p = layer.iconPosition();
    const int s = layer.iconSide();
    if (X >= p.x && X <= p.x + s && Y >= p.y && Y <= p.y + s) {
      layer.iconCorner = (layer.iconCorner + 1) % 4;
      iconCopy = true;
      run.ran = true;
    }
  }
  pulsanteVisible = pointIndex >= 1;
  noteText = captionTexts[pointIndex < 1 ? 115 : 116];
  // After a dialog drawing pointIndex is still -1, so a release leaves the dialog's texts alone.
  if (pointIndex == 0 || pointIndex == 1) {
    const auto k = static_cast<std::size_t>(pointIndex);
    const Point c = centre();
    moduli[k] = static_cast<Single>(std::hypot(static_cast<long double>(endX[k] - c.x),
                                               static_cast<long double>(endY[k] - c.y)));
    modulusTexts[k] = valueText(moduli[k], 2);
    componentXTexts[k] = valueText(endX[k] - c.x, 0);
    componentYTexts[k] = valueText(c.y - endY[k], 0);
    labels[k] = vectorLabel(pointIndex);
  }
  return run;
}

std::string CartesModel::readout(int X, int Y) const {
  const Point c = centre();
  const long double z = layer.zoomDivisor;
  // Under zoom one pixel stands for zoomDivisor units. With the centre at (400, 300) and a divisor
  // of 2, the point (450, 200) reads x = 100, y = 200.
  return "x = " + valueText((X - c.x) * z, 0) + ", y = " + valueText((c.y - Y) * z, 0);
}

VectorRun CartesModel::result() {
  VectorRun run;
  run.ran = true;
  resultEnabled = false;
  const Point c = centre();
  Single rx, ry;
  if (polarDrawing) {
    rx = polarX[0] + polarX[1];
    // polarY points upward; the minus brings ry to the screen's direction, as in the other branch.
    // 60 degrees with 120 and 150 degrees with 200 give rx of about -113.2 and ry of about -203.9.
    ry = -(polarY[0] + polarY[1]);
  } else {
    rx = static_cast<Single>(endX[0] - c.x + endX[1] - c.x);
    ry = static_cast<Single>(endY[0] - c.y + endY[1] - c.y);
  }
  noteVisible = false;
  const Point tip0{endX[0], endY[0]}, tip1{endX[1], endY[1]};
  if (operation == cartesResultant) {
    run.picture = withComponents(tip0, 0);
    append(run.picture, withComponents(tip1, 1));
    append(run.picture, withComponents({RoundInt(rx) + c.x, RoundInt(ry) + c.y}, 2));
    labels[2] =
        "R = (" + valueText(rx, 0) + "; " + valueText(-ry, 0) + ") = " +
        valueText(std::hypot(static_cast<long double>(rx), static_cast<long double>(ry)), 0);
  } else {
    const long double hw = layer.clientW / 2.0L, hh = layer.clientH / 2.0L;
    const long double ax = tip0.x - hw, ay = tip0.y - hh, bx = tip1.x - hw, by = tip1.y - hh;
    const long double l0 = std::hypot(ax, ay) / 2, l1 = std::hypot(bx, by) / 2;
    // The arc's radius is half the shorter vector, so the arc crosses both arrows.
    int r = RoundInt(l0);
    if (l1 < r) r = RoundInt(l1);
    const long double z = layer.zoomDivisor;
    // The box is divided by the zoom here, while the tips pass through layer.zoom. The arc comes
    // first so that the arrows are painted over it.
    run.picture.push_back(graphs::arcShape(
        Colour::white, {RoundInt(hw - r / z), RoundInt(hh - r / z)},
        {RoundInt(hw + r / z), RoundInt(hh + r / z)}, layer.zoom(tip0), layer.zoom(tip1)));
    append(run.picture, withComponents(tip0, 0));
    append(run.picture, withComponents(tip1, 1));
    long double product;
    if (polarDrawing) {
      // For 60 degrees with 120 and 150 degrees with 200 this gives 24000, which is 120 * 200 *
      // sin 90.
      product = static_cast<long double>(
          platform::Round(static_cast<long double>(polarX[0]) * polarY[1] -
                          static_cast<long double>(polarX[1]) * polarY[0]));
    } else {
      product = static_cast<long double>(
          crossProduct(endX[0] - c.x, endY[0] - c.y, endX[1] - c.x, endY[1] - c.y));
    }
    labels[2] = "R = " + valueText(product, 0);
    run.icon = iconFigure(layer, {ax, ay, bx, by, rx, ry, product});
    run.iconDrawn = true;
    iconVisible = true;
    // From here on press is refused and releases serve the icon.
    inputLocked = true;
  }
  zoomEnabled = true;
  updateEnabled = true;
  return run;
}

VectorRun CartesModel::zoomClick() {
  return zoomedResult(*this);
}

VectorRun CartesModel::iconSize(IconSize s) {
  layer.chooseIconSize(s);
  // The whole result is built again so that the icon is drawn in its new size.
  return result();
}

}  // namespace geometry
