#pragma once

enum class Sender;
struct MainState;

// The one-step undo: a command that changes the sheet first keeps the rows it may touch, from a
// row its sender decides down to the grand total row; undo writes them back. A second snapshot,
// taken when the book was loaded, takes the sheet back to the book as loaded.
namespace undo {

// Where a command's snapshot begins.
enum class From {
    None,         // the command takes no snapshot
    Row1,         // the whole book
    CurrentRow,   // the cursor row
    SelectionTop, // the top row of the selected block
};

// The snapshot table: where the command started by `sender` takes its snapshot.
From snapshotFrom(Sender sender);

// Takes the snapshot the table names for the sender (nothing for From::None).
void MakeUndoFor(MainState& s, Sender sender);

// Keeps rows firstRow..maxl and the book's path; nothing while an aggregation view is shown, so
// the undo of the aggregation stays.
void MakeUndoFile(MainState& s, int firstRow);

// 元に戻す: the kept rows back, the unsorted and unaggregated view, the recalculation. Once: the
// snapshot is used up.
void EditUndo1Execute(MainState& s);

// 初期画面に戻る: the book as it was loaded, after the save question.
void ShowStartClick(MainState& s);

} // namespace undo
