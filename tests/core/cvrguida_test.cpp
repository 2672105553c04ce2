// The help viewer over the built-in help books.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <map>

#include "core/cvr.h"
#include "core/guida.h"
#include "core/menutexts.h"
#include "core/strumento.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/win1252.h"
#include "support/gallery.h"
#include "support/hooks.h"

namespace {

// Both helpers work on the text of the name alone. plainHelpFileName drops everything up to the
// last slash, backslash or drive colon, whichever system the path was written for, and
// helpBookName also drops the extension and turns the rest to lower case. So
// "C:\Programmi\Calvora\Calvorane.hlp" becomes "Calvorane.hlp" and then the book "calvorane". A
// path that ends in ".." has no usable name and gives an empty text in both, like an empty input.
TEST(HelpFile, ReducedToAPlainNameInTheHelpFolder) {
  struct Case {
    const char* given;
    const char* plain;
    const char* book;
  };
  const Case cases[] = {
      {"Calvora.HLP", "Calvora.HLP", "calvora"},
      {"Calvoran.hlp", "Calvoran.hlp", "calvoran"},
      {"C:\\Programmi\\Calvora\\Calvorane.hlp", "Calvorane.hlp", "calvorane"},
      {"../../etc/passwd.hlp", "passwd.hlp", "passwd"},
      {"..\\..\\secret.hlp", "secret.hlp", "secret"},
      {"D:guida.hlp", "guida.hlp", "guida"},
      {"/tmp/..", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plainHelpFileName(QString::fromUtf8(c.given)).toStdString(), c.plain) << c.given;
    EXPECT_EQ(helpBookName(QString::fromUtf8(c.given)).toStdString(), c.book) << c.given;
  }
}

TEST(HelpViewer, PagesOfTheBuiltInBooksAndANoticeForAMissingTopic) {
  initCalvoraResources();
  resetSharedState();
  for (const char* file : {"Calvora.HLP", "Calvoran.hlp", "Calvorane.hlp"}) {
    // Topic 0 stands for the contents page of a book.
    EXPECT_FALSE(helpPagePath(QLatin1String(file), 0).isEmpty()) << file;
    for (int topic : {101, 102, 103, 104, 201, 202, 301, 302, 303, 304, 305, 402, 403,  404,  405,
                      406, 407, 408, 409, 501, 502, 503, 504, 505, 506, 507, 508, 509,  601,  602,
                      603, 604, 605, 606, 608, 701, 702, 704, 801, 802, 803, 804, 805,  806,  807,
                      808, 809, 821, 822, 901, 902, 903, 904, 905, 907, 908, 910, 4011, 4012, 4013})
      EXPECT_FALSE(helpPagePath(QLatin1String(file), topic).isEmpty()) << file << topic;
  }
  // A number without a page gives an empty path instead of falling back to the contents; the
  // viewer part below uses the same 4014 to bring up the notice.
  EXPECT_TRUE(helpPagePath(QStringLiteral("Calvoran.hlp"), 4014).isEmpty());
  // A name that leads to some other file than a help book finds nothing, even with topic 0.
  EXPECT_TRUE(helpPagePath(QStringLiteral("../images/img01.svg"), 0).isEmpty());

  TGuida viewer;
  platform::HelpRequest request;
  request.kind = platform::HelpRequest::Kind::Topic;
  request.topic = 101;
  request.file = QStringLiteral("Calvoran.hlp");
  viewer.showRequest(request);
  EXPECT_FALSE(viewer.showsNotice());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Calculator")));
  saveToGallery(&viewer, QStringLiteral("shell_help_topic"));

  // Kind and file carry over from the request before, so the topic number is the only difference
  // between a page and a notice.
  request.topic = 4014;
  viewer.showRequest(request);
  EXPECT_TRUE(viewer.showsNotice());
  EXPECT_TRUE(viewer.noticeText().contains(QStringLiteral("4014")));
  EXPECT_TRUE(viewer.noticeText().contains(QStringLiteral("Calvoran.hlp")));
  saveToGallery(&viewer, QStringLiteral("shell_help_missing_topic"));

  // The topic is still 4014 here. A contents request must ignore it, and it must also clear the
  // notice left by the request before.
  request.kind = platform::HelpRequest::Kind::Contents;
  request.file = QStringLiteral("Calvorane.hlp");
  viewer.showRequest(request);
  EXPECT_FALSE(viewer.showsNotice());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(QStringLiteral("Calculatrice")));
}

TEST(HelpViewer, InstalledAsTheHandlerOfTheHelpCommands) {
  initCalvoraResources();
  ScopedHelpHandler restore(nullptr);  // the viewer installs itself
  installHelpViewer();
  // The topic call passes only a number, so the file has to be set first; it decides the folder of
  // the page, here "Calvora.HLP" and 103 giving calvora/103.html.
  platform::setHelpFile(QStringLiteral("Calvora.HLP"));
  platform::openHelpTopic(103);
  EXPECT_TRUE(helpViewer()->isVisible());
  EXPECT_TRUE(helpViewer()->currentPage().endsWith(QStringLiteral("calvora/103.html")));
  // The viewer is one shared window that outlives the test. Left open, it would already be visible
  // when the next test checks that a dialog's help request shows it.
  helpViewer()->close();
}

TEST(HelpViewer, OpenedFromAModalDialogItIsInFrontAndOutlivesTheDialog) {
  initCalvoraResources();
  ScopedHelpHandler restore(nullptr);  // the viewer installs itself
  installHelpViewer();
  platform::setHelpFile(QStringLiteral("Calvoran.hlp"));

  // On the heap, because the test deletes the dialog itself to see what becomes of a viewer that
  // had it as parent.
  auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
  // These three are recorded while the dialog is running and checked after exec() returns, since
  // the viewer's parent and flags are different once the dialog is gone.
  QWidget* ownerDuringDialog = nullptr;
  bool shownDuringDialog = false;
  bool onTopDuringDialog = false;
  // exec() blocks, so the help request is queued beforehand and runs as soon as the dialog's own
  // event loop starts. The accept() at its end is what lets exec() return.
  QTimer::singleShot(0, dialog, [&] {
    platform::openHelpTopic(101);
    ownerDuringDialog = helpViewer()->parentWidget();
    shownDuringDialog = helpViewer()->isVisible();
    onTopDuringDialog = helpViewer()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    dialog->accept();
  });
  dialog->exec();
  // A window of the modal dialog is the one kind of window it lets the
  // user reach.
  EXPECT_EQ(ownerDuringDialog, dialog);
  EXPECT_TRUE(shownDuringDialog);
  EXPECT_TRUE(onTopDuringDialog);  // the dialog stays on top: its help is above it
  // Qt deletes child widgets with their parent, so the viewer must have left the dialog before the
  // delete. The QPointer turns null if it did not, and the assertion then stops the test before
  // the pointer is used.
  QPointer<TGuida> viewer = helpViewer();
  delete dialog;
  QApplication::processEvents();
  ASSERT_TRUE(viewer);
  EXPECT_EQ(viewer->parentWidget(), nullptr);
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_FALSE(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->currentPage().endsWith(QStringLiteral("calvoran/101.html")));

  // Without a modal dialog it stays a window of its own.
  platform::openHelpTopic(102);
  // The same window serves the second request; no new viewer is made.
  EXPECT_EQ(helpViewer(), viewer.data());
  EXPECT_EQ(viewer->parentWidget(), nullptr);
  viewer->close();
}

// The text of a page of a book, as the viewer shows it.
QString pageText(const QString& helpFile, int topic) {
  // A topic without a page gives an empty path, the open fails and the result is an empty text,
  // which the callers take as a missing page.
  QFile file(helpPagePath(helpFile, topic));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QTextDocument page;
  // Going through a document removes tags and resolves entities, so the tests compare words and
  // not markup.
  page.setHtml(QString::fromUtf8(file.readAll()));
  return page.toPlainText();
}

// The order matters: the index is also the language column of the text tables, 0 Italian, 1
// English, 2 French.
const char* const books[] = {"Calvora.HLP", "Calvoran.hlp", "Calvorane.hlp"};

// A caption of the menu or a hint's short part as the user reads it.
QString plainCaption(const std::string& win1252) {
  QString text = platform::fromWin1252(win1252);
  // Hints hold a short and a long part with a bar between them; a text without a bar is kept
  // whole. For example "&Open|Opens a file" ends as "Open".
  text = text.left(text.indexOf(QLatin1Char('|')) < 0 ? text.size() : text.indexOf('|'));
  return text.remove(QLatin1Char('&')).trimmed();
}

TEST(HelpBooks, EveryToolBuiltHasItsPageInEachBookInTheWordsOfItsMenuAndButtons) {
  initCalvoraResources();
  resetSharedState();
  struct Topic {
    int topic;
    int menuRow;                // the item of the main menu that opens it
    std::vector<int> hintRows;  // its buttons
  };
  // The tools by their menu item; a tool built without a line here fails.
  const std::map<std::string, Topic> tools = {
      {"Polinomi1", {601, 41, {3, 22, 69, 70, 109}}},
      {"Parametriche1", {602, 42, {3, 22, 65, 66, 70, 4}}},
      {"Coordinatepolari1", {603, 43, {3, 22, 65, 4}}},
      {"Zeri1", {606, 46, {3, 22, 4}}},
      {"Inverse1", {604, 44, {22, 153, 4}}},
      {"Superfici1", {605, 45, {70, 71, 22, 3, 4}}},
      {"Curve3D1", {607, 52, {70, 22, 3, 4}}},
      {"Trasformatedifunzioni1", {608, 68, {3, 22, 70, 4}}},
      {"Poligoni1", {4011, 24, {29}}},
      {"Superficiepoligini1", {4012, 25, {29}}},
      {"Numerolati1", {4013, 26, {3}}},
      {"Derivata1", {402, 27, {29, 3}}},
      {"Differenziale1", {403, 28, {29, 3}}},
      {"Integrale1", {404, 29, {29}}},
      {"TeoremadiLagrange1", {405, 66, {3, 4, 15, 22, 109, 180}}},
      {"Aree1", {406, 69, {3, 4, 7, 12, 22, 69, 190}}},
      {"Valormedio1", {407, 70, {3, 4, 12, 22}}},
      {"Lunghezzalinea1", {409, 73, {3, 4, 12, 22, 69}}},
      {"Solididirotazione1", {408, 67, {3, 22, 12, 70, 4}}},
      {"Sviluppoinserie1", {704, 72, {3, 22, 4}}},
      {"Esempi1", {701, 48, {3}}},
      {"Equazionielementari1", {305, 19, {82, 21, 3, 4}}},
      {"Disequazionielementari1", {304, 21, {82, 21, 3, 4}}},
      {"Equazionilineari1", {307, 50, {73, 4}}},
      {"Disequazionilineari1", {309, 51, {73, 4}}},
      {"Disequazioni1", {200, 54, {4}}},
      {"Equazionidi2secondogrado1", {306, 20, {82, 3, 4, 73}}},
      {"Disquazionidisecondogrado1", {308, 49, {82, 3, 4, 73}}},
      {"Angolodivisionemassima1", {501, 31, {4}}},
      {"Riflessione1", {507, 37, {4}}},
      {"Rifrazione1", {508, 38, {3, 4}}},
      {"Prisma1", {509, 39, {4, 61}}},
      {"Quadratoinnscrittoinunquadrato1", {506, 36, {62, 4}}},
      {"Rettangolodidataperimetro1", {505, 35, {64, 4}}},
      {"Trapezioinscrittoinunasemicirconferenza1", {504, 34, {63, 4}}},
      {"Triangoloinscrittoinunacirconferenza1", {503, 33, {63, 4}}},
      {"Rettangoloinscrittoinunacirconferenza1", {502, 32, {63, 4}}},
      {"Funzioni1", {301, 16, {0, 1, 3, 4, 7, 8, 9, 10, 11, 12}}},
      {"Riduzionequadrante1", {302, 17, {4, 19, 20, 21, 22}}},
      {"Archiassociati1", {303, 18, {4, 21, 22}}},
      {"TriangolodiTartaglia1", {702, 58, {3}}},
      {"Rotazioninellospazio1", {202, 57, {0, 1, 3, 4}}},
      {"Trasformazioni1", {201, 56, {105, 106, 107, 108, 109, 110, 111, 112, 113, 70, 4}}},
      {"Operazioni1", {821, 64, {159}}},
      {"Componenti1", {822, 65, {3, 159}}},
  };
  std::vector<Topic> topics = {{101, 2, {}}};  // the calculator
  for (const ToolFactoryEntry& e : toolFactories()) {
    // Entries without a factory are tools that are not built, so they need no page.
    if (!e.make) continue;
    const ToolRow& row = toolRow(e.k);
    auto it = tools.find(row.menuItem);
    // Fatal, because the iterator is dereferenced right after. A new tool needs a line in the
    // table above before this test can pass.
    ASSERT_NE(it, tools.end()) << row.menuItem << ": its help page is not checked here";
    // The topic is written down twice, here and in the program's tool table, and the two must
    // agree.
    EXPECT_EQ(it->second.topic, row.helpTopic) << row.menuItem;
    topics.push_back(it->second);
  }
  for (int lang = 0; lang < 3; ++lang) {
    const QString book = QLatin1String(books[lang]);
    for (const Topic& t : topics) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(book).arg(t.topic).toStdString());
      const QString text = pageText(book, t.topic);
      ASSERT_FALSE(text.isEmpty());
      // A few lines, not a title alone.
      EXPECT_GT(text.size(), 300);
      EXPECT_TRUE(text.contains(plainCaption(mainMenuTexts.cell(t.menuRow, lang))))
          << plainCaption(mainMenuTexts.cell(t.menuRow, lang)).toStdString();
      // A button's words must stand in double quotes on the page, so the same word used in running
      // text does not count.
      for (int hint : t.hintRows)
        EXPECT_TRUE(text.contains(QLatin1Char('"') + plainCaption(hintTexts.cell(hint, lang)) +
                                  QLatin1Char('"')))
            << plainCaption(hintTexts.cell(hint, lang)).toStdString();
    }
    // The about box is described in the contents.
    EXPECT_TRUE(pageText(book, 0).contains(plainCaption(mainMenuTexts.cell(14, lang))));
  }
  TGuida viewer;
  platform::HelpRequest request;
  request.kind = platform::HelpRequest::Kind::Topic;
  for (const char* file : books) {
    request.file = QLatin1String(file);
    for (const Topic& t : topics) {
      request.topic = t.topic;
      viewer.showRequest(request);
      // One picture for each book and topic, such as shell_help_calvoran_601.
      saveToGallery(
          &viewer, QStringLiteral("shell_help_%1_%2").arg(helpBookName(request.file)).arg(t.topic));
    }
  }
}

TEST(HelpBooks, TheFunctionEntryPageNamesOnlyFunctionsTheEngineAccepts) {
  initCalvoraResources();
  auto accepted = [](const std::string& formula) {
    resetSharedState();
    variableMode = 1;
    parseOk = true;
    expressionText = formula;
    // The chain rewrites expressionText into the engine's short form, and that form is what goes
    // into the slot. The comma makes the copy yield true, so it never decides the result, and a
    // formula refused by the chain is not copied or compiled.
    const bool ok = runCheckingChain() && (expressionSlots[0] = expressionText, true) &&
                    compileExpressionSlot(0);
    endExpression();
    // Clears the error state of a refused formula so that it cannot reach the next one.
    resetSharedState();
    return ok;
  };
  // These two show that the helper can answer both yes and no before the loop relies on it.
  ASSERT_TRUE(accepted("sin(x)"));
  ASSERT_FALSE(accepted("tan(x)"));  // there is no tangent function
  for (const char* file : books) {
    SCOPED_TRACE(file);
    const QString text = pageText(QLatin1String(file), 901);
    int named = 0;
    for (const char* name : {"sin",    "cos",    "tan",    "tg",   "cot",  "cotg", "sec", "cosec",
                             "sinh",   "cosh",   "log",    "ln",   "exp",  "sqrt", "rad", "abs",
                             "arcsin", "arccos", "arctan", "atan", "asin", "acos"}) {
      // Word boundaries keep "sin" from being found inside "sinh" or "arcsin". A name the page
      // does not mention is skipped, so refused names like "tan" may stay in the list.
      const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)));
      if (!text.contains(word)) continue;
      ++named;
      EXPECT_TRUE(accepted(std::string(name) + "(x)")) << name << " is named but refused";
    }
    // Without a minimum, an empty or missing page would pass, as no name would be found and
    // nothing checked.
    EXPECT_GE(named, 7);
  }
}

}  // namespace
