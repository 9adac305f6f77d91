/*
 * Exercises backup of the data folder to removable media, restore from a medium, deletion of a
 * book file, and clearing and opening the file history. Each test builds a Migration fixture: a
 * fixed clock, a data folder of two files, and empty media folders registered as removable roots.
 * Answers are queued on the prompter before the click runs and are used in order, and the texts it
 * was shown are then compared with an expected list. Folder contents are compared as sorted
 * snapshots taken before and after the click. Tests that need a write to fail lock a folder and
 * run as an unprivileged user.
 */
#include "core/bookfile.h"
#include "core/codec.h"
#include "core/migration.h"
#include "core/settingsfile.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace {

// These texts are compared whole with what the prompter showed, so any change to a character or to
// a \r line break must be made here as well.
const QString kNoMedium = QStringLiteral("外付けメディアが見つかりませんでした。\rもう一度やり直して下さい。");
const QString kBackupFailed = QStringLiteral("出納帳データの保存に失敗しました。");
const QString kRestoreAsk = QStringLiteral(
    "外付けメディアの出納帳データをハードディスクに戻します。\rデータの入っている外付けメディアをセットしてください。");
const QString kRestoreFailed = QStringLiteral("出納帳データのインポートに失敗しました。");
const QString kNoFolder =
    QStringLiteral("oribel3フォルダのある外付けメディアが見つかりませんでした。\rもう一度やり直して下さい。");
const QString kSaveQuestion = QStringLiteral("内容が変更されています。保存しますか？");
const QString kTitleLine = QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,");
const QString kTrailer = QStringLiteral("3.33,96,現金出納帳,***** 合   計 *****,,,10000,NGK,,");

// Builds the first backup question with the size figure spliced in; the figure comes from
// MegaBytesText of the data folder's size.
QString backupAsk(const QString& megabytes) {
    return QStringLiteral("使用中の全データを外部メディアに保存します。\r") + megabytes +
           QStringLiteral(" メガ以上空きのある外付けメディアをセットしてください。\r　　\r"
                          "なお、このメディアは新ＰＣへの引越にも利用できます。");
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // give the same snapshot entry.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first, so tests can write deep paths such as oribel3/CashBox on a
    // fresh medium.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file under a folder with its contents, "relative/path=bytes", sorted.
QStringList treeOf(const QString& folder) {
    QStringList entries;
    const QDir base(folder);
    // The walk goes through a std::function so the lambda can call itself for subfolders; paths
    // are taken relative to the starting folder, so two trees in different places compare equal.
    std::function<void(const QString&)> walk = [&](const QString& dir) {
        // Hidden entries are included, so dot files count too; a folder adds no entry of its own,
        // so an empty subfolder leaves no trace in the snapshot.
        for (const QFileInfo& e : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (e.isDir())
                walk(e.filePath());
            else
                entries << base.relativeFilePath(e.filePath()) + u'=' +
                               QString::fromLatin1(bytesOf(e.filePath()).toHex());
        }
    };
    walk(folder);
    // Sorting makes the snapshot independent of the order in which the file system lists entries.
    entries.sort();
    return entries;
}

QStringList namesIn(const QString& folder) {
    // Only the top level is listed, sorted by name; used to check that a medium holds nothing but
    // the oribel3 folder.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Permission bits do not hold back root: while a test needs a folder it cannot write to, the
// process acts as the unprivileged user "nobody".
class Unprivileged {
public:
    Unprivileged() {
        // Only a root process switches; m_dropped records whether the switch worked, so the
        // destructor gives back only what was taken.
        if (geteuid() == 0)
            m_dropped = seteuid(65534) == 0;
    }
    ~Unprivileged() {
        if (m_dropped)
            (void)seteuid(0);
    }
    // Copying is disabled, so the effective user is restored exactly once, when the single guard
    // leaves its scope.
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool m_dropped = false;
};

void setReadOnly(const QString& folder, bool readOnly) {
    // Owner gets read, write and execute, group and others read and execute; locking removes only
    // the owner's write bit, e.g. rwxr-xr-x becomes r-xr-xr-x.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup;
    QFile::setPermissions(folder, readOnly ? open & ~QFileDevice::WriteOwner : open);
}

// A data folder "data" and removable media "usb1", "usb2" … in a temporary folder.
struct Migration : StateFixture {
    // The clock is fixed at 2026-05-10 10:00:00; the restore test derives the name
    // data_20260510_100000 of the set-aside folder from it, and elapsed times show as 0:00:00.
    Migration() : StateFixture(QDateTime(QDate(2026, 5, 10), QTime(10, 0))) {
        setReadOnly(tmp.path(), false); // open to "nobody" too
        s.dataRootDir = path(QStringLiteral("data"));
        s.com.DataDir = path(QStringLiteral("data/CashBox"));
        s.NoteRec[0].TitleName = QStringLiteral("現金出納帳");
        s.start = false;
        // 1,000,000 + 250,000 bytes make the data folder's 1,250,000, which the backup question
        // shows as 1.4; the two files are the 0/2 to 2/2 progress steps.
        writeBytes(path(QStringLiteral("data/CashBox/令和６.csv")), QByteArray(1'000'000, 'a'));
        writeBytes(path(QStringLiteral("data/CashCom.ini")), QByteArray(250'000, 'b'));
    }
    QString path(const QString& relative) const { return dataPath(relative); }
    // Media usb1 … usbN, each an empty folder.
    void addMedia(int count) {
        // Media are numbered from 1 to match medium(i), and their roots are appended to
        // platform.removable in that order, which is the order the backup asks about them.
        for (int i = 1; i <= count; ++i) {
            const QString root = path(QStringLiteral("usb%1").arg(i));
            QDir().mkpath(root);
            platform.removable << root;
        }
    }
    QString medium(int i, const QString& relative = {}) const {
        // With no relative part this yields the medium's root folder.
        return QDir(path(QStringLiteral("usb%1").arg(i))).filePath(relative);
    }
};

} // namespace

class TestMigration : public QObject {
    Q_OBJECT

private slots:
    // Each row follows (bytes + 100,000) / 1,000,000 rounded to one decimal with a trailing .0
    // dropped: 12,445,678 gives 12.4, 1,000,000 gives "1", 100,000 gives 0.1, 1.35 rounds up to
    // 1.4 and 1.96 to "2".
    void megabytes_data() {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("12,345,678 bytes") << 12'345'678.0 << QStringLiteral("12.4");
        QTest::newRow("900,000 bytes") << 900'000.0 << QStringLiteral("1");
        QTest::newRow("an empty folder") << 0.0 << QStringLiteral("0.1");
        QTest::newRow("half a tenth rounds up") << 1'250'000.0 << QStringLiteral("1.4");
        QTest::newRow("rounding up to a whole") << 1'860'000.0 << QStringLiteral("2");
    }
    void megabytes() {
        QFETCH(double, bytes);
        QFETCH(QString, text);
        QCOMPARE(MegaBytesText(bytes), text);
    }

    // A root with a drive letter is named as that drive; any other root is shown without its
    // trailing slash, in native separators, inside 「」.
    void mediumNames_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("text");
        QTest::newRow("drive letter") << QStringLiteral("E:/") << QStringLiteral("E:ドライブ");
        QTest::newRow("mounted volume") << QStringLiteral("/media/taro/USB/")
                                        << QStringLiteral("「") +
                                               QDir::toNativeSeparators(QStringLiteral("/media/taro/USB")) +
                                               QStringLiteral("」");
    }
    void mediumNames() {
        QFETCH(QString, root);
        QFETCH(QString, text);
        QCOMPARE(MediumText(root), text);
    }

    // One question per medium; the first accepted one takes the copy.
    void backupAsksEachMedium_data() {
        QTest::addColumn<int>("media");
        // The first answer goes to the opening backup question, and each further answer to one
        // medium's question, in media order.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("chosen"); // 0: none
        // Ok opens the search, No passes over usb1 and Yes takes usb2, so chosen is 2.
        QTest::newRow("No, then Yes") << 2 << QList<int>{ModalResult::mrOk, ModalResult::mrNo, ModalResult::mrYes} << 2;
        QTest::newRow("Yes to the first") << 2 << QList<int>{ModalResult::mrOk, ModalResult::mrYes} << 1;
        QTest::newRow("No to every medium")
            << 2 << QList<int>{ModalResult::mrOk, ModalResult::mrNo, ModalResult::mrNo} << 0;
        // With no medium, only the opening question is answered before the no-medium message.
        QTest::newRow("no medium") << 0 << QList<int>{ModalResult::mrOk} << 0;
        // Cancel at the opening question ends the click with no further text and nothing written.
        QTest::newRow("cancelled") << 1 << QList<int>{ModalResult::mrCancel} << 0;
    }
    void backupAsksEachMedium() {
        QFETCH(int, media);
        QFETCH(QList<int>, answers);
        QFETCH(int, chosen);
        Migration m;
        m.addMedia(media);
        for (int a : answers)
            m.prompter.answer(a);
        DataBackupLumoClick(m.s);
        // Paired with allAnswersUsed, the number of queued answers fixes how many questions the
        // click may ask.
        QVERIFY(m.prompter.allAnswersUsed());

        // 1,250,000 bytes of data: (1,250,000 + 100,000) / 1,000,000 = 1.35, shown 1.4.
        QStringList expected{backupAsk(QStringLiteral("1.4"))};
        // One medium question is expected per answer after the first: "No, then Yes" has three
        // answers and so questions for usb1 and usb2.
        for (int i = 1; i < int(answers.size()); ++i)
            expected << MediumText(m.medium(i)) + QStringLiteral("に保存してよろしいですか？");
        // The no-medium message follows an accepted opening question whenever no medium was taken,
        // which covers both an empty media list and No to every medium; a cancel gets no message.
        if (answers.first() == ModalResult::mrOk && chosen == 0)
            expected << kNoMedium;
        if (chosen > 0)
            expected << QStringLiteral("出納帳データは ") + MediumText(m.medium(chosen)) +
                            QStringLiteral("に保存されました。　\r経過タイム  0:00:00\r　　\r"
                                           "新ＰＣへ引越す場合は、このメディアをご利用ください。");
        QCOMPARE(m.prompter.texts(), expected);
        // Only the chosen medium gains an entry, its oribel3 folder; media that were passed over
        // stay empty.
        for (int i = 1; i <= media; ++i)
            QCOMPARE(namesIn(m.medium(i)), i == chosen ? QStringList{"oribel3"} : QStringList{});
        if (chosen > 0)
            QCOMPARE(treeOf(m.medium(chosen, QStringLiteral("oribel3"))), treeOf(m.s.dataRootDir));
        QVERIFY(!m.s.timerEnabled);
    }

    // The medium's old copy goes only when the new one is complete, and goes whole.
    void backupReplacesTheOldCopy() {
        Migration m;
        m.addMedia(1);
        // A file that the data folder does not have; the equal snapshots afterwards prove the old
        // copy was removed rather than merged.
        writeBytes(m.medium(1, QStringLiteral("oribel3/CashBox/古い.csv")), "old");
        // The timer starts on, so the progress lines can show it held off during the copy and the
        // check below shows it back on afterwards.
        m.s.timerEnabled = true;
        m.prompter.answer(ModalResult::mrOk);
        m.prompter.answer(ModalResult::mrYes);
        QStringList seen; // what the window is told while the copy runs
        CopyWatch watch;
        watch.progress = [&](const QString& title, int done, int total) {
            seen << QStringLiteral("%1 %2/%3 timer %4").arg(title).arg(done).arg(total).arg(m.s.timerEnabled);
        };
        // Two messages by the end of the copy are the opening and medium questions, so the success
        // message, the third, comes after ended.
        watch.ended = [&] { seen << QStringLiteral("ended after %1 messages").arg(m.prompter.texts().size()); };
        DataBackupLumoClick(m.s, watch);
        QCOMPARE(namesIn(m.medium(1)), QStringList{"oribel3"});
        QCOMPARE(treeOf(m.medium(1, QStringLiteral("oribel3"))), treeOf(m.s.dataRootDir));
        QVERIFY(m.s.timerEnabled);
        // Two files; the idle timer stands still; the end comes before the message of success.
        QCOMPARE(seen, QStringList({"システムバックアップ 0/2 timer 0", "システムバックアップ 1/2 timer 0",
                                    "システムバックアップ 2/2 timer 0", "ended after 2 messages"}));
        QCOMPARE(m.prompter.texts().size(), 3);
    }

    // A copy that fails is reported and leaves what was there: the medium's old copy, or the data
    // folder with nothing restored into it.
    void failuresLeaveTheOldData_data() {
        QTest::addColumn<bool>("backup");
        QTest::newRow("backup onto a read-only medium") << true;
        QTest::newRow("restore into a read-only documents folder") << false;
    }
    void failuresLeaveTheOldData() {
        QFETCH(bool, backup);
        Migration m;
        m.addMedia(1);
        writeBytes(m.medium(1, QStringLiteral("oribel3/CashBox/古い.csv")), "old");
        const QStringList mediumBefore = treeOf(m.medium(1));
        const QStringList dataBefore = treeOf(m.path({}));
        // A backup locks the medium; a restore locks the fixture's top folder, which holds the
        // data folder and the media.
        const QString locked = backup ? m.medium(1) : m.path({});
        setReadOnly(locked, true);
        m.prompter.answer(ModalResult::mrOk);
        // A restore answers Ok to its opening question and Ok again to the medium's question, as
        // in the restore rows.
        m.prompter.answer(backup ? ModalResult::mrYes : ModalResult::mrOk);
        bool restored = false;
        {
            // The guard's scope closes before the unlock, so the permissions are changed back by
            // the user who owns the folder.
            Unprivileged nobody;
            if (backup)
                DataBackupLumoClick(m.s);
            else
                restored = DataRestorLumoClick(m.s, QFont());
        }
        // Unlocking lets the later snapshots run as before and lets the temporary folder be
        // removed.
        setReadOnly(locked, false);
        QVERIFY(!restored);
        // Whatever came before, the last message must be the failure warning.
        QCOMPARE(m.prompter.shown().back().text, backup ? kBackupFailed : kRestoreFailed);
        QCOMPARE(int(m.prompter.shown().back().type), int(MsgType::Warning));
        QCOMPARE(treeOf(m.medium(1)), mediumBefore);
        // The top folder's snapshot includes the data folder, so an aside folder or a partial
        // restore would show up here.
        QCOMPARE(treeOf(m.path({})), dataBefore);
    }

    void restore_data() {
        QTest::addColumn<bool>("withCopy");
        QTest::addColumn<bool>("modified");
        // Answers in order: the opening restore question, the medium's question, then the save
        // question when the sheet is modified.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("restored");
        QTest::newRow("restored") << true << false << QList<int>{ModalResult::mrOk, ModalResult::mrOk} << true;
        QTest::newRow("unsaved changes given up")
            << true << true << QList<int>{ModalResult::mrOk, ModalResult::mrOk, ModalResult::mrNo} << true;
        // With no copy on any medium, the search ends after the opening answer with the no-folder
        // message and asks no medium question.
        QTest::newRow("medium without oribel3") << false << false << QList<int>{ModalResult::mrOk} << false;
        QTest::newRow("cancelled at the medium")
            << true << false << QList<int>{ModalResult::mrOk, ModalResult::mrCancel} << false;
        QTest::newRow("cancelled at once") << true << false << QList<int>{ModalResult::mrCancel} << false;
    }
    void restore() {
        QFETCH(bool, withCopy);
        QFETCH(bool, modified);
        QFETCH(QList<int>, answers);
        QFETCH(bool, restored);
        Migration m;
        // Only usb2 receives the copy; usb1 stays empty, and the expected texts show that the
        // search passes over it without asking.
        m.addMedia(2);
        const QString copy = m.medium(2, QStringLiteral("oribel3"));
        // A distinctive path and hint time, so the checks after a restore can show the settings
        // were read back from the copy.
        ComRec saved;
        saved.PathName = QStringLiteral("/新PC/oribel3/CashBox/令和６.csv");
        saved.hintTime = 30;
        if (withCopy) {
            QDir().mkpath(copy);
            // Settings files are written into the copy so it looks like a complete data folder.
            QVERIFY(WriteCashCom(saved, copy, m.prompter));
            QVERIFY(WriteNoteCom(DefaultNoteTable(copy), copy, m.prompter));
            writeBytes(QDir(copy).filePath(QStringLiteral("CashBox/令和６.csv")), "restored");
        }
        m.s.sheetModified = modified;
        // oldVersion is set, and a successful restore is expected to clear it.
        m.s.oldVersion = QStringLiteral("2.00"); // a book that closing would ask to save
        for (int a : answers)
            m.prompter.answer(a);
        const QStringList before = treeOf(m.s.dataRootDir);
        const QStringList onMedium = treeOf(copy);

        QCOMPARE(DataRestorLumoClick(m.s, QFont()), restored);
        QVERIFY(m.prompter.allAnswersUsed());
        QStringList expected{kRestoreAsk};
        if (!withCopy)
            expected << kNoFolder;
        // The medium's question is expected only when an answer beyond the first was queued.
        if (answers.size() > 1)
            expected << MediumText(m.medium(2)) + QStringLiteral("の出納帳データをハードディスクに戻します。");
        if (modified)
            expected << kSaveQuestion;
        // The set-aside folder is named "data_" plus the fixture's clock as yyyyMMdd_hhmmss.
        const QString aside = m.path(QStringLiteral("data_20260510_100000"));
        if (restored)
            expected << QStringLiteral("出納帳データは ") + QDir::toNativeSeparators(m.s.dataRootDir) +
                            QStringLiteral(" に戻されました。\r   \r経過タイム  0:00:00")
                     << QStringLiteral("それまでのデータは ") + QDir::toNativeSeparators(aside) +
                            QStringLiteral(" に残してあります。\r\r戻したデータを読み込むため、一旦、終了します。");
        QCOMPARE(m.prompter.texts(), expected);
        // After a restore, the data folder equals the medium's copy and the old data sits in the
        // aside folder; otherwise the data folder is unchanged and the aside folder does not
        // exist, whose snapshot is empty.
        QCOMPARE(treeOf(m.s.dataRootDir), restored ? onMedium : before);
        QCOMPARE(treeOf(copy), onMedium);
        QCOMPARE(treeOf(aside), restored ? before : QStringList{});
        if (restored) {
            // The settings in use are the ones read from the restored copy.
            QCOMPARE(m.s.com.PathName, saved.PathName);
            QCOMPARE(m.s.com.hintTime, 30);
            QVERIFY(!m.s.sheetModified);
            QVERIFY(m.s.oldVersion.isEmpty());
        }
    }

    void deleteBook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer"); // 0: no question
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QString>("message");
        // An empty value for left means the file was removed outright and is in neither place.
        QTest::addColumn<QString>("left"); // where the file is afterwards: "data", "trash" or ""
        const QString ask = QStringLiteral("を削除します。よろしいですか");
        QTest::newRow("into the trash") << "古い.csv" << int(ModalResult::mrYes) << true << QString() << "trash";
        QTest::newRow("No keeps it") << "古い.csv" << int(ModalResult::mrNo) << true << QString() << "data";
        // With no trash folder set, a confirmed deletion removes the file for good.
        QTest::newRow("without a trash") << "古い.csv" << int(ModalResult::mrYes) << false << QString() << "";
        // A file without the csv extension is refused with a message and no question, so no answer
        // is queued.
        QTest::newRow("not a book") << "メモ.txt" << 0 << true
                                    << QStringLiteral("現金出納帳以外が指定されました。削除できません。") << "data";
        // The extension check ignores case: 古い.CSV is accepted as a book.
        QTest::newRow("upper-case extension") << "古い.CSV" << int(ModalResult::mrYes) << true << QString() << "trash";
    }
    void deleteBook() {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(bool, trash);
        QFETCH(QString, message);
        QFETCH(QString, left);
        Migration m;
        const QString file = QDir(m.s.com.DataDir).filePath(name);
        writeBytes(file, "x");
        // A trash folder exists only for rows that ask for one; otherwise platform.trash stays
        // empty.
        if (trash) {
            m.platform.trash = m.path(QStringLiteral("trash"));
            QDir().mkpath(m.platform.trash);
        }
        // Queues the path the file dialog will return.
        m.prompter.choosePath(file);
        if (answer)
            m.prompter.answer(answer);
        Delete1Click(m.s);
        QVERIFY(m.prompter.allAnswersUsed());
        const FileDialogRequest& d = m.prompter.dialogs().at(0);
        QCOMPARE(d.title, QStringLiteral("削除出納帳一覧"));
        QCOMPARE(d.initialDir, m.s.com.DataDir);
        QCOMPARE(d.defaultExt, QStringLiteral("csv"));
        QCOMPARE(d.filter, QStringLiteral("現金出納帳(*.csv)|*.csv"));
        const QStringList texts = m.prompter.texts();
        QCOMPARE(texts,
                 answer ? QStringList{name + QStringLiteral("を削除します。よろしいですか")} : QStringList{message});
        QCOMPARE(QFileInfo::exists(file), left == QLatin1String("data"));
        // The trash check is gated on the row's flag, since with no trash folder the joined path
        // would be just the bare name.
        QCOMPARE(QFileInfo::exists(QDir(m.platform.trash).filePath(name)) && trash, left == QLatin1String("trash"));
    }

    void deletingInTheLastFolderUsed() {
        Migration m;
        // With tempDir set, the dialog opens there instead of in DataDir.
        m.s.tempDir = m.path(QStringLiteral("elsewhere"));
        // An empty choice from the dialog ends the click with no message.
        m.prompter.choosePath(QString());
        Delete1Click(m.s);
        QCOMPARE(m.prompter.dialogs().at(0).initialDir, m.s.tempDir);
        QVERIFY(m.prompter.texts().isEmpty());
    }

    void failedDeletionIsReported() {
        Migration m;
        const QString file = QDir(m.s.com.DataDir).filePath(QStringLiteral("古い.csv"));
        writeBytes(file, "x");
        // Locking the book folder makes the removal fail; no trash is set, so the click tries to
        // remove the file directly.
        setReadOnly(m.s.com.DataDir, true);
        m.prompter.choosePath(file);
        m.prompter.answer(ModalResult::mrYes);
        {
            Unprivileged nobody;
            Delete1Click(m.s);
        }
        setReadOnly(m.s.com.DataDir, false);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(m.prompter.texts().last(), QStringLiteral("古い.csvを削除できませんでした。"));
    }

    void clearHistory_data() {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("empty history") << false << 0 << false;
        QTest::newRow("No keeps it") << true << int(ModalResult::mrNo) << false;
        QTest::newRow("Yes clears it") << true << int(ModalResult::mrYes) << true;
    }
    void clearHistory() {
        QFETCH(bool, filled);
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        Migration m;
        if (filled) {
            // Two of the four history slots are filled; ShowOldNames makes the first item visible,
            // which the historyVisible check reads.
            m.s.com.BfileName = {QStringLiteral("/a/一.csv"), QStringLiteral("/a/二.csv"), QString(), QString()};
            ShowOldNames(m.s);
        }
        const auto before = m.s.com.BfileName;
        if (answer)
            m.prompter.answer(answer);
        oldFileClearClick(m.s);
        QVERIFY(m.prompter.allAnswersUsed());
        QCOMPARE(m.prompter.texts(), filled ? QStringList{QStringLiteral("ファイルの履歴が消えます。よろしいですか？")}
                                            : QStringList{QStringLiteral("ファイル履歴はありません。")});
        // The clear question defaults to No, so a plain confirm keeps the history.
        if (filled)
            QCOMPARE(int(m.prompter.shown().at(0).defaultButton), int(MsgDefault::No));
        // After a clear, or when nothing was there to clear, all four slots are empty.
        QCOMPARE(m.s.com.BfileName == decltype(before){}, cleared || !filled);
        QCOMPARE(m.s.historyVisible[0], filled && !cleared);
        const QString ini = CashComPath(m.s.dataRootDir);
        // Unless cleared, the settings file is not rewritten and still holds the fixture's 250,000
        // 'b' bytes; after a clear, the four lines from index 23 are written empty.
        if (!cleared)
            QCOMPARE(bytesOf(ini), QByteArray(250'000, 'b')); // the settings file as it was
        else
            QCOMPARE(codec::readLines(ini).lines.mid(23, 4), QStringList(4, QString()));
    }

    // A history item opens its book as at start-up, after the save question.
    void openFromHistory() {
        Migration m;
        const QString book = QDir(m.s.com.DataDir).filePath(QStringLiteral("町内会.csv"));
        // A minimal book: the title line, one opening-balance row and the trailer.
        QVERIFY(codec::writeLines(
                    book, {kTitleLine, QStringLiteral("1,06.04.01,,前年度繰越,,,10000,NKR,20240401,"), kTrailer})
                    .ok());
        // The book sits in history slot 1, the index passed to OldOpen1Click below; after opening,
        // it is expected to move to slot 0.
        m.s.com.BfileName = {QStringLiteral("/a/一.csv"), book, QString(), QString()};
        m.s.com.PathName = QStringLiteral("/a/一.csv");
        // The modified sheet makes the click ask the save question first; No gives up the changes
        // and the open goes on.
        m.s.sheetModified = true;
        m.prompter.answer(ModalResult::mrNo);
        QVERIFY(OldOpen1Click(m.s, 1));
        QCOMPARE(m.prompter.texts(), QStringList{kSaveQuestion});
        QCOMPARE(m.s.com.PathName, book);
        QCOMPARE(m.s.sheet.at(1, 3), QStringLiteral("前年度繰越"));
        QCOMPARE(m.s.com.BfileName[0], book);
        QVERIFY(!m.s.start);
        QVERIFY(!m.s.sheetModified);
    }
};

CASHBOOK_TEST(TestMigration)
#include "tst_migration.moc"
