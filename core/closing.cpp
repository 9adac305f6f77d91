/*
 * Handles the program's once-a-second idle tick and its close request, both working on the shared
 * MainState. Each tick advances the idle counter TimeOver, which triggers the automatic backup and
 * the start guide at set seconds; deactivating the application stops the ticks, and activating it
 * resets the counter. On close, the old-version warning runs before the save question, so its
 * change mark brings up that question. After that, the window placement and list file names go
 * into ComRec, and ComRec is written out.
 */
#include "core/closing.h"

#include "core/bookfile.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/sheetmodel.h"
#include "core/startupmessages.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <cmath>

namespace {

// TimeOver goes back to 0 once it passes this value, so any due second comes round again about
// every 7201 ticks.
constexpr int kTimeOverWrap = 7200;

void autoBackup(MainState& s) {
    // The backup copy is not the user's file: changes stay marked for the close question.
    const bool modified = s.sheetModified;
    // The save clears the modified flag and may set SaveError. Both are put back so that a
    // background backup neither hides unsaved changes nor leaves an error behind.
    FileSave1Execute(s, Sender::Timer1);
    s.sheetModified = modified;
    s.SaveError = false;
    s.timerEnabled = true;
}

// Books written before version 2.05 carry no row codes; they must be saved once in the new form.
void warnOldVersion(MainState& s) {
    if (s.oldVersion.isEmpty() || s.sheetModified)
        return;
    bool ok = false;
    // For example, "2.04" gives 20400 and gets the warning. lround keeps "2.05" at 20500 despite
    // float error. Text that does not parse counts as 20000, so it is warned too.
    const double version = s.oldVersion.toDouble(&ok);
    const long v = ok ? std::lround(version * 10000) : 20000;
    if (v >= 20500)
        return;
    s.prompter.information(startmsg::kOldVersion);
    s.sheetModified = true;
}

// The save question; false when the window has to stay open.
bool saveBeforeClosing(MainState& s) {
    if (!s.sheetModified)
        return true;
    const int answer =
        s.prompter.ShowMsgDlg(startmsg::kSaveQuestion, MsgType::Information, MsgButton::YesNoCancel, MsgDefault::Yes);
    if (answer == ModalResult::mrNo)
        return true;
    // Cancel, or any other answer but Yes or No, keeps the window open.
    if (answer != ModalResult::mrYes)
        return false;
    FileSave1Execute(s, Sender::MainWindow);
    // A save that returns without error but leaves the book modified still counts as not saved.
    const bool saved = !s.SaveError && !s.sheetModified;
    s.SaveError = false;
    if (!saved)
        return false;
    SetKoumokuInit(s);
    return true;
}

void storePlacement(ComRec& com, const WindowPlacement& window) {
    if (window.maximized) {
        com.mainLeft = 0;
        com.mainTop = 0;
        // A maximized frame is stored at the origin, 10 wide and 20 high smaller than its size.
        com.mainWidth = window.geometry.width() - 10;
        com.mainHeight = window.geometry.height() - 20;
        return;
    }
    // Off-screen negative coordinates, such as -8, are stored as 0.
    com.mainLeft = std::max(0, window.geometry.left());
    com.mainTop = std::max(0, window.geometry.top());
    com.mainWidth = window.geometry.width();
    com.mainHeight = window.geometry.height();
}

// List file names are compared without regard to letter case, as on the systems the lists come from.
bool listFileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists())
        return true;
    const QStringList names = info.dir().entryList(QDir::Files);
    return std::any_of(names.begin(), names.end(),
                       [&info](const QString& n) { return n.compare(info.fileName(), Qt::CaseInsensitive) == 0; });
}

void storeListFiles(MainState& s) {
    const NoteRecord& note = s.NoteRec[std::size_t(s.noteIndex)];
    // When the kamoku file cannot be found, neither list name nor CodeDir is updated.
    if (!listFileExists(note.useKamoku)) {
        s.prompter.information(startmsg::kBadKamokuFile);
        return;
    }
    if (s.com.KamokuName != note.useKamoku)
        s.com.KamokuName = note.useKamoku;
    if (s.com.TekiyouName != note.useTekiyou)
        s.com.TekiyouName = note.useTekiyou;
    s.com.CodeDir = QFileInfo(note.useKamoku).absolutePath();
}

} // namespace

int autoBackupSecond(const ComRec& com) {
    if (!com.optionIs(Opt::AutoBackup, u'1'))
        return 0;
    // Method '1' counts bakTime in seconds; otherwise it is in minutes, so 5 gives 300.
    return com.optionIs(Opt::BackupMethod, u'1') ? com.bakTime : com.bakTime * 60;
}

TickResult Timer1Timer(MainState& s, bool mainWindowActive) {
    // An instance error closes the window before any other check.
    if (s.instError)
        return TickResult::Close;
    if (!s.timerEnabled || s.sortedView() || s.aggregatedView() || !mainWindowActive)
        return TickResult::Nothing;
    if (s.gSetup) {
        s.prompter.information(startmsg::kInstallDone);
        s.timerEnabled = false;
        return TickResult::Close;
    }
    if (++s.TimeOver > kTimeOverWrap)
        s.TimeOver = 0;
    const int due = autoBackupSecond(s.com);
    // The backup runs only on the exact tick equal to due, not on every tick after it.
    if (due > 0 && s.TimeOver == due)
        autoBackup(s);
    if (s.com.show(ShowPos::StartGuide) == u'0' && s.TimeOver == s.com.hintTime)
        s.prompter.showStartGuide(s);
    return TickResult::Nothing;
}

void ApplicationDeactivate(MainState& s) {
    s.timerEnabled = false;
}

void ApplicationActivate(MainState& s) {
    if (s.instError || s.start)
        return;
    // Restarting from 0 makes the backup and the guide count from the return of focus.
    s.TimeOver = 0;
    s.timerEnabled = true;
}

bool FormCloseQuery(MainState& s, const WindowPlacement& window, int topVisibleRow) {
    if (s.instError)
        return true;
    warnOldVersion(s);
    if (!saveBeforeClosing(s))
        return false;

    s.com.StartRow = topVisibleRow;
    // Dots are stripped before parsing, so a version like "2.05" would be stored as 205.
    s.com.gVersion = QString(kBookVersion).remove(QLatin1Char('.')).toInt();
    if (s.com.show(ShowPos::StartGuide) == u'1')
        s.com.setShow(ShowPos::StartGuide, u'0');
    storePlacement(s.com, window);
    storeListFiles(s);
    WriteCashCom(s.com, s.dataRootDir, s.prompter);
    return true;
}
