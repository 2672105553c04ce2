/*
 * Runs the main frame through two stages: a borderless splash paced by two timers, then a
 * maximised MDI window with the menu. FormCreate builds the client area, the menu and the splash
 * labels; Timer3 and then Timer1 advance the shared counter splashTicks until endSplash rebuilds
 * the frame. From then on menu items lead to apriStrumento, which gets a window from toolFactory
 * or raises the one already open, guided by toolClosed and tools_. Each resize of the client area
 * passes through eventFilter to takeClientSize, which refits the tool windows. Closing the frame
 * saves the configuration.
 */
#include "core/cvr.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <map>

#include "core/lingue.h"
#include "core/menutexts.h"
#include "core/riguardo.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

Tcalvorum* calvorum = nullptr;

// Q_INIT_RESOURCE has to be used outside any namespace, hence this global function. It must run
// before the first ":/images" path is read.
void initCalvoraResources() {
  Q_INIT_RESOURCE(calvora);
}

// Centres the window across the screen and sets it a little above the middle. A 480 by 300 window
// on a 1920 by 1080 screen goes to x = 1440 / 2 = 720 and y = 780 * 5 / 12 = 325, where exact
// centring would give 390.
QPoint splashPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
  return QPoint((screenWidth - windowWidth) / 2, (screenHeight - windowHeight) * 5 / 12);
}

namespace {
// The map is a local static, built at the first call, so an override can be registered even while
// other static objects are still being initialised.
std::map<int, ToolFactory>& factoryOverrides() {
  static std::map<int, ToolFactory> overrides;
  return overrides;
}
}  // namespace

// An empty factory removes the override, which brings the built-in entry back if there is one.
void overrideToolFactory(int k, ToolFactory make) {
  if (make)
    factoryOverrides()[k] = std::move(make);
  else
    factoryOverrides().erase(k);
  // The menu has to follow the new table. The item is updated first, because updateSubmenus looks
  // at which items are enabled. Without a Tcalvorum as main window only the table changes.
  if (auto* frame = dynamic_cast<Tcalvorum*>(mainWindow()))
    if (QAction* a = frame->menuItem(QLatin1String(toolRow(k).menuItem)))
      a->setEnabled(toolFactory(k) != nullptr);
  if (auto* frame = dynamic_cast<Tcalvorum*>(mainWindow())) frame->updateSubmenus();
}

// An override wins over the built-in table. A null result means that the tool cannot be opened,
// and its menu item is disabled for that reason.
ToolFactory toolFactory(int k) {
  if (auto it = factoryOverrides().find(k); it != factoryOverrides().end()) return it->second;
  for (const ToolFactoryEntry& e : toolFactories())
    if (e.k == k) return e.make;
  return nullptr;
}

namespace {

// The help context of a menu item: the topic that F1 opens while the item
// is highlighted.
const char* const helpProperty = "helpContext";

// The pointer over the splash: none.
QCursor blankCursor() {
  return QCursor(Qt::BlankCursor);
}

// The size is in logical pixels and the ratio turns it into device pixels: 32 by 32 at ratio 2
// paints 64 by 64 and is still laid out as 32 by 32. An empty size takes the drawing's own. A file
// that cannot be rendered gives a null pixmap, which callers can test.
QPixmap renderSvg(const QString& file, QSize size, qreal ratio) {
  QSvgRenderer renderer(file);
  if (!renderer.isValid()) return QPixmap();
  if (size.isEmpty()) size = renderer.defaultSize();
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before the drawing is painted over it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

// Any language other than 0 and 2, a loaded one included, gets the English sentence.
QString shellFailureNotice(const QString& url) {
  switch (language) {
    case 0:
      return QStringLiteral("Il sistema non ha potuto aprire %1.").arg(url);
    case 2:
      return QStringLiteral("Le système n'a pas pu ouvrir %1.").arg(url);
    default:
      return QStringLiteral("The system could not open %1.").arg(url);
  }
}

// The two credit lines of the splash in the interface language (English
// for a loaded language).
std::array<QString, 2> splashCredits() {
  const QString version = QLatin1String(programVersion);
  switch (language) {
    case 0:
      return {QStringLiteral("La matematica che si muove"),
              QStringLiteral("Il progetto Calvora - versione ") + version};
    case 2:
      return {QStringLiteral("Les mathématiques en mouvement"),
              QStringLiteral("Le projet Calvora - version ") + version};
    default:
      return {QStringLiteral("Mathematics that moves"),
              QStringLiteral("The Calvora project - version ") + version};
  }
}

}  // namespace

// The order counts: the resources are registered before the image list and FormCreate read
// pictures, and the frame is already the main window while FormCreate runs.
Tcalvorum::Tcalvorum(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("calvorum"));
  initCalvoraResources();
  imageList_.loadBuiltIn();
  setMainWindow(this);
  FormCreate();
}

Tcalvorum::~Tcalvorum() {
  if (mainWindow() == this) setMainWindow(nullptr);
  if (calvorum == this) calvorum = nullptr;
  // The menu bar has no parent until endSplash hands it to setMenuBar. If the frame goes during
  // the splash, nobody else would delete it.
  if (MainMenu1 && !MainMenu1->parent()) delete MainMenu1;
}

// Builds the frame in its splash state. The language steps come before the labels because the
// title comes from captionTexts and the credits depend on language. Timer3 is started last, when
// everything its handler touches exists.
void Tcalvorum::FormCreate() {
  // The form's design: a borderless blue box, the MDI client inside.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowIcon(svgIcon(QStringLiteral(":/images/icona.svg")));
  // Tool windows and dialogs show the program's icon too.
  QApplication::setWindowIcon(windowIcon());
  platform::Font formFont;
  formFont.height = 11;
  setFont(platform::toQFont(formFont));
  // The colour of the form is the colour of its client area; the menu bar
  // keeps the desktop's colours.
  QPalette blue = palette();
  blue.setColor(QPalette::Window, Qt::blue);

  client_ = new QMdiArea(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setBackground(Qt::blue);
  client_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  client_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(client_);

  // The picture is a child of the viewport, so it can lie beneath the tool windows; it lets mouse
  // events through to the client area.
  Imsfondo = new QLabel(client_->viewport());
  Imsfondo->setObjectName(QStringLiteral("Imsfondo"));
  Imsfondo->setAlignment(Qt::AlignCenter);
  Imsfondo->setAttribute(Qt::WA_TransparentForMouseEvents);
  Imsfondo->setPixmap(
      renderSvg(QStringLiteral(":/images/imsfondo.svg"), QSize(), devicePixelRatioF()));
  Imsfondo->hide();
  // This filter is what reports later resizes of the client area to takeClientSize.
  client_->installEventFilter(this);

  buildMenu();

  Timer3 = new platform::WindowTimer(
      1, [this] { Timer3Timer(); }, this);
  Timer1 = new platform::WindowTimer(
      35, [this] { Timer1Timer(); }, this);

  // 1 to 5.
  splashTicks = 0;
  // Resizing comes first, since the position is worked out from width() and height().
  resize(splashWidth, splashHeight);
  move(splashPosition(platform::screenWidth(), platform::screenHeight(), width(), height()));
  if (platform::pixelsPerInch() == 120) largeFonts = true;
  languageLines.clear();

  // 6 to 11.
  chooseStartLanguage();
  applyLanguage();

  // 12.
  toolHeight = splashHeight;
  toolWidth = splashWidth;

  // 13: cursor 5, the program's pointer "destra", its tip at (30, 1).
  const QPixmap destra = renderSvg(QStringLiteral(":/images/destra.svg"), QSize(32, 32), 1.0);
  // If the drawing cannot be rendered, no cursor is registered under this number.
  if (!destra.isNull()) registerScreenCursor(programCursorId, QCursor(destra, 30, 1));

  // 14.
  Imavvio = new QLabel(this);
  Imavvio->setObjectName(QStringLiteral("Imavvio"));
  Imavvio->setCursor(blankCursor());
  Imavvio->setGeometry(0, 0, splashWidth, splashHeight);
  // A QLabel does not normally paint its background; with this it covers the client area with the
  // blue of its palette.
  Imavvio->setAutoFillBackground(true);
  Imavvio->setPalette(blue);

  auto makeLabel = [this](const char* name, const platform::Font& font) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::toQFont(font));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, font.color);
    label->setPalette(p);
    label->setCursor(blankCursor());
    return label;
  };
  platform::Font titleFont;
  titleFont.name = QStringLiteral("Arial");
  titleFont.height = 48;
  titleFont.color = Qt::white;
  platform::Font creditFont;
  creditFont.height = 16;
  creditFont.color = Qt::cyan;
  creditFont.bold = true;
  creditFont.italic = true;

  // 15 to 17.
  Label1 = makeLabel("Label1", titleFont);
  Label1->setText(platform::fromWin1252(captionTexts[1]));
  // The label must take the size of its text before the next line centres it by its own width and
  // height.
  Label1->adjustSize();
  Label1->move((width() - Label1->width()) / 2, (height() - Label1->height()) / 2 - 10);
  Label2 = makeLabel("Label2", creditFont);
  const std::array<QString, 2> credits = splashCredits();
  Label2->setText(credits[0]);
  Label2->adjustSize();
  Label2->move((width() - Label2->width()) / 2, 15);
  // Both credit lines stay hidden until Timer3Timer has counted past 40.
  Label2->hide();
  Label3 = makeLabel("Label3", creditFont);
  Label3->setText(credits[1]);
  Label3->adjustSize();
  Label3->move((width() - Label3->width()) / 2, height() - Label3->height() - 15);
  Label3->hide();
  // The blue panel is raised first and the texts after it; in the reverse order it would cover
  // them.
  Imavvio->raise();
  Label1->raise();
  Label2->raise();
  Label3->raise();

  Timer3->setEnabled(true);
}

// Ticks 1 to 40 only count. Tick 41 shows the credits and hands the counting over to Timer1, which
// goes on from 41 rather than from 0.
void Tcalvorum::Timer3Timer() {
  ++splashTicks;
  if (splashTicks > 40) {
    if (Label2) Label2->show();
    if (Label3) Label3->show();
    if (Timer3) {
      Timer3->stop();
      // This runs inside the timer's own callback, so the timer is deleted later, from the event
      // loop, and not under its own feet.
      Timer3->deleteLater();
      Timer3 = nullptr;
    }
    if (Timer1) Timer1->setEnabled(true);
  }
}

void Tcalvorum::Timer1Timer() {
  ++splashTicks;
  // With the counter starting at 41, the splash ends at tick 66, the 25th of Timer1. The flag
  // keeps a further tick from ending it twice.
  if (splashTicks > 65 && !splashEnded_) endSplash();
}

// Turns the splash window into the working frame. The flag is set first because takeClientSize
// does nothing until it is true.
void Tcalvorum::endSplash() {
  splashEnded_ = true;
  hide();
  // The pointers are cleared along with the labels, since Timer3Timer tests them before use.
  for (QLabel** label : {&Imavvio, &Label1, &Label2, &Label3}) {
    delete *label;
    *label = nullptr;
  }

  setWindowFlags(Qt::Window);  // sizeable, with its border icons
  // Changing the window flags has hidden the window, so show() is needed further down. This
  // geometry is the one that the frame has when it is no longer maximised.
  setGeometry(0, 0, platform::screenWidth(), platform::screenHeight() - 28);
  setWindowState(Qt::WindowMaximized);
  client_->setBackground(Qt::black);

  const LayoutMetrics m = layoutMetricsFor(QFontMetrics(font()).height());
  barHeight = m.barHeight;
  labelHeight = m.labelHeight;
  labelTop = m.labelTop;

  // From here the frame owns the menu bar, and the destructor leaves it alone.
  setMenuBar(MainMenu1);
  MainMenu1->show();
  show();
  activateWindow();  // the keyboard goes to the frame also without a window manager
  // The layout is settled at once; otherwise the client area could still have its splash size when
  // takeClientSize reads it.
  if (layout()) layout()->activate();

  takeClientSize();
  Imsfondo->lower();

  // The client's half width and tenth height, taken as a point of the screen.
  platform::setCursorPos(client_->width() / 2, client_->height() / 10);

  if (Timer1) {
    Timer1->stop();
    Timer1->deleteLater();
    Timer1 = nullptr;
  }
  showBackgroundIfIdle();
}

void Tcalvorum::takeClientSize() {
  if (!splashEnded_ || !client_) return;
  // A window manager maximises the frame after it is shown, and the user
  // may resize it later: the size of the client area is taken again at
  // each change, and every open tool window is fitted to it.
  // A window that has the tool size follows it; one that the user moved or
  // sized is only brought back inside the client area when it leaves it.
  const QRect previous(0, 0, toolWidth, toolHeight);
  // A client area of 1000 by 700 gives tools 996 by 696 and a background picture 996 by 699. The
  // lower bound keeps a very small frame from giving negative sizes.
  toolHeight = std::max(0, client_->height() - 4);
  toolWidth = std::max(0, client_->width() - 4);
  if (Imsfondo) Imsfondo->setGeometry(0, 0, toolWidth, toolHeight + 3);
  const QRect tool(0, 0, toolWidth, toolHeight);
  for (QMdiSubWindow* s : client_->subWindowList()) {
    // The MDI area itself sets the geometry of these windows.
    if (s->isMaximized() || s->isMinimized()) continue;
    const QRect g = s->geometry();
    // Say the tool size shrinks from 996 by 696 to 796 by 596. A window that filled the old size
    // gets the new one. A 400 by 300 window at (500, 100) is moved to (396, 100). Larger windows
    // are caught by this first test, so the upper bounds given to std::clamp below are never
    // negative.
    if (g == previous || g.width() > toolWidth || g.height() > toolHeight)
      s->setGeometry(tool);
    else if (!tool.contains(g))
      s->move(std::clamp(g.x(), 0, toolWidth - g.width()),
              std::clamp(g.y(), 0, toolHeight - g.height()));
  }
}

void Tcalvorum::hideBackground() {
  if (Imsfondo) Imsfondo->hide();
}

void Tcalvorum::showBackgroundIfIdle() {
  // One open tool is enough to leave the picture as it is.
  for (int k = 1; k <= toolCount; ++k)
    if (!toolClosed[k]) return;
  if (Imsfondo) Imsfondo->show();
}

// ---------------------------------------------------------------------------
// The menu.

void Tcalvorum::buildMenu() {
  // The bar is made without a parent so that the splash shows no menu; endSplash installs it. Its
  // event filter, like that of each menu, serves F1.
  MainMenu1 = new QMenuBar;
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  MainMenu1->installEventFilter(this);

  using Handler = void (Tcalvorum::*)();
  // Menus and items are created with empty text. Those with a row of 0 or more are listed in
  // captioned_ with that row, which ties each to its caption; a row of -1 leaves the item out of
  // the list.
  auto remember = [this](QAction* a, const char* name, int row, int help) {
    a->setObjectName(QLatin1String(name));
    if (help > 0) a->setProperty(helpProperty, help);
    if (row >= 0) captioned_.push_back({a, row});
  };
  // The plain name goes to the menu's action and the name with "Menu" added to the QMenu, so
  // menuItem finds the action and menuOf gets the menu from it.
  auto top = [&](const char* name, int row, int help = 0) {
    QMenu* m = MainMenu1->addMenu(QString());
    m->setObjectName(QLatin1String(name) + QStringLiteral("Menu"));
    m->installEventFilter(this);
    remember(m->menuAction(), name, row, help);
    return m;
  };
  auto sub = [&](QMenu* parent, const char* name, int row, int help = 0) {
    QMenu* m = parent->addMenu(QString());
    m->setObjectName(QLatin1String(name) + QStringLiteral("Menu"));
    m->installEventFilter(this);
    remember(m->menuAction(), name, row, help);
    return m;
  };
  auto item = [&](QMenu* parent, const char* name, int row, int help, int image, Handler h,
                  bool checkable = false) {
    QAction* a = parent->addAction(QString());
    remember(a, name, row, help);
    if (image >= 0) setItemImage(a, image);
    if (checkable) {
      a->setCheckable(true);
      // The handler toggles the check itself, from the menu as from code.
      connect(a, &QAction::triggered, this, [this, a, h] {
        // Qt has already flipped the check when triggered arrives. From checked, Qt clears it,
        // this line sets it again and the handler clears it: one click gives one change, as a
        // direct call of the handler does.
        a->setChecked(!a->isChecked());
        (this->*h)();
      });
    } else {
      connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
    }
    return a;
  };
  auto tool = [&](QMenu* parent, const char* name, int row, int help) {
    QAction* a = parent->addAction(QString());
    remember(a, name, row, help);
    // The tool's number is looked up once from the item's name and copied into the connection, so
    // a click goes straight to apriStrumento(k).
    const int k = toolIndexOfMenuItem(QLatin1String(name));
    a->setEnabled(toolFactory(k) != nullptr);
    connect(a, &QAction::triggered, this, [this, k] { apriStrumento(k); });
    return a;
  };

  QMenu* ambiente = top("Ambiente1", 0);
  item(ambiente, "Calcolatrice1", 2, 101, -1, &Tcalvorum::Calcolatrice1Click);
  ambiente->addSeparator();
  Mostrasuggerimenti1 =
      item(ambiente, "Mostrasuggerimenti1", 1, 103, -1, &Tcalvorum::Mostrasuggerimenti1Click, true);
  Mostrasuggerimenti1->setChecked(true);
  ambiente->addSeparator();
  QMenu* lingua = sub(ambiente, "Lingua1", 3, 104);
  // Lingua1 is the action that opens the submenu, not the menu itself.
  Lingua1 = lingua->menuAction();
  Francese1 = item(lingua, "Francese1", 4, 0, 21, &Tcalvorum::Francese1Click);
  Inglese1 = item(lingua, "Inglese1", 5, 0, 22, &Tcalvorum::Inglese1Click);
  Italiano1 = item(lingua, "Italiano1", 6, 0, 23, &Tcalvorum::Italiano1Click);
  // Row -1 means no caption from the table, and the item starts hidden.
  altra = item(lingua, "altra", -1, 0, -1, &Tcalvorum::altraClick);
  altra->setVisible(false);
  Versione1 = item(ambiente, "Versione1", 61, 104, -1, &Tcalvorum::Versione1Click);
  Linguapredefinita1 =
      item(ambiente, "Linguapredefinita1", 62, 104, -1, &Tcalvorum::Linguapredefinita1Click, true);
  ambiente->addSeparator();
  item(ambiente, "Uscita1", 7, 102, -1, &Tcalvorum::Uscita1Click);

  QMenu* algebra = top("Algebra1", 53);
  tool(algebra, "Disequazioni1", 54, 200);

  QMenu* geometria = top("Geometria1", 55);
  tool(geometria, "Trasformazioni1", 56, 201);
  tool(geometria, "Rotazioninellospazio1", 57, 202);

  QMenu* trig = top("Trigonometria1", 15);
  tool(trig, "Funzioni1", 16, 301);
  trig->addSeparator();
  tool(trig, "Archiassociati1", 18, 303);
  tool(trig, "Riduzionequadrante1", 17, 302);
  trig->addSeparator();
  tool(trig, "Equazionielementari1", 19, 305);
  tool(trig, "Equazionidi2secondogrado1", 20, 306);
  tool(trig, "Equazionilineari1", 50, 307);
  trig->addSeparator();
  tool(trig, "Disequazionielementari1", 21, 304);
  tool(trig, "Disquazionidisecondogrado1", 49, 308);
  tool(trig, "Disequazionilineari1", 51, 309);

  QMenu* vettori = top("Vettori1", 63);
  tool(vettori, "Operazioni1", 64, 821);
  tool(vettori, "Componenti1", 65, 822);

  QMenu* calcolo = top("Calcoloinfinitesimale1", 22);
  QMenu* limiti = sub(calcolo, "Limiti1", 23);
  tool(limiti, "Poligoni1", 24, 4011);
  tool(limiti, "Superficiepoligini1", 25, 4012);
  tool(limiti, "Numerolati1", 26, 4013);
  // Hidden for good, with no command.
  QAction* hiddenSeparator = limiti->addSeparator();
  hiddenSeparator->setVisible(false);
  // Made directly rather than through the helpers, so it is not in captioned_ and has no handler.
  QAction* forme = limiti->addAction(QStringLiteral("Forme indeterminate"));
  forme->setObjectName(QStringLiteral("Formeindeterminate1"));
  forme->setProperty(helpProperty, 4014);
  forme->setVisible(false);
  calcolo->addSeparator();
  tool(calcolo, "Derivata1", 27, 402);
  tool(calcolo, "Differenziale1", 28, 403);
  tool(calcolo, "TeoremadiLagrange1", 66, 405);
  calcolo->addSeparator();
  tool(calcolo, "Integrale1", 29, 404);
  tool(calcolo, "Aree1", 69, 406);
  tool(calcolo, "Valormedio1", 70, 407);
  tool(calcolo, "Solididirotazione1", 67, 408);
  tool(calcolo, "Lunghezzalinea1", 73, 409);

  QMenu* maxmin = top("Massimieminimi1", 30);
  tool(maxmin, "Angolodivisionemassima1", 31, 501);
  tool(maxmin, "Rettangoloinscrittoinunacirconferenza1", 32, 502);
  tool(maxmin, "Triangoloinscrittoinunacirconferenza1", 33, 503);
  tool(maxmin, "Trapezioinscrittoinunasemicirconferenza1", 34, 504);
  tool(maxmin, "Rettangolodidataperimetro1", 35, 505);
  tool(maxmin, "Quadratoinnscrittoinunquadrato1", 36, 506);
  tool(maxmin, "Riflessione1", 37, 507);
  tool(maxmin, "Rifrazione1", 38, 508);
  tool(maxmin, "Prisma1", 39, 509);

  QMenu* funzioni = top("Funzioni2", 40);
  tool(funzioni, "Polinomi1", 41, 601);
  tool(funzioni, "Trasformatedifunzioni1", 68, 0);
  tool(funzioni, "Parametriche1", 42, 602);
  tool(funzioni, "Coordinatepolari1", 43, 603);
  tool(funzioni, "Inverse1", 44, 604);
  funzioni->addSeparator();
  tool(funzioni, "Curve3D1", 52, 607);
  tool(funzioni, "Superfici1", 45, 605);
  funzioni->addSeparator();
  tool(funzioni, "Zeri1", 46, 606);

  QMenu* serie = top("Serie1", 71, 701);
  tool(serie, "Sviluppoinserie1", 72, 704);

  QMenu* combinatorio = top("Calcolocombinatorio1", 47);
  tool(combinatorio, "Esempi1", 48, 701);
  tool(combinatorio, "TriangolodiTartaglia1", 58, 702);

  Finestre1 = top("Finestre1", 8);
  item(Finestre1, "Precedente1", 9, 0, 13, &Tcalvorum::Precedente1Click);
  item(Finestre1, "Successiva1", 10, 0, 14, &Tcalvorum::Successiva1Click);
  item(Finestre1, "Chiudetutte1", 11, 0, -1, &Tcalvorum::Chiudetutte1Click);
  // The list of windows is rebuilt just before the menu opens, so nothing has to update it when a
  // window opens, closes or changes its title.
  connect(Finestre1, &QMenu::aboutToShow, this, &Tcalvorum::fillWindowList);

  QMenu* n1 = top("N1", 12);
  item(n1, "Guida1", 13, 0, 12, &Tcalvorum::Guida1Click);
  n1->addSeparator();
  item(n1, "eMail1", 59, 0, -1, &Tcalvorum::eMail1Click);
  n1->addSeparator();
  item(n1, "Sito1", 60, 0, -1, &Tcalvorum::Sito1Click);
  n1->addSeparator();
  item(n1, "Informazioni1", 14, 0, -1, &Tcalvorum::Informazioni1Click);
  // This comes last, when each submenu has its items and their enabled state is known.
  updateSubmenus();
}

void Tcalvorum::updateSubmenus() {
  if (!MainMenu1) return;
  // A submenu with nothing to choose is disabled itself.
  for (QMenu* m : MainMenu1->findChildren<QMenu*>()) {
    // Top menus have the menu bar as parent and are skipped, so they stay enabled even with
    // nothing to choose; only menus inside another menu go on.
    if (!qobject_cast<QMenu*>(m->parentWidget())) continue;
    const QList<QAction*> items = m->actions();
    const bool any = std::any_of(items.begin(), items.end(), [](const QAction* a) {
      return !a->isSeparator() && a->isVisible() && a->isEnabled();
    });
    m->menuAction()->setEnabled(any);
  }
}

// Searches the whole tree below the bar, nested menus and hidden items included. An unknown name
// gives null, as does a frame without a menu.
QAction* Tcalvorum::menuItem(const QString& name) const {
  if (!MainMenu1) return nullptr;
  for (QAction* a : MainMenu1->findChildren<QAction*>())
    if (a->objectName() == name) return a;
  return nullptr;
}

QMenu* Tcalvorum::menuOf(const QString& name) const {
  QAction* a = menuItem(name);
  return a ? a->menu() : nullptr;
}

void Tcalvorum::setItemImage(QAction* item, int imageIndex) {
  if (item) item->setIcon(imageIndex >= 0 ? imageList_.icon(imageIndex) : QIcon());
}

// Takes out the entries of the previous opening before adding the current ones. The separator is
// kept in the same list, so it goes with them and does not pile up.
void Tcalvorum::fillWindowList() {
  for (QAction* a : windowListItems_) {
    Finestre1->removeAction(a);
    a->deleteLater();
  }
  windowListItems_.clear();
  const QList<QMdiSubWindow*> subs = client_->subWindowList();
  if (subs.isEmpty()) return;
  windowListItems_.push_back(Finestre1->addSeparator());
  int n = 0;
  for (QMdiSubWindow* s : subs) {
    // Skipping comes before counting, so the visible windows are numbered without gaps.
    if (s->isHidden()) continue;
    ++n;
    // The single ampersand makes the first digit the access key, and those in the title are
    // doubled so that they show as text. "A&B" as second window becomes "&2 A&&B" and reads "2
    // A&B".
    QAction* a = Finestre1->addAction(QStringLiteral("&%1 %2").arg(n).arg(
        s->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setCheckable(true);
    a->setChecked(s == client_->activeSubWindow());
    // The window may be destroyed while its entry still exists; the QPointer then turns null and
    // the click does nothing.
    QPointer<QMdiSubWindow> target = s;
    connect(a, &QAction::triggered, this, [this, target] {
      if (target) client_->setActiveSubWindow(target);
    });
    windowListItems_.push_back(a);
  }
}

// Watches the client area, the menu bar and the menus. A resize is acted on and passed along; F1
// is swallowed only when a help topic was opened.
bool Tcalvorum::eventFilter(QObject* watched, QEvent* event) {
  // The frame has its size only once the window manager has placed it:
  // the tool size and the background picture follow the client area.
  if (event->type() == QEvent::Resize && client_ && watched == client_) takeClientSize();
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    QAction* active = nullptr;
    if (auto* m = qobject_cast<QMenu*>(watched)) active = m->activeAction();
    if (auto* b = qobject_cast<QMenuBar*>(watched)) active = b->activeAction();
    // An item without the property gives 0, which counts as no topic.
    const int help = active ? active->property(helpProperty).toInt() : 0;
    if (help > 0) {
      platform::openHelpTopic(help);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Commands.

void Tcalvorum::apriStrumento(int k) {
  // The number indexes toolClosed and tools_, so values outside 1 to toolCount are refused first.
  if (k < 1 || k > toolCount) return;
  if (toolClosed[k]) {
    const ToolFactory make = toolFactory(k);
    if (!make) return;
    Tstrumento* w = make(this);
    // The window is recorded before it is shown, so toolWindow(k) can already find it while
    // showTool runs.
    tools_[k] = w;
    if (w) w->showTool();
  } else if (tools_[k]) {
    tools_[k]->bringToFront();
  }
}

// A window that is closing counts as absent, although its object may still exist.
Tstrumento* Tcalvorum::toolWindow(int k) const {
  if (k < 1 || k > toolCount) return nullptr;
  Tstrumento* w = tools_[k];
  return w && !w->isClosing() ? w : nullptr;
}

// Only subwindows that hold a Tstrumento are listed; others in the client area are passed over.
std::vector<Tstrumento*> Tcalvorum::openTools() const {
  std::vector<Tstrumento*> list;
  for (QMdiSubWindow* s : client_->subWindowList())
    if (auto* t = qobject_cast<Tstrumento*>(s->widget()); t && !t->isClosing()) list.push_back(t);
  return list;
}

void Tcalvorum::Mostrasuggerimenti1Click() {
  Mostrasuggerimenti1->setChecked(!Mostrasuggerimenti1->isChecked());
  // The global is read back from the check mark, so the two agree after each call.
  showHints = Mostrasuggerimenti1->isChecked();
}

void Tcalvorum::Precedente1Click() {
  client_->activatePreviousSubWindow();
}

void Tcalvorum::Successiva1Click() {
  client_->activateNextSubWindow();
}

void Tcalvorum::closeAllTools() {
  const QList<QMdiSubWindow*> subs = client_->subWindowList(QMdiArea::CreationOrder);
  // Windows are closed from the newest to the oldest. The list is a copy, so it stays valid while
  // windows leave the client area.
  for (auto it = subs.rbegin(); it != subs.rend(); ++it) (*it)->close();
  // Each window that closed has set its own entry; an entry whose window
  // is gone is set too, never one of a window still open (one that refused
  // to close).
  std::array<bool, toolCount + 1> open{};
  for (Tstrumento* t : findChildren<Tstrumento*>())
    if (!t->isClosing() && t->k() >= 1 && t->k() <= toolCount) open[t->k()] = true;
  for (int k = 1; k <= toolCount; ++k)
    if (!open[k]) toolClosed[k] = true;
  // If one window refused to close, its entry is still false and the background is not shown.
  showBackgroundIfIdle();
}

void Tcalvorum::Chiudetutte1Click() {
  closeAllTools();
}

void Tcalvorum::Guida1Click() {
  platform::openHelpContents();
}

// The frame is minimised only when the system accepted the address; otherwise it stays and shows
// the notice with that address.
void Tcalvorum::openShellAddress(const QString& url) {
  if (platform::openUrl(url))
    showMinimized();
  else
    platform::messageBox(shellFailureNotice(url), platform::MessageKind::Warning);
}

void Tcalvorum::eMail1Click() {
  openShellAddress(QStringLiteral("mailto:") + QLatin1String(programEmailAddress));
}

void Tcalvorum::Sito1Click() {
  openShellAddress(QLatin1String(programWebSite));
}

void Tcalvorum::Uscita1Click() {
  // Goes through closeEvent, so leaving from the menu saves the configuration just as closing the
  // window does.
  close();
}

void Tcalvorum::closeEvent(QCloseEvent* event) {
  // Saving comes before the event is accepted, and acceptance does not depend on its outcome: the
  // frame closes even if the file could not be written.
  saveConfiguration();
  event->accept();
}
