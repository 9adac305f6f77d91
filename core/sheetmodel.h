#pragma once

#include "core/mainstate.h"

#include <QString>

// Row codes of column 7. Codes are compared as whole texts unless a helper says otherwise.
namespace RowCode {
inline const QString Ordinary = QStringLiteral(" ");
inline const QString NKR = QStringLiteral("NKR");   // carry-over from the previous year
inline const QString TKR = QStringLiteral("TKR");   // carry-over from the previous month
inline const QString NKRX = QStringLiteral("NKRX"); // NKR on row 1 of sorted or aggregated data
inline const QString TKRX = QStringLiteral("TKRX");
inline const QString SK = QStringLiteral("SK");   // the user's subtotal
inline const QString KSK = QStringLiteral("KSK"); // kamoku subtotal
inline const QString TGK = QStringLiteral("TGK"); // month total
inline const QString TRK = QStringLiteral("TRK"); // month cumulative total
inline const QString NGK = QStringLiteral("NGK"); // grand total
inline const QString HKR = QStringLiteral("HKR"); // carry row of a printed page, never in the sheet
} // namespace RowCode

// A carry code has "KR" as its 2nd and 3rd characters: NKR, TKR, HKR and their "X" forms.
bool isCarryCode(const QString& code);
// An ordinary entry: code " " or empty.
bool isOrdinaryCode(const QString& code);
// The grand total row's code.
bool isGrandTotalCode(const QString& code);

// Texts of the computed rows' column 3.
namespace RowText {
inline const QString Zennen = QStringLiteral("前年度繰越");
inline const QString Zengetsu = QStringLiteral("前月繰越");
inline const QString GrandTotal = QStringLiteral("***** 合   計 *****");
inline const QString MonthTotal = QStringLiteral("*** 月次計   ***");
inline const QString MonthCumulative = QStringLiteral("*** 月次累計 ***");
} // namespace RowText

// The status texts of the sheet: the insert mode of the grid's editor, and the row count as the
// status bar and the list windows show it ("Max:15").
namespace StatusText {
inline const QString InsertOn = QStringLiteral(" 挿入");
inline const QString InsertOff = QStringLiteral(" 上書");
inline QString maxText(int rows) {
    return QStringLiteral("Max:") + QString::number(rows);
}
} // namespace StatusText

// Yearly closing is ComList position 10 "0", monthly "1".
bool monthlyClosing(const MainState& s);

// Selects the current note from the note name of the grand total row (the file trailer) or, when
// there is none, the first note in use, and sets the caption and the note's list files.
void GetNoteIndex(MainState& s);
// The window caption for the current note and tempPathName (part of GetNoteIndex).
void SetNoteCaption(MainState& s);
// Stores the trimmed titles of row 0, cells 0-6, as fileTitles.
void GetCellToTitle(MainState& s);
// Writes row 0: the note's titles for a new file, else fileTitles; each centred in its column.
void DrawTitle(MainState& s, bool newFile);
// The width the settings keep for sheet column col (1-8).
int& storedColWidth(ComRec& c, int col);
int storedColWidth(const ComRec& c, int col);
// The stored width of column col as the sheet shows it: -1 (hidden) for the code and era-sign
// columns while their options hide them.
int shownColWidth(const ComRec& c, int col);
// Column 0 as wide as the text "5" followed by lastNumber in the sheet font.
void setRowNumberWidth(MainState& s, int lastNumber);
// Sets the column widths from the settings and copies those of columns 0-6 to the totals bar.
void MakeColum(MainState& s);
void CopyWidthsToTotals(MainState& s);
// Stores the current widths of columns 1-8 back into the settings (-1 for a hidden column).
void SetKoumokuInit(MainState& s);
// Row height of both grids: text height of the sheet font plus a margin scaled by the screen.
void InitPixels(MainState& s);
// Recomputes s.commands from the undo list, the cursor, the clipboard, the views and the closing mode.
void UpdateCommandState(MainState& s);
// Row 1 with text in column 3 must carry the opening carry code of the closing mode.
void RepairFirstRow(MainState& s);
