#pragma once

#include <QDate>
#include <QString>

class Clock;
class Platform;

// Small helpers shared by many commands. Texts count UTF-16 characters, positions from 1.

// Adds n to the number in the first two characters of a date text (0 when they are not a number)
// and keeps characters 3 to 8: "06.05.01" plus 2018 gives "2024.05.01". Empty stays empty.
QString AddToYear(const QString& dateText, int n);

// Days of the date's month (28 to 31); 0 for an invalid date.
int DaysInMonthOf(const QDate& date);

// The first day of the month plus day - 1 days; months outside 1 to 12 carry into the year
// (month 0 is December of the year before). Invalid when the year leaves the calendar.
QDate MonthDayDate(int year, int month, int day);

// Today plus dayOffset as "yyyy/mm/dd". With shiftYear the year becomes year - yearShift (at least
// two digits) before "/mm/dd"; otherwise with twoDigits the century is dropped ("yy/mm/dd").
QString TodayText(const QDate& today, bool shiftYear, bool twoDigits, int dayOffset, int yearShift);
QString TodayText(const Clock& clock, bool shiftYear, bool twoDigits, int dayOffset, int yearShift);

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3. Beyond the int range it saturates;
// NaN gives 0.
int RoundHalfAway(double x);

// Fixed-width pieces of a text, filled with blanks to n characters. A cut never leaves half of a
// surrogate pair: the half becomes a blank.
QString LeftPadded(const QString& text, int n);       // characters 1 to n; empty when n <= 0
QString MidPadded(const QString& text, int i, int n); // n characters from i; empty when i or n <= 0
QString RightPadded(const QString& text, int n);      // the last n, blanks in front when shorter
QString RepeatText(const QString& text, int n);       // the text n times
QString WideSpaceTrimLeft(const QString& text);       // U+3000 as two blanks, leading blanks removed

// The version of a Windows system, as the system reports it.
struct WindowsVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    bool win9x = false; // the Windows 95/98/ME family rather than NT
};
// Reads "major.minor.build" (the form QSysInfo::kernelVersion gives on Windows).
WindowsVersion WindowsVersionOf(const QString& versionText);

bool IsWindows11(const WindowsVersion& version);
QString WindowsVersionName(const WindowsVersion& version);
int WindowsVersionCode(const WindowsVersion& version); // -1 when unknown

// The same for the running system. On a system other than Windows the name is the system's own
// name, the code -1 and IsWindows11 false.
bool IsWindows11(const Platform& platform);
QString WindowsVersionName(const Platform& platform);
int WindowsVersionCode(const Platform& platform);
// True on a 64-bit system.
bool IsWindows64(const Platform& platform);
