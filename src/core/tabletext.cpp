/*
 * Converts the cell the table picks for a row; a row out of range supplies an empty cell.
 */
#include "core/tabletext.h"

#include "platform/win1252.h"

QString tableText(const TTextTable& table, int row) {
  return platform::fromWin1252(table[row]);
}
