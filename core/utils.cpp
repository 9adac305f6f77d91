/*
 * Holds date, rounding, fixed-width text and system-version helpers. They keep no state, and each
 * works on the values passed in, with two exceptions: the Clock overload of TodayText reads today
 * from its clock, and the Platform overloads read the running system's version. Every one of them
 * returns a defined value, not an error, for empty, zero or out-of-range input.
 */
#include "core/utils.h"

#include "core/clock.h"
#include "core/platform.h"

#include <QStringList>
#include <QSysInfo>

#include <cmath>
#include <limits>

QString AddToYear(const QString& dateText, int n) {
    if (dateText.isEmpty())
        return {};
    bool ok = false;
    // When the first two characters are not a number, 0 is used, so "ab/05/01" plus 5 gives
    // "5/05/01". The sum is taken in 64 bits so a large n cannot overflow.
    const int head = dateText.left(2).toInt(&ok);
    const qint64 year = qint64(ok ? head : 0) + n;
    return QString::number(year) + dateText.mid(2, 6);
}

int DaysInMonthOf(const QDate& date) {
    return date.isValid() ? date.daysInMonth() : 0;
}

QDate MonthDayDate(int year, int month, int day) {
    const qint64 months = qint64(year) * 12 + (qint64(month) - 1);
    // Floor division keeps the month in 1 to 12 for negative totals. Year 2024, month 0 gives
    // months 24287, y 2023, m 12. The total -1 gives y -1, m 12.
    const qint64 y = months >= 0 ? months / 12 : (months - 11) / 12; // floor division
    const int m = int(months - y * 12) + 1;
    if (y < std::numeric_limits<int>::min() || y > std::numeric_limits<int>::max())
        return {};
    const QDate first(int(y), m, 1);
    // The day is added as an offset from the first, so day 0 gives the last day of the month
    // before and day 32 runs into the next month.
    return first.isValid() ? first.addDays(qint64(day) - 1) : QDate();
}

QString TodayText(const QDate& today, bool shiftYear, bool twoDigits, int dayOffset, int yearShift) {
    const QDate date = today.addDays(dayOffset);
    const QString text = date.toString(QStringLiteral("yyyy/MM/dd"));
    if (shiftYear) {
        QString year = QString::number(qint64(date.year()) - yearShift);
        // With a shift of 2018, the year 2024 gives "6", padded to "06", and then "/05/01" from
        // position 4 of the full text follows.
        if (year.size() == 1)
            year.prepend(u'0');
        return year + text.mid(4);
    }
    return twoDigits ? text.mid(2) : text;
}

QString TodayText(const Clock& clock, bool shiftYear, bool twoDigits, int dayOffset, int yearShift) {
    return TodayText(clock.today(), shiftYear, twoDigits, dayOffset, yearShift);
}

int RoundHalfAway(double x) {
    if (std::isnan(x))
        return 0;
    // Adding or subtracting 0.5 and then truncating rounds halves away from zero: 2.5 gives 3, 2.4
    // gives 2, and -2.5 gives -3.
    const double t = std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
    // The range checks come before the cast, because converting an out-of-range double to int is
    // undefined.
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

namespace {

// A piece cut out of a longer text must not begin or end inside a surrogate pair.
QString wholeCharacters(QString piece, bool cutAtStart, bool cutAtEnd) {
    // The dangling half is replaced, not removed, so the piece keeps its length and the padding
    // width stays exact.
    if (cutAtStart && !piece.isEmpty() && piece.front().isLowSurrogate())
        piece.front() = u' ';
    if (cutAtEnd && !piece.isEmpty() && piece.back().isHighSurrogate())
        piece.back() = u' ';
    return piece;
}

} // namespace

QString LeftPadded(const QString& text, int n) {
    if (n <= 0)
        return {};
    // Only the end can be cut here, and only when the text is longer than n.
    const QString piece = wholeCharacters(text.left(n), false, text.size() > n);
    return piece.leftJustified(n, u' ');
}

QString MidPadded(const QString& text, int i, int n) {
    if (i <= 0 || n <= 0)
        return {};
    // i counts from 1. The start is marked as cut when anything comes before it, the end when the
    // text runs past the piece.
    const qsizetype start = i - 1;
    const QString piece = wholeCharacters(text.mid(start, n), start > 0, text.size() > start + n);
    return piece.leftJustified(n, u' ');
}

QString RightPadded(const QString& text, int n) {
    // An empty text gives an empty result, not n blanks as LeftPadded gives.
    if (text.isEmpty() || n <= 0)
        return {};
    if (text.size() < n)
        return text.rightJustified(n, u' ');
    return wholeCharacters(text.right(n), text.size() > n, false);
}

QString RepeatText(const QString& text, int n) {
    return text.isEmpty() || n <= 0 ? QString() : text.repeated(n);
}

QString WideSpaceTrimLeft(const QString& text) {
    QString out = text;
    // Every U+3000, not only the leading ones, becomes two blanks. Then all leading characters up
    // to code 32, control characters included, are skipped.
    out.replace(QChar(0x3000), QLatin1String("  "));
    qsizetype start = 0;
    while (start < out.size() && out.at(start).unicode() <= 32)
        ++start;
    return out.mid(start);
}

WindowsVersion WindowsVersionOf(const QString& versionText) {
    const QStringList parts = versionText.split(u'.');
    WindowsVersion v;
    // A missing part reads as 0: "10.0" gives build 0.
    v.major = parts.value(0).toInt();
    v.minor = parts.value(1).toInt();
    v.build = parts.value(2).toInt();
    return v;
}

bool IsWindows11(const WindowsVersion& version) {
    return version.build >= 22000;
}

QString WindowsVersionName(const WindowsVersion& v) {
    // Windows 11 is tested first, because it also reports major version 10.
    if (IsWindows11(v))
        return QStringLiteral("Windows 11");
    if (v.major >= 10)
        return QStringLiteral("Windows 10");
    // Major and minor are joined into one number: 6.1 gives 601.
    const int code = v.major * 100 + v.minor;
    switch (code) {
    case 603:
        return QStringLiteral("Windows 8.1");
    case 602:
        return QStringLiteral("Widows 8");
    case 601:
        return QStringLiteral("Widows 7");
    case 600:
        return QStringLiteral("Widows Vista");
    case 501:
        return QStringLiteral("Widows XP");
    case 500:
        return QStringLiteral("Widows 2000");
    case 490:
        return QStringLiteral("Widows ME");
    case 410:
        return QStringLiteral("Widows 98, 98SE");
    case 400:
        return QStringLiteral("Widows 95");
    default:
        return QStringLiteral("不明");
    }
}

int WindowsVersionCode(const WindowsVersion& v) {
    switch (v.major) {
    case 3:
        return 4;
    case 4:
        if (!v.win9x)
            return 4;
        // Only the 9x family has these codes. For example 4.10 gives 1, 4.90 gives 3, and any
        // other minor gives -1.
        return v.minor == 0 ? 0 : v.minor == 10 ? 1 : v.minor == 90 ? 3 : -1;
    case 5:
        return v.minor == 0 ? 50 : v.minor == 1 ? 51 : -1;
    case 6:
        // Minors 0 to 3 give 60 to 63. A higher minor, or any major above 6, gives 70.
        return v.minor >= 0 && v.minor <= 3 ? 60 + v.minor : 70;
    default:
        return 70;
    }
}

namespace {

// Fixed at compile time, so the Platform overloads never parse a version on other systems.
constexpr bool kOnWindows =
#ifdef Q_OS_WIN
    true;
#else
    false;
#endif

} // namespace

bool IsWindows11(const Platform& platform) {
    return kOnWindows && IsWindows11(WindowsVersionOf(platform.osVersion()));
}

QString WindowsVersionName(const Platform& platform) {
    return kOnWindows ? WindowsVersionName(WindowsVersionOf(platform.osVersion())) : platform.osName();
}

int WindowsVersionCode(const Platform& platform) {
    return kOnWindows ? WindowsVersionCode(WindowsVersionOf(platform.osVersion())) : -1;
}

bool IsWindows64(const Platform& platform) {
    // A 64-bit build runs only on a 64-bit system; a 32-bit one asks the processor.
    return platform.is64BitBuild() || QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
}
