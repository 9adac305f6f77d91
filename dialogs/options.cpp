/*
 * Converts between the settings record and the options dialog's form, supplies the dialog's font
 * lists and font checks, and applies the chosen options to the open book. optionFormOf and
 * writeOptionForm are inverses over the edited ComList positions: each option is one digit
 * character, and the era year is kept as an offset from the current year. The width helpers
 * measure text in the sheet font and snap column widths to whole digits. ChengeFont runs them
 * after a font change, and ApplyOptions calls it in its fixed order after OK, comparing against
 * the settings the dialog started from.
 */
#include "dialogs/options.h"

#include "core/dates.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "core/startup.h"
#include "core/utils.h"
#include "dialogs/optionsmessages.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

const QString kHeisei = QStringLiteral("平成");
constexpr int kHeiseiBase = 1988;

// Any paper name beginning with GB607, including GB607S, counts as the GB607 form.
bool gb607Paper(const QString& paperName) {
    return paperName.startsWith(QStringLiteral("GB607"));
}

// The year typed into the era year box; 1 when it is not a number.
int typedYear(const QString& text) {
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    // An empty or non-numeric box gives 1, so writeOptionForm then sets the era base to one year
    // before the current year.
    return ok ? year : 1;
}

// Column 1 fits its widest date: a Western date is two digits wider than an era date.
void fitDateColumn(MainState& s) {
    const int margin = s.screenPpi >= 144 ? 20 : 13;
    s.sheet.setColWidth(Col::Ymd, widestText(s, Col::Ymd) + margin);
}

// The titles centred again in their columns, after their widths or the font changed.
void recentreTitles(MainState& s) {
    GetCellToTitle(s);
    DrawTitle(s, false);
}

// Row 1 with a description is the opening carry row of the closing mode.
void markOpeningRow(MainState& s) {
    // Needs at least the title row and row 1, with a description in row 1.
    if (s.sheet.rowCount() < 2 || s.sheet.at(1, Col::Tekiyou).isEmpty())
        return;
    // TKR under monthly closing, otherwise NKR; an X is appended while sortData is set.
    QString code = monthlyClosing(s) ? RowCode::TKR : RowCode::NKR;
    if (s.sortData)
        code += u'X';
    s.sheet.set(1, Col::Code, code);
}

void recalculate(MainState& s) {
    NoteKeisan(s, Sender::None, false, false);
}

} // namespace

OptionPage frontPageOf(const QString& senderStr) {
    if (senderStr == QStringLiteral("PrintSheet"))
        return OptionPage::Print;
    if (senderStr == QStringLiteral("FontSheet"))
        return OptionPage::Font;
    if (senderStr == QStringLiteral("InpSheet"))
        return OptionPage::Input;
    // Any other sender, including an empty one, opens the first page.
    return OptionPage::Settei1;
}

int helpTopicOf(OptionPage page) {
    switch (page) {
    case OptionPage::Font:
        return 10068;
    case OptionPage::Backup:
        return 10069;
    case OptionPage::Input:
        return 10070;
    case OptionPage::Print:
        return 10071;
    case OptionPage::Settei1:
        break;
    }
    return 10067;
}

const std::vector<int>& editedOptions() {
    // Built once on first use: the contiguous run from Seireki to KamokuInput, plus the two
    // options outside that run.
    static const std::vector<int> positions = [] {
        std::vector<int> p;
        for (int i = Opt::Seireki; i <= Opt::KamokuInput; ++i)
            p.push_back(i);
        p.push_back(Opt::MonthSkipsRow1);
        p.push_back(Opt::FontScope);
        return p;
    }();
    return positions;
}

OptionForm optionFormOf(const ComRec& com, int currentYear) {
    // digitValue gives -1 for a non-digit option character, which is stored as 0.
    OptionForm form;
    for (const int p : editedOptions())
        form.choice[std::size_t(p)] = std::max(0, com.option(p).digitValue());
    form.nengou = com.jpNengou;
    // The era year is the current year minus the era base; writeOptionForm subtracts it back.
    form.nen = QString::number(currentYear - com.jpSeireki);
    form.newGen = QString::number(com.jpToday);
    form.cellPixels = com.CellPixels;
    form.gb607 = gb607Paper(com.PaperName);
    form.foName = com.FoName;
    form.foSize = com.FoSize;
    form.bakTime = com.bakTime;
    return form;
}

bool newEraDateValid(const QString& text) {
    if (text.size() != 8)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Each choice is clamped into one digit character, so 12 is stored as '9' and -1 as '0'.
void writeOptionForm(const OptionForm& form, ComRec& com, int currentYear) {
    for (const int p : editedOptions())
        com.setOption(p, QChar(u'0' + std::clamp(form.choice[std::size_t(p)], 0, 9)));
    com.jpNengou = form.nengou;
    com.jpSeireki = currentYear - typedYear(form.nen);
    // A non-numeric date would give 0 here, hence the precondition that newEraDateValid has
    // passed.
    com.jpToday = form.newGen.toInt();
    // A form the dialog does not tell apart (GB607S) stays as long as the paper is not changed.
    if (form.gb607 != gb607Paper(com.PaperName))
        com.PaperName = form.gb607 ? QStringLiteral("GB607") : QStringLiteral("A4");
    com.FoName = form.foName;
    com.FoSize = form.foSize;
    com.bakTime = form.bakTime;
}

QString eraYearFor(const QString& nengou, ComRec& com, int currentYear) {
    // Example: in 2000 under 平成 the box shows 12, and jpSeireki is left unchanged on this path.
    if (nengou == kHeisei)
        return QString::number(currentYear - kHeiseiBase);
    com.jpSeireki = newEraBase(com.jpToday);
    return QString::number(currentYear - com.jpSeireki);
}

QStringList fontSizes() {
    QStringList sizes;
    for (int size = 8; size <= 14; ++size)
        sizes << QString::number(size);
    return sizes;
}

QStringList japaneseFontNames() {
    QStringList names;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        if (!family.contains(u'@'))
            names << family;
    // Settings written on Windows name its fonts; they stand for the installed ones here.
    for (const QString& windowsName : QFont::substitutions())
        if (names.contains(QFont::substitute(windowsName)))
            names << windowsName;
    // A Windows name can map to a family already listed, so duplicates are removed before sorting.
    names.removeDuplicates();
    names.sort();
    return names;
}

bool isFixedPitch(const QFont& font) {
    const QFontMetrics fm(font);
    const int digits = fm.horizontalAdvance(QStringLiteral("1234567890"));
    const int commas = fm.horizontalAdvance(QStringLiteral(",,,,,,,,,,"));
    const int letters = fm.horizontalAdvance(QStringLiteral("abcdefghij"));
    const int blanks = fm.horizontalAdvance(QString(10, u' '));
    // Each sample is ten characters, so the totals compare directly; the half case accepts fonts
    // whose blank is half a digit wide.
    return digits == commas && commas == letters && (blanks == digits || blanks * 2 == digits);
}

QColor colorOf(int value) {
    // Example: 0x123456 gives red 0x56, green 0x34 and blue 0x12; colorValueOf packs them back in
    // the same way.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

int colorValueOf(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

int widestText(const MainState& s, int col) {
    const QFontMetrics fm(s.sheet.font());
    int widest = 0;
    // Row 0 is measured too; a sheet with no rows gives 0.
    for (int r = 0; r < s.sheet.rowCount(); ++r)
        widest = std::max(widest, fm.horizontalAdvance(WideSpaceTrimLeft(s.sheet.at(r, col))));
    return widest;
}

int snappedWidth(const QFont& font, int ppi, int width) {
    const QFontMetrics fm(font);
    // The grid's digit width: a tenth of ten digits, to four decimals.
    double digit = std::round(fm.horizontalAdvance(QStringLiteral("1234567890")) / 10.0 * 10000.0) / 10000.0;
    // Guards the divisions below against a font that measures zero width.
    if (digit <= 0)
        digit = 1;
    const int margin = int(digit * ppi / 96);
    const int digits = std::max(0, int(std::floor((width - margin) / digit)));
    // Example: digits 7 wide at 96 ppi give a margin of 7, and width 80 fits floor(73/7) = 10
    // digits, so with zeros 7 wide the result is 70 + 2 + 7 = 79. A width at or below the margin
    // returns the margin alone.
    return (digits > 0 ? fm.horizontalAdvance(QString(digits, u'0')) + 2 : 0) + margin;
}

void ChengeFont(MainState& s) {
    if (s.instError)
        return;
    // Column 0 follows the number of rows below the title; columns with a negative width are
    // skipped, as fitColumns also does.
    setRowNumberWidth(s, s.sheet.rowCount() - 1);
    for (int c = Col::Ymd; c < Col::Count; ++c) {
        const int width = s.sheet.colWidth(c);
        if (width >= 0)
            s.sheet.setColWidth(c, snappedWidth(s.sheet.font(), s.screenPpi, width));
    }
    SetKoumokuInit(s);
    s.totals.setFont(s.sheet.font());
    CopyWidthsToTotals(s);
}

void ApplyOptions(MainState& s, const ComRec& before, const QFont& beforeFont) {
    ComRec& com = s.com;
    s.newEraBase = newEraBase(com.jpToday);
    QFont font = sheetFontOf(com, beforeFont);
    if (s.ScaleChenge)
        font.setPointSize(beforeFont.pointSize()); // sizes wait for a restart
    s.sheet.setFont(font);
    s.windowTakesSheetFont = com.optionIs(Opt::FontScope, u'1');

    s.extendedEditing = com.optionIs(Opt::InputMode, u'0');
    // Stored option characters are compared, so any change of the Seireki option converts every
    // date; '0' selects Western dates.
    const bool converted = com.option(Opt::Seireki) != before.option(Opt::Seireki);
    if (converted) {
        if (com.optionIs(Opt::Seireki, u'0'))
            ShowWesternDates(s);
        else
            ShowEraDates(s);
        fitDateColumn(s);
    }
    if (com.jpSeireki != before.jpSeireki)
        s.prompter.information(optmsg::kEraYearChanged);
    // Pixels and snapped widths are recomputed only when the family or the stored size changed.
    if (font.family() != beforeFont.family() || com.FoSize != before.FoSize) {
        InitPixels(s);
        ChengeFont(s);
    }
    s.wholeCellSelect = com.optionIs(Opt::CursorSelect, u'0');
    s.pageRows = pageRowsFor(com.PaperName, com.FoSize);
    markOpeningRow(s);
    InitYearBox(s, converted);

    s.sheet.setColWidth(Col::Code, shownColWidth(com, Col::Code));
    setRowNumberWidth(s, s.maxl - 1);
    CopyWidthsToTotals(s);
    recentreTitles(s);
    // Calymd is cleared and the book is marked modified on every OK, whether or not anything
    // changed.
    s.Calymd.clear();
    s.sheetModified = true;

    // Rows from 1 coded TKR lose both amounts before the recalculation; when only the month option
    // changed, the sheet is recalculated without clearing.
    if (com.option(Opt::CarryAmount) != before.option(Opt::CarryAmount)) {
        for (int r = 1; r < s.sheet.rowCount(); ++r) {
            if (s.sheet.at(r, Col::Code) == RowCode::TKR) {
                s.sheet.set(r, Col::Inkin, QString());
                s.sheet.set(r, Col::Outkin, QString());
            }
        }
        recalculate(s);
    } else if (com.option(Opt::MonthSkipsRow1) != before.option(Opt::MonthSkipsRow1)) {
        recalculate(s);
    }
}
