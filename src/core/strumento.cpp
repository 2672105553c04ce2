/*
 * Holds the table of tools and the window class they are built on, together with the images,
 * cursors, key handling, redraw and dialog helpers they share. The main window is registered first
 * through setMainWindow; a Tstrumento built after that puts itself in an MDI frame, and without a
 * main window it stands alone. showTool puts it on the screen and closeEvent leads to finishClose,
 * which gives back what the constructor took. The windows share the host pointer, the count of
 * live bitmaps and the current owner of the hint handler.
 */
#include "core/strumento.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIconEngine>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "platform/canvas.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

// ---------------------------------------------------------------------------
// The tool table.

namespace {

// k, class, unit, window variable, menu item, handler, help topic, caption
// row, hint hook, bitmaps.
const std::array<ToolRow, toolCount> rows = {{
    {1, "Tvisione", "anvismax", "visione", "Angolodivisionemassima1",
     "Angolodivisionemassima1Click", 501, 16, "Label6", 2},
    {2, "TSuperpoli", "areapoli", "Superpoli", "Superficiepoligini1", "Superficiepoligini1Click",
     4012, 10, "sotto", 1},
    {3, "Tarchi", "associati", "archi", "Archiassociati1", "Archiassociati1Click", 303, 5, nullptr,
     0},
    {4, "Tcrifle", "camrifl", "crifle", "Riflessione1", "Riflessione1Click", 507, 22, "Label1", 2},
    {5, "Tcrifra", "camrifr", "crifra", "Rifrazione1", "Rifrazione1Click", 508, 23, "Label1", 2},
    {6, "Tequa", "equatrig", "equa", "Equazionielementari1", "Equazionielementari1Click", 305, 6,
     nullptr, 1},
    {7, "Tderiv", "derivata", "deriv", "Derivata1", "Derivata1Click", 402, 13, "sotto", 1},
    {8, "Tdifferen", "differenz", "differen", "Differenziale1", "Differenziale1Click", 403, 14,
     "sotto", 1},
    {9, "Tdisequatr", "disequatrig", "disequatr", "Disequazionielementari1",
     "Disequazionielementari1Click", 304, 7, nullptr, 1},
    {10, "Tfpara", "funzpara", "fpara", "Parametriche1", "Parametriche1Click", 602, 26, nullptr, 4},
    {11, "Tfpola", "funzpola", "fpola", "Coordinatepolari1", "Coordinatepolari1Click", 603, 27,
     nullptr, 0},
    {12, "Tfsuper", "funzsuper", "fsuper", "Superfici1", "Superfici1Click", 605, 29, nullptr, 1},
    {13, "Tftrigon", "funztrig", "ftrigon", "Funzioni1", "Funzioni1Click", 301, 3, "Label1", 1},
    {14, "Tfpoli", "funzxpoli", "fpoli", "Polinomi1", "Polinomi1Click", 601, 25, nullptr, 5},
    {15, "Tlatipoli", "lpoligoni", "latipoli", "Numerolati1", "Numerolati1Click", 4013, 11, nullptr,
     0},
    {16, "Tpoli", "poligoni", "poli", "Poligoni1", "Poligoni1Click", 4011, 9, "sotto", 0},
    {17, "Tprism", "prisma", "prism", "Prisma1", "Prisma1Click", 509, 24, "sotto", 1},
    {18, "Tquinqu", "qusuqu", "quinqu", "Quadratoinnscrittoinunquadrato1",
     "Quadratoinnscrittoinunquadrato1Click", 506, 21, "sotto", 1},
    {19, "Tretinsc", "retinscritto", "retinsc", "Rettangoloinscrittoinunacirconferenza1",
     "Rettangoloinscrittoinunacirconferenza1Click", 502, 17, "Label8", 1},
    {20, "Trettang", "rettangolo", "rettang", "Rettangolodidataperimetro1",
     "Rettangolodidataperimetro1Click", 505, 20, "sotto", 1},
    {21, "Triduci", "riduzione", "riduci", "Riduzionequadrante1", "Riduzionequadrante1Click", 302,
     4, nullptr, 0},
    {22, "Ttrainsc", "trainscritto", "trainsc", "Trapezioinscrittoinunasemicirconferenza1",
     "Trapezioinscrittoinunasemicirconferenza1Click", 504, 19, "Label9", 1},
    {23, "Ttrap", "trapezoidi", "trap", "Integrale1", "Integrale1Click", 404, 15, "sotto", 2},
    {24, "Ttrinsc", "trinscritto", "trinsc", "Triangoloinscrittoinunacirconferenza1",
     "Triangoloinscrittoinunacirconferenza1Click", 503, 18, "Label9", 1},
    {25, "Tfzeri", "funzeri", "fzeri", "Zeri1", "Zeri1Click", 606, 30, nullptr, 1},
    {26, "Tfinversa", "fuzinversa", "finversa", "Inverse1", "Inverse1Click", 604, 28, nullptr, 0},
    {27, "Tcombina", "combinatorio", "combina", "Esempi1", "Esempi1Click", 701, 31, nullptr, 0},
    {28, "Tequasecondogrado", "equasecgrado", "equasecondogrado", "Equazionidi2secondogrado1",
     "Equazionidi2secondogrado1Click", 306, 52, nullptr, 1},
    {29, "Tdisequasecondogrado", "disequasecgrado", "disequasecondogrado",
     "Disquazionidisecondogrado1", "Disquazionidisecondogrado1Click", 308, 53, nullptr, 4},
    {30, "Tequazionilineari", "equalineari", "equazionilineari", "Equazionilineari1",
     "Equazionilineari1Click", 307, 55, nullptr, 1},
    {31, "Tdisequazionilineari", "disequalineari", "disequazionilineari", "Disequazionilineari1",
     "Disequazionilineari1Click", 309, 56, nullptr, 1},
    {32, "Tfcurvetred", "funzcurvetred", "fcurvetred", "Curve3D1", "Curve3D1Click", 607, 57,
     nullptr, 1},
    {33, "Tdisequazioni", "disequa", "disequazioni", "Disequazioni1", "Disequazioni1Click", 200, 58,
     nullptr, 1},
    {34, "Tgeo", "geotrasf", "geo", "Trasformazioni1", "Trasformazioni1Click", 201, 59, nullptr, 3},
    {35, "Tuncubo", "cubo", "uncubo", "Rotazioninellospazio1", "Rotazioninellospazio1Click", 202,
     60, nullptr, 1},
    {36, "Tbinomio", "triangolo", "binomio", "TriangolodiTartaglia1", "TriangolodiTartaglia1Click",
     702, 92, nullptr, 0},
    {37, "Tvector", "vettori", "vector", "Operazioni1", "Operazioni1Click", 821, 110, nullptr, 2},
    {38, "Tcartes", "cartesiane", "cartes", "Componenti1", "Componenti1Click", 822, 111, nullptr,
     2},
    {39, "Tlagrange", "lagrang", "lagrange", "TeoremadiLagrange1", "TeoremadiLaGRANGE1Click", 405,
     124, nullptr, 1},
    {40, "Taree", "superficie", "aree", "Aree1", "Aree1Click", 406, 127, nullptr, 1},
    {41, "Tvmedio", "valormedio", "vmedio", "Valormedio1", "Valormedio1Click", 407, 131, nullptr,
     1},
    {42, "Tsolidirot", "solrotazione", "solidirot", "Solididirotazione1", "Solididirotazione1Click",
     408, 126, nullptr, 0},
    {43, "Tftrasf", "funztrasf", "ftrasf", "Trasformatedifunzioni1", "Trasformatedifunzioni1Click",
     608, 130, nullptr, 4},
    {44, "Tserie", "sviluppo", "serie", "Sviluppoinserie1", "Sviluppoinserie1Click", 704, 142,
     nullptr, 1},
    {45, "Tintelinea", "lunglinea", "intelinea", "Lunghezzalinea1", "Lunghezzalinea1Click", 409,
     144, nullptr, 1},
}};

// Null until setMainWindow is called, so each use below tests it first.
MainWindowHost* host = nullptr;
// Built on first use, so a cursor can be registered from another unit's initialisation whatever
// the order.
std::map<int, QCursor>& cursorTable() {
  static std::map<int, QCursor> table;
  return table;
}
// The sum of the bitmap counts of the open tools. Each window adds its count in the constructor
// and takes it off once, in finishClose or in the destructor.
int liveBitmaps = 0;
// The window whose hint handler is installed. The last one to install wins, and a window removes
// the handler only while it is named here, so closing an older tool leaves a newer one's handler
// alone.
Tstrumento* hookOwner = nullptr;

}  // namespace

const std::array<ToolRow, toolCount>& toolRows() {
  return rows;
}

// Row k sits at index k - 1, so the table has to stay in order of k without gaps: k = 45 reads
// rows[44]. A number out of range gives the first row.
const ToolRow& toolRow(int k) {
  if (k < 1 || k > toolCount) k = 1;
  return rows[k - 1];
}

// Returns 0 when no row has this menu item. Callers must test for it, because toolRow(0) would
// give them row 1. The comparison is case-sensitive.
int toolIndexOfMenuItem(const QString& menuItem) {
  for (const ToolRow& r : rows)
    if (menuItem == QLatin1String(r.menuItem)) return r.k;
  return 0;
}

// ---------------------------------------------------------------------------
// Images.

namespace {

// Draws an SVG file directly at whatever size is asked for, so the icon stays sharp when scaled.
// Only the file name is kept, and the file is parsed again for each drawing.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(QString fileName) : fileName_(std::move(fileName)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    QSvgRenderer renderer(fileName_);
    // A missing or broken file draws nothing, which leaves the pixmap below fully transparent.
    if (!renderer.isValid()) return;
    if (mode == QIcon::Disabled) painter->setOpacity(0.4);
    renderer.render(painter, QRectF(rect));
    painter->setOpacity(1.0);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the drawing need not cover every pixel.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(image);
  }
  QIconEngine* clone() const override { return new SvgIconEngine(fileName_); }
  QString key() const override { return QStringLiteral("calvora-svg"); }
  bool isNull() override { return !QSvgRenderer(fileName_).isValid(); }

 private:
  QString fileName_;
};

}  // namespace

QIcon svgIcon(const QString& fileName) {
  // QIcon takes ownership of the engine, so nothing here deletes it.
  return QIcon(new SvgIconEngine(fileName));
}

void TImageList::loadBuiltIn() {
  // Pictures added through add() are dropped too, so the indexes it returned no longer hold after
  // a reload.
  icons_.clear();
  // The number is padded to two digits, so image 7 comes from img07.svg, and the list index equals
  // the number in the file name.
  for (int i = 0; i < builtInImageCount; ++i)
    icons_.push_back(svgIcon(QStringLiteral(":/images/img%1.svg").arg(i, 2, 10, QLatin1Char('0'))));
}

QIcon TImageList::icon(int index) const {
  // A bad index gives an empty icon, and pixmap() below then returns an empty pixmap.
  if (index < 0 || index >= count()) return QIcon();
  return icons_[index];
}

QPixmap TImageList::pixmap(int index, int size) const {
  return icon(index).pixmap(size, size);
}

// Squeezes the picture to 16 by 16 without keeping its proportions and returns its index, which is
// valid until the list is loaded again.
int TImageList::add(const QImage& picture) {
  QPixmap scaled =
      QPixmap::fromImage(picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  icons_.push_back(QIcon(scaled));
  return count() - 1;
}

void setMainWindow(MainWindowHost* h) {
  host = h;
}
MainWindowHost* mainWindow() {
  return host;
}
QIcon imageListIcon(int index) {
  return host ? host->ImageList1().icon(index) : QIcon();
}

void registerScreenCursor(int id, const QCursor& cursor) {
  // Registering an id a second time replaces its cursor. Widgets that were already given the old
  // one keep it, since setCursor takes a copy.
  cursorTable()[id] = cursor;
}

QCursor screenCursor(int id) {
  auto it = cursorTable().find(id);
  // An id that was never registered gives the normal arrow.
  return it == cursorTable().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void useProgramCursor(std::initializer_list<QWidget*> controls) {
  for (QWidget* c : controls)
    if (c) c->setCursor(screenCursor(programCursorId));
}

// Derives the bottom bar's measures from the text height: 13 gives a bar of 26, a label of 17 and
// a top of (26 - 17) / 2 = 4. From a height of 4 upwards the label fits inside the bar.
LayoutMetrics layoutMetricsFor(int textHeightOfI) {
  LayoutMetrics m{};
  m.barHeight = 2 * textHeightOfI;
  m.labelHeight = textHeightOfI + 4;
  m.labelTop = (m.barHeight - m.labelHeight) / 2;
  return m;
}

// ---------------------------------------------------------------------------
// The tool window.

Tstrumento::Tstrumento(int k, QWidget* owner) : QWidget(nullptr), k_(k) {
  Q_UNUSED(owner);
  const ToolRow& r = row();
  setObjectName(QString::fromLatin1(r.windowVariable));

  // Placed at (0, 0) with the tool size, as a child of the client area.
  if (host && host->mdiArea()) {
    sub_ = new QMdiSubWindow;
    // Closing the frame deletes it, and this window goes with it because setWidget makes it a
    // child of the frame.
    sub_->setAttribute(Qt::WA_DeleteOnClose);
    sub_->setWidget(this);
    host->mdiArea()->addSubWindow(sub_);
    sub_->setGeometry(0, 0, toolWidth, toolHeight);
    // Lays the frame out now, so this window has its real inner size before a derived constructor
    // places its controls.
    if (sub_->layout()) sub_->layout()->activate();
    // Each framed tool listens to the same signal and activationChanged picks out the changes that
    // concern it. With this window as context, the connection ends when the window is destroyed.
    connect(host->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
      platform::guarded([&] { activationChanged(active); });
    });
  } else {
    setGeometry(0, 0, toolWidth, toolHeight);
  }
  // Qt no longer clears the background before a paint, so paintEvent has to cover the whole window
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);

  toolClosed[k_] = false;

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  mostra_ = popup_->addAction(QStringLiteral("&mostra suggerimenti"));
  mostra_->setObjectName(QStringLiteral("mostra"));
  mostra_->setCheckable(true);
  onTrigger(mostra_, this, [this] { mostraClick(); });

  // Hints from the program-wide setting.
  platform::setShowHint(this, showHints);
  mostra_->setChecked(showHints);

  setWindowTitle(tableText(captionTexts, r.captionRow));

  // F1 opens the tool's help topic wherever the keyboard is in the window.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), sub_ ? static_cast<QWidget*>(sub_) : this);
  // The shortcut belongs to the frame when there is one, so this context covers the frame and
  // everything inside it.
  help->setContext(Qt::WidgetWithChildrenShortcut);
  onSignal(help, &QShortcut::activated, this, [this] { aiutoClick(); });

  // Tools with a hint control in the table take the handler at once. The empty function means that
  // no target is set yet, so hints are dropped until a label or a function is given.
  if (r.hintHook) installHintHook(std::function<void(const QString&)>());

  // The images start out null; the derived tool fills them.
  bitmaps_.resize(static_cast<std::size_t>(r.bitmapCount));
  liveBitmaps += r.bitmapCount;
}

Tstrumento::~Tstrumento() {
  // finishClose has already done this work if the window was closed. On this path FormClose is not
  // called, since the derived part of the object is gone by now.
  if (!closed_) {
    // Destroyed without a close (the main window went first).
    liveBitmaps -= static_cast<int>(bitmaps_.size());
    bitmaps_.clear();
    toolClosed[k_] = true;
  }
  // The installed handler captures this window and must not outlive it.
  if (hookOwner == this) {
    platform::setHintHandler(nullptr);
    hookOwner = nullptr;
  }
}

void Tstrumento::showTool() {
  if (sub_) {
    sub_->show();
    // Set again after show(), because the MDI area may choose its own place for a window that
    // appears for the first time.
    sub_->setGeometry(0, 0, toolWidth, toolHeight);
    // The new window is the active one and has the keyboard.
    if (sub_->mdiArea()) sub_->mdiArea()->setActiveSubWindow(sub_);
  } else {
    show();
    activateWindow();
  }
  takeKeyboard();
}

void Tstrumento::takeKeyboard() {
  QWidget* focus = QApplication::focusWidget();
  // If the keyboard is already in this window, the control that has it is left alone.
  if (focus && (focus == this || isAncestorOf(focus))) return;
  // focusWidget() without QApplication is the child that last had the focus in this window. It
  // gets the keyboard back; if there is none, the window takes it for its own key handler.
  if (focusWidget() && focusWidget() != this && isAncestorOf(focusWidget()))
    focusWidget()->setFocus(Qt::OtherFocusReason);
  else
    setFocus(Qt::OtherFocusReason);
}

void Tstrumento::bringToFront() {
  if (sub_) {
    // Raising does not restore a minimised frame, so that comes first.
    if (sub_->isMinimized()) sub_->showNormal();
    sub_->raise();
    if (sub_->mdiArea()) sub_->mdiArea()->setActiveSubWindow(sub_);
  } else {
    raise();
    activateWindow();
  }
  takeKeyboard();
}

void Tstrumento::closeTool() {
  // Both ways end in closeEvent: the frame closes the widget it holds as part of its own closing.
  if (sub_)
    sub_->close();
  else
    close();
}

bool Tstrumento::windowShowHint() const {
  return platform::showHint(this);
}

// Opens the tool's popup menu on a right click over the control. The position arrives in the
// control's coordinates, so it is the control that maps it to the screen.
void Tstrumento::attachPopup(QWidget* control) {
  if (!control) return;
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(control, &QWidget::customContextMenuRequested, this,
          [this, control](const QPoint& pos) { popup_->popup(control->mapToGlobal(pos)); });
}

QImage& Tstrumento::bitmap(int index) {
  static QImage none;
  if (index < 0 || index >= bitmapCount()) {
    // The spare image is shared by all windows and emptied on each bad index, so whatever was
    // drawn on it is not seen by the next caller.
    none = QImage();
    return none;
  }
  return bitmaps_[static_cast<std::size_t>(index)];
}

void Tstrumento::aiutoClick() {
  platform::openHelpTopic(row().helpTopic);
}

void Tstrumento::mostraClick() {
  // Changes this window only; the program-wide showHints stays as it is.
  platform::setShowHint(this, !platform::showHint(this));
  // A click in the menu has already flipped the check mark, so it is set from the window's real
  // state to keep the two equal.
  mostra_->setChecked(platform::showHint(this));
}

int Tstrumento::liveBitmapCount() {
  return liveBitmaps;
}

void Tstrumento::sizeBottomBar(QWidget* sotto, std::initializer_list<QWidget*> panels,
                               std::initializer_list<QWidget*> labels,
                               std::initializer_list<QWidget*> bevels) {
  // The panels get the label height and the common top, the labels are only moved to that top, and
  // the bevels take the full bar height. Horizontal positions are kept and null entries skipped.
  if (sotto) sotto->setFixedHeight(barHeight);
  for (QWidget* p : panels)
    if (p) p->setGeometry(p->x(), labelTop, p->width(), labelHeight);
  for (QWidget* l : labels)
    if (l) l->move(l->x(), labelTop);
  for (QWidget* b : bevels)
    if (b) b->setGeometry(b->x(), b->y(), b->width(), barHeight);
}

void Tstrumento::setHintRow(QWidget* control, int hintRow) {
  platform::setHint(control, tableText(hintTexts, hintRow));
}

void Tstrumento::installHintHook(QLabel* target) {
  hintLabel_ = target;
  // Hints are shown literally, even when they contain characters that look like markup.
  if (target) target->setTextFormat(Qt::PlainText);
  // The empty function leaves an earlier hintTarget_ in place, and that one goes before the label
  // in mostraSuggerimento.
  installHintHook(std::function<void(const QString&)>());
}

void Tstrumento::installHintHook(std::function<void(const QString&)> target) {
  if (target) hintTarget_ = std::move(target);
  hookOwner = this;
  // Replaces the handler of whichever window had it before. The captured pointer is why both
  // finishClose and the destructor take the handler away.
  platform::setHintHandler([this](const QString& hint) { mostraSuggerimento(hint); });
}

void Tstrumento::mostraSuggerimento(const QString& hint) {
  if (hintTarget_)
    hintTarget_(hint);
  else if (hintLabel_)
    hintLabel_->setText(hint);
}

Tstrumento* hintHookOwner() {
  return hookOwner;
}

QAction* Tstrumento::addPiatto(std::initializer_list<QToolBar*> bars) {
  // A later call replaces the list of bars but reuses the menu item. The pointers are used without
  // a test, so none may be null.
  flatBars_.assign(bars.begin(), bars.end());
  if (!piatto_) {
    piatto_ = popup_->addAction(QStringLiteral("&aspetto piatto"));
    piatto_->setObjectName(QStringLiteral("piatto"));
    piatto_->setCheckable(true);
    onTrigger(piatto_, this, [this] { applyFlat(); });
  }
  // The item is checked only if each button on the bars is flat; one raised button is enough to
  // clear it, and bars without buttons count as flat.
  bool flat = true;
  for (QToolBar* bar : flatBars_)
    for (QToolButton* b : bar->findChildren<QToolButton*>()) flat = flat && b->autoRaise();
  piatto_->setChecked(flat);
  return piatto_;
}

void Tstrumento::piattoClick() {
  if (!piatto_) return;
  // A menu click has flipped the item before applyFlat runs; a call from code has to flip it here.
  // setChecked does not emit triggered, so applyFlat runs once.
  piatto_->setChecked(!piatto_->isChecked());
  applyFlat();
}

void Tstrumento::applyFlat() {
  const bool flat = piatto_ && piatto_->isChecked();
  for (QToolBar* bar : flatBars_)
    for (QToolButton* b : bar->findChildren<QToolButton*>()) b->setAutoRaise(flat);
}

platform::Canvas& Tstrumento::backingCanvas() const {
  // The canvas is made on first use and keeps a pointer to backing_, so it follows the member
  // rather than a copy of the picture.
  if (!backingCanvas_)
    backingCanvas_ = std::make_unique<platform::Canvas>(const_cast<QImage*>(&backing_));
  return *backingCanvas_;
}

void Tstrumento::useBackingPicture(QColor background) {
  backingColour_ = background;
  // From now on resizeEvent refits the picture to the window.
  backingFollows_ = true;
  fitBackingPicture();
}

void Tstrumento::fitBackingPicture() {
  // Replaces the picture when the window size has changed, also when it got smaller. Growing from
  // 300 to 400 wide keeps columns 0 to 299 and takes 300 to 399 from paintNewPicture; what a
  // smaller window cuts off is lost.
  if (backing_.size() != size()) {
    // The image is at least 1 by 1, so there is something to draw on even when the window has no
    // width or height.
    QImage bigger =
        platform::makeBitmap(std::max(1, width()), std::max(1, height()), backingColour_);
    {
      // The inner block ends this canvas before the image is assigned to backing_. The old picture
      // is drawn last, so it covers the fresh background where both exist.
      platform::Canvas fresh(&bigger);
      paintNewPicture(fresh);
      if (!backing_.isNull()) fresh.draw(0, 0, backing_);
    }
    backing_ = bigger;
  }
  // Done even when the size is unchanged, so the canvas is tied to the current image after each
  // call.
  backingCanvas().setImage(&backing_);
}

void Tstrumento::placeBars(QWidget* controlBar, QWidget* bottomBar) {
  controlBar_ = controlBar;
  bottomBar_ = bottomBar;
  layOutBars();
}

void Tstrumento::layOutBars() {
  if (controlBar_) {
    // Equal limits mean a fixed height, which is taken as it is; otherwise the bar gets the height
    // it asks for.
    const int h = controlBar_->minimumHeight() == controlBar_->maximumHeight()
                      ? controlBar_->height()
                      : controlBar_->sizeHint().height();
    controlBar_->setGeometry(0, 0, width(), h);
  }
  if (bottomBar_)
    bottomBar_->setGeometry(0, height() - bottomBar_->height(), width(), bottomBar_->height());
  // Called after both bars have their places, so an override can read their final geometry.
  barsPlaced();
}

void Tstrumento::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A closed window no longer follows its size, so no new picture is made while it is going away.
  if (backingFollows_ && !closed_) fitBackingPicture();
  // Bars given to placeBars come first. Without them, a window that has no layout gets its direct
  // child named "sotto" put along the bottom edge.
  if (controlBar_ || bottomBar_) {
    layOutBars();
  } else if (!layout()) {  // a laid-out window places its bar itself
    auto* sotto = findChild<QWidget*>(QStringLiteral("sotto"), Qt::FindDirectChildrenOnly);
    if (sotto) sotto->setGeometry(0, height() - sotto->height(), width(), sotto->height());
  }
}

void Tstrumento::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backing_.isNull()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  // The picture can be smaller than the window or partly transparent, and Qt has not cleared what
  // lies beneath it.
  painter.fillRect(rect(), palette().window());
  painter.drawImage(0, 0, backing_);
}

void Tstrumento::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (host) host->hideBackground();  // FormShow
}

void Tstrumento::closeEvent(QCloseEvent* event) {
  // Closing cannot be refused here.
  event->accept();
  // A close event can arrive more than once; closed_ lets the clean-up run only the first time.
  if (!closed_) finishClose();
  // The close may have started at this window instead of the frame, and then the frame has to be
  // closed too or it would stay behind empty. If the frame is already closing, Qt ignores the
  // second request.
  if (sub_ && !sub_->isHidden()) {
    QMdiSubWindow* s = sub_;
    sub_ = nullptr;  // the frame is closing: it frees this window with itself
    s->close();
    // The frame is deleted later, from the event loop, so the pointer is still valid here.
    sub_ = s;
  } else if (!sub_) {
    // A window without a frame has nothing else to free it.
    deleteLater();
  }
}

void Tstrumento::finishClose() {
  // Runs first, while the bitmaps and the hint handler are still there for the derived tool to
  // use.
  FormClose();
  closed_ = true;
  toolClosed[k_] = true;
  // Has to come before clear(), which would make the size 0.
  liveBitmaps -= static_cast<int>(bitmaps_.size());
  for (QImage& b : bitmaps_) b = QImage();
  bitmaps_.clear();
  if (hookOwner == this) {
    platform::setHintHandler(nullptr);
    hookOwner = nullptr;
  }
  // Sent after the flags, bitmaps and handler are settled, so receivers find the tool already
  // closed.
  emit closed(k_);
  if (host) host->showBackgroundIfIdle();
}

void Tstrumento::activationChanged(QMdiSubWindow* active) {
  if (!active || closed_) return;  // the main window lost the focus: not a change here
  // active_ remembers the last state, so each handler runs only on a real change. When the user
  // goes from one tool to another, the first gets FormDeactivate, the second FormActivate, and a
  // third open tool gets nothing.
  if (active == sub_ && !active_) {
    active_ = true;
    FormActivate();
  } else if (active != sub_ && active_) {
    active_ = false;
    FormDeactivate();
  }
}

// ---------------------------------------------------------------------------
// The families.

int speedInterval(int base, int position) {
  // A higher position means a shorter interval and so a faster animation: base 1000 and position
  // 900 give 100. The position has to stay below the base for the interval to be positive.
  return base - position;
}

void cambiaVelocita(std::initializer_list<platform::WindowTimer*> timers, int base, int position) {
  for (platform::WindowTimer* t : timers)
    if (t) t->setInterval(speedInterval(base, position));
}

// Moves one step for the chosen pair of arrows. Any other key, or a step past the limits, returns
// the position unchanged: at max = 100, Right keeps 100.
int arrowKeyPosition(int key, ArrowKeys keys, int position, int min, int max) {
  int step = 0;
  if (keys == ArrowKeys::RightLeft) {
    if (key == Qt::Key_Right) step = 1;
    if (key == Qt::Key_Left) step = -1;
  } else {
    if (key == Qt::Key_Up) step = 1;
    if (key == Qt::Key_Down) step = -1;
  }
  // Computed in a wider type so that a step from the largest int cannot overflow.
  const long long next = static_cast<long long>(position) + step;
  if (next < min || next > max) return position;
  return static_cast<int>(next);
}

void FormKeyDown(int key, ArrowKeys keys, QSpinBox* updown,
                 const std::function<void()>& ricalcola) {
  if (updown) {
    const int next =
        arrowKeyPosition(key, keys, updown->value(), updown->minimum(), updown->maximum());
    if (next != updown->value()) {
      // Keeps the box from announcing the new value, so its own change handler does not add a
      // second recalculation to the one below. The previous blocking state is put back afterwards.
      const bool blocked = updown->blockSignals(true);
      updown->setValue(next);
      updown->blockSignals(blocked);
    }
  }
  // Runs for any key, even when the value did not change or there is no box.
  if (ricalcola) ricalcola();
}

void runFullRedraw(QWidget* window, const std::function<void()>& fullRedraw,
                   const std::function<void()>& lightRedraw) {
  if (window) {
    const core::ScreenPoint p =
        core::RedrawPending::pointerTarget(window->width(), window->height());
    platform::setCursorPos(p.x, p.y);
  }
  {
    // The hourglass lasts until the end of this block, so it is gone before the light redraw
    // starts.
    platform::HourglassCursor hourglass;
    if (fullRedraw) fullRedraw();
  }
  if (lightRedraw) lightRedraw();
}

bool activatePendingRedraw(core::RedrawPending& flag, QWidget* window,
                           const std::function<void()>& fullRedraw,
                           const std::function<void()>& lightRedraw) {
  // The flag is cleared before the drawing starts, so an activation that arrives meanwhile does
  // not start a second full redraw.
  if (!flag.activate()) return false;
  runFullRedraw(window, fullRedraw, lightRedraw);
  return true;
}

bool isEnterKey(int key) {
  // Qt's key constants are not character codes, so the carriage return code 13 needs a test of its
  // own.
  return key == 13 || key == Qt::Key_Return || key == Qt::Key_Enter;
}

QString mostraDecimi(int position, int width) {
  return QString::fromStdString(core::tenthsText(position, width));
}

int apriModale(QDialog* dialog, QWidget* okButton) {
  // Takes ownership at once, so the dialog is freed on each way out, exceptions included. It must
  // have been created with new, and callers must not touch it after the call.
  std::unique_ptr<QDialog> owned(dialog);
  if (!owned) return 0;
  // The cursor with this id has to be registered before the dialog opens; otherwise the button
  // shows the plain arrow.
  if (okButton) okButton->setCursor(screenCursor(programCursorId));
  return platform::execModal(owned.get());
}

void applyDialogHints(QWidget* dialog, QAction* Mostra, bool shown) {
  if (dialog) platform::setShowHint(dialog, shown);
  if (Mostra) {
    // Qt ignores setChecked on an action that is not checkable.
    Mostra->setCheckable(true);
    Mostra->setChecked(shown);
  }
}

bool MostraClick(QWidget* dialog, QAction* Mostra, bool* stored) {
  // The dialog's own hint state decides, because a menu click has already flipped the check mark.
  // With hints on, the result is false for the dialog, the mark and the stored setting alike.
  const bool shown = dialog ? !platform::showHint(dialog) : !(Mostra && Mostra->isChecked());
  applyDialogHints(dialog, Mostra, shown);
  if (stored) *stored = shown;
  return shown;
}
