// The skeleton that every tool window follows: how it comes into being from
// the main menu, sizes itself and its bottom bar, takes its cursor, hints
// and texts, records that it is open, owns its off-screen bitmaps and its
// backing picture, opens its help topic, toggles its hints and closes.
// Around it stand the small families of like handlers (speed track bars,
// the Enter and arrow keys, modal dialogs, the tenths read-out of an
// up-down, the dialogs' hint memory), each written once here and
// parameterised by the tool.
//
// A tool window derives from Tstrumento, passing its index k in toolClosed
// (a named constant of its unit); its row of the tool table gives its help
// topic, caption row, hint hook and bitmap count. It builds its controls
// with core/windowbuilders.h, connects them with core/guardedhandlers.h and
// takes its texts with core/tabletext.h:
//
//   class Tcombina : public Tstrumento {
//    public:
//     explicit Tcombina(QWidget* owner) : Tstrumento(combinaTool, owner) {
//       ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
//       aggiorna = makeToolButton(this, {"aggiorna", 3, newDataHintRow});
//       bar.add(aggiorna); bar.finish();
//       sotto = makeBottomBar(this, colours::silver);
//       sizeBottomBar(sotto, {Panel1});
//       placeBars(bar.bar, sotto);           // both follow the window's width
//       useBackingPicture(colours::silver);  // follows the window's size
//       useProgramCursor({aggiorna, aiuto});
//       onClick(aggiorna, this, [this] { aggiornaClick(); });
//       onClick(aiuto, this, [this] { aiutoClick(); });
//     }
//    protected:
//     void paintNewPicture(platform::Canvas& c) override;  // new parts of the picture
//   };
//   QPointer<Tcombina> combina;  // the window variable of the unit: null once
//                                // the window is gone
//
// The main menu creates the window and calls showTool() (apriStrumento).
// The plotting tools derive from graphs::PlotTool (graphs/plottool.h),
// which builds their common controls on this skeleton.
#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/hintmemory.h"
#include "core/ridisegnopendente.h"
#include "core/texttables.h"
#include "core/vgenerale.h"

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QSpinBox;
class QToolBar;
class Tstrumento;

namespace platform {
class Canvas;
class WindowTimer;
}  // namespace platform

// ---------------------------------------------------------------------------
// The table of the 45 tool windows.

struct ToolRow {
  int k;                       // entry of toolClosed
  const char* className;       // "Tfpoli"
  const char* unit;            // "funzxpoli"
  const char* windowVariable;  // "fpoli"
  const char* menuItem;        // "Polinomi1"
  const char* handler;         // "Polinomi1Click"
  int helpTopic;               // opened by aiutoClick
  int captionRow;              // captionTexts row of the window's title
  const char* hintHook;        // control that shows the hints; nullptr: none
  int bitmapCount;             // off-screen bitmaps the window owns
};

const std::array<ToolRow, toolCount>& toolRows();
// The row of tool k (1..45).
const ToolRow& toolRow(int k);
// The tool whose menu item has this name; 0 when none.
int toolIndexOfMenuItem(const QString& menuItem);

// ---------------------------------------------------------------------------
// The main window as the tool windows see it. The main window installs
// itself with setMainWindow(); tests install a small stand-in.

// ImageList1: images of 16 x 16 drawn from vector pictures, crisp at any
// scale; loaded pictures (a language's flag) are added at the end.
class TImageList {
 public:
  // The program's 27 images; without the resources they are empty icons.
  void loadBuiltIn();
  int count() const { return static_cast<int>(icons_.size()); }
  // An empty icon for an index out of the list.
  QIcon icon(int index) const;
  QPixmap pixmap(int index, int size = 16) const;
  // Adds a picture scaled to 16 x 16; returns its index.
  int add(const QImage& picture);

 private:
  std::vector<QIcon> icons_;
};

inline constexpr int builtInImageCount = 27;

// An icon drawn from an SVG file at whatever size it is asked for.
QIcon svgIcon(const QString& fileName);

class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  // Hides the background picture of the empty client area.
  virtual void hideBackground() = 0;
  // Shows it again when every toolClosed entry is true.
  virtual void showBackgroundIfIdle() = 0;
  virtual TImageList& ImageList1() = 0;
  // The client area that holds the tool windows.
  virtual QMdiArea* mdiArea() = 0;
  // The main window itself (owner of dialogs, its window state).
  virtual QWidget* frame() = 0;
};

void setMainWindow(MainWindowHost* host);
MainWindowHost* mainWindow();
// The image of ImageList1 (an empty icon without a main window).
QIcon imageListIcon(int index);

// Cursor 5, the program's cursor "destra", registered by the main window.
inline constexpr int programCursorId = 5;
void registerScreenCursor(int id, const QCursor& cursor);
// The registered cursor; the arrow for an id nobody registered.
QCursor screenCursor(int id);
// Cursor 5 on each control the user clicks.
void useProgramCursor(std::initializer_list<QWidget*> controls);

// ---------------------------------------------------------------------------
// The layout metrics fixed at the end of the splash, from the text height
// of "I" in the main window's font.
struct LayoutMetrics {
  int barHeight;
  int labelHeight;
  int labelTop;
};
LayoutMetrics layoutMetricsFor(int textHeightOfI);

// ---------------------------------------------------------------------------
// The tool window.

class Tstrumento : public QWidget {
  Q_OBJECT
 public:
  // The common creation steps: placed at (0, 0) with the size toolWidth x
  // toolHeight inside the main window's client area, toolClosed[k] cleared,
  // hints from showHints, caption from the tool's row, the hint hook of the
  // hook tools, the off-screen bitmaps made (empty; the tool sizes them).
  // The client size is known when the constructor of the tool runs.
  Tstrumento(int k, QWidget* owner);
  ~Tstrumento() override;

  int k() const { return k_; }
  const ToolRow& row() const { return toolRow(k_); }

  // Makes the window visible (the menu calls it right after creating it).
  void showTool();
  // The frame of the window in the main window's client area (none without
  // a main window).
  QMdiSubWindow* subWindow() const { return sub_; }
  // Brings the window to the front.
  void bringToFront();
  // Closes the window as its close box does.
  void closeTool();
  bool isClosing() const { return closed_; }

  // The window's own hint setting (ShowHint) and the popup item `mostra`.
  bool windowShowHint() const;
  QAction* mostra() const { return mostra_; }
  QMenu* PopupMenu1() const { return popup_; }
  // Shows PopupMenu1 on a right click over the control (the tool bar strip).
  void attachPopup(QWidget* control);

  // The off-screen bitmaps of the table's count, freed by the close.
  int bitmapCount() const { return static_cast<int>(bitmaps_.size()); }
  QImage& bitmap(int index);
  // The picture a paint shows at (0, 0) (ridisegnaBitmap).
  QImage& backingImage() { return backing_; }
  // The canvas that draws into it, once useBackingPicture made it.
  platform::Canvas& backingCanvas() const;
  bool hasBackingCanvas() const { return backingCanvas_ != nullptr; }

  // The help topic of the tool (aiutoClick).
  void aiutoClick();
  // Toggles the window's hints and the check of `mostra` together.
  void mostraClick();

  // Bitmaps of all tool windows alive now (each close frees its own).
  static int liveBitmapCount();

 signals:
  void closed(int k);

 protected:
  // Step 3 of the creation: the bottom bar barHeight high, its panels
  // labelHeight high at labelTop, its labels at labelTop, its bevels
  // barHeight high.
  void sizeBottomBar(QWidget* sotto, std::initializer_list<QWidget*> panels,
                     std::initializer_list<QWidget*> labels = {},
                     std::initializer_list<QWidget*> bevels = {});

  // Sets a control's hint "short|long" from a row of hintTexts.
  static void setHintRow(QWidget* control, int hintRow);

  // The hint hook: the application's hint text goes to this control
  // (replacing the previous hook); the close removes it while it is ours.
  void installHintHook(QLabel* target);
  void installHintHook(std::function<void(const QString&)> target);
  // Writes the hint into the hook's control.
  virtual void mostraSuggerimento(const QString& hint);

  // The popup item `piatto`: toggles the flat look of the tool bars.
  QAction* addPiatto(std::initializer_list<QToolBar*> bars);
  void piattoClick();

  // Activation of the window inside the main window (the tool's own
  // attivaGrafico, ridisegnoPendente) and its loss (FormDeactivate). A
  // modal dialog of the tool opening or closing is neither.
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  // The tool's own part of the close, before the common steps.
  virtual void FormClose() {}

  // The backing picture follows the window's size: it is made of the
  // window's size now and again at every resize; what it held stays, new
  // parts take the background and then paintNewPicture. backingCanvas()
  // draws into it (its pen and font outlive a resize).
  void useBackingPicture(QColor background);
  virtual void paintNewPicture(platform::Canvas& /*picture*/) {}

  // The bars follow the window's width: the control bar across the top (its
  // own height), the bottom bar across the bottom (barHeight from
  // sizeBottomBar); either may be null. Placed now and at every resize,
  // then barsPlaced() runs (the tool places what hangs on the bars).
  void placeBars(QWidget* controlBar, QWidget* bottomBar);
  virtual void barsPlaced() {}

  // ridisegnaBitmap: draws the backing image at (0, 0).
  void paintEvent(QPaintEvent* event) override;
  // The bars follow the window when the main window fits it to a new client
  // size; a bottom bar `sotto` not given to placeBars stays at the bottom.
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The keyboard focus into the window (its last focused control, else
  // the window itself).
  void takeKeyboard();
  void activationChanged(QMdiSubWindow* active);
  void finishClose();
  void applyFlat();
  void fitBackingPicture();
  void layOutBars();

  int k_;
  QPointer<QMdiSubWindow> sub_;
  bool closed_ = false;
  bool active_ = false;
  QMenu* popup_ = nullptr;
  QAction* mostra_ = nullptr;
  QAction* piatto_ = nullptr;
  std::vector<QToolBar*> flatBars_;
  std::vector<QImage> bitmaps_;
  QImage backing_;
  QColor backingColour_;
  bool backingFollows_ = false;
  mutable std::unique_ptr<platform::Canvas> backingCanvas_;
  QPointer<QWidget> controlBar_;
  QPointer<QWidget> bottomBar_;
  QPointer<QLabel> hintLabel_;
  std::function<void(const QString&)> hintTarget_;
};

// The hook tool that receives the application's hints now (none: nullptr).
Tstrumento* hintHookOwner();

// ---------------------------------------------------------------------------
// The families of like handlers.

// cambiaVelocita: the interval of an animation timer from its speed track
// bar: base - position (base 200; 300 for the function graphs).
int speedInterval(int base, int position);
void cambiaVelocita(std::initializer_list<platform::WindowTimer*> timers, int base, int position);

// FormKeyDown: the arrow keys that step the main up-down of a tool.
enum class ArrowKeys {
  RightLeft,  // Right +1, Left -1
  UpDown      // Up +1, Down -1
};
// The position after a key: one step within min..max; any other key keeps it.
int arrowKeyPosition(int key, ArrowKeys keys, int position, int min, int max);
// Steps the up-down and then recomputes, whatever the key.
void FormKeyDown(int key, ArrowKeys keys, QSpinBox* updown, const std::function<void()>& ricalcola);

// ridisegnoPendente, the window side (the flag is core::RedrawPending): an
// activation while the flag is set clears it and runs the full redraw: the
// mouse pointer moves to the screen point (client width div 2, client
// height div 10), the hourglass shows while fullRedraw draws the static
// picture, then lightRedraw draws what changes, once. Returns whether it
// ran; while the flag is clear an activation does nothing.
bool activatePendingRedraw(core::RedrawPending& flag, QWidget* window,
                           const std::function<void()>& fullRedraw,
                           const std::function<void()>& lightRedraw);
// The same steps without a flag, for the tools that redraw at every
// activation.
void runFullRedraw(QWidget* window, const std::function<void()>& fullRedraw,
                   const std::function<void()>& lightRedraw);

// FormKeyPress: the Enter key (character 13) performs continuaClick.
bool isEnterKey(int key);

// mostraDecimi: Position / 10 with one decimal place, no leading blanks,
// cut to width characters ("0.7", "-1.5", "12.5"); core::tenthsText.
QString mostraDecimi(int position, int width);

// The window of the program's dialogs: a title bar with the system menu
// and the close box only (neither minimise nor maximise).
inline constexpr Qt::WindowFlags dialogWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// apriModale: shows the dialog modally with cursor 5 on its OK button (when
// given) and frees it afterwards in every case. Returns the modal result.
// It goes through platform::execModal, so a test's modal hook answers it.
// Dialogs built on ProgramDialog (core/programdialog.h) open with
// their own open(), which calls this.
int apriModale(QDialog* dialog, QWidget* okButton = nullptr);

// DialogHintMemory (core/hintmemory.h): the hint memory of a tool's dialogs.
// Sets a dialog's ShowHint and the check of its item `Mostra`.
void applyDialogHints(QWidget* dialog, QAction* Mostra, bool shown);
// MostraClick of a dialog: ShowHint := not ShowHint, the check follows, and
// the new setting is stored when a place is given. Returns the new setting.
bool MostraClick(QWidget* dialog, QAction* Mostra, bool* stored);
