/*
 * Builds a year's Japanese holidays as a date-ordered map from date to name. addFixedDays,
 * addMovingDays and addSpecialDays fill one map of national holidays, and a later write to the
 * same date replaces the name. The substitute days and the days between holidays are then found
 * from that national map alone. They are merged with insert, which never replaces an entry already
 * present. nameOf rebuilds the whole year on every call.
 */
#include "core/holidays.h"

namespace holidays {

namespace {

using Days = std::map<QDate, QString>;

// The n-th Monday of the month.
QDate nthMonday(int year, int month, int n) {
    const QDate first(year, month, 1);
    // Days from the 1st to the first Monday. In January 2024 the 1st is a Monday, so the offset is
    // 0, and n = 2 gives January 8.
    const int offset = (Qt::Monday - first.dayOfWeek() + 7) % 7;
    return first.addDays(offset + 7 * (n - 1));
}

// The usual approximation of the equinox day, valid from 1980 to 2099.
int equinoxDay(int year, double base) {
    const int y = year - 1980;
    // For 2024, y = 44: 20.8431 + 0.242194 × 44 = 31.4996, cut to 31, minus 44 / 4 = 11 gives
    // March 20. With base 23.2488 the same steps give September 22.
    return int(base + 0.242194 * y) - y / 4;
}

void addFixedDays(Days& d, int year) {
    d[QDate(year, 1, 1)] = QStringLiteral("元日");
    if (year >= 1967)
        d[QDate(year, 2, 11)] = QStringLiteral("建国記念の日");
    if (year >= 2020)
        d[QDate(year, 2, 23)] = QStringLiteral("天皇誕生日");
    if (year >= 2007)
        d[QDate(year, 4, 29)] = QStringLiteral("昭和の日");
    else if (year >= 1989)
        d[QDate(year, 4, 29)] = QStringLiteral("みどりの日");
    else
        d[QDate(year, 4, 29)] = QStringLiteral("天皇誕生日");
    d[QDate(year, 5, 3)] = QStringLiteral("憲法記念日");
    if (year >= 2007)
        d[QDate(year, 5, 4)] = QStringLiteral("みどりの日");
    d[QDate(year, 5, 5)] = QStringLiteral("こどもの日");
    // In 2020 and 2021 this day, 海の日 and スポーツの日 fall on moved dates set by addSpecialDays, so the
    // regular rules skip those years.
    if (year >= 2016 && year != 2020 && year != 2021)
        d[QDate(year, 8, 11)] = QStringLiteral("山の日");
    d[QDate(year, 11, 3)] = QStringLiteral("文化の日");
    d[QDate(year, 11, 23)] = QStringLiteral("勤労感謝の日");
    if (year >= 1989 && year <= 2018)
        d[QDate(year, 12, 23)] = QStringLiteral("天皇誕生日");
}

void addMovingDays(Days& d, int year) {
    if (year >= 2000)
        d[nthMonday(year, 1, 2)] = QStringLiteral("成人の日");
    else
        d[QDate(year, 1, 15)] = QStringLiteral("成人の日");

    if (year >= 2003 && year != 2020 && year != 2021)
        d[nthMonday(year, 7, 3)] = QStringLiteral("海の日");
    else if (year >= 1996 && year < 2003)
        d[QDate(year, 7, 20)] = QStringLiteral("海の日");

    if (year >= 2003)
        d[nthMonday(year, 9, 3)] = QStringLiteral("敬老の日");
    else
        d[QDate(year, 9, 15)] = QStringLiteral("敬老の日");

    if (year >= 2022 || (year >= 2000 && year <= 2019))
        d[nthMonday(year, 10, 2)] = year >= 2020 ? QStringLiteral("スポーツの日") : QStringLiteral("体育の日");
    else if (year < 2000)
        d[QDate(year, 10, 10)] = QStringLiteral("体育の日");

    // Outside 1980 to 2099 no equinox holidays are added at all.
    if (year >= 1980 && year <= 2099) {
        d[QDate(year, 3, equinoxDay(year, 20.8431))] = QStringLiteral("春分の日");
        d[QDate(year, 9, equinoxDay(year, 23.2488))] = QStringLiteral("秋分の日");
    }
}

// The days moved for the 2019 enthronement and the 2020 and 2021 Olympic Games.
void addSpecialDays(Days& d, int year) {
    if (year == 2019) {
        d[QDate(2019, 5, 1)] = QStringLiteral("天皇の即位の日");
        d[QDate(2019, 10, 22)] = QStringLiteral("即位礼正殿の儀");
    } else if (year == 2020) {
        d[QDate(2020, 7, 23)] = QStringLiteral("海の日");
        d[QDate(2020, 7, 24)] = QStringLiteral("スポーツの日");
        d[QDate(2020, 8, 10)] = QStringLiteral("山の日");
    } else if (year == 2021) {
        d[QDate(2021, 7, 22)] = QStringLiteral("海の日");
        d[QDate(2021, 7, 23)] = QStringLiteral("スポーツの日");
        d[QDate(2021, 8, 8)] = QStringLiteral("山の日");
    }
}

// A holiday on a Sunday moves to the next day; since 2007 to the next day that is no holiday.
Days substituteDays(const Days& national, int year) {
    Days subs;
    for (const auto& [date, name] : national) {
        if (date.dayOfWeek() != Qt::Sunday)
            continue;
        QDate next = date.addDays(1);
        if (year >= 2007) {
            // From 2007 the search skips every following holiday: Sunday May 3, 2015 passes May 4
            // and 5 and lands on May 6.
            while (national.count(next))
                next = next.addDays(1);
        } else if (national.count(next)) {
            continue;
        }
        subs[next] = QStringLiteral("振替休日");
    }
    return subs;
}

// A day between two national holidays is a holiday itself; before 2007 not on a Sunday and not
// when it already is a substitute holiday.
Days daysBetween(const Days& national, const Days& subs, int year) {
    Days between;
    for (const auto& [date, name] : national) {
        const QDate mid = date.addDays(1);
        // mid must be free itself and have a holiday on each side. In 2015, 敬老の日 on September 21
        // and 秋分の日 on September 23 make September 22 a holiday.
        if (!national.count(mid.addDays(1)) || national.count(mid) || subs.count(mid))
            continue;
        if (year < 2007 && mid.dayOfWeek() == Qt::Sunday)
            continue;
        between[mid] = QStringLiteral("国民の休日");
    }
    return between;
}

} // namespace

std::map<QDate, QString> ofYear(int year) {
    Days national;
    addFixedDays(national, year);
    addMovingDays(national, year);
    addSpecialDays(national, year);
    Days all = national;
    // Substitutes are found from the national days only, so a substitute day never leads to
    // another one.
    const Days subs = substituteDays(national, year);
    all.insert(subs.begin(), subs.end());
    const Days between = daysBetween(national, subs, year);
    all.insert(between.begin(), between.end());
    return all;
}

QString nameOf(const QDate& date) {
    if (!date.isValid())
        return {};
    const Days days = ofYear(date.year());
    const auto it = days.find(date);
    return it == days.end() ? QString() : it->second;
}

} // namespace holidays
