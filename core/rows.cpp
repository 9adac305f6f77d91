/*
 * Blanks and inserts rows: an insert shifts rows down, blanks the new one, grows maxl with the row
 * count and renumbers the moved rows.
 */
#include "core/rows.h"

#include "core/mainstate.h"

void SpaceLine(MainState& s, int row) {
    Sheet::Row& cells = s.sheet.row(row);
    for (QString& cell : cells)
        cell.clear();
    cells[Col::Code] = QStringLiteral(" ");
}

bool insertSheetRow(MainState& s, int row) {
    if (s.maxl >= kMaxSheetRow || row < 1 || row > s.maxl || s.maxl >= s.sheet.rowCount())
        return false;
    s.sheet.insertRow(row);
    SpaceLine(s, row);
    ++s.maxl;
    s.sheet.setRowCount(s.maxl + 1);
    for (int r = row; r <= s.maxl; ++r)
        s.sheet.set(r, Col::No, QString::number(r));
    return true;
}
