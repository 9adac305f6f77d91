#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>

// Amounts are held in cells as display text ("12,000", "-500", empty for zero); these are the
// text operations every command that reads or writes amounts or titles uses.

// Formats S for a numeric column. An empty S or one blank gives an empty text, "-" stays "-",
// "0" is empty unless the column shows zeros. With sComma and no comma in S, S is read as a number
// and formatted with thousands separators and the column's decimals (err set and an empty result
// when it is not a number); otherwise S is returned unchanged.
QString ShowNumGrid(const QString& s, bool sComma, bool* err = nullptr, int decimals = 0, bool showZero = false);

// Leading characters below 33 removed, then every "," removed.
QString CommaCut(const QString& t);

// The amount a text stands for, read exactly: after CommaCut an optional sign and the digits of
// a whole number of yen within 32 bits, blanks after it allowed. An empty text or a lone minus
// (an amount being typed) is 0. Decimals, exponents, any other character and numbers out of range
// read as nothing: an amount is never rounded or cut to something the text does not say.
std::optional<std::int32_t> readAmount(const QString& text);

// The 32-bit amount in a cell as readAmount reads it; a text it cannot read counts as 0.
std::int32_t amountOf(const QString& cell);
// True when readAmount can read the cell.
bool isAmountText(const QString& cell);

// The display text of an amount: thousands separators, empty for 0.
QString amountText(std::int32_t value);

// The title preceded by enough blanks to stand centred in a column of colWidth pixels drawn in
// font: n = trunc((colWidth - title width) / 2 / blank width); n <= 0 leaves the title as it is.
QString mSetTitleWidht(int colWidth, const QString& title, const QFont& font);
