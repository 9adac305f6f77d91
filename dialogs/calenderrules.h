#pragma once

#include <QDate>
#include <QString>

struct ComRec;

// The date picker's rules without the window: the year label, the month steps and the digits a
// picked day hands to the sheet.
namespace calender {

// Era mode unless ComList position 1 is "0".
bool eraMode(const ComRec& com);
// First Western year of the new era, minus one: 2018 for the default start 20190501.
int newEraBaseOf(const ComRec& com);

// Label of the year of the selected date, the same at the jump to today and after every move:
// "2026年", or dates before the new era's start in 平成 ("平成31年"), later ones in the new era
// ("令和8年").
QString yearLabel(const ComRec& com, const QDate& date);

// The same day one month later or earlier, lowered to the month's last day when needed.
QDate stepMonth(const QDate& date, int months);
// The date moved to month 1..12 of its year, the day kept in range.
QDate withMonth(const QDate& date, int month);

struct Picked {
    QString Calymd;     // year digits (four Western or two era) + mm + dd
    QString CalSeireki; // yyyymmdd
};
// The digits of a picked day: the year digits are read from the year label.
Picked pick(const ComRec& com, const QString& label, const QDate& date);

} // namespace calender
