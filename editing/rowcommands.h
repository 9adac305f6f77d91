#pragma once

enum class Sender;
struct MainState;

// The row commands of the Edit menu, the pop-up menu and the tool bar: insert a blank row, cut,
// copy and paste blocks or whole rows through the clipboard, delete rows. Adding a row above the
// grand total row (AddLineClick) and CopyLine are in editing/rows.h; undo is in editing/undo.h.
// The sender is the control that ran the command: it decides the undo snapshot (editing/undo.h).
namespace rows {

// Inserts a blank row at the cursor row. Refused with the row-limit message when the sheet is
// full; returns false when no row was inserted.
bool InsertLineClick(MainState& s, Sender sender);

// Puts the selected block on the clipboard; whole rows (columns 1 to 8) set line1.
void EditCopy1Execute(MainState& s, Sender sender);

// Cuts the selected block: whole rows are removed, any other block is emptied. With the sender
// DeleteLine it deletes the cursor row. The grand total row is never removed or emptied, and the
// opening carry row of row 1 is refused with a message.
void EditCut1Execute(MainState& s, Sender sender);

// Pastes the clipboard text at the selection's top-left cell. After a copy or cut of whole rows
// the lines are inserted as new rows from the date column; the first line fills every row of the
// selection and the following lines go below them.
void EditPaste1Execute(MainState& s);

// The end of a command that changed rows: the full recalculation, the status text, the cursor's
// cell entered again, the selection back to the current cell, the sheet marked changed.
void finishRowCommand(MainState& s);

} // namespace rows
