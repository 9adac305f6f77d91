#pragma once

#include <QString>

struct MainState;

// The Edit menu's computed rows, inserted at the cursor row: a subtotal, the opening carry of the
// year, a month's carry, and the pair of month total and month cumulative total. Each is one undo
// step; the recalculation fills their figures. At the row limit each stops after the limit
// message and changes nothing.
namespace totalrows {

// 小計行の挿入: a subtotal row at the cursor row.
void ShyoukeiClick(MainState& s);

// 前年度繰越: the year's opening carry row, dated the first of this month, with a placeholder
// balance of 10,000 on which the cursor is left.
void nKurikosiClick(MainState& s);

// 前月繰越: a month's carry row dated today, with the same placeholder balance.
void MtransferClick(MainState& s);

// 月の合計・累計: run on the blank row after a month's last entry, inserts the month total and the
// month cumulative total dated the last day of that month. Refused on a dated row.
void tukiGoukeiClick(MainState& s);

// The last day of the month of a display date ("yyyy.mm.dd" or "yy.mm.dd"), in the same form; the
// month's length is counted in the Western calendar. Empty when the date does not read.
QString monthEnd(const MainState& s, const QString& date);

} // namespace totalrows
