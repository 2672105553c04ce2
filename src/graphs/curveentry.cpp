/*
 * Supplies the fixed tables behind the curve dialogs and the model that holds what the user enters
 * until OK. A CurveDialogModel copies the tool's stored texts and the shared drawing options, and
 * every change passes through edit, which checks one field and records its verdict. ok then checks
 * all fields together through verificaCampi, and only a full pass copies the dialog's state back
 * to the tool and the globals. Space curves keep five texts whatever their kind, so
 * spaceCurveTexts must run before their dialog opens and storeSpaceTexts after it closes.
 */
#include "graphs/curveentry.h"

#include <algorithm>
#include <memory>

#include "core/texttables.h"
#include "core/vgeneralestato.h"
#include "graphs/curvefamily.h"
#include "graphs/entrychecks.h"

namespace graphs {

// A field's place in this list is its index in CurveTexts, in each example and in edit, while its
// second number is the expression slot. Here the two agree. The table is static because the model
// keeps a reference to it instead of a copy.
const CurveDialogMember& paraDialog() {
  static const CurveDialogMember m{
      {{2, 0, " in: x ", "nome", "x ="},
       {2, 1, " in: y ", "bis", "y ="},
       {0, 2, " in: min ", "Edit1", "t min = "},
       {0, 3, " in: max ", "Edit2", "t max = "}},
      {
          {{"3 * cos (2t + pi/3)", "3 * sin t", "0", "2 pi"}, 20},
          {{"t - sin t", "1 - cos t", "-4 pi", "4 pi"}, 20},
          {{"3 * ln(sin(t/2)/cos(t/2)) + 3 * cos t", "3 * sin t", "0", "pi"}, 20},
          {{"3 * t/(1 + t^3)", "3 * t^2 /(1 + t^3)", "-30", "30"}, 50},
          {{"t", "2^3/(2^2 + t^2)", "-10", "10"}, 30},
          {{"2 (1 + cos t) cos t", "2 (1 + cos t) sin t", "0", "2 pi"}, 10},
          {{"3 (cos t)^3", "3 (sin t)^3", "0", "2 pi"}, 10},
          {{"3 cos t / (1 + (sin t)^2)", "3 cos t  sin t /(1 + (sin t)^2)", "0", "2 pi"}, 10},
          {{"sin t", "0.5 (t  + sin t cos t)", "- 4 pi", "4 pi"}, 10},
          {{"3 cos t - cos (3t)", "3 sin t - sin (3t)", "0", "2 pi"}, 10},
      },
      &examplesParametric,
      true,
      {"x = ", "y = "},
      "immisdoppio",
      902};
  return m;
}

// With a single formula the ends move up: t min is field 1 in slot 1 and t max is field 2 in slot
// 2, where the parametric dialog has them at 2 and 3. Code that needs an end must take its slot
// from the table.
const CurveDialogMember& polaDialog() {
  static const CurveDialogMember m{{{2, 0, " in: r ", "nome", "r ="},
                                    {0, 1, " in: min ", "Edit1", "t min = "},
                                    {0, 2, " in: max ", "Edit2", "t max = "}},
                                   {
                                       {{"3/cos(t - pi/3)", "-pi/6", "pi"}, 10},
                                       {{"3", "0", "2 pi"}, 20},
                                       {{"0.2 t", "0", "18 pi"}, 50},
                                       {{"5/t", "0.2", "10 pi"}, 30},
                                       {{"0.01 e^(0.5 t)", "0", "5 pi"}, 30},
                                       {{"1 - 0,01 t^2", "- 11 pi", "11 pi"}, 80},
                                       {{"5 sin t/ t", "-5 pi", "5 pi"}, 30},
                                       {{"1 / (cos t)^2", "0", "2 pi"}, 30},
                                       {{"1 / cos (2,5 t)", "0", "10 pi/2,5"}, 30},
                                       {{"20 sin t (cos t)^2", "0", "pi"}, 30},
                                       {{"4 sin (5t)", "0", "pi"}, 30},
                                       {{"4 cos (2t) / cos t", "- pi/2", "pi/2"}, 30},
                                       {{"1/sin t + sin t", "pi/12", "11 pi/12"}, 30},
                                       {{"1/cos t - cos t", "-pi/2", "pi/2"}, 30},
                                       {{"3 /sqrt(t)", "0", "18 pi"}, 80},
                                   },
                                   &examplesPolar,
                                   false,
                                   {"r = "},
                                   "immispola",
                                   903};
  return m;
}

// In the Cartesian table field order and slot order differ: z is the third field but uses slot 4,
// so x, y, t min and t max keep slots 0 to 3 as in the other two kinds.
const CurveDialogMember& spaceDialog(int kind) {
  static const CurveDialogMember cartesian{
      {{2, 0, " in: x ", "nome", "x ="},
       {2, 1, " in: y ", "bis", "y ="},
       {2, 4, " in: z ", "ter", "z ="},
       {0, 2, " in: min ", "Edit1", "t min = "},
       {0, 3, " in: max ", "Edit2", "t max = "}},
      {
          {{"2 cos t", "2 sin t", "0,1 t", "- 6 pi", "10 pi"}, 20},
          {{"0,2 e^(0,05 t) cos t", "0,2 e^(0,05 t) sin t", "0,4 e^(0,05 t)", "0", "17 pi"}, 80},
          {{"(3 + 0,5 cos(50 t)) cos t", "(3 + 0,5 cos(50 t)) sin t", "sin(50 t)", "0", "2pi"}, 80},
          {{"3 cos (6t) cos t", "3 cos (6t) sin t", "3 sin (6t)", "0", "2 pi"}, 20},
          {{"3 (cos t)^2", "3 cos t sin t", "3 sin t", "0", "2 pi"}, 20},
          {{"0,1 t cos t ", "0,1 t sint", "0,1 t", "- 12 pi", "12 pi"}, 50},
          {{"5 sin t", "5 sin (t + pi/3)", "2 sin (6t + pi/6)", "0", "2 pi"}, 20},
          {{"4 (cos t)^2", "4 cos t sin t", "4 sqrt((1 - cos t) cos t)", "-pi/2 + 0,00001",
            "pi/2 - 0.00001"},
           20},
      },
      &examples3DCartesian,
      false,
      {"x = ", "y = ", "z = "},
      "immiscurvetred",
      902};
  // Here z is the second formula and lies in slot 1, not in slot 4 as in the Cartesian table, so
  // the four fields fill slots 0 to 3 in order.
  static const CurveDialogMember cylindrical{
      {{2, 0, " in: x ", "nome", "r ="},
       {2, 1, " in: y ", "bis", "z ="},
       {0, 2, " in: min ", "Edit1", "t min = "},
       {0, 3, " in: max ", "Edit2", "t max = "}},
      {
          {{"3", "0,15 t", "-8 pi", "8 pi"}, 50},
          {{"0,3 e^(0,05 t)", "0,25 e^(0,05 t)", "0", "18 pi"}, 40},
          {{"3 + 0,5 cos (30 t)", "0,5 sin (30 t)", "0", "2 pi"}, 50},
          {{"3 cos (6t)", "3 sin (6t)", "0", "2 pi"}, 40},
          {{"2", "4 sin (t/2)", "0", "2 pi"}, 20},
          {{"0,1 t", "0,15 t", "- 10 pi", "10 pi"}, 50},
      },
      &examples3DCylindrical,
      false,
      {"r = ", "z = "},
      "immiscurvetred",
      902};
  static const CurveDialogMember spherical{{{2, 0, " in: x ", "nome", "r ="},
                                            {2, 1, " in: y ", "bis", "j ="},
                                            {0, 2, " in: min ", "Edit1", "t min = "},
                                            {0, 3, " in: max ", "Edit2", "t max = "}},
                                           {
                                               {{"e^(0,05 t)", "0,4", "0", "8 pi"}, 30},
                                               {{"0,15 * t", "0,5", "- 12 pi", "12 pi"}, 30},
                                               {{"3", "5 t", "0", "2 pi"}, 30},
                                               {{"3", "t", "0", "2 pi"}, 30},
                                           },
                                           &examples3DSpherical,
                                           false,
                                           {"r = ", "j =  "},
                                           "immiscurvetred",
                                           902};
  // Any kind other than 1 or 2 falls back to Cartesian. spaceCurveTexts and storeSpaceTexts make
  // the same choice, and the three must stay in step or the texts would no longer match the
  // fields.
  return kind == 1 ? cylindrical : kind == 2 ? spherical : cartesian;
}

SpaceTexts spaceDefaults() {
  return SpaceTexts{0, {"2 cos t", "2 sin t", "0,1 t", "- 8 pi", "10 pi"}, 1, 0};
}

// Puts the five kept texts into the field order of the kind's dialog. For kinds 1 and 2 the third
// text is left out: {x, y, z, a, b} becomes {x, y, a, b}.
CurveTexts spaceCurveTexts(const SpaceTexts& t) {
  std::vector<std::string> all = t.texts;
  // A shorter list is filled up with empty texts, so indexes 0 to 4 below exist.
  all.resize(5);
  CurveTexts c;
  c.texts =
      t.kind == 1 || t.kind == 2 ? std::vector<std::string>{all[0], all[1], all[3], all[4]} : all;
  c.multiplierIndex = t.multiplierIndex;
  c.exampleIndex = t.exampleIndex;
  return c;
}

// The inverse of spaceCurveTexts. It reads t.kind but does not set it, so the kind must already be
// the one whose dialog produced these fields.
void storeSpaceTexts(const CurveTexts& fields, SpaceTexts& t) {
  t.texts.resize(5);
  const std::vector<std::string>& f = fields.texts;
  if (t.kind == 1 || t.kind == 2) {
    // texts[2] is not touched here, so the Cartesian z formula survives an OK in a cylindrical or
    // spherical dialog. A list with too few fields changes no text, though the two choices below
    // are still taken.
    if (f.size() >= 4) {
      t.texts[0] = f[0];
      t.texts[1] = f[1];
      t.texts[3] = f[2];
      t.texts[4] = f[3];
    }
  } else if (f.size() >= 5) {
    for (std::size_t i = 0; i < 5; ++i) t.texts[i] = f[i];
  }
  t.multiplierIndex = fields.multiplierIndex;
  t.exampleIndex = fields.exampleIndex;
}

CurveTexts paraDefaults() {
  return CurveTexts{{"3 * cos (2t + pi/3)", "3 * sin t", "0", "2 pi"}, 1, 0};
}

CurveTexts polaDefaults() {
  return CurveTexts{{"3/cos(t - pi/3)", "- pi/2 + pi/3", "pi/2 + pi/3"}, 1, 0};
}

// Labels pair with the leading texts only: the parametric member has two labels and four texts, so
// the defaults give "x = 3 * cos (2t + pi/3)" and "y = 3 * sin t", and the ends get no label. A
// missing text leaves the bare prefix.
std::vector<std::string> curveLabels(const CurveDialogMember& member, const CurveTexts& texts) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < member.labels.size(); ++i)
    out.push_back(member.labels[i] + (i < texts.texts.size() ? texts.texts[i] : std::string()));
  return out;
}

CurveDialogModel::CurveDialogModel(const CurveDialogMember& member, const CurveTexts& stored)
    : member_(member), texts_(stored), fieldOk_(member.fields.size(), false) {
  // One text per field from here on; edit and ok index this list without checking its length.
  texts_.texts.resize(member.fields.size());
  // divisionCount is shared, so its value is brought into the range setD keeps.
  d_ = std::clamp(divisionCount, 1, 100);
  axes_ = showAxes;
  grid_ = showGrid;
  // Each text is passed through edit unchanged, just to fill fieldOk_; assigning the string to
  // itself there does no harm.
  for (int i = 0; i < static_cast<int>(member.fields.size()); ++i) edit(i, texts_.texts[i]);
}

// An index outside the member's fields is ignored. The text is stored even when it fails the
// check, so the model always holds what was typed.
void CurveDialogModel::edit(int field, const std::string& text) {
  if (field < 0 || field >= static_cast<int>(member_.fields.size())) return;
  errorShown_ = false;
  texts_.texts[field] = text;
  bool ok = false;
  verificaCampo(text, member_.fields[field].mode, ok);
  fieldOk_[field] = ok;
}

void CurveDialogModel::setD(int position) {
  d_ = std::clamp(position, 1, 100);
}

// Keeps the index within the three items: 5 becomes 2, and -1 becomes 0.
void CurveDialogModel::setMultiplierItem(int item) {
  texts_.multiplierIndex = std::clamp(item, 0, 2);
}

int CurveDialogModel::multiplier() const {
  return multiplierOfItem(texts_.multiplierIndex);
}

// An unknown item changes nothing. Otherwise the texts go through edit, so their verdicts are
// renewed and a shown error is hidden.
void CurveDialogModel::chooseExample(int item) {
  if (item < 0 || item >= static_cast<int>(member_.examples.size())) return;
  texts_.exampleIndex = item;
  const CurveExample& e = member_.examples[item];
  for (int i = 0; i < static_cast<int>(e.texts.size()); ++i) edit(i, e.texts[i]);
  setD(e.d);
  // The d of an example counts on the multiplier 10: an example with d = 20 gives 200 divisions.
  texts_.multiplierIndex = 1;
}

// Names are matched to examples by position, so both tables must have the same order. Without a
// names table the list still has one empty entry per example, which keeps item numbers valid.
std::vector<std::string> CurveDialogModel::exampleNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(member_.examples.size()); ++i)
    names.push_back(member_.names ? (*member_.names)[i] : std::string());
  return names;
}

bool CurveDialogModel::ok(CurveTexts& stored) {
  std::vector<EntryField> fields;
  // Sized before the loop because its elements' addresses go into the fields. It is dropped on
  // return; the tool's texts come from texts_, as typed.
  std::vector<std::string> kept(member_.fields.size());
  std::vector<bool*> flags;
  // One flag per field, however many the member has.
  const std::unique_ptr<bool[]> oks(new bool[member_.fields.size()]{});
  for (std::size_t i = 0; i < member_.fields.size(); ++i) {
    const CurveField& f = member_.fields[i];
    // The flag needs the address of a real bool, which std::vector<bool>, the type of fieldOk_,
    // cannot give.
    fields.push_back(EntryField{texts_.texts[i], f.mode, f.slot, &kept[i], &oks[i], f.fragment});
  }
  std::string message;
  // Saved before verificaCampi, which may change graphReady, so that a failed OK can put it back.
  const bool wasReady = graphReady;
  const bool all = verificaCampi(fields, hintTexts[154], message);
  // Copied before the result is tested, so after a failure fieldOk tells which fields to mark.
  for (std::size_t i = 0; i < member_.fields.size(); ++i) fieldOk_[i] = oks[i];
  if (!all) {
    graphReady = wasReady;
    errorShown_ = true;
    error_ = message;
    return false;
  }
  checked_.clear();
  // Read back from the slots after the check has filled them, in field order: for a Cartesian
  // space curve that is slots 0, 1, 4, 2, 3.
  for (const CurveField& f : member_.fields) checked_.push_back(expressionSlots[f.slot]);
  stored = texts_;
  divisionCount = d_;
  showAxes = axes_;
  // A member without the check box leaves showGrid as the other tools set it.
  if (member_.hasGrid) showGrid = grid_;
  return true;
}

}  // namespace graphs
