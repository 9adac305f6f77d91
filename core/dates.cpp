#include "core/dates.h"

#include "core/datemessages.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/utils.h"

#include <optional>

namespace {

constexpr int kHeiseiBase = 1988; // 平成 years are Western years minus 1988
// Cell 8 that cannot be read counts as a date well inside the new era.
constexpr int kUnreadableSeireki = 20210405;

bool eraDisplay(const MainState& s) {
    return s.com.optionIs(Opt::Seireki, u'1');
}

std::optional<int> number(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A one-character year gets its leading zero ("6" -> "06").
QString leadZero(QString year) {
    if (year.size() == 1)
        year.prepend(u'0');
    return year;
}
QString twoDigits(int n) {
    return leadZero(QString::number(n));
}

QString westernText(int y, int m, int d) {
    return QString::number(y).rightJustified(4, u'0') + u'.' + QString::number(m).rightJustified(2, u'0') + u'.' +
           QString::number(d).rightJustified(2, u'0');
}

int seirekiOf(const MainState& s, int row) {
    return number(s.sheet.at(row, Col::Seireki)).value_or(kUnreadableSeireki);
}

// The Western digits of the last dated row, 0 when no row has them.
int lastSeireki(const MainState& s) {
    for (int r = s.sheet.rowCount() - 1; r >= 1; --r) {
        const QString& c8 = s.sheet.at(r, Col::Seireki);
        if (!c8.isEmpty())
            return number(c8).value_or(0);
    }
    return 0;
}

bool allDigits(QStringView t) {
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return !t.isEmpty();
}

// The year, month and day of "yyyy.mm.dd" (yearDigits 4) or "yy.mm.dd" (2); false for any other text.
bool dateParts(QStringView t, qsizetype yearDigits, int& y, int& m, int& d) {
    if (t.size() != yearDigits + 6 || t.at(yearDigits) != u'.' || t.at(yearDigits + 3) != u'.')
        return false;
    const QStringView yy = t.left(yearDigits), mm = t.mid(yearDigits + 1, 2), dd = t.mid(yearDigits + 4, 2);
    if (!allDigits(yy) || !allDigits(mm) || !allDigits(dd))
        return false;
    y = yy.toInt();
    m = mm.toInt();
    d = dd.toInt();
    return true;
}

// True when the normalised text names a day of the calendar.
bool isRealDate(const MainState& s, const QString& text, bool era) {
    int y = 0, m = 0, d = 0;
    if (!dateParts(text, era ? 2 : 4, y, m, d))
        return false;
    // An era year is checked in the era the era box names, so that 平成 leap days are right.
    const int base = s.gengouBox == EraBox::Heisei ? kHeiseiBase : s.com.jpSeireki;
    return QDate::isValid(y + (era ? base : 0), m, d);
}

enum class DateResult { Emptied, Rejected, Done };

// A dotted date (as it stands in the cell) loses its dots; the year box takes the row's year.
// Returns false after the era processing failed.
bool undotDate(MainState& s, int mRow, QString& src, bool& century19) {
    const QString& c8 = s.sheet.at(mRow, Col::Seireki);
    const bool eraForm = src.indexOf(u'.') == 2; // "yy.mm.dd"
    src.remove(u'.');
    s.yearBox = c8.left(4);
    if (eraDisplay(s)) {
        const auto year = number(QStringView(c8).left(4));
        const auto whole = number(c8);
        if (!year || !whole)
            return false;
        const bool heisei = *whole < s.com.jpToday;
        s.yearBox = twoDigits(*year - (heisei ? kHeiseiBase : s.newEraBase));
        s.gengouBox = heisei ? EraBox::Heisei : EraBox::NewEra;
    }
    if (eraForm && !eraDisplay(s)) {
        // A date still in the era form in a book shown in Western dates: its two digits are an
        // era year, so the year is the row's own (column 8), and the month and day stay.
        src = src.mid(2);
        return true;
    }
    const auto head = number(QStringView(src).left(4));
    if (!head)
        return false;
    if (*head > 1900)
        src = src.mid(2, 6); // the century is dropped
    century19 = *head < 2000;
    return true;
}

QString cutPiriod(MainState& s, int Key, int mRow, QString& dsgYear, DateResult& result) {
    const bool era = eraDisplay(s);
    QString src = WideSpaceTrimLeft(!s.Calymd.isEmpty() ? s.Calymd : s.sheet.at(mRow, Col::Ymd));
    if (src.isEmpty() || src == QLatin1String("0") || src == QLatin1String("00")) {
        result = DateResult::Emptied;
        return {};
    }
    const auto tell = [&s](const char16_t* text) { s.prompter.information(QString::fromUtf16(text)); };
    const auto reject = [&]() {
        dsgYear = QStringLiteral("0");
        result = DateResult::Rejected;
        return QString();
    };

    bool century19 = false;
    if (src.contains(u'.')) {
        if (s.sheet.at(mRow, Col::Seireki).isEmpty()) {
            if (Key != DateKey::Silent)
                tell(datemsg::NoDots);
            return reject();
        }
        if (!undotDate(s, mRow, src, century19)) {
            tell(datemsg::EraFailed);
            return reject();
        }
    }

    dsgYear = s.yearBox;
    const qsizetype n = src.size();
    QString res;
    if (n > 2) {
        if (n == 3 || n == 5 || n == 7 || (!era && n > 8) || (era && n > 6)) {
            if (Key != DateKey::Silent)
                tell(datemsg::BadLength);
            return reject();
        }
        QString t;
        if (n == 4) {
            t = s.yearBox + src; // month and day in the year of the year box
        } else {
            if (era)
                t = src;
            else
                t = n == 8 ? src : (century19 ? QStringLiteral("19") : QStringLiteral("20")) + src;
            dsgYear = t.left(era ? 2 : 4);
            s.yearBox = dsgYear;
        }
        res = era ? t.mid(0, 2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4, 2)
                  : t.mid(0, 4) + u'.' + t.mid(4, 2) + u'.' + t.mid(6, 2);
    } else {
        // A day alone: the month and year come from the date picker and the year box.
        res = CalenderYMD(s, era, false);
        res.replace(era ? 6 : 8, 2, leadZero(src));
    }

    if (!isRealDate(s, res, era)) {
        if (Key != DateKey::Left && Key != DateKey::Right)
            tell(datemsg::BadDate);
        return reject();
    }
    result = DateResult::Done;
    return res;
}

} // namespace

int newEraBase(int jpToday) {
    // A date that does not start with a four-digit year counts as the era's real start in 2019.
    const int year = number(QString::number(jpToday).left(4)).value_or(0);
    return (year >= 1000 ? year : 2019) - 1;
}

QString CutPiriod(MainState& s, int Key, int mRow, QString& dsgYear) {
    DateResult result = DateResult::Done;
    return cutPiriod(s, Key, mRow, dsgYear, result);
}

QString CalenderYMD(const MainState& s, bool nengou, bool cut2) {
    const QDate picked = s.pickerDate.isValid() ? s.pickerDate : s.clock.today();
    const QString y = nengou ? QString::number(picked.year()) : s.yearBox;
    const QString t = y + u'.' + twoDigits(picked.month()) + u'.' + twoDigits(picked.day());
    if (nengou) {
        const QString eraYear =
            s.gengouBox == EraBox::Heisei ? leadZero(s.yearBox) : twoDigits(picked.year() - s.com.jpSeireki);
        return eraYear + t.mid(4);
    }
    return cut2 ? t.mid(2) : t;
}

void FinishDateCell(MainState& s, int key, int row) {
    QString dsgYear;
    DateResult result = DateResult::Done;
    const QString date = cutPiriod(s, key, row, dsgYear, result);
    s.sheet.set(row, Col::Ymd, date);
    if (result == DateResult::Rejected) {
        s.gengouBox = EraBox::NewEra;
        return;
    }
    SetEraSign(s, row);
    s.gengouBox = seirekiOf(s, row) < s.com.jpToday ? EraBox::Heisei : EraBox::NewEra;
}

void SetEraSign(MainState& s, int row) {
    const QString& date = s.sheet.at(row, Col::Ymd);
    if (date.size() <= 7)
        return;
    QString western;
    if (!eraDisplay(s)) {
        western = date;
    } else {
        int base = s.com.jpSeireki;
        if (s.gengouBox == EraBox::Heisei)
            base = kHeiseiBase;
        else if (s.gengouBox == EraBox::NewEra)
            base = s.newEraBase;
        western = AddToYear(date, base);
    }
    s.sheet.set(row, Col::Seireki, western.remove(u'.'));
}

namespace {

// Column 8 as a day of the calendar; an invalid date when it is not eight digits of one.
QDate seirekiDate(QStringView c8) {
    if (c8.size() != 8 || !allDigits(c8))
        return {};
    return QDate(c8.left(4).toInt(), c8.mid(4, 2).toInt(), c8.right(2).toInt());
}

} // namespace

int unreadableDateColumn(const MainState& s, int row) {
    const QString& c1 = s.sheet.at(row, Col::Ymd);
    if (c1.isEmpty())
        return 0;
    const QDate day = seirekiDate(s.sheet.at(row, Col::Seireki));
    const bool era = c1.size() == 8;
    int y = 0, m = 0, d = 0;
    if (!dateParts(c1, era ? 2 : 4, y, m, d))
        return Col::Ymd;
    if (day.isValid() && m == day.month() && d == day.day()) {
        // The era year of column 8's day: 平成 before the new era's first day.
        const int ymd = day.year() * 10000 + day.month() * 100 + day.day();
        const int eraYear = day.year() - (ymd < s.com.jpToday ? kHeiseiBase : s.newEraBase);
        if (y == (era ? eraYear : day.year()))
            return 0;
    }
    // Name the cell that is wrong: column 8 when column 1 on its own is a day of the calendar.
    return !day.isValid() && isRealDate(s, c1, era) ? Col::Seireki : Col::Ymd;
}

namespace {

QString westernYearForBox(const MainState& s) {
    if (s.sheet.rowCount() < 2 || s.sheet.at(1, Col::Ymd).isEmpty())
        return TodayYMD(s, false, false).left(4);
    const auto year = number(s.yearBox);
    if (!year)
        return s.sheet.at(1, Col::Seireki).left(4);
    if (*year >= 100)
        return s.yearBox;
    // A year of two digits is an era year of the era the era box shows.
    return QString::number(*year + (s.gengouBox == EraBox::Heisei ? kHeiseiBase : s.newEraBase));
}

QString eraYearForBox(const MainState& s, int last) {
    if (s.sheet.rowCount() < 2 || s.sheet.at(1, Col::Ymd).isEmpty())
        return TodayYMD(s, true, false).left(2);
    const auto year = number(s.yearBox);
    if (!year) {
        const int first = number(QStringView(s.sheet.at(1, Col::Seireki)).left(4)).value_or(0);
        return QString::number(first - (last < s.com.jpToday ? kHeiseiBase : s.newEraBase));
    }
    if (*year <= 1900)
        return s.yearBox;
    return QString::number(*year - (*year <= s.newEraBase ? kHeiseiBase : s.newEraBase));
}

} // namespace

void InitYearBox(MainState& s, bool convert) {
    const bool era = eraDisplay(s);
    QString year;
    if (!era) {
        s.yearBoxMaxLength = 4;
        s.gengouBoxEnabled = false;
        year = westernYearForBox(s);
    } else {
        s.yearBoxMaxLength = 2;
        s.gengouBoxEnabled = true;
        s.gengouBox = s.com.jpNengou != QStringLiteral("平成") ? EraBox::NewEra : EraBox::Heisei;
        const int last = lastSeireki(s);
        year = eraYearForBox(s, last);
        // A book without any date says nothing about its era; it keeps the current one.
        if (last != 0 && last < s.com.jpToday)
            s.gengouBox = EraBox::Heisei;
    }
    s.yearBox = leadZero(year);
    if (convert) {
        if (era)
            ShowEraDates(s);
        else
            ShowWesternDates(s);
        s.sheetModified = true;
    }
}

QString TodayYMD(const MainState& s, bool era, bool cut) {
    const QDate today = s.clock.today();
    const QString t = westernText(today.year(), today.month(), today.day());
    if (era)
        return twoDigits(today.year() - s.com.jpSeireki) + t.mid(4);
    return cut ? t.mid(2) : t;
}

// Rows whose date cell was emptied keep their column 8 until the book is saved; they stay empty.
void ShowEraDates(MainState& s) {
    for (int r = 1; r <= s.sheet.rowCount() - 2; ++r) {
        const QString& c8 = s.sheet.at(r, Col::Seireki);
        const QString& c1 = s.sheet.at(r, Col::Ymd);
        const auto year = number(QStringView(c8).left(4));
        if (!year || *year <= 1900 || c1.size() < 5)
            continue;
        const bool newEra = number(c8).value_or(0) >= s.com.jpToday;
        s.sheet.set(r, Col::Ymd, twoDigits(*year - (newEra ? s.newEraBase : kHeiseiBase)) + u'.' + c1.right(5));
    }
}

void ShowWesternDates(MainState& s) {
    for (int r = 1; r <= s.sheet.rowCount() - 2; ++r) {
        const QString& c8 = s.sheet.at(r, Col::Seireki);
        const QString& c1 = s.sheet.at(r, Col::Ymd);
        if (c8.isEmpty() || c1.size() < 5)
            continue;
        s.sheet.set(r, Col::Ymd, c8.left(4) + u'.' + c1.right(5));
    }
}

void yearBoxExit(MainState& s) {
    s.yearBox = leadZero(s.yearBox);
}

bool yearBoxKeyDown(MainState& s, int key) {
    if (key != DateKey::Enter)
        return false;
    yearBoxExit(s);
    s.sheetModified = true;
    return true;
}
