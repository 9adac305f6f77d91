#pragma once

#include "core/mainstate.h"

#include <QString>

// Recomputes the sheet: running balances, computed rows, the grand total row and the totals bar.
// kmkflg selects the kamoku mode, downk the partial run after an amount edit. Returns true when
// the run failed.
bool NoteKeisan(MainState& s, Sender sender, bool kmkflg, bool downk);

// The amount in the current cell counts as committed: leaving the cell hands no change to a
// partial run. A full run does this itself; a command that moves rows under the cursor calls it.
void noteAmountAtCursor(MainState& s);
// The full recalculation of a book just loaded, wherever the cursor stands: the cursor row is
// the previous book's, so the rule that a run leaves the sheet alone while the cursor is on the
// grand total row does not apply. Returns true when the run failed.
bool RecalcLoadedBook(MainState& s);
// Figures of one computed row: trg 1 "SK", 2 "TKR", 3 "TGK", 4 "TRK".
void ShoukeiKeisan(MainState& s, int row, int trg);
// Right-aligned number text (row numbers of the list windows).
QString StrRightK(const QString& oldstr, int ct, int kflag, int Colum);
