#include "core/migration.h"

#include "core/bookfile.h"
#include "core/migrationmessages.h"
#include "core/platform.h"
#include "core/settingsfile.h"
#include "core/utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// "h:mm:ss", as a time of day is written.
QString elapsedText(const QDateTime& from, const QDateTime& to) {
    const qint64 seconds = std::max<qint64>(0, from.secsTo(to));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Copies the folder source as target. The copy is made beside target first; only when it is
// complete does the old target move to `aside` and the copy take its place, so target is always
// either the old folder or the complete copy. Renames within one folder keep it on one volume.
bool replaceFolderWithCopy(const QString& source, const QString& target, const QString& aside, bool backup,
                           const CopyProgress& progress) {
    const QString staging = target + QStringLiteral(".copying~");
    QDir(staging).removeRecursively(); // what an interrupted copy left
    if (CopyFolderTree(source, staging, backup, progress) != FolderCopy::Ok) {
        QDir(staging).removeRecursively();
        return false;
    }
    const QString copy = QDir(staging).filePath(QFileInfo(QDir::cleanPath(source)).fileName());
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !QDir().rename(target, aside)) {
        QDir(staging).removeRecursively();
        return false;
    }
    if (!QDir().rename(copy, target)) {
        if (hadTarget)
            QDir().rename(aside, target);
        QDir(staging).removeRecursively();
        return false;
    }
    QDir(staging).removeRecursively();
    return true;
}

// While the data folder is copied the idle timer stays still (no automatic backup into it); when
// the copy ends the window hears of it before any message.
class CopyRun {
public:
    CopyRun(MainState& s, const CopyWatch& watch) : m_state(s), m_watch(watch), m_enabled(s.timerEnabled) {
        s.timerEnabled = false;
    }
    ~CopyRun() {
        m_state.timerEnabled = m_enabled;
        if (m_watch.ended)
            m_watch.ended();
    }
    CopyRun(const CopyRun&) = delete;
    CopyRun& operator=(const CopyRun&) = delete;

private:
    MainState& m_state;
    const CopyWatch& m_watch;
    bool m_enabled;
};

int ask(MainState& s, const QString& text, int buttons, MsgDefault defaultButton) {
    return s.prompter.ShowMsgDlg(text, MsgType::Information, buttons, defaultButton);
}

void warn(MainState& s, const QString& text) {
    s.prompter.ShowMsgDlg(text, MsgType::Warning, MsgButton::OK, MsgDefault::OK);
}

QString chooseBackupMedium(MainState& s) {
    for (const QString& root : s.platform.removableRoots()) {
        if (ask(s, migrationmsg::backupMedium(MediumText(root)), MsgButton::YesNo, MsgDefault::Yes) ==
            ModalResult::mrYes)
            return root;
    }
    return {};
}

QString migrationFolderOn(const QString& root) {
    return QDir(root).filePath(kMigrationFolder);
}

QString firstMediumWithData(const Platform& platform) {
    for (const QString& root : platform.removableRoots()) {
        if (QFileInfo(migrationFolderOn(root)).isDir())
            return root;
    }
    return {};
}

} // namespace

QString MegaBytesText(double bytes) {
    const int tenths = RoundHalfAway((bytes + 100000) / 100000);
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString MediumText(const QString& root) {
    const QString clean = QDir::cleanPath(root);
    if (clean.size() <= 3 && clean.size() >= 2 && clean.at(1) == QLatin1Char(':'))
        return clean.left(2).toUpper() + QStringLiteral("ドライブ");
    return QStringLiteral("「") + native(clean) + QStringLiteral("」");
}

void DataBackupLumoClick(MainState& s, const CopyWatch& watch) {
    const QString megabytes = MegaBytesText(FolderSize(s.dataRootDir));
    if (ask(s, migrationmsg::backupAsk(megabytes), MsgButton::OKCancel, MsgDefault::OK) != ModalResult::mrOk)
        return;
    const QString root = chooseBackupMedium(s);
    if (root.isEmpty()) {
        s.prompter.information(migrationmsg::kNoMedium);
        return;
    }
    const QDateTime started = s.clock.now();
    const QString target = migrationFolderOn(root);
    const QString aside = target + QStringLiteral(".replaced~");
    if (QFileInfo::exists(aside) && !DeleteFolderTree(aside, s.prompter))
        return; // what an interrupted backup left could not be cleared away
    bool copied = false;
    {
        CopyRun run(s, watch);
        copied = replaceFolderWithCopy(s.dataRootDir, target, aside, true, watch.progress);
    }
    if (!copied) {
        warn(s, migrationmsg::kBackupFailed);
        return;
    }
    if (QFileInfo::exists(aside))
        DeleteFolderTree(aside, s.prompter);
    s.prompter.information(migrationmsg::backupDone(MediumText(root), elapsedText(started, s.clock.now())));
}

bool DataRestorLumoClick(MainState& s, const QFont& windowFont, const CopyWatch& watch) {
    if (ask(s, migrationmsg::kRestoreAsk, MsgButton::OKCancel, MsgDefault::OK) != ModalResult::mrOk)
        return false;
    const QString root = firstMediumWithData(s.platform);
    if (root.isEmpty()) {
        s.prompter.information(migrationmsg::kNoMigrationFolder);
        return false;
    }
    if (ask(s, migrationmsg::restoreMedium(MediumText(root)), MsgButton::OKCancel, MsgDefault::OK) != ModalResult::mrOk)
        return false;
    // Unsaved changes go into the data that is kept aside, or are given up knowingly.
    if (SaveMessage(s))
        return false;
    const QDateTime started = s.clock.now();
    const QString target = QDir::cleanPath(s.dataRootDir);
    const QString aside = target + started.toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    bool restored = false;
    {
        CopyRun run(s, watch);
        restored = replaceFolderWithCopy(migrationFolderOn(root), target, aside, false, watch.progress);
    }
    if (!restored) {
        warn(s, migrationmsg::kRestoreFailed);
        return false;
    }
    s.prompter.information(migrationmsg::restoreDone(native(target), elapsedText(started, s.clock.now())));
    // What is in memory belongs to the replaced data: the settings come from the restored files,
    // and the book is not saved over them.
    ReadCashCom(s.com, s.dataRootDir, windowFont, s.prompter);
    ReadNoteCom(s.NoteRec, s.dataRootDir, s.prompter);
    s.sheetModified = false;
    s.oldVersion.clear(); // no old-book warning at closing, which would ask to save the book
    if (QFileInfo::exists(aside))
        s.prompter.information(migrationmsg::restoreRestart(native(aside)));
    return true;
}

void Delete1Click(MainState& s) {
    const QString title = s.NoteRec[std::size_t(s.noteIndex)].TitleName;
    FileDialogRequest request;
    request.title = migrationmsg::kDeleteTitle;
    request.initialDir = s.tempDir.isEmpty() ? s.com.DataDir : s.tempDir;
    request.defaultExt = QStringLiteral("csv");
    request.filter = title + QStringLiteral("(*.csv)|*.csv");
    const QString path = s.prompter.openFileDialog(request);
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (!name.toLower().contains(QLatin1String(".csv"))) {
        s.prompter.information(migrationmsg::deleteRefused(title));
        return;
    }
    if (ask(s, migrationmsg::deleteAsk(name), MsgButton::YesNo, MsgDefault::Yes) == ModalResult::mrNo)
        return;
    if (s.platform.moveToTrash(path) || QFile::remove(path))
        return;
    warn(s, migrationmsg::deleteFailed(name));
}

bool OldOpen1Click(MainState& s, int slot) {
    if (slot < 0 || slot >= int(s.com.BfileName.size()) || s.com.BfileName[std::size_t(slot)].isEmpty())
        return false;
    // Saving under a new name puts that name first in the history: the chosen path is read before.
    const QString chosen = s.com.BfileName[std::size_t(slot)];
    if (SaveMessage(s))
        return false;
    const QString previous = s.com.PathName;
    s.com.PathName = chosen;
    const bool wasStart = s.start;
    s.start = true;
    const bool loaded = FileOpen1Execute(s, Sender(int(Sender::OldOpen1) + slot));
    s.start = wasStart;
    if (!loaded)
        s.com.PathName = previous;
    return loaded;
}

void oldFileClearClick(MainState& s) {
    if (s.historyCaptions[0].isEmpty()) {
        s.prompter.information(migrationmsg::kNoHistory);
        return;
    }
    if (ask(s, migrationmsg::kClearHistoryAsk, MsgButton::YesNo, MsgDefault::No) != ModalResult::mrYes)
        return;
    for (QString& name : s.com.BfileName)
        name.clear();
    ShowOldNames(s);
    WriteCashCom(s.com, s.dataRootDir, s.prompter);
}
