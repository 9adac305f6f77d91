#include "editing/totalrows.h"

#include "core/amounttext.h"
#include "core/dates.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/recalcmessages.h"
#include "core/rows.h"
#include "core/sheetmodel.h"
#include "editing/editmessages.h"
#include "editing/rowcommands.h"
#include "editing/sheetediting.h"

#include <QDate>

namespace totalrows {

namespace {

const QString kPlaceholderBalance = QStringLiteral("10000");

bool eraDisplay(const MainState& s) {
    return s.com.optionIs(Opt::Seireki, u'1');
}

// Today in the sheet's display form: "yyyy.mm.dd", or "yy.mm.dd" in the era.
QString today(const MainState& s) {
    return TodayYMD(s, eraDisplay(s), false);
}

// The year and month part of a display date: "yyyy.mm." or "yy.mm.".
QString yearMonth(const MainState& s, const QString& date) {
    return date.left(eraDisplay(s) ? 6 : 8);
}

// The nearest date in column 1 from the row up to row 1.
QString dateAbove(const MainState& s, int row) {
    for (int r = row; r >= 1; --r) {
        if (!s.sheet.at(r, Col::Ymd).isEmpty())
            return s.sheet.at(r, Col::Ymd);
    }
    return {};
}

// Room for the two month rows; the limit message otherwise, before anything changes.
bool roomForTwoRows(MainState& s) {
    if (s.maxl + 2 <= kMaxSheetRow)
        return true;
    s.prompter.information(QString::fromUtf16(rowmsg::MaxRows));
    return false;
}

void writeRow(MainState& s, const QString& tekiyou, const QString& code) {
    s.sheet.set(s.lno, Col::Tekiyou, tekiyou);
    s.sheet.set(s.lno, Col::Code, code);
}

void writeMonthRow(MainState& s, const QString& tekiyou, const QString& code, const QString& date) {
    writeRow(s, tekiyou, code);
    s.sheet.set(s.lno, Col::Ymd, date);
    SetEraSign(s, s.lno);
}

// A carry row at the cursor row; the cursor is left on its placeholder balance.
void insertCarryRow(MainState& s, Sender sender, const QString& tekiyou, const QString& date, const QString& code) {
    if (!rows::InsertLineClick(s, sender))
        return;
    writeRow(s, tekiyou, code);
    s.sheet.set(s.lno, Col::Ymd, date);
    s.sheet.set(s.lno, Col::Zan, ShowNumGrid(kPlaceholderBalance, true));
    if (code == RowCode::NKR)
        SetEraSign(s, s.lno);
    rows::finishRowCommand(s);
    sheetedit::enterCell(s, s.lno, Col::Zan);
}

} // namespace

QString monthEnd(const MainState& s, const QString& date) {
    const bool era = eraDisplay(s);
    bool yearOk = false;
    bool monthOk = false;
    int year = date.left(era ? 2 : 4).toInt(&yearOk);
    const int month = date.mid(era ? 3 : 5, 2).toInt(&monthOk);
    if (era)
        year += s.com.jpSeireki;
    const QDate first(year, month, 1);
    if (!yearOk || !monthOk || !first.isValid())
        return {};
    return yearMonth(s, date) + QString::number(first.daysInMonth());
}

void ShyoukeiClick(MainState& s) {
    if (!rows::InsertLineClick(s, Sender::Shyoukei))
        return;
    writeRow(s, QString::fromUtf16(recalcmsg::SubtotalText), RowCode::SK);
    rows::finishRowCommand(s);
}

void nKurikosiClick(MainState& s) {
    insertCarryRow(s, Sender::nKurikosi, RowText::Zennen, yearMonth(s, today(s)) + QStringLiteral("01"), RowCode::NKR);
}

void MtransferClick(MainState& s) {
    // Its era sign stays empty; the next load fills it from the date.
    insertCarryRow(s, Sender::Mtransfer, RowText::Zengetsu, today(s), RowCode::TKR);
}

void tukiGoukeiClick(MainState& s) {
    if (!s.sheet.at(s.lno, Col::Ymd).isEmpty()) {
        s.prompter.information(editmsg::monthEndRow);
        return;
    }
    if (!roomForTwoRows(s))
        return;
    const QString end = monthEnd(s, dateAbove(s, s.lno));
    if (!rows::InsertLineClick(s, Sender::tukiGoukei))
        return;
    writeMonthRow(s, RowText::MonthTotal, RowCode::TGK, end);
    ++s.lno;
    rows::InsertLineClick(s, Sender::None);
    writeMonthRow(s, RowText::MonthCumulative, RowCode::TRK, end);
    s.useGoukei = true;
    rows::finishRowCommand(s);
}

} // namespace totalrows
