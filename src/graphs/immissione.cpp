#include "graphs/immissione.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "graphs/entrychecks.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

// The function edit: a click hides the error label.
class ClickEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    QLineEdit::mousePressEvent(e);
    if (onClick) onClick();
  }
};

}  // namespace

Timmissione::Timmissione(QWidget* owner, std::string& storedText, DialogHintMemory& hints)
    : EntryDialog(owner, 901, 404, 162), stored_(storedText) {
  setObjectName(QStringLiteral("immissione"));
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 300, 146);
  auto* y = new QLabel(QStringLiteral("y ="), this);
  y->setTextFormat(Qt::PlainText);
  y->setGeometry(18, 34, 28, 22);
  auto* edit = new ClickEdit(this);
  edit->onClick = [this] { nascondiErrore(); };
  nome = edit;
  nome->setObjectName(QStringLiteral("nome"));
  nome->setGeometry(46, 32, 252, 26);
  nome->setMaxLength(255);
  QFont bold = nome->font();
  bold.setBold(true);
  nome->setFont(bold);
  platform::setShowHint(nome, false);
  makeRetic(18, 72);
  Label1->move(18, 110);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  preparaDialogo(hints);
  nome->setText(platform::fromWin1252(stored_));
}

void Timmissione::BitBtn1Click() {
  if (verificaFunzione(platform::toWin1252(nome->text()), 1, 0, stored_)) {
    accept();
  } else {
    refuse(errorText);
  }
}

}  // namespace graphs
