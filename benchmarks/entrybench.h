#pragma once

#include <QString>

class QTextStream;

// An amount typed into row 10 of a generated book and committed by Enter in the real sheet grid:
// the partial recalculation and the repaint of the visible rows, as the user waits for them.
void benchAmountCommit(QTextStream& out, const QString& folder, int rows, int runs);
