/*
 * Builds the Data menu's aggregation views over the sheet held in MainState. Each view first saves
 * the book with undo::MakeUndoFile and then rewrites the sheet's rows in place. The picker and
 * date range views keep only the matching rows through filterRows. TSerchClick moves the matches
 * ahead and closes them with a subtotal row from totalrows. KamokuAllClick replaces the rows with
 * one total per listed kamoku. Every path ends in finishView, whether it was cancelled, found
 * nothing or succeeded, except the immediate return taken while a view is already shown.
 */
#include "editing/aggregation.h"

#include "core/amounttext.h"
#include "core/dates.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "core/wrapint.h"
#include "editing/totalrows.h"
#include "editing/undo.h"
#include "editing/viewmessages.h"

#include <QHash>

#include <functional>

namespace aggregation {

namespace {

using RowMatch = std::function<bool(const Sheet::Row&)>;

// The rows under the old selection have changed, so the selection is cleared, the status maximum
// becomes the last row index and the command state is refreshed.
void finishView(MainState& s) {
    s.statusMax = StatusText::maxText(s.sheet.rowCount() - 1);
    s.selection = QRect();
    UpdateCommandState(s);
}

// The matching rows of 1..maxl move up in their order and are numbered again; the sheet ends
// after them and the recalculation closes the view with its own grand total row. False, with the
// sheet as it was, when no row matches.
bool filterRows(MainState& s, AggregateView view, const RowMatch& matches) {
    undo::MakeUndoFile(s, 1);
    s.lno = 1;
    int i = 0;
    // i counts the kept rows and never passes j, so copying row j down to row i never overwrites a
    // row not yet read. For example, with rows 2 and 4 matching, row 2 moves to 1 and row 4 to 2,
    // numbered 1 and 2.
    for (int j = 1; j <= s.maxl; ++j) {
        if (!matches(s.sheet.row(j)))
            continue;
        ++i;
        if (i != j)
            s.sheet.row(i) = s.sheet.row(j);
        s.sheet.set(i, Col::No, QString::number(i));
    }
    // When nothing matches, the undo snapshot has still been taken and lno is already 1.
    if (i == 0)
        return false;
    s.aggregateView = view;
    s.sortData = true;
    s.sheet.setRowCount(i + 1);
    s.maxl = i;
    NoteKeisan(s, Sender::None, false, false);
    return true;
}

// The message comes before finishView, so a view that found nothing still ends with a fresh status
// and command state.
void filterOrTell(MainState& s, AggregateView view, const RowMatch& matches, const QString& noMatch) {
    if (!filterRows(s, view, matches))
        s.prompter.information(noMatch);
    finishView(s);
}

// The Western date of a six-digit range bound: "20" before it in Western display, as typed in the era.
int rangeBound(const MainState& s, const QString& digits) {
    // With Seireki option '0', the digits "123456" give 20123456; otherwise 123456.
    return (s.com.optionIs(Opt::Seireki, u'0') ? QStringLiteral("20") + digits : digits).toInt();
}

// A row's date as yyyymmdd (Western) or yymmdd (era); 0 when it does not read.
int dateNumber(const Sheet::Row& row) {
    QString date = row[Col::Ymd];
    return date.remove(u'.').toInt();
}

bool sameKamoku(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The rows the summary table totals: the selection when it spans three rows or more.
std::pair<int, int> summaryRange(const MainState& s) {
    const QRect& sel = s.selection;
    const int last = s.sheet.rowCount() - 1;
    // Examples: a selection of rows 3 to 5 spans three rows and is used; rows 3 to 4, an empty
    // selection, or one that starts at row 0 fall back to rows 1 to last. The bottom is cut to the
    // last row.
    if (!sel.isNull() && sel.bottom() - sel.top() > 1 && sel.top() >= 1)
        return {sel.top(), std::min(sel.bottom(), last)};
    return {1, last};
}

// The income and expense totals of one kamoku, in 32 bits and added through wrap::add.
struct KamokuSums {
    std::int32_t in = 0;
    std::int32_t out = 0;
};

} // namespace

QString serchYmdError(const QString& start, const QString& end) {
    // The faults are checked in a fixed order and only the first is reported. Length is the only
    // test, so any text of six characters or more passes.
    if (start.isEmpty())
        return viewmsg::startEmpty;
    if (end.isEmpty())
        return viewmsg::endEmpty;
    if (start.size() < 6)
        return viewmsg::startShort;
    if (end.size() < 6)
        return viewmsg::endShort;
    return {};
}

void KamokuSerchClick(MainState& s) {
    if (s.aggregatedView())
        return;
    // KamokuItem is cleared so that an empty value after the picker means nothing was chosen; the
    // picker's return code is not read.
    s.KamokuItem.clear();
    s.prompter.showKamokuPicker(s);
    const QString kamoku = s.KamokuItem;
    if (kamoku.isEmpty())
        return finishView(s);
    filterOrTell(
        s, AggregateView::KamokuSerch, [&](const Sheet::Row& row) { return sameKamoku(row[Col::Kamoku], kamoku); },
        viewmsg::noKamoku(kamoku));
}

void TekiyouSerchClick(MainState& s) {
    if (s.aggregatedView())
        return;
    s.KamokuItem.clear();
    s.prompter.showTekiyouPicker(s);
    const QString text = s.KamokuItem;
    if (text.isEmpty())
        return finishView(s);
    filterOrTell(
        s, AggregateView::TekiyouSerch, [&](const Sheet::Row& row) { return row[Col::Tekiyou].contains(text); },
        viewmsg::noTekiyou(text));
}

void ymdSerchClick(MainState& s) {
    if (s.aggregatedView())
        return;
    const std::optional<SerchYmdResult> range = s.prompter.showSerchYmdDlg();
    // A cancelled dialog, or dates that fail serchYmdError, ends the command without a view and
    // without a message from here.
    if (!range || !serchYmdError(range->start, range->end).isEmpty())
        return finishView(s);
    const int low = rangeBound(s, range->start);
    const int high = rangeBound(s, range->end);
    filterOrTell(
        s, AggregateView::ymdSerch,
        [&](const Sheet::Row& row) {
            const int date = dateNumber(row);
            // Rows whose date does not read give 0 and are left out, even when the range would
            // include 0.
            return date != 0 && date >= low && date <= high;
        },
        viewmsg::noDates);
}

void TSerchClick(MainState& s) {
    if (s.aggregatedView())
        return;
    // The dialog's default is mSelectStr when it holds text; otherwise it is the current row's
    // tekiyou, provided lno is a sheet row.
    s.KamokuItem = s.lno >= 1 && s.lno < s.sheet.rowCount() ? s.sheet.at(s.lno, Col::Tekiyou) : QString();
    const std::optional<QString> text = s.prompter.showSerchDlg({s.mSelectStr.isEmpty() ? s.KamokuItem : s.mSelectStr});
    if (!text || text->isEmpty())
        return finishView(s);
    s.KamokuItem = *text;
    undo::MakeUndoFile(s, 1);
    // The matching rows first, the others after them, each in their order.
    const int last = s.sheet.rowCount() - 2;
    std::vector<Sheet::Row> matching;
    std::vector<Sheet::Row> others;
    for (int r = 1; r <= last; ++r)
        (s.sheet.at(r, Col::Tekiyou).contains(*text) ? matching : others).push_back(std::move(s.sheet.row(r)));
    // j is the first row after the matches: with 3 matches, rows 1 to 3 hold them and j is 4.
    const int j = int(matching.size()) + 1;
    int r = 1;
    for (auto* part : {&matching, &others}) {
        for (Sheet::Row& row : *part) {
            s.sheet.row(r) = std::move(row);
            s.sheet.set(r, Col::No, QString::number(r));
            ++r;
        }
    }
    // With no match, every row lands back in its own place; only the No column is rewritten and
    // the snapshot has been taken.
    if (j == 1) {
        s.prompter.information(viewmsg::notFound);
        return finishView(s);
    }
    // ShyoukeiClick works from lno, and the subtotal it adds is read back from row j below.
    s.lno = j;
    s.sortData = true;
    s.aggregateView = AggregateView::TSerch;
    const int rowsBefore = s.maxl;
    totalrows::ShyoukeiClick(s);
    if (s.maxl == rowsBefore) {
        // The sheet was full: the limit message was shown, and the book comes back as it was.
        undo::EditUndo1Execute(s);
        return finishView(s);
    }
    s.lno = j - 1;
    // The sheet is cut to the matches in rows 1..j-1 and their subtotal in row j, so maxl counts
    // the subtotal row.
    s.sheet.setRowCount(j + 1);
    s.maxl = j;
    // The totals bar shows the view's subtotal.
    for (int c = Col::Inkin; c <= Col::Zan; ++c)
        s.totals.set(0, c, s.sheet.at(j, c));
    finishView(s);
}

void KamokuAllClick(MainState& s) {
    if (s.aggregatedView())
        return;
    const auto [top, bottom] = summaryRange(s);
    undo::MakeUndoFile(s, 1);
    s.lno = 1;
    // Sums are keyed by the case-folded kamoku, so letter case in the sheet or in the list never
    // splits a kamoku.
    const QStringList& list = s.kamokuPicker.items;
    QHash<QString, KamokuSums> sums;
    for (const QString& kamoku : list)
        sums.insert(kamoku.toCaseFolded(), {});
    bool wrong = false;
    QString lastDate;
    for (int r = top; r <= bottom; ++r) {
        const QString& kamoku = s.sheet.at(r, Col::Kamoku);
        if (kamoku.isEmpty())
            continue;
        const auto it = sums.find(kamoku.toCaseFolded());
        // Each row whose kamoku is not in the list gets its own message, and after the loop the
        // whole table is abandoned.
        if (it == sums.end()) {
            s.prompter.information(viewmsg::notInList(r, kamoku));
            wrong = true;
            continue;
        }
        it->in = wrap::add(it->in, amountOf(s.sheet.at(r, Col::Inkin)));
        it->out = wrap::add(it->out, amountOf(s.sheet.at(r, Col::Outkin)));
        // lastDate is the last non-empty date of the range in row order; its month end dates every
        // summary row.
        if (!s.sheet.at(r, Col::Ymd).isEmpty())
            lastDate = s.sheet.at(r, Col::Ymd);
    }
    if (wrong) {
        s.prompter.information(viewmsg::wrongKamoku);
        return finishView(s);
    }
    const QString date = lastDate.isEmpty() ? QString() : totalrows::monthEnd(s, lastDate);
    // One row per kamoku of the list with figures, in the list's order; a kamoku listed twice counts once.
    std::vector<std::pair<QString, KamokuSums>> table;
    for (const QString& kamoku : list) {
        const auto it = sums.find(kamoku.toCaseFolded());
        // Erasing the entry after its first row means a kamoku listed twice, even in two letter
        // cases, gives one row; kamoku whose totals are both zero give none.
        if (kamoku.isEmpty() || it == sums.end())
            continue;
        if (it->in != 0 || it->out != 0)
            table.emplace_back(kamoku, *it);
        sums.erase(it);
    }
    if (table.empty()) {
        s.prompter.information(viewmsg::notFound);
        return finishView(s);
    }
    const int k = int(table.size());
    // The sheet shrinks to k data rows, and each one is rebuilt from an empty row.
    s.sheet.setRowCount(k + 1);
    for (int r = 1; r <= k; ++r) {
        Sheet::Row& row = s.sheet.row(r);
        row = Sheet::Row{};
        row[Col::No] = QString::number(r);
        row[Col::Ymd] = date;
        row[Col::Kamoku] = table[std::size_t(r - 1)].first;
        row[Col::Inkin] = amountText(table[std::size_t(r - 1)].second.in);
        row[Col::Outkin] = amountText(table[std::size_t(r - 1)].second.out);
        SetEraSign(s, r);
    }
    s.aggregateView = AggregateView::KamokuAll;
    s.sortData = true;
    s.maxl = k;
    NoteKeisan(s, Sender::None, false, false);
    // The title is made after NoteKeisan, from row 1's date as it then stands.
    s.kamokuTitle = kamokuAllTitle(s);
    s.secondToolBarVisible = true;
    finishView(s);
}

QString kamokuAllTitle(const MainState& s) {
    QString title;
    // With PrintTitle option '0', the year is taken from row 1's date: characters 3 and 4 in
    // Western display, the first two otherwise.
    if (s.com.optionIs(Opt::PrintTitle, u'0') && s.sheet.rowCount() > 1) {
        const QString& date = s.sheet.at(1, Col::Ymd);
        title = (s.com.optionIs(Opt::Seireki, u'0') ? date.mid(2, 2) : date.left(2)) + viewmsg::yearSuffix;
    }
    // noteIndex is clamped to 0..kNoteCount before NoteRec is indexed.
    const std::size_t note = std::size_t(std::clamp(s.noteIndex, 0, kNoteCount));
    return title + s.NoteRec[note].TitleName + viewmsg::summarySuffix;
}

} // namespace aggregation
