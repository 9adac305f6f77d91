/*
 * Row helpers: copying a row, sizing the row-number column, and adding a blank row. AddLineClick
 * grows the sheet by one row, moves the last row (the grand total) down and blanks its old place.
 */
#include "editing/rows.h"

#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/rows.h"
#include "core/sheetmodel.h"

namespace rows {

void CopyLine(MainState& s, int target, int source) {
    s.sheet.row(target) = s.sheet.row(source);
}

void fitRowNumberColumn(MainState& s) {
    setRowNumberWidth(s, s.maxl - 1);
}

bool AddLineClick(MainState& s) {
    if (s.maxl >= kMaxSheetRow) {
        s.prompter.information(QString::fromUtf16(rowmsg::MaxRows));
        return false;
    }
    // Example: maxl 10 becomes 11, row 10 is copied to row 11, then row 10 is blanked and rows 10
    // and 11 are renumbered.
    ++s.maxl;
    s.sheet.setRowCount(s.maxl + 1);
    s.statusMax = StatusText::maxText(s.maxl);
    CopyLine(s, s.maxl, s.maxl - 1);
    ::SpaceLine(s, s.maxl - 1);
    fitRowNumberColumn(s);
    s.sheet.set(s.maxl - 1, Col::No, QString::number(s.maxl - 1));
    s.sheet.set(s.maxl, Col::No, QString::number(s.maxl));
    s.sheetModified = true;
    return true;
}

} // namespace rows
