/*
 * Builds a read-only grid once, in the constructor, from four lists of points: a heading row, then
 * twelve rows with one column for each list. The values are turned into cell texts there, so the
 * lists need not outlive the constructor.
 */
#include "graphs/table.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "platform/fonts.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

// Enabled is the only flag set, so a cell can be neither selected nor edited; fixed cells get the
// grey of a heading. The grid takes ownership of the item through setItem.
QTableWidgetItem* cell(const QString& text, bool fixed) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  if (fixed) item->setBackground(QColor(192, 192, 192));
  return item;
}

}  // namespace

Ttabellina::Ttabellina(QWidget* owner, const PointList& zeros, const PointList& maxima,
                       const PointList& minima, const PointList& inflections)
    : QDialog(owner) {
  setObjectName(QStringLiteral("tabellina"));
  setFixedSize(432, 373);
  setWindowTitle(tableText(captionTexts, 3));

  griglia = new QTableWidget(13, 5, this);
  griglia->setObjectName(QStringLiteral("griglia"));
  griglia->setGeometry(8, 8, 416, 316);
  griglia->horizontalHeader()->hide();
  griglia->verticalHeader()->hide();
  griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  griglia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
  griglia->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8, true));
  griglia->setTextElideMode(Qt::ElideNone);
  griglia->setWordWrap(false);
  // The widths add up to 345 pixels, which leaves room in the 416 of the grid for the vertical
  // scroll bar that is always on.
  const int widths[] = {33, 64, 64, 64, 120};
  for (int c = 0; c < 5; ++c) griglia->setColumnWidth(c, widths[c]);
  for (int r = 0; r < 13; ++r) griglia->setRowHeight(r, 22);

  griglia->setItem(0, 0, cell(QString(), true));
  griglia->setItem(0, 1, cell(QStringLiteral(" f(x) = 0"), true));
  griglia->setItem(0, 2, cell(tableText(hintTexts, 184), true));
  griglia->setItem(0, 3, cell(tableText(hintTexts, 185), true));
  griglia->setItem(0, 4, cell(tableText(hintTexts, 186), true));
  // The order here must match the headings above: column 1, f(x) = 0, takes the zeros.
  const PointList* lists[] = {&zeros, &maxima, &minima, &inflections};
  // Row 0 holds the headings, so row p shows entry p - 1; row 12 shows entry 11, and each list
  // must have at least twelve entries.
  for (int p = 1; p <= 12; ++p) {
    griglia->setItem(p, 0, cell(QStringLiteral(" x ="), true));
    for (int c = 1; c <= 4; ++c)
      griglia->setItem(p, c,
                       cell(QString::fromStdString(tableCell(lists[c - 1]->p[p - 1])), false));
  }

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(176, 334, 80, 30);
  onClick(BitBtn1, this, [this] { accept(); });
}

}  // namespace graphs
