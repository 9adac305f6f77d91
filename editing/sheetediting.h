#pragma once

#include <QString>
#include <Qt>

struct MainState;
enum class EnterDirection;

// What the cash book sheet does on keys, cell entry, edits and mouse actions, decided on the state
// object alone; the main window forwards the grid's events here and redraws from the state.
// s.lno and s.kno are the grid's current cell: moving the cursor means changing them through
// enterCell, which runs the cell entry.
namespace sheetedit {

// Rows of one printed page: the page of row r and whether r is the last row of a page.
int pageOfRow(int row, int pageRows);
bool isPageEndRow(int row, int pageRows);

// What the grid itself still has to do with a key after the sheet has handled it.
enum class KeyOutcome { Handled, PassToGrid };

// The whole key handling of a key pressed in the sheet: ExtGrid1KeyDown, then the grid's own
// move for Tab and the arrows. insertMode is the grid's mode after its own handling of Insert.
// Shifted arrows go back to the grid, which extends its selection.
KeyOutcome sheetKeyPress(MainState& s, int key, Qt::KeyboardModifiers modifiers, bool insertMode = true);

// The key-down rules alone. Returns false when a step ended the handler; the grid's own move for
// an arrow or Tab follows either way.
bool ExtGrid1KeyDown(MainState& s, int key, Qt::KeyboardModifiers modifiers, bool insertMode);

// Makes (row, col) the current cell: a pending amount of the cell being left is committed first,
// then the cell entry runs.
void enterCell(MainState& s, int row, int col);
// An amount typed and not yet committed by Enter goes to the balances and the totals: before the
// cell is left (by an arrow key or the mouse) and before any window command runs, which may read
// the figures or the cell.
void commitPendingAmount(MainState& s);
// Cell entry: the carry check, the input method per column, the amount at entry, the page text
// and the column copy.
void ExtGrid1SelectCell(MainState& s, int col, int row);
// The edit-text check after every change the editor makes; returns the text the cell keeps.
QString ExtGrid1SetEditText(MainState& s, int col, int row, const QString& text);

// The amount commit: the change of the current income or expense cell since it was entered goes
// to the partial recalculation.
void KeyOrMouse(MainState& s);
// A number typed into the 科目 or 摘要 cell becomes that row of the picker's list.
void SerchKamoku(MainState& s);
void SerchTekiyou(MainState& s);

// Mouse. A press on the row-number column of a data row selects whole rows: rowsFrom is that row.
struct MousePress {
    bool selectRows = false;
    int rowsFrom = 0;
};
MousePress ExtGrid1MouseDown(MainState& s, Qt::MouseButton button, int row, int col);
// Release, after the width adjustment of a resized column: opens the list of a single click.
void ExtGrid1MouseUp(MainState& s, Qt::MouseButton button);
// The first of columns 1-8 whose width differs from the stored one, 0 when none does.
int ColumWidthCheck(const MainState& s);
void ExtGrid1DblClick(MainState& s);
void ExtGrid1MouseMove(MainState& s);

// The picker or date picker of the current column.
void ListPopup(MainState& s);
void KamokuClick(MainState& s);
void TekiyouClick(MainState& s);
void CalenderClick(MainState& s);

// The column width adjustment after the user resized column c and the grid snapped it to whole
// digits (q digits of digitWidth pixels fit): an amount column is widened to its widest figure,
// the widths stored, the titles centred again and the sheet recalculated.
void ColumnWidthChanged(MainState& s, int c, int q, double digitWidth, bool numeric);

// View commands.
void EnterRightClick(MainState& s, EnterDirection direction);
void ffJumpClick(MainState& s);
void eeJumpClick(MainState& s);
void GridStyleBoxChange(MainState& s, int index);
void markShowClick(MainState& s);
void seirekiShowClick(MainState& s);
void ColCopyClick(MainState& s);

} // namespace sheetedit
