#include "tests/support/bookfixture.h"

#include "core/amounttext.h"
#include "core/codec.h"
#include "core/csvline.h"
#include "core/sheetmodel.h"

#include <QDir>

namespace {

// The rows of a book file as a load leaves them.
Sheet readBook(const QString& path) {
    Sheet sheet;
    const codec::ReadResult read = codec::readLines(path);
    if (!read.ok())
        qFatal("fixture %s cannot be read", qPrintable(path));
    sheet.setRowCount(int(read.lines.size()));
    for (int r = 0; r < sheet.rowCount(); ++r) {
        const QStringList fields = SplitCsvLine(read.lines.at(r));
        for (int c = 0; c < Col::Count && c < fields.size(); ++c)
            sheet.set(r, c, fields.at(c));
        if (r == 0)
            continue;
        for (int c = Col::Inkin; c <= Col::Zan; ++c)
            sheet.set(r, c, ShowNumGrid(sheet.at(r, c), true));
        if (isGrandTotalCode(sheet.at(r, Col::Code))) {
            sheet.set(r, Col::Ymd, QString());
            sheet.set(r, Col::Kamoku, QString());
        }
        sheet.set(r, Col::No, QString::number(r));
    }
    return sheet;
}

QString rowText(const Sheet& sheet, int r) {
    return QStringList(sheet.row(r).begin(), sheet.row(r).end()).join(u'|');
}

} // namespace

FixtureBook::FixtureBook(const QString& folder, const QDate& today)
    : clock(QDateTime(today, QTime(10, 0))), folder(folder) {
    s.sheet = readBook(QDir(folder).filePath(QStringLiteral("book.csv")));
    s.maxl = s.sheet.rowCount() - 1;
    s.lno = 1;
    s.start = false;
    for (int r = 1; r <= s.maxl; ++r)
        s.useGoukei = s.useGoukei || s.sheet.at(r, Col::Code) == RowCode::TGK;
    s.totals.setRowCount(1);
    for (int c = Col::Inkin; c <= Col::Zan; ++c)
        s.totals.set(0, c, s.sheet.at(s.maxl, c));
}

void FixtureBook::setOptions(const QString& list) {
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(u'=');
        s.com.setOption(kv.at(0).toInt(), kv.at(1).at(0));
    }
}

QString FixtureBook::differencesFrom(const QString& file) const {
    const Sheet expected = readBook(QDir(folder).filePath(file));
    QStringList differences;
    const int rows = std::max(expected.rowCount(), s.sheet.rowCount());
    for (int r = 1; r < rows; ++r) {
        const QString want = r < expected.rowCount() ? rowText(expected, r) : QStringLiteral("(none)");
        const QString got = r < s.sheet.rowCount() ? rowText(s.sheet, r) : QStringLiteral("(none)");
        if (want != got)
            differences << QStringLiteral("row %1: %2\n   expected %3").arg(r).arg(got, want);
    }
    if (s.maxl != expected.rowCount() - 1)
        differences << QStringLiteral("maxl %1, expected %2").arg(s.maxl).arg(expected.rowCount() - 1);
    const int last = expected.rowCount() - 1;
    for (int c = Col::Inkin; c <= Col::Zan; ++c) {
        if (s.totals.rowCount() < 1 || s.totals.at(0, c) != expected.at(last, c))
            differences << QStringLiteral("totals bar column %1: %2, expected %3")
                               .arg(c)
                               .arg(s.totals.rowCount() < 1 ? QString() : s.totals.at(0, c), expected.at(last, c));
    }
    return differences.join(u'\n');
}
