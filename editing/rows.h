#pragma once

struct MainState;

// The row-adding command: a blank row just above the grand total row.
namespace rows {

// Copies the nine cells of row source into row target.
void CopyLine(MainState& s, int target, int source);

// Column 0 as wide as the text "5" followed by the number maxl - 1 in the sheet's font.
void fitRowNumberColumn(MainState& s);

// Adds a blank row before the grand total row; refused with a message at the row limit.
// Returns false when refused. No undo snapshot and no recalculation.
bool AddLineClick(MainState& s);

} // namespace rows
