#pragma once

#include <QString>

struct MainState;

// Date entry and the era calendar: column 1 holds the display form ("yyyy.mm.dd" Western,
// "yy.mm.dd" era), column 8 the Western digits yyyymmdd of the same date.

// Keys that end a date entry, as the cell editor reports them.
namespace DateKey {
constexpr int Silent = 1; // loading: no messages about dots and length
constexpr int Enter = 13;
constexpr int Left = 37; // the arrows leave an impossible date without a message
constexpr int Right = 39;
} // namespace DateKey

// The Western year before year 1 of the new era: the year of its first day (yyyymmdd) minus 1.
int newEraBase(int jpToday);

// Normalises the date of row mRow and returns the new column-1 text, or an empty text when it is
// rejected; dsgYear receives the year put into the year box, or "0" on rejection. Key 1 suppresses
// the messages about dots and length; 37 and 39 (arrows) suppress the invalid-date message.
// A date just picked in the date picker (Calymd) is taken in place of the cell.
QString CutPiriod(MainState& s, int Key, int mRow, QString& dsgYear);
// The date picker's current date as text: era form when nengou, else Western, cut to "yy.mm.dd"
// of the Western year when cut2.
QString CalenderYMD(const MainState& s, bool nengou, bool cut2);
// Runs CutPiriod, stores the result in cell 1 and fills cell 8 and the era box.
void FinishDateCell(MainState& s, int key, int row);
// Fills cell 8 of the row from cell 1.
void SetEraSign(MainState& s, int row);
// The date column of the row that cannot be read (Col::Ymd or Col::Seireki), or 0. A date reads
// when it is empty, or when column 8 holds eight digits of a day of the calendar and column 1
// shows that day in the Western form "yyyy.mm.dd" or in the era form "yy.mm.dd".
int unreadableDateColumn(const MainState& s, int row);
// Sets the era and year boxes; with convert also rewrites column 1 for the display.
void InitYearBox(MainState& s, bool convert);
// Today as "yyyy.mm.dd", in era form when era, cut to "yy.mm.dd" of the Western year when cut.
QString TodayYMD(const MainState& s, bool era, bool cut);
// Rewrite column 1 from column 8 in the era or the Western form.
void ShowEraDates(MainState& s);
void ShowWesternDates(MainState& s);

// The year box: a one-digit year gets its leading zero when the box is left or Enter is pressed.
void yearBoxExit(MainState& s);
// Returns true when the key was Enter: the focus then goes back to the sheet.
bool yearBoxKeyDown(MainState& s, int key);
