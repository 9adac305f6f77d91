/*
 * Ties the sheet to the settings and note records held in MainState. It picks the note a loaded
 * file belongs to, sets the window caption, writes column titles fitted to their widths, moves
 * column widths between the settings and the sheet, sizes rows from the font and decides which
 * commands are enabled. GetNoteIndex reads the grand total row, so the sheet must be loaded first.
 * MakeColum and SetKoumokuInit copy widths in opposite directions.
 */
#include "core/sheetmodel.h"

#include "core/amounttext.h"
#include "core/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

#include <cstdint>

// A carry-forward code has KR as its second and third characters, whatever comes before or after.
bool isCarryCode(const QString& code) {
    return code.mid(1, 2) == QLatin1String("KR");
}

// An empty code cell counts as an ordinary row.
bool isOrdinaryCode(const QString& code) {
    return code.isEmpty() || code == RowCode::Ordinary;
}

bool isGrandTotalCode(const QString& code) {
    return code == RowCode::NGK;
}

bool monthlyClosing(const MainState& s) {
    return s.com.optionIs(Opt::Closing, u'1');
}

void SetNoteCaption(MainState& s) {
    const NoteRecord& note = s.NoteRec[std::size_t(s.noteIndex)];
    const QString build = s.platform.is64BitBuild() ? QStringLiteral("64bit版・") : QStringLiteral("32bit版・");
    s.caption =
        build + note.TitleName + QStringLiteral("（") + QDir::toNativeSeparators(s.tempPathName) + QStringLiteral("）");
}

namespace {

// The note name restored from the file trailer; only the grand total row carries one.
QString trailerNoteName(const MainState& s) {
    // A sheet of only the title row has no trailer, and only a row with the grand total code holds
    // the note name, in its Kamoku cell.
    const int last = s.sheet.rowCount() - 1;
    if (last < 1 || !isGrandTotalCode(s.sheet.at(last, Col::Code)))
        return {};
    return s.sheet.at(last, Col::Kamoku);
}

// With no name, the first note whose useNameFlg is 1 wins; otherwise the first with a matching
// title. If neither is found, note 0 is used.
int noteIndexFor(const MainState& s, const QString& name) {
    for (int i = 0; i < kNoteCount; ++i) {
        const NoteRecord& note = s.NoteRec[std::size_t(i)];
        if (name.isEmpty() ? note.useNameFlg == 1 : note.TitleName == name)
            return i;
    }
    return 0;
}

} // namespace

void GetNoteIndex(MainState& s) {
    s.noteIndex = noteIndexFor(s, trailerNoteName(s));
    SetNoteCaption(s);
    const NoteRecord& note = s.NoteRec[std::size_t(s.noteIndex)];
    // Only a note that names a kamoku file sets the settings' code folder and both code files;
    // otherwise they stay unchanged.
    if (note.useKamoku.isEmpty())
        return;
    s.com.CodeDir = QFileInfo(note.useKamoku).path();
    s.com.KamokuName = note.useKamoku;
    s.com.TekiyouName = note.useTekiyou;
}

void GetCellToTitle(MainState& s) {
    for (int c = 0; c < int(s.fileTitles.size()); ++c)
        s.fileTitles[std::size_t(c)] = s.sheet.at(0, c).trimmed();
}

void DrawTitle(MainState& s, bool newFile) {
    const NoteRecord& note = s.NoteRec[std::size_t(s.noteIndex)];
    const std::array<QString, 7> noteTitles{note.NoTxt,    note.ymdTxt,    note.kamokuTxt, note.tekiyouTxt,
                                            note.inkinTxt, note.outkinTxt, note.zanTxt};
    // A new file takes its seven titles from the note, and an opened one keeps those
    // GetCellToTitle read from row 0. The code and Western-year columns always get fixed titles.
    const std::array<QString, 7>& titles = newFile ? noteTitles : s.fileTitles;
    for (int c = 0; c < 7; ++c)
        s.sheet.set(0, c, mSetTitleWidht(s.sheet.colWidth(c), titles[std::size_t(c)], s.sheet.font()));
    s.sheet.set(0, Col::Code, mSetTitleWidht(s.sheet.colWidth(Col::Code), QStringLiteral("ｺｰﾄﾞ"), s.sheet.font()));
    s.sheet.set(0, Col::Seireki,
                mSetTitleWidht(s.sheet.colWidth(Col::Seireki), QStringLiteral("西暦符号"), s.sheet.font()));
}

void CopyWidthsToTotals(MainState& s) {
    for (int c = 0; c <= Col::Zan; ++c)
        s.totals.setColWidth(c, s.sheet.colWidth(c));
}

namespace {

// The settings' width of each sheet column; column 0 has none, it follows the row numbers.
constexpr std::array<int ComRec::*, Col::Count> kStoredWidths{
    nullptr,           &ComRec::ymdWd, &ComRec::kamokuWd, &ComRec::tekiyouWd, &ComRec::inkinWd,
    &ComRec::outkinWd, &ComRec::zanWd, &ComRec::markWd,   &ComRec::seirekiWd};

} // namespace

// Column 0 maps to nullptr, so both overloads may only be called with Col::Ymd through
// Col::Seireki.
int& storedColWidth(ComRec& c, int col) {
    return c.*kStoredWidths[std::size_t(col)];
}

int storedColWidth(const ComRec& c, int col) {
    return c.*kStoredWidths[std::size_t(col)];
}

int shownColWidth(const ComRec& c, int col) {
    // The mark and Western-year columns show as -1 (hidden) when their option is 1, while their
    // stored width is kept.
    if ((col == Col::Code && c.optionIs(Opt::HideMark, u'1')) ||
        (col == Col::Seireki && c.optionIs(Opt::HideSeireki, u'1')))
        return -1;
    return storedColWidth(c, col);
}

void setRowNumberWidth(MainState& s, int lastNumber) {
    const QFontMetrics fm(s.sheet.font());
    // The row number column is as wide as the last number plus one extra digit. For 120 rows,
    // lastNumber is 119 and "5119" is measured.
    s.sheet.setColWidth(Col::No, fm.horizontalAdvance(u'5' + QString::number(lastNumber)));
}

void MakeColum(MainState& s) {
    setRowNumberWidth(s, s.sheet.rowCount() - 1);
    for (int c = Col::Ymd; c < Col::Count; ++c)
        s.sheet.setColWidth(c, shownColWidth(s.com, c));
    CopyWidthsToTotals(s);
}

// Works the reverse of MakeColum: the sheet's current widths, including a hidden -1, go back into
// the settings.
void SetKoumokuInit(MainState& s) {
    for (int c = Col::Ymd; c < Col::Count; ++c)
        storedColWidth(s.com, c) = s.sheet.colWidth(c);
}

void InitPixels(MainState& s) {
    const QFontMetrics fm(s.sheet.font());
    // Meiryo carries its own leading; other fonts need more room.
    const int margin = s.sheet.font().family() == QStringLiteral("メイリオ") ? 2 : 5;
    // The margin scales with screen density: at 144 pixels per inch, 5 × 144 / 96 gives 7.
    const int scaled = margin * s.platform.screenPixelsPerInch() / 96;
    const int pixels = std::uint8_t(fm.height() + scaled); // the setting holds one byte
    s.com.CellPixels = pixels;
    s.sheet.setRowHeight(pixels);
    s.totals.setRowHeight(pixels);
}

void UpdateCommandState(MainState& s) {
    MainState::CommandEnabling& e = s.commands;
    const bool canUndo = !s.UndoListOld.isEmpty();
    // Sorting is offered only while sortView is Undo3 and aggregateView is Undo4.
    const bool plainView = s.sortView == SortView::Undo3 && s.aggregateView == AggregateView::Undo4;
    const bool noAggregation = s.aggregateView == AggregateView::Undo4;
    const bool monthly = monthlyClosing(s);
    e.undo = canUndo;
    // Cut and copy are offered while a cell has been entered since the last key.
    e.cut = s.SelectCellOk;
    e.copy = s.SelectCellOk;
    e.paste = s.platform.clipboardHasText();
    e.kamokuList = s.kno == Col::Kamoku;
    e.tekiyouList = s.kno == Col::Tekiyou;
    e.kamokuSort = plainView;
    e.ymdSort = plainView;
    e.aggregations = noAggregation;
    e.searchReplace = noAggregation;
    // The closing option makes year carry-forward and the monthly commands exclusive of each
    // other.
    e.zennenKurikosi = !monthly;
    e.monthTotals = monthly;
    e.zengetsuKurikosi = monthly;
    e.undo3 = canUndo && s.sortView != SortView::Undo3;
    e.undo4 = canUndo && !noAggregation;
    e.undoButton = canUndo;
}

// When row 1 has a Tekiyou entry but its code lacks the carry code of the closing mode, it gets
// that code, in the X form when sortData is set.
void RepairFirstRow(MainState& s) {
    if (s.sheet.rowCount() < 2 || s.sheet.at(1, Col::Tekiyou).isEmpty())
        return;
    const bool monthly = monthlyClosing(s);
    const QString& carry = monthly ? RowCode::TKR : RowCode::NKR;
    if (s.sheet.at(1, Col::Code).contains(carry))
        return;
    const QString& sortedCarry = monthly ? RowCode::TKRX : RowCode::NKRX;
    s.sheet.set(1, Col::Code, s.sortData ? sortedCarry : carry);
}
