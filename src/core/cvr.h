// The main window `calvorum`: first the blue splash, then the maximised
// black frame that holds the tool windows, with the main menu, the
// background picture and the window commands.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/strumento.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;

namespace platform {
class WindowTimer;
}

// The splash: its size and its place on the screen.
inline constexpr int splashWidth = 445;
inline constexpr int splashHeight = 280;
QPoint splashPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// A tool window made by the menu; nullptr for a tool not built yet.
using ToolFactory = std::function<Tstrumento*(QWidget* owner)>;
struct ToolFactoryEntry {
  int k;
  ToolFactory make;
};
// The tool windows the program has (cvrtools.cpp).
const std::vector<ToolFactoryEntry>& toolFactories();
ToolFactory toolFactory(int k);
// Replaces the window of tool k (tests open a small window of their own);
// an empty factory restores the program's.
void overrideToolFactory(int k, ToolFactory make);

class Tcalvorum : public QMainWindow, public MainWindowHost {
  Q_OBJECT
 public:
  explicit Tcalvorum(QWidget* parent = nullptr);
  ~Tcalvorum() override;

  // MainWindowHost.
  void hideBackground() override;
  void showBackgroundIfIdle() override;
  TImageList& ImageList1() override { return imageList_; }
  QMdiArea* mdiArea() override { return client_; }
  QWidget* frame() override { return this; }

  // The splash timers; the splash ends on the 25th tick of Timer1.
  void Timer3Timer();
  void Timer1Timer();
  bool splashEnded() const { return splashEnded_; }

  // The family of the 45 tool commands: opens tool k or brings its window
  // to the front.
  void apriStrumento(int k);
  Tstrumento* toolWindow(int k) const;
  // The open tool windows, in the client area's order.
  std::vector<Tstrumento*> openTools() const;

  // Window commands.
  void Mostrasuggerimenti1Click();
  void Precedente1Click();
  void Successiva1Click();
  void Chiudetutte1Click();
  void Guida1Click();
  void eMail1Click();
  void Sito1Click();
  void Uscita1Click();
  // Closes every tool window (from the last to the first) and shows the
  // background: "Chiude tutte" and every change of language.
  void closeAllTools();

  // Language, configuration, calculator and about box (cvrlingua.cpp).
  void applyLanguage();
  void Italiano1Click();
  void Inglese1Click();
  void Francese1Click();
  void altraClick();
  void Versione1Click();
  void Linguapredefinita1Click();
  void Calcolatrice1Click();
  void Informazioni1Click();
  // Creation steps 6 to 10: the language from the locale, the configuration
  // file, the language file, the check of Mostrasuggerimenti1, the image
  // of Lingua1.
  void chooseStartLanguage();
  // The closing of the main window: writes the configuration file.
  void saveConfiguration();

  // A menu item by its design name ("Polinomi1", "Lingua1"; a submenu's
  // item is its menu action); nullptr for an unknown name.
  QAction* menuItem(const QString& name) const;
  QMenu* menuOf(const QString& name) const;
  // Every item that takes its caption from a row of the main menu's table.
  struct CaptionedItem {
    QAction* item;
    int row;
  };
  const std::vector<CaptionedItem>& captionedItems() const { return captioned_; }
  // The image of a menu item from ImageList1 (-1: no image).
  void setItemImage(QAction* item, int imageIndex);
  // Enables each submenu that has an enabled item and disables the others
  // (after tool commands are enabled or disabled).
  void updateSubmenus();

  // Components.
  QMdiArea* client_ = nullptr;
  QLabel* Imsfondo = nullptr;
  QLabel* Imavvio = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  platform::WindowTimer* Timer3 = nullptr;
  platform::WindowTimer* Timer1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Finestre1 = nullptr;  // the window menu
  QAction* Mostrasuggerimenti1 = nullptr;
  QAction* Lingua1 = nullptr;
  QAction* Francese1 = nullptr;
  QAction* Inglese1 = nullptr;
  QAction* Italiano1 = nullptr;
  QAction* altra = nullptr;
  QAction* Versione1 = nullptr;
  QAction* Linguapredefinita1 = nullptr;
  int altraImage = -1;  // the loaded language's flag in ImageList1

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void buildMenu();
  void endSplash();
  // toolWidth and toolHeight from the client area as it is now; the open
  // tool windows are fitted to them (after the splash only).
  void takeClientSize();
  void fillWindowList();
  void openShellAddress(const QString& url);

  TImageList imageList_;
  std::array<QPointer<Tstrumento>, toolCount + 1> tools_{};
  std::vector<CaptionedItem> captioned_;
  std::vector<QAction*> windowListItems_;
  bool splashEnded_ = false;
};

extern Tcalvorum* calvorum;

// The program's resources (pictures, cursor, help books) linked in.
void initCalvoraResources();
