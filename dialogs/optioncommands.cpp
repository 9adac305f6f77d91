#include "dialogs/optioncommands.h"

#include "core/bookfile.h"
#include "core/commandtable.h"
#include "core/platform.h"
#include "core/recalc.h"
#include "core/rows.h"
#include "core/settingsfile.h"
#include "core/sheetmodel.h"
#include "core/startup.h"
#include "dialogs/options.h"
#include "dialogs/optionsmessages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <array>

namespace {

// The row the first run fills the sample book from, up to a printed page.
constexpr int kFirstRunFillRow = 30;

std::array<int, Col::Count> widthsOf(const Sheet& sheet) {
    std::array<int, Col::Count> widths{};
    for (int c = 0; c < Col::Count; ++c)
        widths[std::size_t(c)] = sheet.colWidth(c);
    return widths;
}

// The sheet as it was before the dialog showed other fonts on it.
struct SheetLook {
    QFont font;
    bool wholeWindow = false;
    std::array<int, Col::Count> widths{};

    explicit SheetLook(const MainState& s)
        : font(s.sheet.font()), wholeWindow(s.windowTakesSheetFont), widths(widthsOf(s.sheet)) {}

    void restore(MainState& s) const {
        s.sheet.setFont(font);
        s.windowTakesSheetFont = wholeWindow;
        InitPixels(s);
        s.totals.setFont(font);
        for (int c = 0; c < Col::Count; ++c)
            s.sheet.setColWidth(c, widths[std::size_t(c)]);
        CopyWidthsToTotals(s);
    }
};

void preview(MainState& s, const FontPreview& choice) {
    QFont font = s.sheet.font();
    font.setFamily(choice.name);
    if (choice.size > 0)
        font.setPointSize(choice.size);
    s.sheet.setFont(font);
    s.windowTakesSheetFont = choice.wholeWindow;
    s.com.FoColor = choice.color;
    InitPixels(s);
    ChengeFont(s);
}

// Every visible column from 1 as wide as its widest text and a margin.
void fitColumns(MainState& s) {
    const int margin = s.screenPpi > 143 ? 20 : 13;
    for (int c = Col::Ymd; c < Col::Count; ++c) {
        if (s.sheet.colWidth(c) < 0)
            continue;
        s.sheet.setColWidth(c, widestText(s, c) + (c == Col::Tekiyou ? 20 : margin));
    }
    GetCellToTitle(s);
    DrawTitle(s, false);
    ChengeFont(s);
}

// A small text size leaves room on the printed page: the first run fills the sample book with
// blank rows up to the page (our samples are shorter than the fill row: the rows go above the total).
void fillFirstPage(MainState& s) {
    const int inserts = pageRowsFor(s.com.PaperName, s.com.FoSize) - kFirstRunFillRow;
    for (int i = 0; i < inserts; ++i)
        insertSheetRow(s, std::min(kFirstRunFillRow, s.maxl));
}

} // namespace

void IinitAllClick(MainState& s, const OptionHooks& hooks) {
    const ComRec before = s.com;
    const SheetLook look(s);
    bool previewed = false;

    OptionsRequest request;
    request.com = s.com;
    request.senderStr = s.senderStr;
    request.currentYear = s.clock.today().year();
    request.scaleChanged = s.ScaleChenge;
    request.inform = [&s](const QString& text) { s.prompter.information(text); };
    request.preview = [&](const FontPreview& choice) {
        previewed = true;
        preview(s, choice);
        if (hooks.showNow)
            hooks.showNow();
    };
    const OptionsResult result = s.prompter.showOptions(request);
    // The print offsets, the font colour and the era base stay as the dialog stored them.
    s.com = result.com;
    // The fonts tried go; after OK the one chosen comes in the order of applying.
    if (previewed)
        look.restore(s);
    if (result.ok)
        ApplyOptions(s, before, look.font);
}

void CommandIniClick(MainState& s, const OptionHooks& hooks) {
    if (s.sheetModified) {
        s.prompter.information(optmsg::kSaveBeforeReset);
        return;
    }
    if (s.prompter.ShowMsgDlg(optmsg::kResetQuestion, MsgType::Information, MsgButton::OKCancel, MsgDefault::OK) !=
        ModalResult::mrOk)
        return;
    const QString pathName = s.com.PathName;
    const QString settings = CashComPath(s.dataRootDir);
    // A reset by mistake can be undone by hand from the copy.
    const QString copy = QDir(s.dataRootDir).filePath(kResetCopyName);
    QFile::remove(copy);
    QFile::copy(settings, copy);
    QFile::remove(settings);
    ReadCashCom(s.com, s.dataRootDir, QGuiApplication::font(), s.prompter);
    s.com.PathName = pathName;
    s.sheetModified = false;
    s.prompter.information(optmsg::kResetDone);
    if (hooks.closeWindow)
        hooks.closeWindow();
}

void CellWidthInitClick(MainState& s, bool fromMenu) {
    if (fromMenu && s.prompter.ShowMsgDlg(optmsg::kCellWidthQuestion, MsgType::Information, MsgButton::OKCancel,
                                          MsgDefault::OK) != ModalResult::mrOk)
        return;
    fitColumns(s);
    s.sheetModified = true;
    if (fromMenu)
        s.prompter.information(optmsg::kCellWidthDone);
}

bool ScreenScaleAdjust(MainState& s) {
    const int ppi = s.platform.screenPixelsPerInch();
    if (s.instError || s.maxl == 0 || ppi == s.pxpInch)
        return false;
    fitColumns(s);
    NoteKeisan(s, Sender::None, false, false);
    s.pxpInch = ppi;
    // The first run ends at the next tick: the sample is saved as this screen shows it.
    if (s.gSetup) {
        if (s.com.FoSize < 12)
            fillFirstPage(s);
        FileSave1Execute(s, Sender::MainWindow);
        return true;
    }
    s.prompter.information(optmsg::kScreenScale);
    s.sheetModified = true;
    return true;
}

bool FormResize(MainState& s, int screenPpi) {
    if (s.instError || s.start || screenPpi == s.screenPpi)
        return false;
    s.screenPpi = screenPpi;
    s.ScaleChenge = true;
    ChengeFont(s);
    return true;
}

void addOptionCommands(CommandTable& table, OptionHooks hooks) {
    table.add(QStringLiteral("IinitAllClick"), [hooks](MainState& s, CommandCall&) { IinitAllClick(s, hooks); });
    table.add(QStringLiteral("CommandIniClick"), [hooks](MainState& s, CommandCall&) { CommandIniClick(s, hooks); });
    table.add(QStringLiteral("CellWidthInitClick"), [](MainState& s, CommandCall&) { CellWidthInitClick(s, true); });
}
