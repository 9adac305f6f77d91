#pragma once

#include <QString>

struct MainState;

// The aggregation views of the Data menu: each keeps the book as the undo snapshot, writes the view
// over the sheet's rows and recalculates it; 元に戻す brings the book back. While a view is shown
// no other view or sort starts.
namespace aggregation {

// 科目別集計: the rows of the kamoku chosen in the kamoku picker, letter case aside.
void KamokuSerchClick(MainState& s);
// 摘要別集計: the rows whose tekiyou contains the text chosen in the tekiyou picker.
void TekiyouSerchClick(MainState& s);
// 年月日別集計: the rows dated within the range typed in the date range dialog.
void ymdSerchClick(MainState& s);
// 摘要検索集計: the rows whose tekiyou contains a typed text, closed by their subtotal row.
void TSerchClick(MainState& s);
// 科目集計表: one row per kamoku of the kamoku list with its income and expense totals, over the
// selected rows (three or more) or the whole sheet; its title on the second tool bar.
void KamokuAllClick(MainState& s);

// The range dialog's check at OK: the message for the first fault of the two dates, empty when
// they may be used.
QString serchYmdError(const QString& start, const QString& end);

// The summary table's title.
QString kamokuAllTitle(const MainState& s);

} // namespace aggregation
