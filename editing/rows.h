#pragma once

struct MainState;

// The row-adding command: a blank row just above the grand total row.
namespace rows {

// The last row a book may have.
constexpr int kMaxRows = 9999;

// Empties row r the way a new row looks: cells 0-6 empty, the code one blank, cell 8 empty.
void SpaceLine(MainState& s, int r);
// Copies the nine cells of row source into row target.
void CopyLine(MainState& s, int target, int source);

// Adds a blank row before the grand total row; refused with a message at the row limit.
// Returns false when refused. No undo snapshot and no recalculation.
bool AddLineClick(MainState& s);

} // namespace rows
