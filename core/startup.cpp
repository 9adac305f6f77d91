/*
 * Runs the start of the main window in three steps that the window must call in order. FormCreate
 * picks the program folder, refuses to go on without a CashBox folder unless the first-run marker
 * is present, and reads the settings and notes. FormShow runs the first-run installation, sets the
 * sheet font and opens the last cash book. FormActivate places the window and starts the timer.
 * All three share MainState: instError from FormCreate makes the other two do nothing, and gSetup
 * from FormShow decides whether FormActivate writes the settings back.
 */
#include "core/startup.h"

#include "core/bookfile.h"
#include "core/dates.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/sheetmodel.h"
#include "core/startupmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {

// Folder names under dataRootDir: CashBox holds the cash books and samples, CashCode the kamoku
// and tekiyou lists.
const QString kCashBox = QStringLiteral("CashBox");
const QString kCashCode = QStringLiteral("CashCode");
// A stored era equal to kHeisei is replaced by kReiwa in FormCreate.
const QString kHeisei = QStringLiteral("平成");
const QString kReiwa = QStringLiteral("令和");

QString pathIn(const QString& dir, const QString& name) {
    return QDir(dir).filePath(name);
}

// Copies a shipped file into place unless one of that name is there already; true when the
// target now holds the shipped file.
bool copyUnlessPresent(const QString& source, const QString& target) {
    // Returning false for an existing target lets callers keep the source when the user already
    // has the file.
    if (QFileInfo::exists(target) || !QFileInfo::exists(source))
        return false;
    return QFile::copy(source, target);
}

// The bit layout is the one fontStyleOf reads back, so a style stored in FoStyle survives a round
// trip: 5 gives bold and underline.
void applyFontStyle(QFont& font, int style) {
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
}

int fontStyleOf(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

} // namespace

QString chooseSystemDir(const QString& programDir, const QString& argument) {
    // A ".gsp" file carries its own program folder; anything else opens through the installed program.
    if (argument.right(4).toLower() == QStringLiteral(".gsp"))
        return QFileInfo(argument).absolutePath();
    return programDir;
}

int pageRowsFor(const QString& paperName, int fontSize) {
    // These two paper names always give 25 rows, whatever the font size. Otherwise a larger font
    // gives fewer rows: size 11 gives 35, size 9 or 0 gives 49.
    if (paperName == QStringLiteral("GB607") || paperName == QStringLiteral("GB607S"))
        return 25;
    if (fontSize >= 13)
        return 25;
    switch (fontSize) {
    case 12:
        return 30;
    case 11:
        return 35;
    case 10:
        return 41;
    default:
        return 49;
    }
}

QFont sheetFontOf(const ComRec& com, const QFont& windowFont) {
    QFont font = windowFont;
    // An empty name or a size of 0 or less keeps the window font's family or size, but the style
    // bits always replace the window font's style.
    if (!com.FoName.isEmpty())
        font.setFamily(com.FoName);
    if (com.FoSize > 0)
        font.setPointSize(com.FoSize);
    applyFontStyle(font, com.FoStyle);
    return font;
}

QColor sheetFontColorOf(const ComRec& com) {
    const auto value = std::uint32_t(com.FoColor);
    // A value with any bit set in its high byte gives an invalid QColor. Otherwise the low byte is
    // red: 0x0000FF gives red 255, green 0, blue 0.
    if (value & 0xFF000000u)
        return {};
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

bool FormCreate(MainState& s, const QString& argument, const QFont& windowFont) {
    s.start = true;
    s.sheetModified = false;
    s.SaveError = false;
    s.instError = false;
    s.sortData = false;
    s.lno = 1;
    s.kno = 1;
    s.timerEnabled = false;
    s.screenPpi = s.platform.screenPixelsPerInch();
    s.archString = s.platform.is64BitBuild() ? QStringLiteral("64bit") : QStringLiteral("32bit");

    s.systemDir = chooseSystemDir(s.platform.programDir(), argument);
    s.dataRootDir = s.platform.dataRootDir();
    QDir().mkpath(s.dataRootDir);
    // The marker beside the program means a first run after installation. CashBox is then created
    // later, so its absence is not an error.
    s.gSetup = QFileInfo::exists(pathIn(s.systemDir, firstrun::kMarker));
    if (!s.gSetup && !QFileInfo::exists(pathIn(s.dataRootDir, kCashBox))) {
        s.prompter.information(QDir::toNativeSeparators(pathIn(s.dataRootDir, kCashBox)) + startmsg::kNoCashBox);
        s.instError = true;
        return false;
    }
    s.helpFile = pathIn(s.systemDir, firstrun::kHelpFile);

    ReadCashCom(s.com, s.dataRootDir, windowFont, s.prompter);
    // The page row count needs the paper name and font size, so it must follow ReadCashCom.
    s.pageRows = pageRowsFor(s.com.PaperName, s.com.FoSize);
    s.extendedEditing = s.com.optionIs(Opt::InputMode, u'0');

    s.newEraBase = newEraBase(s.com.jpToday);
    // The year base is computed before the era check, because a switched era takes it as its
    // Western year.
    if (s.com.jpNengou == kHeisei) {
        s.prompter.information(startmsg::kEraChanged);
        s.com.jpNengou = kReiwa;
        s.com.jpSeireki = s.newEraBase;
    }
    ReadNoteCom(s.NoteRec, s.dataRootDir, s.prompter);

    const QString cashBox = pathIn(s.dataRootDir, kCashBox);
    // DataDir is pointed at CashBox only when the folder had to be created here. An existing
    // folder leaves the stored DataDir as read.
    if (!QFileInfo::exists(cashBox)) {
        QDir().mkpath(cashBox);
        s.com.DataDir = cashBox;
    }
    // A non-digit option character gives digitValue -1, which qBound turns into style 0. Digits
    // above 2 become 2.
    s.gridStyle = qBound(0, s.com.option(Opt::GridStyle).digitValue(), 2);
    return true;
}

bool InstallUnit(MainState& s) {
    const QString marker = pathIn(s.systemDir, firstrun::kMarker);
    if (!QFileInfo::exists(marker))
        return false;
    // The marker is removed first, so the next start is not treated as a first run even if a copy
    // below fails.
    QFile::remove(marker);
    // The setup dialog is shown only when no cash book has been used yet. Its font size is applied
    // later by FormShow.
    if (s.com.PathName.isEmpty())
        s.setupFontSize = s.prompter.showFirstRunSetup({s.screenPpi, s.com.FoSize}).fontSize;

    const QString cashBox = pathIn(s.dataRootDir, kCashBox);
    QDir().mkpath(cashBox);
    // A sample the user already has is kept; the shipped copy goes either way.
    for (const QString& name : {firstrun::kYearlySample, firstrun::kMonthlySample}) {
        const QString source = pathIn(s.systemDir, name);
        if (QFileInfo::exists(source)) {
            copyUnlessPresent(source, pathIn(cashBox, name));
            // Unlike the code lists below, a shipped sample is removed even when the user's copy
            // was kept.
            QFile::remove(source);
        }
    }
    s.nSamplePath = pathIn(cashBox, firstrun::kYearlySample);
    s.tSamplePath = pathIn(cashBox, firstrun::kMonthlySample);

    const QString cashCode = pathIn(s.dataRootDir, kCashCode);
    if (!QFileInfo::exists(cashCode)) {
        QDir().mkpath(cashCode);
        s.com.CodeDir = cashCode;
    }
    for (const QString& name : {firstrun::kKamokuList, firstrun::kTekiyouList}) {
        const QString source = pathIn(s.systemDir, name);
        // A code list stays beside the program when the user already has one or the copy fails.
        if (copyUnlessPresent(source, pathIn(cashCode, name)))
            QFile::remove(source);
    }

    const QString readme = pathIn(s.systemDir, firstrun::kReadme);
    if (QFileInfo::exists(readme)) {
        const QString target = pathIn(s.dataRootDir, firstrun::kReadme);
        // The readme is always replaced, because QFile::copy does not overwrite an existing file.
        QFile::remove(target);
        QFile::copy(readme, target);
    }

    if (s.com.PathName.isEmpty()) {
        // With no book yet, the start file is the sample for the closing mode: option "0" takes
        // the yearly sample, any other value the monthly one.
        s.SaveName = s.com.optionIs(Opt::Closing, u'0') ? firstrun::kYearlySample : firstrun::kMonthlySample;
        s.com.DataDir = cashBox;
        s.com.PathName = pathIn(cashBox, s.SaveName);
    }
    return true;
}

void FormShow(MainState& s, const QFont& windowFont) {
    if (s.instError)
        return;
    // gSetup is reset to whether this run installed, which later tells FormActivate to save the
    // settings.
    s.gSetup = InstallUnit(s);

    if (s.setupFontSize > 0) {
        QFont font = windowFont;
        font.setPointSize(s.setupFontSize);
        // The size chosen at setup is stored into the settings, so later starts take the sheet
        // font from ComRec.
        s.com.FoName = font.family();
        s.com.FoSize = font.pointSize();
        s.com.FoStyle = fontStyleOf(font);
        s.sheet.setFont(font);
    } else {
        s.sheet.setFont(sheetFontOf(s.com, windowFont));
    }
    s.windowTakesSheetFont = s.com.optionIs(Opt::FontScope, u'1');
    // InitPixels measures the sheet font, so it must come after the font is set.
    InitPixels(s);
    // The version text loses its dots and keeps at most four characters: "3.1.2" would give 312.
    s.com.gVersion = QString(kBookVersion).remove(QLatin1Char('.')).left(4).toInt();

    FileOpen1Execute(s, Sender::MainWindow);
    s.statusMax = QLatin1Char(' ') + StatusText::maxText(s.maxl); // the status field's leading blank
    s.wholeCellSelect = s.com.optionIs(Opt::CursorSelect, u'0');

    if (s.com.StartRow == 0)
        s.com.StartRow = 1;
    // A stored start row of 0, or one at or beyond the sheet's row count after the file is opened,
    // falls back to row 1.
    s.topRow = s.com.StartRow < s.sheet.rowCount() ? s.com.StartRow : 1;
    s.lno = s.topRow;
    // The backup runs after the book is open.
    BackupCashFile(s);
}

QRect FormActivate(MainState& s, bool first, const QRect& screen) {
    if (s.instError)
        return {};
    QRect placement;
    // The stored placement applies when the window first comes up; later activations (back from a
    // dialog or another program) leave the window where the user put it.
    if (first) {
        const ComRec& c = s.com;
        // A width of 0 or a negative left edge counts as no stored placement. The window then
        // fills the screen, 40 pixels shorter than its height.
        placement = c.mainWidth != 0 && c.mainLeft >= 0 ? QRect(c.mainLeft, c.mainTop, c.mainWidth, c.mainHeight)
                                                        : QRect(0, 0, screen.width(), screen.height() - 40);
    }
    CopyWidthsToTotals(s);
    // Only a run that installed writes the settings here, keeping the paths and font set during
    // the first run.
    if (s.gSetup)
        WriteCashCom(s.com, s.dataRootDir, s.prompter);
    s.TimeOver = 0;
    // The timer is enabled and start cleared last, once the whole start sequence has run.
    s.timerEnabled = true;
    s.start = false;
    return placement;
}
