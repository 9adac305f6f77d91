/*
 * Builds a repeatable synthetic cash book for benchmarks. It holds a title row, an opening carry
 * row and twelve months of random entries from a fixed table, each month closed by total and
 * cumulative rows and, except the last, a carry row into the next. A grand total row ends the
 * book. The fixed seed makes every call with the same row count return the same book.
 */
#include "benchmarks/bookgen.h"

#include <QDate>

#include <random>

namespace {

struct Entry {
    const char16_t* kamoku;
    const char16_t* tekiyou;
    bool income;
};

const Entry kEntries[] = {
    {u"会費", u"月会費　田中様", true},    {u"会費", u"月会費　佐藤様", true},
    {u"事業収入", u"バザー売上", true},    {u"雑収入", u"預金利息", true},
    {u"補助金", u"市民活動補助金", true},  {u"消耗品費", u"コピー用紙・トナー", false},
    {u"通信費", u"切手・はがき代", false}, {u"交通費", u"役員会出席交通費", false},
    {u"会議費", u"総会会場使用料", false}, {u"印刷費", u"会報印刷代", false},
    {u"慶弔費", u"お見舞い", false},       {u"行事費", u"夏祭り材料費", false},
};

QString row(const QStringList& cells) {
    return cells.join(u',');
}

} // namespace

QStringList generateBook(int rows) {
    std::mt19937 rng(20240401);
    QStringList book;
    book << row({"No", "年月日", "科目", "摘  要", "収入金額", "支出金額", "差引残高", "ｺｰﾄﾞ", "西暦符号"});
    const QDate first(2024, 4, 1);
    book << row({"1", "2024.04.01", "", "前月繰越", "", "", "250000", "TKR", "20240401"});
    // Each month closes with three rows (TGK, TRK, next month's TKR); the last month with two.
    const int months = 12;
    const int entryRows = rows - 2 - (months * 3 - 1);
    const int perMonth = entryRows / months;
    // The remainder goes one row each to the first months: with 100 entry rows, perMonth is 8 and
    // the first 4 months get 9.
    int extra = entryRows - perMonth * months;
    for (int m = 0; m < months; ++m) {
        const QDate monthStart = first.addMonths(m);
        const int count = perMonth + (extra-- > 0 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            // Rows spread evenly over the month: with 31 days and 10 rows, row i lands i*31/10
            // days in, giving days 1, 4, 7 and so on.
            const QDate d = monthStart.addDays(i * monthStart.daysInMonth() / std::max(count, 1));
            const QString ymd = d.toString(QStringLiteral("yyyy.MM.dd"));
            const QString seireki = d.toString(QStringLiteral("yyyyMMdd"));
            // Every 200th row of a month becomes a subtotal row in place of an entry, so the
            // month's row count is unchanged.
            if (i > 0 && i % 200 == 0) {
                book << row({"", ymd, "", "*** 小計 ***", "", "", "", "SK", seireki});
                continue;
            }
            const Entry& e = kEntries[rng() % std::size(kEntries)];
            // Amounts are whole hundreds from 100 to 30000. An income entry fills the income cell
            // and leaves expenditure empty, and an expense does the reverse.
            const QString amount = QString::number(100 * (1 + rng() % 300));
            book << row({"", ymd, QString::fromUtf16(e.kamoku), QString::fromUtf16(e.tekiyou), e.income ? amount : "",
                         e.income ? "" : amount, "", " ", seireki});
        }
        const QDate monthEnd = monthStart.addDays(monthStart.daysInMonth() - 1);
        const QString end = monthEnd.toString(QStringLiteral("yyyy.MM.dd"));
        const QString endSeireki = monthEnd.toString(QStringLiteral("yyyyMMdd"));
        book << row({"", end, "", "*** 月次計   ***", "", "", "", "TGK", endSeireki});
        book << row({"", end, "", "*** 月次累計 ***", "", "", "", "TRK", endSeireki});
        if (m + 1 < months) {
            const QDate next = first.addMonths(m + 1);
            book << row({"", next.toString(QStringLiteral("yyyy.MM.dd")), "", "前月繰越", "", "", "", "TKR",
                         next.toString(QStringLiteral("yyyyMMdd"))});
        }
    }
    book << row({"3.33", "96", "", "***** 合   計 *****", "", "", "", "NGK", ""});
    return book;
}
