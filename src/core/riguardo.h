// The about box Tinfo: the program's title, its credits, a scrolling text
// about what the program teaches and how to translate it, and a link to the
// program's web site. Its texts follow the interface language.
#pragma once

#include <string>

#include "core/programdialog.h"
#include "core/texttables.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Settings of the program, the same in every language.
inline constexpr const char* programWebSite = "https://calvora.example.org/";
inline constexpr const char* programEmailAddress = "calvora@example.org";
// The program's version, as the splash and the about box show it.
inline constexpr const char* programVersion = "0.1";

// The memo's text in the built-in languages: 83 rows of at most 65
// characters, columns 0 to 2.
inline constexpr int aboutTextRowCount = 83;
const TTextTable& aboutTexts();

// The memo's lines for the current language (Windows-1252): the table's
// column, or for a loaded language the file's lines 0 to 81 in place of the
// first 82.
std::vector<std::string> aboutMemoLines();

class Tinfo : public ProgramDialog {
  Q_OBJECT
 public:
  explicit Tinfo(QWidget* owner);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Label2;
  QToolButton* SpeedButton1;
  QPlainTextEdit* Memo1;
  QFrame* Panel2;
  QLabel* Label3;
  QLabel* Label1;
  QLabel* Label4;

  void BitBtn1Click() override;
  // The link: closes the box, opens the web site, minimises the main window.
  void Label1Click();
  void Label1MouseMove();  // the link becomes bold and underlined
  void FormMouseMove();    // back to bold only
  void FormMouseDown();    // beep

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* owner_;
};
