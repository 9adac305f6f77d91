/*
 * Copies rows out of the sheet and back; the row count is restored first so the rows fit where
 * they stood.
 */
#include "core/rowsnapshot.h"

#include <algorithm>

RowSnapshot takeRows(const Sheet& sheet, int first, int maxl, const QString& path) {
    first = std::max(first, 1);
    RowSnapshot snapshot;
    snapshot.firstRow = first;
    snapshot.maxl = maxl;
    snapshot.rowCount = sheet.rowCount();
    snapshot.path = path;
    // A maxl past the sheet's last row is clipped: maxl 50 on a 41-row sheet takes rows first..40.
    const int last = std::min(maxl, sheet.rowCount() - 1);
    if (first <= last)
        snapshot.rows.reserve(std::size_t(last - first + 1));
    for (int r = first; r <= last; ++r)
        snapshot.rows.push_back(sheet.row(r));
    return snapshot;
}

void putRowsBack(Sheet& sheet, RowSnapshot snapshot) {
    sheet.setRowCount(snapshot.rowCount);
    int r = snapshot.firstRow;
    for (Sheet::Row& row : snapshot.rows) {
        if (r >= sheet.rowCount())
            break;
        sheet.row(r++) = std::move(row);
    }
}
