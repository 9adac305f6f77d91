/*
 * Holds a cash book loaded from a fixture folder and reports how the state differs from an
 * expected book file as readable lines. It compares the data rows, maxl and the totals bar.
 */
#include "tests/support/bookfixture.h"

#include "core/sheetmodel.h"

#include <QDir>

// The given day at 10:00 goes to StateFixture, and then the folder's book.csv is loaded.
FixtureBook::FixtureBook(const QString& folder, const QDate& today)
    : StateFixture(QDateTime(today, QTime(10, 0))), folder(folder) {
    loadBookFile(QDir(folder).filePath(QStringLiteral("book.csv")));
}

QString FixtureBook::differencesFrom(const QString& file) const {
    const Sheet expected = statefixture::sheetOfCsv(statefixture::csvLines(QDir(folder).filePath(file)));
    QStringList differences;
    const int rows = std::max(expected.rowCount(), s.sheet.rowCount());
    // Row 0 is not compared. A row that only one sheet has is shown as "(none)" on the other side.
    for (int r = 1; r < rows; ++r) {
        const QString want = r < expected.rowCount() ? statefixture::rowText(expected, r) : QStringLiteral("(none)");
        const QString got = r < s.sheet.rowCount() ? statefixture::rowText(s.sheet, r) : QStringLiteral("(none)");
        if (want != got)
            differences << QStringLiteral("row %1: %2\n   expected %3").arg(r).arg(got, want);
    }
    // maxl must be the last row index of the expected book; for example, five rows call for maxl
    // 4.
    if (s.maxl != expected.rowCount() - 1)
        differences << QStringLiteral("maxl %1, expected %2").arg(s.maxl).arg(expected.rowCount() - 1);
    const int last = expected.rowCount() - 1;
    for (int c = Col::Inkin; c <= Col::Zan; ++c) {
        // The totals bar's first row must match the expected book's last row in each column from
        // Inkin to Zan. An empty totals bar counts as a difference in every column.
        if (s.totals.rowCount() < 1 || s.totals.at(0, c) != expected.at(last, c))
            differences << QStringLiteral("totals bar column %1: %2, expected %3")
                               .arg(c)
                               .arg(s.totals.rowCount() < 1 ? QString() : s.totals.at(0, c), expected.at(last, c));
    }
    return differences.join(u'\n');
}
