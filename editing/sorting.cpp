#include "editing/sorting.h"

#include "core/bookfile.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "editing/blocks.h"
#include "editing/rowcommands.h"
#include "editing/undo.h"
#include "editing/viewmessages.h"

#include <algorithm>
#include <utility>

namespace sorting {

namespace {

void swapRows(MainState& s, int i, int j, std::vector<char>* beside) {
    std::swap(s.sheet.row(i), s.sheet.row(j));
    if (beside)
        std::swap((*beside)[std::size_t(i)], (*beside)[std::size_t(j)]);
}

// The in-place quicksort of whole rows by a key of each row; the pivot is the key of the middle row.
template <typename Key>
void quickSort(MainState& s, int a, int b, const Key& key, bool descending, std::vector<char>* beside) {
    while (a < b) {
        const auto pivot = key(s, (a + b) / 2);
        int i = a;
        int j = b;
        do {
            if (descending) {
                while (key(s, i) > pivot)
                    ++i;
                while (pivot > key(s, j))
                    --j;
            } else {
                while (key(s, i) < pivot)
                    ++i;
                while (pivot < key(s, j))
                    --j;
            }
            if (i <= j) {
                swapRows(s, i, j, beside);
                ++i;
                --j;
            }
        } while (i <= j);
        // The smaller part recursively, the larger in the loop: the depth stays logarithmic.
        if (j - a < b - i) {
            if (a < j)
                quickSort(s, a, j, key, descending, beside);
            a = i;
        } else {
            if (i < b)
                quickSort(s, i, b, key, descending, beside);
            b = j;
        }
    }
}

// Row numbers (column 0) as numbers: a day's entries keep their order in the book, row 10 after row 9.
int rowNumber(const MainState& s, int r) {
    return s.sheet.at(r, Col::No).toInt();
}

// Ends of the runs of rows a..b whose column c equals that of the run's first row; each run of two
// or more rows is sorted by `key`.
template <typename Key>
void sortRuns(MainState& s, int a, int b, int c, const Key& key, std::vector<char>* beside = nullptr) {
    int first = a;
    while (first <= b) {
        int last = first;
        while (last < b && s.sheet.at(last + 1, c) == s.sheet.at(first, c))
            ++last;
        if (last > first)
            quickSort(s, first, last, key, false, beside);
        first = last + 1;
    }
}

void numberRows(MainState& s, int from, int to) {
    for (int r = from; r <= to; ++r)
        s.sheet.set(r, Col::No, QString::number(r));
}

void showMax(MainState& s) {
    s.statusMax = StatusText::maxText(s.sheet.rowCount() - 1);
}

bool plainView(const MainState& s) {
    return !s.sortedView() && !s.aggregatedView();
}

// The rows the sort put first because they have no kamoku, with the subtotal row that closes them;
// removing none when no row has a kamoku.
int lastRowWithoutKamoku(const MainState& s) {
    for (int r = 1; r < s.maxl; ++r) {
        if (s.sheet.at(r, Col::Kamoku).isEmpty())
            continue;
        return s.sheet.at(r, Col::Code) == RowCode::KSK ? r : r - 1;
    }
    return 0;
}

void cutRowsWithoutKamoku(MainState& s) {
    const int last = lastRowWithoutKamoku(s);
    if (last <= 1)
        return;
    s.lno = 1;
    s.kno = Col::Ymd;
    s.selection = blocks::wholeRows(1, last);
    rows::EditCut1Execute(s, Sender::KamokuSort);
}

// The date sort's range: the selected rows, or the cursor row down to the row above the grand
// total; the grand total row never moves. Empty when the user cancels the question.
std::pair<int, int> askDateRange(MainState& s) {
    const int lastEntry = s.sheet.rowCount() - 2;
    const QRect& sel = s.selection;
    const bool rowsSelected = !sel.isNull() && sel.height() > 1 && sel.top() >= 1;
    const int from = rowsSelected ? sel.top() : s.lno;
    const int to = rowsSelected ? std::min(sel.bottom(), lastEntry) : lastEntry;
    const QString question = rowsSelected ? viewmsg::sortRows(from, to) : viewmsg::sortFromCursor;
    if (s.prompter.ShowMsgDlg(question, MsgType::Information, MsgButton::OKCancel, MsgDefault::OK) != ModalResult::mrOk)
        return {0, 0};
    return {from, to};
}

// A row without a date takes the latest date above it as its key, marked so that it can be
// emptied again.
void fillEmptyKeys(MainState& s, int from, int to, std::vector<char>& marks) {
    QString latest;
    for (int i = 1; i <= to; ++i) {
        const QString& key = s.sheet.at(i, Col::Seireki);
        if (!key.isEmpty() && key > latest)
            latest = key;
        if (i >= from && key.isEmpty()) {
            s.sheet.set(i, Col::Seireki, latest);
            marks[std::size_t(i)] = 1;
        }
    }
}

// An entry dated before the opening carry row took row 1: the carry row goes back to the top.
void carryRowToTop(MainState& s, std::vector<char>& marks) {
    const QString d1 = s.sheet.at(1, Col::Ymd);
    for (int i = 1; i < s.sheet.rowCount(); ++i) {
        if (i > 1 && !isCarryCode(s.sheet.at(1, Col::Code)) && s.sheet.at(i, Col::Ymd) != d1 &&
            isCarryCode(s.sheet.at(i, Col::Code))) {
            swapRows(s, 1, i, &marks);
            s.sheet.set(1, Col::No, QStringLiteral("1"));
        }
        s.sheet.set(i, Col::No, QString::number(i));
    }
}

} // namespace

void SortRows(MainState& s, int a, int b, int c, bool descending, std::vector<char>* beside) {
    const auto key = [c](const MainState& st, int r) -> const QString& { return st.sheet.at(r, c); };
    quickSort(s, a, b, key, descending, beside);
}

void KamokuSortClick(MainState& s) {
    if (!plainView(s) || s.maxl < 2 || SaveMessage(s))
        return;
    undo::MakeUndoFile(s, 1);
    const int last = s.sheet.rowCount() - 2;
    SortRows(s, 1, last, Col::Kamoku);
    // Each kamoku by date, and a day's entries in their order in the book.
    const auto byDate = [](const MainState& st, int r) {
        return std::make_pair(st.sheet.at(r, Col::Seireki), rowNumber(st, r));
    };
    sortRuns(s, 1, last, Col::Kamoku, byDate);
    numberRows(s, 1, s.sheet.rowCount() - 1);
    s.lno = 1;
    NoteKeisan(s, Sender::KamokuSort, true, false);
    s.sortView = SortView::KamokuSort;
    s.sortData = true;
    showMax(s);
    cutRowsWithoutKamoku(s);
    s.lno = std::clamp(s.lno, 1, std::max(1, s.maxl - 1));
    s.kno = Col::Ymd;
    s.selection = QRect();
    UpdateCommandState(s);
}

void ymdSortClick(MainState& s) {
    if (!plainView(s) || s.maxl < 2)
        return;
    if (s.lno >= s.sheet.rowCount() - 1) {
        s.prompter.information(viewmsg::cursorOnLastRow);
        return;
    }
    const auto [from, to] = askDateRange(s);
    if (from < 1)
        return;
    undo::MakeUndoFile(s, 1);
    std::vector<char> marks(std::size_t(s.sheet.rowCount()), 0);
    fillEmptyKeys(s, from, to, marks);
    SortRows(s, from, to, Col::Seireki, false, &marks);
    sortRuns(s, from, to, Col::Seireki, rowNumber, &marks);
    carryRowToTop(s, marks);
    for (int i = 1; i < s.sheet.rowCount(); ++i) {
        if (marks[std::size_t(i)])
            s.sheet.set(i, Col::Seireki, QString());
    }
    NoteKeisan(s, Sender::None, false, false);
    const QString& code = s.sheet.at(1, Col::Code);
    if (!s.sheet.at(1, Col::Tekiyou).contains(QStringLiteral("繰越")) && !code.trimmed().isEmpty())
        s.prompter.information(viewmsg::firstRowCode);
    s.sortData = true;
    s.sheetModified = true;
    showMax(s);
    s.sortView = SortView::Undo3;
    s.aggregateView = AggregateView::Undo4;
    s.selection = QRect();
    UpdateCommandState(s);
}

} // namespace sorting
