/*
 * Builds an interval dialog from a member record and, on OK, moves the typed ends into the
 * caller's IntervalEnds. The fields start from the texts kept there, so a reopened dialog shows
 * the last accepted entry. Both ends are converted before anything is written, which keeps the
 * caller's values consistent. The dialog holds only a reference, so the IntervalEnds must outlive
 * it.
 */
#include "calculus/fimmestrint.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "calculus/superficiemath.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace calculus {

namespace {

constexpr int captionRow = 129;  // "Immissione degli estremi dell'intervallo"
constexpr int lowerRow = 181;    // "valore iniziale"
constexpr int upperRow = 182;    // "valore finale"
constexpr int incrementRow = 189;

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(place);
  return l;
}

QLineEdit* endEdit(QWidget* parent, const char* name, const std::string& text, int top) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setMaxLength(255);
  e->setText(platform::fromWin1252(text));
  e->setGeometry(16, top, 200, 24);
  return e;
}

}  // namespace

TEstremint::TEstremint(QWidget* owner, const IntervalMember& member, IntervalEnds& ends)
    : ProgramDialog(owner, {member.name, 330, member.increment ? 200 : 140}), ends_(ends) {
  setWindowTitle(tableText(captionTexts, captionRow));
  if (member.sizeable) setSizeGripEnabled(true);
  Label1 = plainLabel(this, "Label1", tableText(hintTexts, lowerRow), {16, 10, 200, 18});
  inferiore = endEdit(this, "inferiore", ends.lowerText, 30);
  Label2 = plainLabel(this, "Label2", tableText(hintTexts, upperRow), {16, 64, 200, 18});
  superiore = endEdit(this, "superiore", ends.upperText, 84);
  // Without the increment Label3 and pvariazione stay null, which is why the OK handler tests the
  // pointer before reading it.
  if (member.increment) {
    Label3 = plainLabel(this, "Label3", tableText(hintTexts, incrementRow), {16, 122, 300, 18});
    pvariazione = makeUpDown(this, {"pvariazione", 0, 10, ends.incrementPosition});
    pvariazione->setGeometry(16, 144, 64, 24);
  }
  addButtonColumn({236, 24, 40, {DialogButton::Ok, DialogButton::Cancel}});
}

void TEstremint::BitBtn1Click() {
  const std::string lower = platform::toWin1252(inferiore->text());
  const std::string upper = platform::toWin1252(superiore->text());
  const IntervalEntry e = convertInterval(lower, upper);
  if (!e.accepted) {
    platform::messageBox(QString::fromStdString(e.message), platform::MessageKind::Warning,
                         platform::Ok);
    // Field 0 is the lower end, anything else the upper; selecting the whole text lets the next
    // keystroke replace it.
    QLineEdit* field = e.field == 0 ? inferiore : superiore;
    field->setFocus();
    field->selectAll();
    return;  // the dialog stays open
  }
  // The texts are stored as typed beside the numbers, which are narrowed to Single, so the user's
  // own spelling returns at the next opening.
  ends_.lowerText = lower;
  ends_.upperText = upper;
  ends_.a = static_cast<Single>(e.a);
  ends_.b = static_cast<Single>(e.b);
  if (pvariazione) ends_.incrementPosition = pvariazione->value();
  accept();
}

}  // namespace calculus
