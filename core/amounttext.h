#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

// Amounts are held in cells as display text ("12,000", "-500", empty for zero); these are the
// text operations every command that reads or writes amounts or titles uses.

// Formats S for a numeric column. An empty S or one blank gives an empty text, "-" stays "-",
// "0" is empty unless the column shows zeros. With sComma and no comma in S, S is read as a number
// and formatted with thousands separators and the column's decimals (err set and an empty result
// when it is not a number); otherwise S is returned unchanged.
QString ShowNumGrid(const QString& s, bool sComma, bool* err = nullptr, int decimals = 0, bool showZero = false);

// Leading characters below 33 removed, then every "," removed.
QString CommaCut(const QString& t);

// The 32-bit amount in a cell: CommaCut, then read as a signed 32-bit integer; an empty or
// unreadable text (or one out of range) counts as 0.
std::int32_t amountOf(const QString& cell);
// True when the cell reads as an amount (an empty cell counts as 0 and is readable).
bool isAmountText(const QString& cell);

// The display text of an amount: thousands separators, empty for 0.
QString amountText(std::int32_t value);

// The title preceded by enough blanks to stand centred in a column of colWidth pixels drawn in
// font: n = trunc((colWidth - title width) / 2 / blank width); n <= 0 leaves the title as it is.
QString mSetTitleWidht(int colWidth, const QString& title, const QFont& font);
