#pragma once

#include "core/sheet.h"

#include <QRect>
#include <QString>
#include <QStringList>

struct MainState;

// Blocks of cells and their clipboard text: one line per row, each line ending CR LF, the cells
// of a line separated by TAB, as spreadsheets exchange them.
namespace blocks {

// The block the row commands act on: the grid's selection, or the current cell alone when there
// is none, or the selection no longer holds the current cell or reaches beyond the sheet.
QRect selectedBlock(const MainState& s);

// A block spanning columns 1 to 8 holds whole rows.
bool isWholeRows(const QRect& block);

// The rows of a block: columns 1 to 8 of rows top..bottom.
QRect wholeRows(int top, int bottom);

// The clipboard text of a block, cell texts as they stand in the sheet.
QString blockText(const Sheet& sheet, const QRect& block);

// The lines of a pasted text: this program ends its lines CR LF, other programs may end them LF
// or CR, and a last line without a line end is a line too.
QStringList textLines(const QString& text);

// The cells of one line.
QStringList lineFields(const QString& line);

} // namespace blocks
