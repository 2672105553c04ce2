// Transformations of the plane: the tool's whole state as one record that
// the window owns and hands to its dialogs, the four values that outlive
// the window, the mapping of the integer grid onto the client area at
// zoom 100 %, 50 % and 33 %, the empty plane, the figure and the letters
// of its vertices as drawing lists, and the pointer read-out.
// Plain C++: the window dispatches and draws what comes out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hintmemory.h"
#include "core/vgenerale.h"
#include "graphs/figure.h"

// viewMode (core/hintmemory.h): the point of view of the last new figure.

namespace geometry {

// Kinds of transformation: the item of a kind combo.
enum Kind : int {
  kindTranslation = 0,
  kindRotation = 1,
  kindSymmetry = 2,
  kindHomothety = 3,
  kindScaling = 4,
  kindShear = 5,
  kindMatrix = 6,
};
inline constexpr int kindCount = 7;
inline constexpr int noKind = -1;

// Figures: the item of the figure dialog's radio group.
enum FigureType : int {
  figurePoint = 0,
  figureSegment = 1,
  figureTriangle = 2,
  figureQuadrilateral = 3,
  figureCircle = 4,
};

// Symmetry modes.
enum SymmetryMode : int {
  symmetryPoint = 0,
  symmetryVertical = 1,    // x = c
  symmetryHorizontal = 2,  // y = c
  symmetryDiagonal = 3,    // y = x
  symmetryAntiDiagonal = 4,
  symmetryLine = 5,  // y = m x + q
};

inline constexpr int geoToolIndex = 34;
inline constexpr int geoHelpTopic = 201;
inline constexpr int geoCaptionRow = 59;
// hintTexts rows of the seven kind names and of "Figura", "Assi".
inline constexpr int kindNameFirstRow = 87;
inline constexpr int viewNameFirstRow = 94;

// The parameters of one transformation slot. Every field is the value the
// slot's dialog confirmed last (the window's defaults before that).
struct SlotParameters {
  int translationDx = -6;
  int translationDy = -8;
  bool translationVector = false;
  int rotationCentreX = 2;
  int rotationCentreY = -2;
  int rotationAngle = 70;
  bool rotationArcs = false;
  Byte symmetryMode = symmetryPoint;
  int symmetryCentreX = 0;
  int symmetryCentreY = 0;
  int symmetryAngle = 60;
  int symmetryQ = -3;
  bool symmetryShowAxis = false;
  int homothetyCentreX = -1;
  int homothetyCentreY = 1;
  Single homothetyRatio = 1.5f;
  int homothetySign = 1;
  bool homothetyShowCentre = false;
  Single dilatationX = 1.5f;
  Single dilatationY = 0.5f;
  // The shear: its factors are magnitudes, its axis (0 x, 1 y) and sign
  // (0 positive, 1 negative) belong to the slot, so that two shears of a
  // sequence keep their own.
  Single shearKX = 0;
  Single shearKY = 0;
  Byte shearAxis = 0;
  Byte shearSignIndex = 0;
  // The map x' = c + a x + b y, y' = c' + a' x + b' y: c, a, b, c', a', b'.
  std::array<std::string, 6> matrixTexts{"-6", "2", "0", "-12", "1", "1.5"};
  std::array<Single, 6> matrixValues{-6, 2, 0, -12, 1, 1.5f};

  // +1 or -1 from shearSignIndex.
  int shearSign() const { return shearSignIndex == 0 ? 1 : -1; }
  bool operator==(const SlotParameters&) const = default;
};

// The values that keep their last setting for the life of the program,
// not reset by a new window: the symmetry's centre (also c of x = c and
// y = c) and the two shear factors of both slots.
struct ProgramLifeValues {
  std::array<int, 2> symmetryCentreX{0, 0};
  std::array<int, 2> symmetryCentreY{0, 0};
  std::array<Single, 2> shearKX{0, 0};
  std::array<Single, 2> shearKY{0, 0};
  bool operator==(const ProgramLifeValues&) const = default;
};
// The program's copy (all zero at program start).
ProgramLifeValues& programLifeValues();

// The whole state of the tool. Slots are numbered 1 and 2 as in the
// window's two kind combos; slot(s) reaches one.
struct GeoState {
  // The window's creation: every default, the four program-life values
  // from programLifeValues(), viewMode 0, the dialogs' hints from
  // showHints, the kind names in the current language.
  void create();
  // Writes the four program-life values of both slots back (the symmetry
  // and shear dialogs' OK call it).
  void keepForProgram() const;

  SlotParameters& slot(int s) { return perSlot[s == 2 ? 1 : 0]; }
  const SlotParameters& slot(int s) const { return perSlot[s == 2 ? 1 : 0]; }
  SlotParameters& current() { return slot(currentSlot); }
  const SlotParameters& current() const { return slot(currentSlot); }

  // The figure.
  int figureType = figureTriangle;
  int figureDialogChoice = figureTriangle;
  bool isCircle = false;
  // Of a circle, entry 0 is the centre and entry 1 holds the radius in both.
  std::array<int, 4> vertexX{15, 10, 21, 19};
  std::array<int, 4> vertexY{11, 9, 4, 9};
  bool clearForNewFigure = true;
  bool clearPlane = true;

  // The sequence.
  int transformCount = 0;  // 1 or 2 after the first new figure
  int currentSlot = 1;
  int currentKind = kindTranslation;
  bool firstChosen = false;
  bool secondChosen = false;
  int firstKind = kindTranslation;
  int secondKind = kindTranslation;
  std::string firstKindName;
  std::string secondKindName;
  bool directSequence = true;
  bool startFromFigure = true;
  bool extraKindsShown = true;
  int zoomDivisor = 1;
  int figureChangeCount = 0;
  int axesChangeCount = 0;
  int offScreenCount = 0;

  std::array<SlotParameters, 2> perSlot;

  // The dialogs.
  int matrixPreset = 0;
  bool geoDialogHints = true;
  // Entries 1..7: 1 figure, 2 homothety, 3 rotation, 4 symmetry, 5 matrix,
  // 6 translation, 7 scaling and shear.
  std::array<bool, 8> geoDialogFirstOpen{true, true, true, true, true, true, true, true};

  // The step record (filled by the steps).
  std::array<Single, 12> sourceX{}, sourceY{}, imageX{}, imageY{};
  int transformDx = 0, transformDy = 0;
  int transformCentreX = 0, transformCentreY = 0;
  int transformAngle = 0;
  int translationLength = 0;
  Single animationT = 0;
  int homothetyStep = 1;
  int stepCount = 0;
  int animationTick = 0;
  Single scaleNowX = 0, scaleNowY = 0;

  // Texts of the table: vertex 0..3, stage 0..4 (0 the figure, 1 and 2
  // after the direct steps, 3 and 4 after the inverse ones).
  std::array<std::array<std::string, 5>, 4> stageXText, stageYText;
  std::array<std::string, 4> currentXText, currentYText;
  std::array<std::string, kindCount> kindNames;

  // Empties the stages 1..4 of the table.
  void clearStages();
};

// ---------------------------------------------------------------------------
// The plane on the screen.

struct PlaneFrame {
  int clientWidth = 0;
  int clientHeight = 0;
  int originX = 0;          // clientWidth div 2
  int originY = 0;          // clientHeight div 2
  int zoom = 1;             // zoomDivisor 1..3
  int bottomBarHeight = 0;  // sotto: drawArea ends above it
  int topBarHeight = 0;     // barrasotto: the "y" of the axis lies below it

  static PlaneFrame make(int clientWidth, int clientHeight, int zoom, int bottomBarHeight = 0,
                         int topBarHeight = 0);

  // A pixel offset at 100 % (x right, y up) from the origin.
  graphs::Point offset(long double ox, long double oy) const;
  // A grid point: the offset (10 x, 10 y).
  graphs::Point grid(long double x, long double y) const { return offset(10 * x, 10 * y); }
  // A screen ordinate kept at 100 % under the zoom.
  int ordinate100(long double y) const;
  // A length of r grid units: Round(10 r / zoom).
  int length(long double r) const;
};

// The text sizes the drawings need, measured by the window in its font.
struct PlaneTextSizes {
  int widthOfx = 6;    // TextWidth("x")
  int widthOfX = 8;    // TextWidth("X")
  int heightOfX = 13;  // TextHeight("X")
  int widthOfA = 8;    // TextWidth("A")
  int heightOfA = 13;  // TextHeight("A")
  int heightOfO = 13;  // TextHeight("O")
};

// The empty plane: drawArea filled black when clearPlane holds, the silver
// grid dots 10 pixels apart at every zoom, the white axes with their unit
// arrowheads and the letters "x" and "y".
graphs::Figure emptyPlane(const PlaneFrame& frame, bool clearPlane, const PlaneTextSizes& sizes);

// The screen points of the figure's closed line: vertices 0..figureType,
// the later entries up to 3 repeating the last vertex, then vertex 0 again.
std::array<graphs::Point, 5> figureOutline(const GeoState& state, const PlaneFrame& frame);

// DrawPlane: the empty plane and the figure in white (a circle with its
// red centre and the text "0").
graphs::Figure drawPlane(const GeoState& state, const PlaneFrame& frame,
                         const PlaneTextSizes& sizes);

// A point for the letters: x as an offset at 100 %, y as a screen ordinate
// at 100 %.
struct LabelPoint {
  long double x = 0;
  long double y = 0;
};
// The figure's vertices in those units.
std::array<LabelPoint, 4> figureLabelPoints(const GeoState& state, const PlaneFrame& frame);

// Where the letters of vertices 0..figureType go (top left corners,
// screen pixels under the zoom).
std::vector<graphs::Point> vertexLabelPlaces(const std::array<LabelPoint, 4>& points,
                                             int figureType, const PlaneFrame& frame,
                                             const PlaneTextSizes& sizes);
// DrawVertexLabels: the letters "A".."D" in the colour on black. The window
// then copies drawArea into planeBitmap.
graphs::Figure drawVertexLabels(const std::array<LabelPoint, 4>& points, int figureType,
                                graphs::Colour colour, const PlaneFrame& frame,
                                const PlaneTextSizes& sizes);

// The pointer read-out of Label5: "x, y" in grid units, one decimal each,
// cut to 4 characters (whole digits kept).
std::string pointerReadout(int X, int Y, const PlaneFrame& frame);

// ---------------------------------------------------------------------------
// The window's commands but the step (`continua`): what they change in the
// state and in the controls, and what they draw.

// captionTexts rows of the status text (Label1) and of the view's title.
inline constexpr int statusChooseRow = 81;  // "Scegliere la trasformazione"
inline constexpr int statusSecondRow = 82;  // "Scegliere la II trasformazione"
inline constexpr int statusFirstRow = 83;   // "Scegliere la I trasformazione"
inline constexpr int statusPressRow = 47;   // "Premere il tasto", then tcontinua
inline constexpr int titleFigureRow = 84;   // "trasformazione geometrica"
inline constexpr int titleAxesRow = 85;     // "cambiamento di riferimento"
inline constexpr int noRow = -1;            // an empty text

// The controls the commands set; the window shows them as they are.
struct GeoControls {
  int tipiItem = 0;  // 0 Figura, 1 Assi
  int pnumPosition = 1;
  bool pnumEnabled = true;
  int czoomItem = 0;
  bool czoomEnabled = false;
  // Both kind combos hold the kinds 0 .. kindItemCount - 1 (7, 6 without
  // "con matrici", 4 without the three extra kinds).
  int kindItemCount = kindCount;
  std::array<int, 2> kindSelection{noKind, noKind};  // trasfuno, trasfdue
  std::array<bool, 2> kindEnabled{false, false};
  bool continuaEnabled = false;
  bool inversaEnabled = false;
  bool cancellaEnabled = false;
  bool tabelEnabled = false;
  bool tcontinuaShown = false;
  bool tinversaShown = false;
  bool newAxesLabelsShown = false;  // stx, sty
  int statusRow = noRow;            // Label1
  int titleRow = noRow;             // Label4
  bool operator==(const GeoControls&) const = default;
};

class GeoWindowModel {
 public:
  // FormCreate: the state's defaults and the controls at start.
  void create();

  // FormActivate: the empty plane at the first activation; later ones
  // keep the picture the window shows (an empty list).
  graphs::Figure activate(const PlaneFrame& frame, const PlaneTextSizes& sizes);

  // nuovaClick after the figure dialog's OK (acceptCoordinateDialog has
  // stored the figure): the view, zoom and number of transformations from
  // the controls, the combos and buttons for the new figure, and the
  // drawing: the plane with the figure (over the old picture when
  // "pulisce lo schermo" is off) and, but for a circle, its white letters.
  // The window then copies drawArea into planeBitmap. A Cancel of the
  // figure dialog calls nothing.
  graphs::Figure acceptNewFigure(const PlaneFrame& client, const PlaneTextSizes& sizes);

  // trasfunoChange (slot 1) / trasfdueChange (slot 2): the combo shows the
  // item; currentSlot := slot. The window then opens the kind's dialog.
  void chooseKind(int slot, int item);
  // The dialog's OK (after it stored the slot).
  void kindConfirmed(int slot);
  // The dialog's Cancel: the combo shows the slot's last confirmed kind
  // again, or nothing.
  void kindCancelled(int slot);

  // tipiChange: Assi fixes one transformation and takes "con matrici" out
  // of the combos (a slot that showed it loses its choice); Figura gives it
  // back. The view itself changes at the next new figure.
  void tipiChange(int item);
  // czoomClick / czoomChange: the zoom, then the screen cleared.
  graphs::Figure czoomChange(int item, const PlaneFrame& client, const PlaneTextSizes& sizes);
  // cancellaClick: the plane and the figure drawn again on a cleared area.
  graphs::Figure cancellaClick(const PlaneFrame& client, const PlaneTextSizes& sizes);
  // inversaClick: the inverse sequence is ready to start.
  void inversaClick();
  // pnumClick: the position only (taken by the next new figure).
  void pnumClick(int position);

  // The items of the kind combos in the current language.
  std::vector<std::string> kindItems() const;
  // The frame of the client at the state's zoom.
  PlaneFrame frameOf(const PlaneFrame& client) const;

  GeoState state;
  GeoControls controls;
  bool activatedOnce = false;

 private:
  graphs::Figure planeAndLetters(const PlaneFrame& client, const PlaneTextSizes& sizes) const;
  void addExtraKinds();
  void removeExtraKinds();
  void updateStatus();
  bool chosen(int slot) const { return slot == 1 ? state.firstChosen : state.secondChosen; }
};

// ---------------------------------------------------------------------------
// The window's texts and the layout of its bottom bar.

struct GeoWindowTexts {
  std::string caption;                   // captionTexts 59
  std::array<std::string, 2> viewItems;  // tipi: "Figura", "Assi"
  // Hints of tipi, num and pnum, czoom, cancella, Tabel, continua, nuova,
  // memo, inversa, sovra, aiuto.
  std::string viewHint, countHint, zoomHint, clearHint, tableHint, continueHint, newHint, notesHint,
      inverseHint, overlayHint, helpHint;
  std::array<std::string, 3> zoomItems{"100%", "50%", "33%"};
  std::string overlayLabelHint = " trasformazione in memoria";  // Label3
};
GeoWindowTexts geoWindowTexts();
// Label1's text for a statusRow (empty for noRow); Label4's likewise.
std::string rowText(int captionRow);
// Panel1 during a step: "diretta" or "inversa".
std::string sequenceText(bool direct);

// The sample texts whose widths size the bar's labels.
inline constexpr const char* statusSample = "Scegliere la II trasformazioneeeeeee";
inline constexpr const char* panelSample = "direttaoooo";
inline constexpr const char* lastChangeSample = "ingrusciamentuooo";
inline constexpr const char* titleSample = "trasformazione geometricaooossss";
inline constexpr const char* readoutSample = "123,5;234,8--123,5;234,8";

struct BarMeasures {
  int clientWidth = 0;
  int barHeight = 0;    // sotto's height
  int labelHeight = 0;  // Panel1's height
  int statusWidth = 0, panelWidth = 0, lastChangeWidth = 0, titleWidth = 0, readoutWidth = 0;
  int bevelWidth = 2;
  int pictureButtonWidth = 0;  // triangoli and grafici
  int controlHeight = 0;       // the labels' and buttons' own height
};
struct BarBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const BarBox&) const = default;
};
struct BottomBarLayout {
  BarBox label1, bevel1, label5, bevel2, label4, bevel3, triangoli, label2, bevel4, grafici, label3,
      bevel5, panel1;
};
// Label1 at 5; Panel1 5 pixels from the right edge and, right to left, each
// 5 pixels left of the next (the picture buttons 2): Bevel5, Label3,
// grafici, Bevel4, Label2, triangoli, Bevel3, Label4, Bevel2; Label5
// centred between Bevel1 and Bevel2; the bevels at 2, barHeight - 4 high,
// the rest centred in the bar.
BottomBarLayout bottomBarLayout(const BarMeasures& m);
// tcontinua or tinversa shown 5 pixels right of Label1's text.
int speedButtonLeft(const BarBox& label1, int label1TextWidth);

}  // namespace geometry
