// Language, configuration, calculator and about-box commands.
#include <QAction>
#include <QImage>
#include <QImageReader>
#include <QPushButton>

#include "core/avviso.h"
#include "core/calcolatrice.h"
#include "core/configurazione.h"
#include "core/cvr.h"
#include "core/guida.h"
#include "core/lingue.h"
#include "core/menutexts.h"
#include "core/riguardo.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/pascal.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace {

// The images of Lingua1 for Italian, English and French.
constexpr int languageImages[] = {23, 22, 21};

// The flag of the language file in use: the bitmap of the same name with
// the extension ".bmp", added to ImageList1; -1 when there is none.
int loadFlag(TImageList& images) {
  const QString name = QString::fromStdString(changeFileExtension(languageFileName, ".bmp"));
  QImageReader reader(name, "bmp");
  const QImage flag = reader.read();
  if (flag.isNull()) return -1;
  return images.add(flag);
}

// The language commands: the new language with its image on Lingua1, every
// tool window closed, the main window captioned again.
void switchLanguage(Tcalvorum& window, Byte newLanguage, int image) {
  language = newLanguage;
  window.setItemImage(window.Lingua1, image);
  window.closeAllTools();
  window.applyLanguage();
}

}  // namespace

void Tcalvorum::applyLanguage() {
  const QString title = platform::fromWin1252(captionTexts[0]);
  setWindowTitle(title);
  platform::setApplicationTitle(title);
  QString helpFile = platform::fromWin1252(platform::cut(captionTexts[123] + ".hlp", 64));
  // A loaded language seldom comes with a help book of its own: without one
  // help opens the English book.
  if (language == 3 && helpPagePath(helpFile, 0).isEmpty())
    helpFile = platform::fromWin1252(platform::cut(captionTexts.cell(123, 1) + ".hlp", 64));
  platform::setHelpFile(helpFile);
  for (const CaptionedItem& c : captionedItems()) {
    c.item->setText(platform::fromWin1252(mainMenuTexts[c.row]));
  }
  if (altra) altra->setText(platform::fromWin1252(languageNameTexts[0]));
}

void Tcalvorum::Italiano1Click() {
  switchLanguage(*this, 0, languageImages[0]);
}

void Tcalvorum::Inglese1Click() {
  switchLanguage(*this, 1, languageImages[1]);
}

void Tcalvorum::Francese1Click() {
  switchLanguage(*this, 2, languageImages[2]);
}

void Tcalvorum::altraClick() {
  switchLanguage(*this, 3, altraImage);
}

void Tcalvorum::Versione1Click() {
  const std::optional<QString> chosen = chooseLanguageFile(this);
  if (!chosen) return;
  // The path as the file system gives it, whatever its characters.
  const std::string name = chosen->toStdString();
  if (acceptLanguageFile(name) != LanguageFileStatus::accepted) {
    auto* notice = new Tversione(this, name);
    apriModale(notice, notice->BitBtn1);
    return;
  }
  altra->setVisible(true);
  altra->setText(platform::fromWin1252(languageNameTexts.cell(0, 3)));
  altraImage = loadFlag(ImageList1());
  setItemImage(altra, altraImage);
  altraClick();
}

void Tcalvorum::Linguapredefinita1Click() {
  Linguapredefinita1->setChecked(!Linguapredefinita1->isChecked());
}

void Tcalvorum::Calcolatrice1Click() {
  apriModale(new TCalcola(this));
}

void Tcalvorum::Informazioni1Click() {
  auto* info = new Tinfo(this);
  apriModale(info, info->BitBtn1);
}

void Tcalvorum::chooseStartLanguage() {
  chooseStartupLanguage();
  if (language == 3) {
    altraImage = loadFlag(ImageList1());
    setItemImage(altra, altraImage);
    altra->setVisible(true);
  }
  Mostrasuggerimenti1->setChecked(showHints);
  setItemImage(Lingua1, language <= 2 ? languageImages[language] : altraImage);
}

void Tcalvorum::saveConfiguration() {
  const ConfigWriteOutcome outcome = writeConfiguration(Linguapredefinita1->isChecked());
  if (outcome.nameTooLong || outcome.nameUnstorable)
    platform::showMessage(platform::fromWin1252(languageNotSavedText(outcome.nameUnstorable)));
}
