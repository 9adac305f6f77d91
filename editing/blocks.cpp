/*
 * Finds the block the row commands act on from the cursor and selection in MainState, and turns
 * blocks into clipboard text and back. Rectangles hold the column in x and the row in y, as in the
 * QPoint(kno, lno) cursor.
 */
#include "editing/blocks.h"

#include "core/codec.h"
#include "core/mainstate.h"

namespace blocks {

QRect selectedBlock(const MainState& s) {
    const QPoint cursor(s.kno, s.lno);
    const bool holds = s.selection.contains(cursor) && s.selection.bottom() < s.sheet.rowCount();
    return holds ? s.selection : QRect(cursor, cursor);
}

bool isWholeRows(const QRect& block) {
    return block.left() == Col::Ymd && block.right() == Col::Seireki;
}

QRect wholeRows(int top, int bottom) {
    return QRect(QPoint(Col::Ymd, top), QPoint(Col::Seireki, bottom));
}

QString blockText(const Sheet& sheet, const QRect& block) {
    QString text;
    // Rows past the sheet and columns past Col::Count are skipped, so a block reaching beyond the
    // sheet gives fewer lines.
    for (int r = block.top(); r <= block.bottom() && r < sheet.rowCount(); ++r) {
        for (int c = block.left(); c <= block.right() && c < Col::Count; ++c) {
            if (c > block.left())
                text += u'\t';
            text += sheet.at(r, c);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

QStringList textLines(const QString& text) {
    return codec::splitLines(text);
}

QStringList lineFields(const QString& line) {
    return line.split(u'\t');
}

} // namespace blocks
