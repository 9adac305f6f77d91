/*
 * Holds the date picker's pure date rules over ComRec's era settings: era mode, the new era's base
 * year, the year label, month steps and the digits of a picked day. pick relies on yearLabel's
 * format, taking the year from the label's text.
 */
#include "dialogs/calenderrules.h"

#include "core/dates.h"
#include "core/settings.h"

namespace calender {

namespace {
const QString kHeisei = QStringLiteral("平成");
const QString kReiwa = QStringLiteral("令和");
const QString kNen = QStringLiteral("年");
constexpr int kHeiseiBase = 1988;
} // namespace

bool eraMode(const ComRec& com) {
    return !com.optionIs(Opt::Seireki, u'0');
}

int newEraBaseOf(const ComRec& com) {
    return newEraBase(com.jpToday);
}

QString yearLabel(const ComRec& com, const QDate& date) {
    if (!eraMode(com))
        return QString::number(date.year()) + kNen;
    // Packs the date as yyyymmdd to compare with jpToday: 30 April 2019 is 20190430, before
    // 20190501, so it reads 平成31年 (2019 − 1988).
    const int ymd = date.year() * 10000 + date.month() * 100 + date.day();
    if (ymd < com.jpToday)
        return kHeisei + QString::number(date.year() - kHeiseiBase) + kNen;
    // A stored era of 平成 still labels later dates 令和.
    const QString era = com.jpNengou == kHeisei ? kReiwa : com.jpNengou;
    return era + QString::number(date.year() - newEraBaseOf(com)) + kNen;
}

QDate stepMonth(const QDate& date, int months) {
    // Steps from the 1st, then clamps the day: 31 January + 1 goes via 1 February to 28 February
    // 2025.
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
    return QDate(first.year(), first.month(), std::min(date.day(), first.daysInMonth()));
}

QDate withMonth(const QDate& date, int month) {
    return stepMonth(date, month - date.month());
}

Picked pick(const ComRec& com, const QString& label, const QDate& date) {
    QString year = label;
    year.remove(kNen);
    if (eraMode(com))
        year = year.mid(2, 2);
    if (year.size() < 2)
        year.prepend(u'0');
    const QString mmdd = date.toString(QStringLiteral("MMdd"));
    return {year + mmdd, date.toString(QStringLiteral("yyyyMMdd"))};
}

} // namespace calender
