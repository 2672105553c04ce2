// Window builders: the controls every tool window is made of, built one
// way. A tool builds its control bar across the top, its bottom bar
// `sotto`, its tool buttons, up-downs with their read-outs and plain labels
// with these, then hands both bars to Tstrumento::placeBars so that they
// follow the window's size (see core/strumento.h, with the backing picture
// that follows it too). Colours come from core/colours.h, texts from the
// text tables through core/tabletext.h, connections through
// core/guardedhandlers.h.
//
//   Tcombina::Tcombina(QWidget* owner) : Tstrumento(27, owner) {
//     ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
//     aggiorna = makeToolButton(this, {"aggiorna", 3, 3});  // image 3, hint row 3
//     pelementi = makeUpDown(this, {"pelementi", 1, 6, 3});
//     elementi = makeReadout(this, {"elementi", "3", 24});
//     bar.add({elementi, pelementi, aggiorna});
//     sotto = makeBottomBar(this, colours::silver);
//     Panel1 = makePlainLabel(sotto, "Panel1");
//     sizeBottomBar(sotto, {Panel1});
//     placeBars(bar.bar, sotto);
//     useBackingPicture(colours::silver);
//     onClick(aggiorna, this, [this] { aggiornaClick(); });
//   }
#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolBar;
class QToolButton;
class QWidget;
class Tstrumento;

enum class ControlBarLook {
  // A row of controls on the window's own colour, a fixed height (the
  // plotting tools' `ToolBar1`, 30 pixels high).
  Row,
  // A silver strip with black text in the program's font holding a tool
  // bar of 16 x 16 images (the combinatorics tools).
  SilverToolBar
};

struct ControlBarSpec {
  const char* name;  // "ToolBar1", "barrasotto", "ControlBar1"
  ControlBarLook look = ControlBarLook::Row;
  int height = 30;  // Row only; SilverToolBar takes its contents' height
};

// The control bar across the top of a tool window: a right click on it
// opens the window's PopupMenu1. Controls go in from left to right; the
// rest of the strip stays empty.
struct ControlBar {
  QWidget* bar = nullptr;
  QHBoxLayout* row = nullptr;
  QToolBar* toolBar = nullptr;  // SilverToolBar only
  void add(QWidget* control);
  void add(std::initializer_list<QWidget*> controls);
  // Closes the row: the strip takes its final size.
  void finish();
};
ControlBar makeControlBar(Tstrumento* window, const ControlBarSpec& design);

// The bottom bar `sotto`, filled with its colour (silver in most tools, gray
// under the plotting tools). The tool sizes it and its panels with
// Tstrumento::sizeBottomBar and places it with Tstrumento::placeBars.
QWidget* makeBottomBar(QWidget* window, QColor colour);

// The window's own colours: its background and, when given, its text.
void paintWindow(QWidget* window, QColor background, std::optional<QColor> text = std::nullopt);

struct ToolButtonSpec {
  const char* name;  // "disegna"
  int image;         // index in the main window's ImageList1
  int hintRow;       // hintTexts row: the hint, and the text without image
  bool checkable = false;
  bool flat = false;  // flat (auto-raised) while it shows an image
};
// A tool button with its image of ImageList1 (16 x 16) and its hint; when
// the list has no such image it shows the hint's short part as its text.
QToolButton* makeToolButton(QWidget* parent, const ToolButtonSpec& design);

enum class UpDownLook {
  // Arrows only: the number stands in the read-out beside it.
  Arrows,
  // The number shown inside, white on black, not typed into (the centre
  // up-downs `pcx`, `pcy` of the plotting tools, with their read-outs).
  DarkNumber
};
struct UpDownSpec {
  const char* name;
  int min;
  int max;
  int position;
  bool wrap = false;  // past max it comes back to min, and the other way
  UpDownLook look = UpDownLook::Arrows;
  int hintRow = -1;  // hintTexts row; -1: none
};
QSpinBox* makeUpDown(QWidget* parent, const UpDownSpec& design);

// The read-out beside an up-down (the up-down's handler writes its text:
// the position, or mostraDecimi's tenths).
struct ReadoutSpec {
  const char* name;
  const char* text;
  int width;
  bool readOnly = true;
  int hintRow = -1;  // hintTexts row; -1: none
};
QLineEdit* makeReadout(QWidget* parent, const ReadoutSpec& design);

// A label whose texts are always plain text; with a colour its text is bold
// in that colour (the read-outs of the bottom bars).
QLabel* makePlainLabel(QWidget* parent, const char* name = nullptr);
QLabel* makeBarLabel(QWidget* parent, const char* name, QColor colour);
