#pragma once

struct MainState;

// The row-adding command: a blank row just above the grand total row.
namespace rows {

// Copies the nine cells of row source into row target.
void CopyLine(MainState& s, int target, int source);

// Adds a blank row before the grand total row; refused with a message at the row limit.
// Returns false when refused. No undo snapshot and no recalculation.
bool AddLineClick(MainState& s);

} // namespace rows
