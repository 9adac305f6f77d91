#pragma once

#include "core/sheet.h"

#include <QString>

#include <vector>

// Rows of the sheet kept aside to be put back later: the one-step undo and the book as it was
// loaded. The rows share their cell texts with the sheet, so taking even a whole book is cheap.
struct RowSnapshot {
    std::vector<Sheet::Row> rows; // rows firstRow..maxl as they stood
    int firstRow = 1;
    int maxl = 0;
    int rowCount = 0;
    QString path; // the book's path at the time (the undo puts it back)

    bool isEmpty() const { return rows.empty(); }
    void clear() { *this = RowSnapshot{}; }
};

// Rows first..maxl of the sheet, with maxl, the row count and the path.
RowSnapshot takeRows(const Sheet& sheet, int first, int maxl, const QString& path = {});
// The sheet gets the snapshot's row count and its rows back from firstRow on; the rows above
// firstRow stay as they are. Pass a snapshot that is not needed again with std::move.
void putRowsBack(Sheet& sheet, RowSnapshot snapshot);
