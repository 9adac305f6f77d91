#pragma once

#include <QString>

// The number texts of the grid's editor: an optional leading "-", digits, an optional "." and
// decimals, without grouping commas. In a text cell these operations leave the text alone.
struct NumParts {
    QString sign;     // "-" or empty
    QString integer;  // the digits before the point (the whole text in a text cell)
    QString point;    // "." or empty
    QString decimals; // the digits after the point
};

NumParts SplitNumText(const QString& t, bool numeric);
// Leading zeros of the integer part removed ("0012" -> "12", "000" -> "0", ".5" -> "0.5", "-05" -> "-5").
QString NormaliseNumText(const QString& t, bool numeric);
// A "," after every third digit counted from the right, never in front.
QString GroupThousands(const QString& digits);
// Sign + integer part (grouped when asked) + point + decimals.
QString FormatNumText(const QString& t, bool numeric, bool grouped);

// Whether a whole number text fits the 32-bit integers amounts are held in. A text still being
// typed ("", "-") fits; a text with a point is left to the column's decimals.
bool FitsAmount(const QString& t);

// The input method's full-width digits, minus and full stop as the half-width characters a
// numeric cell accepts; any other character is returned as it is.
QChar mapFullWidthNumChar(QChar c);
