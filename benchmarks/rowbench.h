#pragma once

#include <QString>

class QTextStream;

// The row commands on generated books at the row limit, each with its recalculation and the
// repaint of the sheet grid: insert, delete of one row, whole-row paste of 10 rows, undo.
void benchRowCommands(QTextStream& out, const QString& folder, int runs);

// The kamoku sort, the date sort, a kamoku aggregation, the summary table and a replace of every
// hit on a generated 9,999-row book, each with its recalculation and the repaint.
void benchViewCommands(QTextStream& out, const QString& folder, int runs);
