#pragma once

struct MainState;

// A sheet holds at most this many rows below the titles; the row-adding commands stop there.
constexpr int kMaxSheetRow = 9999;

namespace rowmsg {
inline constexpr char16_t MaxRows[] = u"最大行に達しました。これ以上行を増やせません。";
}

// Blanks row r: cells 0-6 and 8 empty, the code one blank.
void SpaceLine(MainState& s, int row);

// Inserts a blank row before `row` (1..maxl): the rows from there move down one, maxl and the row
// count grow by one and the moved rows are renumbered. Refuses (returns false, changes nothing)
// when the sheet is full or the row lies outside 1..maxl.
bool insertSheetRow(MainState& s, int row);
