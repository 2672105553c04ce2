/*
 * Works out an arc tied to the angle alpha, the formulas for its sine, cosine and tangent, and the
 * drawing of both angles. spin() and chooseArc() change only alpha and item; the labels and the
 * drawing follow at the next press(). create() has to run first, since it sets the frame that
 * paint() and press() draw in.
 */
#include "trigonometry/associatimath.h"

#include <algorithm>

#include "core/vgenerale.h"
#include "platform/pascal.h"

namespace trigonometry {

using graphs::Figure;
using C = graphs::Colour;

// The array is static, so the returned reference stays valid. An item below 0 gives the first
// name, one above 7 the last.
const std::string& associatedArcName(int item) {
  static const std::array<std::string, associatedArcCount> names = {
      "  90\xB0  -  a ", "  90\xB0  +  a ", " 180\xB0  -  a ", " 180\xB0  +  a ",
      " 270\xB0  -  a ", " 270\xB0  +  a",  " 360\xB0  -  a",  "  -a"};
  return names[static_cast<std::size_t>(std::clamp(item, 0, associatedArcCount - 1))];
}

AssociatedArc associatedArc(int alpha, int item, const std::string& S) {
  struct Row {
    int offset;  // beta = offset + sign alpha
    int sign;
    const char* sinSign;
    bool sinCo;  // the sine's identity through cos alpha
    const char* cosSign;
    const char* tanSign;
  };
  // The rows stand in the order of the names in associatedArcName(), as the same item indexes
  // both.
  static constexpr std::array<Row, associatedArcCount> rows = {{
      {90, -1, "  ", true, "  ", "  "},
      {90, 1, "  ", true, "- ", "- "},
      {180, -1, "  ", false, "- ", "- "},
      {180, 1, "- ", false, "- ", "  "},
      {270, -1, "- ", true, "- ", "  "},
      {270, 1, "- ", true, "  ", "- "},
      {360, -1, "- ", false, "  ", "- "},
      {0, -1, "- ", false, "  ", "- "},
  }};
  const Row& r = rows[static_cast<std::size_t>(std::clamp(item, 0, associatedArcCount - 1))];
  AssociatedArc a;
  // Item 4 with alpha 50 gives 270 - 50 = 220, with "- cos (" for the sine and "  cotan (" for the
  // tangent.
  a.angle = r.offset + r.sign * alpha;
  // "- cotan (" is exactly 9 characters, so the cut can only shorten a sine name longer than 5.
  a.sinText = platform::cut(std::string(r.sinSign) + (r.sinCo ? "cos" : S) + " (", 9);
  a.cosText = platform::cut(std::string(r.cosSign) + (r.sinCo ? S : "cos") + " (", 9);
  a.tanText = platform::cut(std::string(r.tanSign) + (r.sinCo ? "cotan" : "tan") + " (", 9);
  return a;
}

void AssociatedModel::create(int clientWidth, int clientHeight, int screenWidth) {
  frame = DiscFrame::associated(clientWidth, clientHeight, screenWidth);
  alpha = startAngle;
  item = 0;
  // Written out for startAngle 50 and item 0, 90 - 50 = 40; change them together.
  reducedText = "40";
  labels = {" a  =  50\xB0", associatedArcName(0) + "  =  40\xB0", "", "", "", ""};
}

Figure AssociatedModel::paint(int yWidth) const {
  return discFrame(frame, yWidth);
}

void AssociatedModel::spin(int delta) {
  alpha = wrapAngle(alpha, delta, minAngle, maxAngle);
}

void AssociatedModel::chooseArc(int newItem) {
  item = std::clamp(newItem, 0, associatedArcCount - 1);
}

std::string AssociatedModel::angleText() const {
  return platform::Str(alpha);
}

Figure AssociatedModel::press() {
  const std::string& S = hintTexts[23];
  const std::string a = angleText();
  const AssociatedArc arc = associatedArc(alpha, item, S);
  // Three characters hold every arc while alpha is 0 to 90, from "-90" to "360".
  reducedText = platform::cut(platform::Str(arc.angle), 3);
  labels[0] = " a  =  " + a + "\xB0";
  labels[1] = associatedArcName(item) + "  =  " + reducedText + "\xB0";
  labels[3] = S + " (" + reducedText + ")  =  " + arc.sinText + a + ")";
  // With alpha 30 and item 3 this reads "cos (210)  =  - cos (30)".
  labels[4] = "cos (" + reducedText + ")  =  " + arc.cosText + a + ")";
  labels[5] = "tan (" + reducedText + ")  =  " + arc.tanText + a + ")";
  Figure f = clearedDisc(frame);
  const Figure given = disegnaAngolo(frame, alpha, {C::white, C::yellow, 2, 3});
  const Figure associated = disegnaAngolo(frame, arc.angle, {C::fuchsia, C::red, 2, 2});
  f.insert(f.end(), given.begin(), given.end());
  f.insert(f.end(), associated.begin(), associated.end());
  return f;
}

}  // namespace trigonometry
