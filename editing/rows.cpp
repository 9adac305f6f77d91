#include "editing/rows.h"

#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/rows.h"
#include "core/sheetmodel.h"

#include <QFontMetrics>

namespace rows {

void CopyLine(MainState& s, int target, int source) {
    s.sheet.row(target) = s.sheet.row(source);
}

void fitRowNumberColumn(MainState& s) {
    const QFontMetrics metrics(s.sheet.font());
    s.sheet.setColWidth(Col::No, metrics.horizontalAdvance(u'5' + QString::number(s.maxl - 1)));
}

bool AddLineClick(MainState& s) {
    if (s.maxl >= kMaxSheetRow) {
        s.prompter.information(QString::fromUtf16(rowmsg::MaxRows));
        return false;
    }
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
