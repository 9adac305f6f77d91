#pragma once

#include <QStringList>

// A generated monthly closed book of `rows` sheet rows (the grand total row included): twelve
// months of entries with month totals, cumulative totals and carry rows, a few subtotals, dates
// over one year. Each element is one sheet row's nine cells joined by ",", row 0 the titles.
QStringList generateBook(int rows);
