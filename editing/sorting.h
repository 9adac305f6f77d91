#pragma once

#include <vector>

struct MainState;

// The two sorts of the Data menu. The kamoku sort shows the book grouped by kamoku, each group in
// date order and closed by a kamoku subtotal row, as a view that the undo takes back; the date sort
// puts rows into date order in place, and the result is the ordinary book.
namespace sorting {

// Reorders rows a..b of the sheet in place by the text of column c, compared by UTF-16 code units
// (the empty text first). Whole rows move; `beside` (when given) holds one mark per sheet row and
// moves with its row. Not stable: the commands settle ties themselves.
void SortRows(MainState& s, int a, int b, int c, bool descending = false, std::vector<char>* beside = nullptr);

// 科目別並べ替え: the kamoku-sorted view. The rows without kamoku (the carry row, blank rows) go
// to the clipboard.
void KamokuSortClick(MainState& s);

// 年月日順並べ替え: rows from the cursor (or the selected rows) down put into date order; a row
// without a date stays behind the latest date above it, rows of one date keep their order.
void ymdSortClick(MainState& s);

} // namespace sorting
