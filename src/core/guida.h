// The help viewer: the help commands of the program open pages of the help
// book named by the application's help file. A book is a folder of pages
// "<topic>.html" with the contents in "index.html"; the folder is the help
// file's plain name without its extension, in lower case, looked up in the
// "help" folder beside the program and then among the built-in books.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/help.h"

class QLabel;
class QTextBrowser;

// "C:\\a\\Calvoran.HLP" gives "Calvoran.HLP": no folder of any kind.
QString plainHelpFileName(const QString& helpFile);
// "Calvoran.HLP" gives "calvoran".
QString helpBookName(const QString& helpFile);
// The folders searched for books, in order.
QStringList helpFolders();
// The page of a topic (0: the contents) or an empty text when the book has
// no such page.
QString helpPagePath(const QString& helpFile, int topic);
// The notice shown for a topic without a page.
QString missingTopicNotice(const QString& helpFile, int topic);

class TGuida : public QWidget {
  Q_OBJECT
 public:
  explicit TGuida(QWidget* parent = nullptr);

  // Shows the page of the request, or the notice when there is none.
  void showRequest(const platform::HelpRequest& request);
  // What is shown now: the page's path, or empty while a notice is shown.
  QString currentPage() const { return page_; }
  QString noticeText() const;
  bool showsNotice() const { return page_.isEmpty(); }
  QTextBrowser* browser() const { return browser_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void followModalDialog();

  QTextBrowser* browser_;
  QLabel* notice_;
  QString page_;
};

// The one viewer window, made at the first request.
TGuida* helpViewer();
// Routes the help commands to the viewer.
void installHelpViewer();
