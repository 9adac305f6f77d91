#include "editing/undo.h"

#include "core/bookfile.h"
#include "core/dates.h"
#include "core/mainstate.h"
#include "core/platform.h"
#include "core/sheetmodel.h"
#include "editing/blocks.h"
#include "editing/rowcommands.h"

namespace undo {

namespace {

struct SnapshotRule {
    Sender sender;
    From from;
};

// Every command that changes rows keeps a snapshot to undo, except adding a row above the grand
// total (the rows below stay as they were), the copy tool button, and the cut that the kamoku
// sort runs after taking its own. The pop-up's insert and the paste keep one too: without it, an
// undo after them would write older rows over rows they had moved.
constexpr SnapshotRule kSnapshots[] = {
    {Sender::InsertLine, From::CurrentRow},
    {Sender::Insert1, From::CurrentRow},
    {Sender::DeleteLine, From::SelectionTop},
    {Sender::EditCut1, From::Row1},
    {Sender::Cut1, From::Row1},
    {Sender::Cut1Button, From::Row1},
    {Sender::EditCopy1, From::Row1},
    {Sender::Copy1, From::Row1},
    {Sender::EditPaste1, From::SelectionTop},
    {Sender::ShowStart, From::Row1},
    {Sender::Shyoukei, From::CurrentRow},
    {Sender::nKurikosi, From::Row1},
    {Sender::Mtransfer, From::Row1},
    {Sender::tukiGoukei, From::Row1},
};

// The unsorted and unaggregated sheet, with the rows put back.
void showPlainView(MainState& s) {
    s.sortView = SortView::Undo3;
    s.aggregateView = AggregateView::Undo4;
    s.secondToolBarVisible = false;
}

// A book path put back by the undo becomes the book's path again; like a save, a book on a
// removable drive never becomes the one opened at the next start.
void takePathBack(MainState& s, const QString& path) {
    if (path.isEmpty())
        return;
    s.tempPathName = path;
    if (!s.platform.isRemovablePath(path))
        s.com.PathName = path;
    SetNoteCaption(s);
}

} // namespace

From snapshotFrom(Sender sender) {
    for (const SnapshotRule& rule : kSnapshots) {
        if (rule.sender == sender)
            return rule.from;
    }
    return From::None;
}

void MakeUndoFor(MainState& s, Sender sender) {
    switch (snapshotFrom(sender)) {
    case From::None:
        return;
    case From::Row1:
        MakeUndoFile(s, 1);
        return;
    case From::CurrentRow:
        MakeUndoFile(s, s.lno);
        return;
    case From::SelectionTop:
        MakeUndoFile(s, blocks::selectedBlock(s).top());
        return;
    }
}

void MakeUndoFile(MainState& s, int firstRow) {
    if (s.aggregatedView())
        return;
    s.UndoListOld = takeRows(s.sheet, firstRow, s.maxl, s.tempPathName);
}

void EditUndo1Execute(MainState& s) {
    if (s.UndoListOld.isEmpty())
        return;
    RowSnapshot snapshot = std::move(s.UndoListOld);
    s.UndoListOld.clear();
    const QString path = snapshot.path;
    s.maxl = snapshot.maxl;
    putRowsBack(s.sheet, std::move(snapshot));
    // The view goes first: the recalculation does nothing in the kamoku-sorted view.
    showPlainView(s);
    rows::finishRowCommand(s);
    takePathBack(s, path);
    InitYearBox(s, false);
    UpdateCommandState(s);
}

void ShowStartClick(MainState& s) {
    if (s.UndoListStart.isEmpty() || SaveMessage(s))
        return;
    // Going back is itself undoable: what was on the screen is one undo away.
    MakeUndoFor(s, Sender::ShowStart);
    s.maxl = s.UndoListStart.maxl;
    putRowsBack(s.sheet, s.UndoListStart);
    showPlainView(s);
    rows::finishRowCommand(s);
    UpdateCommandState(s);
}

} // namespace undo
