/*
 * Fills a MainState's sheet for tests, from compact "|"-separated texts or from book-file lines,
 * and reads its cells back as texts for comparison. The load functions also set the counters kept
 * beside the sheet (maxl, lno, start, useGoukei, totals), so a test starts from a consistent
 * loaded state.
 */
#include "tests/support/statefixture.h"

#include "core/amounttext.h"
#include "core/codec.h"
#include "core/csvline.h"
#include "core/sheetmodel.h"

namespace statefixture {

void loadRows(MainState& s, const QStringList& rows) {
    // One row more than given, since row 0 holds the titles; text cell i lands in column i+1
    // because column 0 is the row number, e.g. "0501|A" fills columns 1 and 2 and leaves the rest
    // empty.
    s.sheet.setRowCount(int(rows.size()) + 1);
    const QStringList titles{"No", "年月日", "科目", "摘  要", "収入金額", "支出金額", "差引残高", "ｺｰﾄﾞ", "西暦符号"};
    for (int c = 0; c < Col::Count; ++c)
        s.sheet.set(0, c, titles.at(c));
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList cells = rows.at(r - 1).split(u'|');
        s.sheet.set(r, Col::No, QString::number(r));
        for (int c = 1; c < Col::Count; ++c)
            s.sheet.set(r, c, c - 1 < cells.size() ? cells.at(c - 1) : QString());
    }
    s.maxl = int(rows.size());
    s.lno = 1;
}

void loadBlankBook(MainState& s, int entries) {
    // The grand total row sits right after the entries: 3 entries give maxl 4 and rows 0..4, with
    // rows 1..3 coded " " and row 4 coded NGK.
    s.maxl = entries + 1;
    s.sheet.setRowCount(s.maxl + 1);
    for (int r = 1; r <= s.maxl; ++r) {
        s.sheet.set(r, Col::No, QString::number(r));
        s.sheet.set(r, Col::Code, QStringLiteral(" "));
    }
    s.sheet.set(s.maxl, Col::Code, QStringLiteral("NGK"));
    s.start = false;
}

Sheet sheetOfCsv(const QStringList& lines) {
    Sheet sheet;
    sheet.setRowCount(int(lines.size()));
    for (int r = 0; r < sheet.rowCount(); ++r) {
        const QStringList fields = SplitCsvLine(lines.at(r));
        // Fields past Col::Count are dropped; row 0 keeps its fields as read and is neither
        // reformatted nor renumbered.
        for (int c = 0; c < Col::Count && c < fields.size(); ++c)
            sheet.set(r, c, fields.at(c));
        if (r == 0)
            continue;
        for (int c = Col::Inkin; c <= Col::Zan; ++c)
            sheet.set(r, c, ShowNumGrid(sheet.at(r, c), true));
        // Checked after the amounts are reformatted; a grand total row loses its date and kamoku
        // texts.
        if (isGrandTotalCode(sheet.at(r, Col::Code))) {
            sheet.set(r, Col::Ymd, QString());
            sheet.set(r, Col::Kamoku, QString());
        }
        sheet.set(r, Col::No, QString::number(r));
    }
    return sheet;
}

void loadCsv(MainState& s, const QStringList& lines) {
    s.sheet = sheetOfCsv(lines);
    s.maxl = s.sheet.rowCount() - 1;
    s.lno = 1;
    s.start = false;
    // useGoukei is only ever switched on here, so a value already true stays true even when no row
    // has a TGK code.
    for (int r = 1; r <= s.maxl; ++r)
        s.useGoukei = s.useGoukei || s.sheet.at(r, Col::Code) == RowCode::TGK;
    // The totals bar is a single row copying the last row's income, expense and balance cells.
    s.totals.setRowCount(1);
    for (int c = Col::Inkin; c <= Col::Zan; ++c)
        s.totals.set(0, c, s.sheet.at(s.maxl, c));
}

QStringList csvLines(const QString& path) {
    const codec::ReadResult read = codec::readLines(path);
    if (!read.ok())
        qFatal("book file %s cannot be read", qPrintable(path));
    return read.lines;
}

void setOptions(MainState& s, const QString& list) {
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(u'=');
        s.com.setOption(kv.at(0).toInt(), kv.at(1).at(0));
    }
}

QString figures(const MainState& s, int row) {
    return s.sheet.at(row, Col::Inkin) + u'|' + s.sheet.at(row, Col::Outkin) + u'|' + s.sheet.at(row, Col::Zan);
}

QString rowText(const Sheet& sheet, int row) {
    return QStringList(sheet.row(row).begin(), sheet.row(row).end()).join(u'|');
}

QStringList cells(const MainState& s) {
    QStringList all;
    // Runs to the sheet's last row rather than to maxl, so any rows past maxl are compared too.
    for (int r = 1; r < s.sheet.rowCount(); ++r)
        all << rowText(s.sheet, r);
    return all;
}

} // namespace statefixture
