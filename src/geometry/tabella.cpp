/*
 * Builds a fixed-size two-page dialog that lists, in labels, the vertices at each stage of a
 * transformation sequence and the parameters of its two slots. The constructor only lays out the
 * controls, leaving the tabs, headings and rows without text. The first show event then runs
 * FormActivate, which takes a TableContents from the tool's state and spreads it over the labels
 * and panels. Both halves find a label by its number, which is its index in the Label array, so
 * the numbers used for building and for filling must agree.
 */
#include "geometry/tabella.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

#include "core/colours.h"
#include "core/windowbuilders.h"
#include "platform/application.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace geometry {

namespace {

constexpr int dialogWidth = 620;
constexpr int dialogHeight = 330;
constexpr int barHeight = 48;
constexpr int rowHeight = 22;        // a line of labels inside a panel
constexpr int vertexColumn = 112;    // from one vertex label to the next
// Has to stay right of the vertex columns: they start at 6 and take 4 * 112 pixels, so they end at
// 454.
constexpr int kindNameLeft = 462;    // the kind name after the four vertices
constexpr int parameterRight = 230;  // the right-hand label of a parameter line

QString text(const std::string& win1252) {
  return platform::fromWin1252(win1252);
}

// The rotation's angle: its letter "a" shows as the Greek alpha.
QString angleText(const std::string& win1252) {
  QString t = text(win1252);
  // Only a leading "a" is replaced; an "a" further on stays, and an empty text comes back empty.
  if (t.startsWith(QLatin1Char('a'))) t.replace(0, 1, QChar(0x03B1));
  return t;
}

// Changes one role in a copy of the widget's present palette, so the other colours stay as they
// were.
void setTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  w->setPalette(p);
}

QFrame* makePanel(QWidget* parent, const char* name, const QRect& place) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  // Without this the frame would not paint the black Window colour set below, and the page's
  // silver would show through.
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, colours::black);
  panel->setPalette(p);
  panel->setGeometry(place);
  return panel;
}

// The number n gives only the object name here; the caller must also store the label at index n of
// the array. The place is relative to the parent, be it a page or a panel.
QLabel* makeLabel(QWidget* parent, int n, const QColor& colour, const QRect& place) {
  const QByteArray name = "Label" + QByteArray::number(n);
  QLabel* l = makePlainLabel(parent, name.constData());
  setTextColour(l, colour);
  l->setGeometry(place);
  return l;
}

// A row of four vertex labels and a kind name inside a panel.
void makeVertexRow(std::array<QLabel*, 41>& labels, QFrame* panel, int top, int first, int name,
                   const QColor& colour) {
  // The four vertices take consecutive numbers from first on: with first 18 they are labels 18 to
  // 21, at left 6, 118, 230 and 342.
  for (int v = 0; v < 4; ++v)
    labels[static_cast<std::size_t>(first + v)] =
        makeLabel(panel, first + v, colour, {6 + vertexColumn * v, top, vertexColumn, rowHeight});
  labels[static_cast<std::size_t>(name)] = makeLabel(
      panel, name, colour, {kindNameLeft, top, panel->width() - kindNameLeft - 4, rowHeight});
}

// The texts of a row (name 0: the initial row, which has no kind name).
void showRow(const std::array<QLabel*, 41>& labels, int first, int name, const TableRow& row) {
  for (int v = 0; v < 4; ++v)
    labels[static_cast<std::size_t>(first + v)]->setText(
        text(row.vertices[static_cast<std::size_t>(v)]));
  if (name > 0) labels[static_cast<std::size_t>(name)]->setText(text(row.kindName));
}

// The four numbers run line by line: upper left, upper right, lower left, lower right. Texts and
// visibility come in the same order.
void showPanel(const std::array<QLabel*, 41>& labels, const std::array<int, 4>& numbers,
               const ParameterPanel& panel) {
  for (std::size_t i = 0; i < 4; ++i) {
    QLabel* l = labels[static_cast<std::size_t>(numbers[i])];
    // Only the upper right label can hold the angle, and only when the panel's flag says so; the
    // other three keep a leading "a" as it is.
    const bool angle = i == 1 && panel.rightInSymbolFont;
    l->setText(angle ? angleText(panel.texts[i]) : text(panel.texts[i]));
    l->setVisible(panel.visible[i]);
  }
}

}  // namespace

Tgeotab::Tgeotab(QWidget* owner, const GeoState& state)
    : ProgramDialog(owner, {"geotab", dialogWidth, dialogHeight}), state_(state) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  setTextColour(this, colours::black);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setDocumentMode(true);
  // The tabs as flat buttons, the chosen one pressed in.
  PageControl1->tabBar()->setDrawBase(false);
  PageControl1->tabBar()->setStyleSheet(QStringLiteral(
      "QTabBar::tab { background: silver; color: black; font-weight: bold; padding: 3px 12px;"
      " margin: 3px 2px 3px 4px; border: 1px solid silver; }"
      "QTabBar::tab:hover { border: 1px outset white; }"
      "QTabBar::tab:selected { background: #a8a8a8; border: 1px inset gray; }"));
  PageControl1->setGeometry(0, 0, dialogWidth, dialogHeight - barHeight);
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  // A plain page widget paints its own background only with auto-fill on, so the silver needs both
  // the flag and the palette.
  for (QWidget* page : {TabSheet1, TabSheet2}) {
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, colours::silver);
    page->setPalette(p);
  }
  // The tabs start without text; FormActivate names them by index, so the vertices page must be
  // added first.
  PageControl1->addTab(TabSheet1, QString());
  PageControl1->addTab(TabSheet2, QString());

  // The first page: the headings over their black panels.
  const int panelWidth = dialogWidth - 16;
  Label[1] = makeLabel(TabSheet1, 1, colours::black, {8, 6, panelWidth, rowHeight});
  Panel[3] = makePanel(TabSheet1, "Panel3", {8, 28, panelWidth, rowHeight + 8});
  for (int v = 0; v < 4; ++v)
    Label[static_cast<std::size_t>(2 + v)] = makeLabel(
        Panel[3], 2 + v, colours::white, {6 + vertexColumn * v, 4, vertexColumn, rowHeight});
  Label[17] = makeLabel(TabSheet1, 17, colours::black, {8, 68, panelWidth, rowHeight});
  Panel[1] = makePanel(TabSheet1, "Panel1", {8, 90, panelWidth, 2 * rowHeight + 8});
  makeVertexRow(Label, Panel[1], 4, 6, 14, colours::aqua);
  makeVertexRow(Label, Panel[1], 4 + rowHeight, 10, 15, colours::lime);
  Label[16] = makeLabel(TabSheet1, 16, colours::black, {8, 152, panelWidth, rowHeight});
  Panel[2] = makePanel(TabSheet1, "Panel2", {8, 174, panelWidth, 2 * rowHeight + 8});
  makeVertexRow(Label, Panel[2], 4, 18, 22, colours::aqua);
  makeVertexRow(Label, Panel[2], 4 + rowHeight, 23, 27, colours::lime);

  // The second page: each slot's kind name over its panel of two lines.
  const struct {
    // The first slot goes into Panel5 and the second into Panel4, so panelIndex is written out
    // instead of being counted by the loop.
    int name;
    const char* panel;
    int panelIndex;
    QColor colour;
    std::array<int, 4> labels;
    int top;
  } panels[] = {{30, "Panel5", 5, colours::blue, {28, 29, 33, 34}, 6},
                {31, "Panel4", 4, colours::green, {36, 37, 39, 40}, 96}};
  for (const auto& s : panels) {
    Label[static_cast<std::size_t>(s.name)] =
        makeLabel(TabSheet2, s.name, s.colour, {8, s.top, panelWidth, rowHeight});
    QFrame* p = makePanel(TabSheet2, s.panel, {8, s.top + 22, panelWidth, 2 * rowHeight + 8});
    Panel[static_cast<std::size_t>(s.panelIndex)] = p;
    for (int i = 0; i < 4; ++i) {
      // Even i is the left column and odd i the right, while i / 2 picks the line. With panelWidth
      // 604 the left label spans 8 to 222 and the right one 230 to 596; i = 3 lands on the right
      // at top 26.
      const int left = i % 2 == 0 ? 8 : parameterRight;
      const int width = i % 2 == 0 ? parameterRight - 16 : panelWidth - parameterRight - 8;
      const int n = s.labels[static_cast<std::size_t>(i)];
      Label[static_cast<std::size_t>(n)] =
          makeLabel(p, n, colours::white, {left, 4 + rowHeight * (i / 2), width, rowHeight});
    }
  }

  // The bar under the pages with the OK button.
  bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("bar"));
  bar->setGeometry(0, dialogHeight - barHeight, dialogWidth, barHeight);
  // The rectangle is in the dialog's coordinates, not the bar's: left 266, top 291, which centres
  // the button across the width and puts it 9 pixels below the bar's upper edge.
  addDialogButton(DialogButton::Ok,
                  QRect((dialogWidth - 88) / 2, dialogHeight - barHeight + 9, 88, 30));
}

// Fills the whole dialog from one TableContents taken at the start, so all rows and panels show
// the same moment of the state.
void Tgeotab::FormActivate() {
  const TableContents t = tableContents(state_);
  BitBtn1->setCursor(screenCursor(programCursorId));
  platform::setHint(BitBtn1, text(t.okHint));
  // Numbers 0, 32, 35 and 38 are given no label by the constructor, hence the null test.
  for (QLabel* l : Label)
    if (l) l->clear();

  setWindowTitle(text(t.caption));
  PageControl1->setTabText(0, text(t.verticesTab));
  PageControl1->setTabText(1, text(t.parametersTab));
  Label[1]->setText(text(t.initialHeading));
  Label[17]->setText(text(t.directHeading));
  Label[16]->setText(text(t.inverseHeading));

  showRow(Label, 2, 0, t.initial);
  showRow(Label, 6, 14, t.direct1);
  showRow(Label, 10, 15, t.direct2);
  showRow(Label, 18, 22, t.inverse1);
  showRow(Label, 23, 27, t.inverse2);
  // The first row of a pair decides for the whole panel and its heading. The second row's flag
  // hides just its kind name; its four vertex labels stay visible with the panel and show whatever
  // texts the row holds.
  Panel[1]->setVisible(t.direct1.shown);
  Label[17]->setVisible(t.direct1.shown);
  Label[15]->setVisible(t.direct2.shown);
  Panel[2]->setVisible(t.inverse1.shown);
  Label[16]->setVisible(t.inverse1.shown);
  Label[27]->setVisible(t.inverse2.shown);

  showPanel(Label, {28, 29, 33, 34}, t.first);
  Label[30]->setText(text(t.first.kindName));
  // Hiding the panel hides its four labels too, whatever showPanel set for each; the kind name
  // sits on the page outside the panel and needs its own call.
  Panel[5]->setVisible(t.first.shown);
  Label[30]->setVisible(t.first.shown);
  showPanel(Label, {36, 37, 39, 40}, t.second);
  Label[31]->setText(text(t.second.kindName));
  Panel[4]->setVisible(t.second.shown);
  Label[31]->setVisible(t.second.shown);
}

void Tgeotab::showEvent(QShowEvent* event) {
  ProgramDialog::showEvent(event);
  // The table is filled once per dialog object: hiding and showing it again keeps the texts of the
  // first show.
  if (activated_) return;
  // Set before the call, so that a show event arriving while FormActivate runs does not start it
  // again.
  activated_ = true;
  platform::guarded([this] { FormActivate(); });
}

}  // namespace geometry
