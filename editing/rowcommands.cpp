#include "editing/rowcommands.h"

#include "core/mainstate.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/rows.h"
#include "core/sheetmodel.h"
#include "editing/blocks.h"
#include "editing/editmessages.h"
#include "editing/rows.h"
#include "editing/sheetediting.h"
#include "editing/undo.h"

namespace rows {

namespace {

void showMax(MainState& s) {
    s.statusMax = StatusText::maxText(s.maxl);
}

void copyBlock(MainState& s, const QRect& block) {
    s.line1 = blocks::isWholeRows(block);
    s.platform.setClipboardText(blocks::blockText(s.sheet, block));
    s.SelectCellOk = false;
    showMax(s);
}

// Row 1 is the opening carry row: removing it leaves the balances without their start.
bool removesOpeningCarry(const MainState& s, Sender sender, const QRect& block) {
    const QString& code = s.sheet.at(1, Col::Code);
    if (!code.startsWith(RowCode::NKR) && !code.startsWith(RowCode::TKR))
        return false;
    if (s.lno == 1)
        return true;
    // Whole rows dragged down from row 1 leave the cursor below it.
    return sender != Sender::DeleteLine && blocks::isWholeRows(block) && block.top() <= 1;
}

void numberRows(MainState& s, int from) {
    for (int r = from; r <= s.maxl; ++r)
        s.sheet.set(r, Col::No, QString::number(r));
}

// Rows top..bottom go; the rows below move up and are numbered again.
void removeRows(MainState& s, int top, int bottom) {
    const int count = bottom - top + 1;
    for (int r = top; r + count <= s.maxl; ++r)
        s.sheet.row(r) = std::move(s.sheet.row(r + count));
    s.maxl -= count;
    s.sheet.setRowCount(s.maxl + 1);
    numberRows(s, top);
}

// Blank rows from `row` on; the rows from there move down and are numbered again.
void insertBlankRows(MainState& s, int row, int count) {
    s.sheet.setRowCount(s.maxl + 1 + count);
    for (int r = s.maxl; r >= row; --r)
        s.sheet.row(r + count) = std::move(s.sheet.row(r));
    for (int r = row; r < row + count; ++r)
        SpaceLine(s, r);
    s.maxl += count;
    numberRows(s, row);
}

void emptyCells(MainState& s, const QRect& block) {
    for (int r = block.top(); r <= block.bottom(); ++r) {
        for (int c = block.left(); c <= block.right(); ++c)
            s.sheet.set(r, c, QString());
    }
}

bool holdsMonthTotals(const MainState& s) {
    for (int r = 1; r <= s.maxl; ++r) {
        if (s.sheet.at(r, Col::Code) == RowCode::TGK)
            return true;
    }
    return false;
}

// The grand total row is the program's: a block reaching it stops above it.
QRect aboveGrandTotal(const MainState& s, QRect block) {
    if (block.bottom() >= s.maxl)
        block.setBottom(s.maxl - 1);
    return block;
}

// A whole row that was the grand total row of the book it came from would end the
// recalculation in the middle of this one.
bool isGrandTotalLine(const QString& line) {
    return blocks::lineFields(line).value(Col::Code - Col::Ymd) == RowCode::NGK;
}

void writeFields(MainState& s, int row, int left, const QString& line) {
    if (row > s.maxl - 1)
        return;
    const QStringList fields = blocks::lineFields(line);
    for (int k = 0; k < fields.size() && left + k <= Col::Seireki; ++k)
        s.sheet.set(row, left + k, fields.at(k));
}

// The lines in the order they land: the first one once for every row of the selection, then the
// others.
QStringList placedLines(const QStringList& lines, int selectedRows) {
    QStringList placed;
    for (int i = 1; i < selectedRows && !lines.isEmpty(); ++i)
        placed << lines.first();
    return placed + lines;
}

// Whole rows go in as new rows from the date column, as many as the row limit leaves room for;
// the cursor ends on the last of them.
void pasteWholeRows(MainState& s, int top, QStringList lines) {
    lines.removeIf(isGrandTotalLine);
    const int count = int(std::min<qsizetype>(lines.size(), kMaxSheetRow - s.maxl));
    if (count <= 0)
        return;
    insertBlankRows(s, top, count);
    for (int k = 0; k < count; ++k)
        writeFields(s, top + k, Col::Ymd, lines.at(k));
    fitRowNumberColumn(s);
    s.lno = top + count - 1;
}

} // namespace

bool InsertLineClick(MainState& s, Sender sender) {
    if (s.maxl == 0)
        return false;
    if (s.maxl >= kMaxSheetRow) {
        s.prompter.information(QString::fromUtf16(rowmsg::MaxRows));
        return false;
    }
    if (s.lno < 1 || s.lno > s.maxl)
        return false;
    undo::MakeUndoFor(s, sender);
    insertBlankRows(s, s.lno, 1);
    fitRowNumberColumn(s);
    noteAmountAtCursor(s);
    s.selection = QRect();
    showMax(s);
    s.sheetModified = true;
    return true;
}

void EditCopy1Execute(MainState& s, Sender sender) {
    undo::MakeUndoFor(s, sender);
    copyBlock(s, blocks::selectedBlock(s));
}

void EditCut1Execute(MainState& s, Sender sender) {
    if (s.maxl == 1)
        return;
    QRect block = blocks::selectedBlock(s);
    if (sender != Sender::KamokuSort && removesOpeningCarry(s, sender, block)) {
        s.prompter.information(editmsg::carryRowDelete);
        return;
    }
    // Deleting takes the cursor row whole, and that row is what a paste brings back.
    if (sender == Sender::DeleteLine)
        block = blocks::wholeRows(s.lno, s.lno);
    copyBlock(s, block);
    s.line1 = false;
    undo::MakeUndoFor(s, sender);
    block = aboveGrandTotal(s, block);
    if (blocks::isWholeRows(block)) {
        s.line1 = true;
        if (block.top() <= block.bottom())
            removeRows(s, block.top(), block.bottom());
    } else {
        emptyCells(s, block);
    }
    fitRowNumberColumn(s);
    s.useGoukei = holdsMonthTotals(s);
    // The cursor leaves the grand total row before the recalculation, which does nothing there.
    if (s.lno >= s.maxl)
        s.lno = std::max(1, s.maxl - 1);
    finishRowCommand(s);
    s.SelectCellOk = false;
}

void EditPaste1Execute(MainState& s) {
    if ((!s.line1 && s.lno == s.maxl) || s.maxl >= kMaxSheetRow)
        return;
    const QRect block = blocks::selectedBlock(s);
    if (s.line1 && block.left() != Col::Ymd) {
        s.prompter.information(editmsg::pasteFromDate);
        return;
    }
    const QStringList lines = blocks::textLines(s.platform.clipboardText());
    if (lines.isEmpty())
        return;
    undo::MakeUndoFor(s, Sender::EditPaste1);
    const QStringList placed = placedLines(lines, block.height());
    if (s.line1) {
        pasteWholeRows(s, block.top(), placed);
    } else {
        for (int k = 0; k < placed.size(); ++k)
            writeFields(s, block.top() + k, block.left(), placed.at(k));
    }
    finishRowCommand(s);
}

void finishRowCommand(MainState& s) {
    if (s.lno > s.maxl)
        s.lno = s.maxl;
    NoteKeisan(s, Sender::None, false, false);
    s.selection = QRect();
    showMax(s);
    s.sheetModified = true;
}

} // namespace rows
