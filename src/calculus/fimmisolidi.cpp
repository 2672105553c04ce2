/*
 * Collects the function, the two ends and the rotation axis of a solid, each text field being tied
 * by addField to the model text it fills. Typing checks one field at a time; OK checks all three
 * again and writes to the model only when every one passes. The checks report through shared
 * variables, expressionText on success and errorText on failure, so a result has to be copied
 * before the next check.
 */
#include "calculus/fimmisolidi.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "graphs/entrychecks.h"
#include "platform/win1252.h"

namespace calculus {

namespace {

constexpr int axisCaptionRow = 132;  // "Asse di rotazione"
constexpr int axisXRow = 133;
constexpr int axisYRow = 134;

QLabel* fieldLabel(QWidget* parent, const char* text, const QRect& place) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(place);
  return l;
}

}  // namespace

TImsolidi::TImsolidi(QWidget* owner, SolidModel& model, DialogHintMemory& hints)
    : EntryDialog(owner, {"Imsolidi", 901, 404, 216}), model_(model) {
  fieldLabel(this, "y =", {14, 22, 30, 22});
  nome = makeFunctionEdit("nome", {46, 20, 252, 26});
  fieldLabel(this, "X1 =", {14, 60, 32, 22});
  estrinf = makeFunctionEdit("estrinf", {46, 58, 100, 26});
  fieldLabel(this, "X2 =", {162, 60, 32, 22});
  estrsup = makeFunctionEdit("estrsup", {198, 58, 100, 26});
  // The order of these calls sets the indexes BitBtn1Click relies on: 0 for y, 1 for X1 and 2 for
  // X2.
  addField({nome, 1, 0, &model.solidFunctionText});
  addField({estrinf, 0, 1, &model.lowerEndText});
  addField({estrsup, 0, 2, &model.upperEndText});

  asser = new QGroupBox(tableText(captionTexts, axisCaptionRow), this);
  asser->setObjectName(QStringLiteral("asser"));
  asser->setGeometry(14, 94, 284, 74);
  asseX = new QRadioButton(tableText(captionTexts, axisXRow), asser);
  asseY = new QRadioButton(tableText(captionTexts, axisYRow), asser);
  asseX->setGeometry(12, 22, 260, 20);
  asseY->setGeometry(12, 46, 260, 20);
  (model.rotationAxis == 0 ? asseX : asseY)->setChecked(true);
  Label1->move(14, 180);

  onSignal(nome, &graphs::FunctionEdit::clicked, this, [this] { BitBtn4Click(); });
  onSignal(estrinf, &graphs::FunctionEdit::clicked, this, [this] { BitBtn6Click(); });
  onSignal(estrsup, &graphs::FunctionEdit::clicked, this, [this] { BitBtn5Click(); });
  preparaDialogo(hints);
}

void TImsolidi::checkField(int i) {
  if (!checkWhileTyping(i)) refuse(errorText);
}

void TImsolidi::BitBtn1Click() {
  // y, then X2, then X1; the last failure's reason stays.
  const int order[] = {0, 2, 1};
  std::string normalised[3];
  std::string reason;
  bool all = true;
  // The loop does not stop at a failure, so a later reason replaces an earlier one: if y and X1
  // both fail, the reason for X1 is shown.
  for (int i : order) {
    const graphs::FieldSpec& f = fields()[i];
    if (graphs::checkText(platform::toWin1252(f.edit->text()), f.mode)) {
      normalised[i] = expressionText;
    } else {
      all = false;
      reason = errorText;
    }
  }
  if (!all) {
    parseOk = false;
    refuse(reason);
    return;
  }
  // Two forms are kept: the normalised expression goes to the field's slot, and the text as typed
  // goes to the model.
  for (int i = 0; i < 3; ++i) {
    const graphs::FieldSpec& f = fields()[i];
    expressionSlots[f.slot] = normalised[i];
    *f.stored = platform::toWin1252(f.edit->text());
  }
  model_.rotationAxis = asseX->isChecked() ? 0 : 1;
  parseOk = true;
  accept();
}

}  // namespace calculus
