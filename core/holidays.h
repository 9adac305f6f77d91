#pragma once

#include <QDate>
#include <QString>

#include <map>

// Japanese national holidays as the law stands for each year: the fixed days, the Happy Monday
// days, the equinox days, the substitute holiday (振替休日) and the day between two holidays
// (国民の休日), with the special days of 2019 to 2021. Years from 2000 to 2099 are exact; earlier
// years get the fixed days of the time and no Happy Monday.
namespace holidays {

// Every holiday of the year with its name, in date order.
std::map<QDate, QString> ofYear(int year);

// The holiday's name, or an empty text when the date is not a holiday.
QString nameOf(const QDate& date);

} // namespace holidays
