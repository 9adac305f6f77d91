#include "editing/rows.h"

#include "core/mainstate.h"
#include "core/prompter.h"
#include "editing/editmessages.h"

#include <QFontMetrics>

namespace rows {

void SpaceLine(MainState& s, int r) {
    for (int c = 0; c < Col::Count; ++c)
        s.sheet.set(r, c, QString());
    s.sheet.set(r, Col::Code, QStringLiteral(" "));
}

void CopyLine(MainState& s, int target, int source) {
    s.sheet.row(target) = s.sheet.row(source);
}

bool AddLineClick(MainState& s) {
    if (s.maxl >= kMaxRows) {
        s.prompter.information(editmsg::maxRows);
        return false;
    }
    ++s.maxl;
    s.sheet.setRowCount(s.maxl + 1);
    s.statusMax = QStringLiteral("Max:") + QString::number(s.maxl);
    CopyLine(s, s.maxl, s.maxl - 1);
    SpaceLine(s, s.maxl - 1);
    const QFontMetrics metrics(s.sheet.font());
    s.sheet.setColWidth(Col::No, metrics.horizontalAdvance(u'5' + QString::number(s.maxl - 1)));
    s.sheet.set(s.maxl - 1, Col::No, QString::number(s.maxl - 1));
    s.sheet.set(s.maxl, Col::No, QString::number(s.maxl));
    s.sheetModified = true;
    return true;
}

} // namespace rows
