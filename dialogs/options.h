#pragma once

#include "core/mainstate.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The options: the settings as the options dialog shows them, the rules of its live controls,
// and applying the options to the open book after OK.

// Pages of the options dialog, in their order.
enum class OptionPage { Settei1, Input, Print, Font, Backup };

// The page the dialog opens on: the small help guide names one by senderStr.
OptionPage frontPageOf(const QString& senderStr);
// The help topic of a page.
int helpTopicOf(OptionPage page);

// The ComList positions the dialog edits (the table style and the two column marks have menus).
const std::vector<int>& editedOptions();

// What the dialog's controls show.
struct OptionForm {
    std::array<int, 30> choice{}; // by ComList position: the item chosen, 1 for a ticked box
    QString nengou;               // nengouBox: the current era's name
    QString nen;                  // NenBox: the current era year
    QString newGen;               // newGenBox: the new era's first day, yyyymmdd
    int cellPixels = 0;
    bool gb607 = false; // the paper
    QString foName;
    int foSize = 0; // showFoSize
    int bakTime = 20;
};

OptionForm optionFormOf(const ComRec& com, int currentYear);
// A new era date the settings can hold: eight digits.
bool newEraDateValid(const QString& text);
// Writes the form into the settings (the new era date must be valid).
void writeOptionForm(const OptionForm& form, ComRec& com, int currentYear);

// The era year box after the era name was changed: under 平成 the year counts from 1988; under
// another name the era base becomes the new era's (jpSeireki changes at once).
QString eraYearFor(const QString& nengou, ComRec& com, int currentYear);

// The sheet font sizes the dialog offers.
QStringList fontSizes();
// Installed fonts with Japanese characters, sorted, without vertical fonts; the Windows names that
// stand for an installed font are offered too.
QStringList japaneseFontNames();
// Fixed pitch by measuring: digits, commas and letters equally wide, blanks as wide or half as wide.
bool isFixedPitch(const QFont& font);
// The fixed-pitch font the GB607 form falls back to.
inline const QString kFixedSheetFont = QStringLiteral("ＭＳ ゴシック");
// On the GB607 form the sheet is printed at 12 points.
constexpr int kGb607FontSize = 12;

// Colour values are stored as 0x00bbggrr.
QColor colorOf(int value);
int colorValueOf(const QColor& color);

// The widest text of a column in the sheet font, leading blanks left out; rows 0 to the last.
int widestText(const MainState& s, int col);
// A column width snapped to whole digit widths of the sheet font, as the grid does it.
int snappedWidth(const QFont& font, int ppi, int width);

// After any change of the sheet font: column 0 by the row count, the others snapped to the digit
// width, the widths stored, the totals bar in the sheet font and widths.
void ChengeFont(MainState& s);

// Applies the options after OK, in this order: the sheet font and the input mode, the dates in
// the other calendar, the era message, the font's row height and widths, the cursor, the rows per
// page, row 1's carry code, the year box, the column widths, the recalculation a changed carry or
// month total option needs. `before` and `beforeFont` are the settings and the sheet font as the
// dialog found them; s.com holds the dialog's result.
void ApplyOptions(MainState& s, const ComRec& before, const QFont& beforeFont);
