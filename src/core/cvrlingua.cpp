// Language, configuration, calculator and about-box commands.
#include <QAction>

#include "core/cvr.h"
#include "core/menutexts.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/services.h"
#include "platform/win1252.h"

void Tcalvorum::applyLanguage() {
  const QString title = platform::fromWin1252(captionTexts[0]);
  setWindowTitle(title);
  platform::setApplicationTitle(title);
  platform::setHelpFile(platform::fromWin1252(captionTexts[123]) + QStringLiteral(".hlp"));
  for (const CaptionedItem& c : captionedItems())
    c.item->setText(platform::fromWin1252(mainMenuTexts[c.row]));
  if (altra) altra->setText(platform::fromWin1252(languageNameTexts[0]));
}

void Tcalvorum::Italiano1Click() {
  language = 0;
  setItemImage(Lingua1, 23);
  closeAllTools();
  applyLanguage();
}

void Tcalvorum::Inglese1Click() {
  language = 1;
  setItemImage(Lingua1, 22);
  closeAllTools();
  applyLanguage();
}

void Tcalvorum::Francese1Click() {
  language = 2;
  setItemImage(Lingua1, 21);
  closeAllTools();
  applyLanguage();
}

void Tcalvorum::altraClick() {
  language = 3;
  setItemImage(Lingua1, altraImage);
  closeAllTools();
  applyLanguage();
}

void Tcalvorum::Versione1Click() {}

void Tcalvorum::Linguapredefinita1Click() {
  Linguapredefinita1->setChecked(!Linguapredefinita1->isChecked());
}

void Tcalvorum::Calcolatrice1Click() {}

void Tcalvorum::Informazioni1Click() {}

void Tcalvorum::chooseStartLanguage() {
  Mostrasuggerimenti1->setChecked(showHints);
  const int images[] = {23, 22, 21};
  setItemImage(Lingua1, language <= 2 ? images[language] : altraImage);
}

void Tcalvorum::saveConfiguration() {}
