/*
 * Unit tests for the utility functions: year and date text, month lengths, rounding, fixed-width
 * text helpers, Windows version names and codes, and copying, deleting and sizing of files and
 * folders. File tests build trees inside a QTemporaryDir with makeFile and read them back with
 * contentOf, so each test starts from its own folders.
 */
#include "core/clock.h"
#include "core/folders.h"
#include "core/utils.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Creates the parent folders, then writes the bytes. A failing QVERIFY returns only from this
// helper, so the calling test goes on.
void makeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unopenable file yields "<missing>", so a comparison with expected content fails instead of
// matching an empty array.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Dispatches by name. Any other name, such as "Trim" in the data, goes to WideSpaceTrimLeft, and
// `i` is used only by Mid.
QString callTextHelper(const QString& helper, const QString& text, int i, int n) {
    if (helper == "Left")
        return LeftPadded(text, n);
    if (helper == "Mid")
        return MidPadded(text, i, n);
    if (helper == "Right")
        return RightPadded(text, n);
    if (helper == "Repeat")
        return RepeatText(text, n);
    return WideSpaceTrimLeft(text);
}

} // namespace

class TestUtils : public QObject {
    Q_OBJECT

private slots:
    // The number before the first dot gets n added, and only characters 3 to 8 follow it, with no
    // padding. "06.05.01" + 2018 → "2024.05.01", and "06.05.01xyz" + 1 → "7.05.01". A head that is
    // not a number counts as 0, "5" + 3 → "8", and empty text stays empty.
    void addToYear_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("result");
        QTest::newRow("new era") << "06.05.01" << 2018 << "2024.05.01";
        QTest::newRow("平成") << "31.04.30" << 1988 << "2019.04.30";
        QTest::newRow("head not a number") << "ab.05.01" << 1988 << "1988.05.01";
        QTest::newRow("only characters 3 to 8 kept") << "06.05.01xyz" << 1 << "7.05.01";
        QTest::newRow("short") << "5" << 3 << "8";
        QTest::newRow("empty") << "" << 2018 << "";
    }
    void addToYear() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, result);
        QCOMPARE(AddToYear(text, n), result);
    }

    // The century rule applies: 1900 has 28 February days and 2000 has 29. An invalid date gives
    // 0.
    void dates_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("days");
        QTest::newRow("leap February") << QDate(2024, 2, 10) << 29;
        QTest::newRow("February") << QDate(2023, 2, 1) << 28;
        QTest::newRow("1900 is no leap year") << QDate(1900, 2, 1) << 28;
        QTest::newRow("2000 is") << QDate(2000, 2, 1) << 29;
        QTest::newRow("April") << QDate(2024, 4, 30) << 30;
        QTest::newRow("December") << QDate(2024, 12, 31) << 31;
        QTest::newRow("invalid") << QDate() << 0;
    }
    void dates() {
        QFETCH(QDate, date);
        QFETCH(int, days);
        QCOMPARE(DaysInMonthOf(date), days);
    }

    // Out-of-range months and days roll over. Month 0 → December of the year before, 13 → January
    // after, −1 → November before, and 25 → January two years on. Day 30 of February 2024 → 1
    // March, and day 0 → the last day of the month before.
    void monthDayDate_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << 2024 << 5 << 15 << QDate(2024, 5, 15);
        QTest::newRow("month 0 is December before") << 2024 << 0 << 1 << QDate(2023, 12, 1);
        QTest::newRow("month 13 is January after") << 2024 << 13 << 1 << QDate(2025, 1, 1);
        QTest::newRow("month -1") << 2024 << -1 << 1 << QDate(2023, 11, 1);
        QTest::newRow("month 25") << 2024 << 25 << 1 << QDate(2026, 1, 1);
        QTest::newRow("day past the month's end") << 2024 << 2 << 30 << QDate(2024, 3, 1);
        QTest::newRow("day 0 is the day before") << 2024 << 3 << 0 << QDate(2024, 2, 29);
    }
    void monthDayDate() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, date);
        QCOMPARE(MonthDayDate(year, month, day), date);
    }

    // The offset in days is applied to the clock date first. shiftYear then subtracts shift from
    // the year and pads it to two places: 2024 − 2018 = 6 → "06", 2024 − 1988 = 36, and 2024 −
    // 2030 → "-6". When shiftYear is set, twoDigits has no effect.
    void todayText_data() {
        QTest::addColumn<bool>("shiftYear");
        QTest::addColumn<bool>("twoDigits");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << false << false << 0 << 0 << "2024/05/06";
        QTest::newRow("two digits") << false << true << 0 << 0 << "24/05/06";
        QTest::newRow("new era year padded") << true << false << 0 << 2018 << "06/05/06";
        QTest::newRow("shift wins over two digits") << true << true << 0 << 2018 << "06/05/06";
        QTest::newRow("平成 year") << true << false << 0 << 1988 << "36/05/06";
        QTest::newRow("negative year") << true << false << 0 << 2030 << "-6/05/06";
        QTest::newRow("days back over a month") << false << false << -6 << 0 << "2024/04/30";
        QTest::newRow("a year ahead") << false << false << 365 << 0 << "2025/05/06";
    }
    void todayText() {
        QFETCH(bool, shiftYear);
        QFETCH(bool, twoDigits);
        QFETCH(int, offset);
        QFETCH(int, shift);
        QFETCH(QString, text);
        // 23:59 makes sure that a time near midnight does not move the date.
        const FixedClock clock(QDateTime(QDate(2024, 5, 6), QTime(23, 59)));
        QCOMPARE(TodayText(clock, shiftYear, twoDigits, offset, shift), text);
    }

    // Halves go away from zero. 23.6 × 2.5399 = 59.94… rounds to 60. Values outside the int range
    // clamp to its limits, and NaN gives 0.
    void roundHalfAway_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("result");
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("-2.5") << -2.5 << -3;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("-2.4999") << -2.4999 << -2;
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("-0.5") << -0.5 << -1;
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("margin 59.9") << 23.6 * 2.5399 << 60;
        QTest::newRow("too large") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("too small") << -1e12 << std::numeric_limits<int>::min();
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void roundHalfAway() {
        QFETCH(double, x);
        QFETCH(int, result);
        QCOMPARE(RoundHalfAway(x), result);
    }

    // Positions count characters, so a full-width character takes one. A surrogate pair takes two,
    // and a cut through a pair leaves a blank: Left 2 of "a😀b" → "a ". Mid is 1-based, gives ""
    // for i or n of 0, and pads past the end with blanks. Right pads in front. Trim drops leading
    // blanks, tabs and U+3000, turns an inner U+3000 into two blanks, and keeps trailing blanks.
    void textHelpers_data() {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("result");
        // One character made of two UTF-16 units.
        const QString smile = QStringLiteral("\U0001F600");
        QTest::newRow("left, padded") << "Left"
                                      << "abc" << 0 << 5 << "abc  ";
        QTest::newRow("left, cut") << "Left"
                                   << "abcdef" << 0 << 3 << "abc";
        QTest::newRow("left, full width counts one") << "Left"
                                                     << "令和" << 0 << 3 << "令和 ";
        QTest::newRow("left, n 0") << "Left"
                                   << "abc" << 0 << 0 << "";
        QTest::newRow("left, n negative") << "Left"
                                          << "abc" << 0 << -1 << "";
        QTest::newRow("left, no half pair") << "Left"
                                            << "a" + smile + "b" << 0 << 2 << "a ";
        QTest::newRow("left, whole pair") << "Left"
                                          << "a" + smile + "b" << 0 << 3 << "a" + smile;
        QTest::newRow("mid") << "Mid"
                             << "abcdef" << 2 << 3 << "bcd";
        QTest::newRow("mid, padded") << "Mid"
                                     << "abc" << 3 << 3 << "c  ";
        QTest::newRow("mid, past the end") << "Mid"
                                           << "abc" << 5 << 2 << "  ";
        QTest::newRow("mid, i 0") << "Mid"
                                  << "abc" << 0 << 2 << "";
        QTest::newRow("mid, n 0") << "Mid"
                                  << "abc" << 2 << 0 << "";
        QTest::newRow("mid, starts inside a pair") << "Mid"
                                                   << "a" + smile + "b" << 3 << 2 << " b";
        QTest::newRow("right") << "Right"
                               << "abcdef" << 0 << 3 << "def";
        QTest::newRow("right, blanks in front") << "Right"
                                                << "ab" << 0 << 4 << "  ab";
        QTest::newRow("right, empty text") << "Right"
                                           << "" << 0 << 3 << "";
        QTest::newRow("right, n 0") << "Right"
                                    << "ab" << 0 << 0 << "";
        QTest::newRow("right, no half pair") << "Right" << smile + "ab" << 0 << 3 << " ab";
        QTest::newRow("repeat") << "Repeat"
                                << "ab" << 0 << 3 << "ababab";
        QTest::newRow("repeat, empty") << "Repeat"
                                       << "" << 0 << 3 << "";
        QTest::newRow("repeat, n 0") << "Repeat"
                                     << "ab" << 0 << 0 << "";
        QTest::newRow("trim, wide spaces") << "Trim"
                                           << "\u3000 科目" << 0 << 0 << "科目";
        QTest::newRow("trim, inner wide space") << "Trim"
                                                << "a\u3000b" << 0 << 0 << "a  b";
        QTest::newRow("trim, tab and blank") << "Trim"
                                             << "\t x " << 0 << 0 << "x ";
        QTest::newRow("trim, empty") << "Trim"
                                     << "" << 0 << 0 << "";
    }
    void textHelpers() {
        QFETCH(QString, helper);
        QFETCH(QString, text);
        QFETCH(int, i);
        QFETCH(int, n);
        QFETCH(QString, result);
        QCOMPARE(callTextHelper(helper, text, i, n), result);
    }

    // Build 22000 or higher is named Windows 11 whatever the major and minor numbers, while the
    // code still comes from them (6.2 → 62). The win9x flag picks a name by minor 0, 10 or 90,
    // with codes 0, 1 and 3. Major 4 without the flag shares the minor-0 name but gets code 4, and
    // major 3 gets code 4 with the unknown name.
    void windowsVersions_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("win9x");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("11 by build") << 10 << 0 << 22000 << false << "Windows 11" << 70;
        QTest::newRow("11 whatever the numbers") << 6 << 2 << 22631 << false << "Windows 11" << 62;
        QTest::newRow("10") << 10 << 0 << 19045 << false << "Windows 10" << 70;
        QTest::newRow("8.1") << 6 << 3 << 9600 << false << "Windows 8.1" << 63;
        QTest::newRow("8") << 6 << 2 << 9200 << false << "Widows 8" << 62;
        QTest::newRow("7") << 6 << 1 << 7601 << false << "Widows 7" << 61;
        QTest::newRow("Vista") << 6 << 0 << 6002 << false << "Widows Vista" << 60;
        QTest::newRow("6.4") << 6 << 4 << 0 << false << "不明" << 70;
        QTest::newRow("XP") << 5 << 1 << 2600 << false << "Widows XP" << 51;
        QTest::newRow("2000") << 5 << 0 << 2195 << false << "Widows 2000" << 50;
        QTest::newRow("5.2") << 5 << 2 << 3790 << false << "不明" << -1;
        QTest::newRow("ME") << 4 << 90 << 3000 << true << "Widows ME" << 3;
        QTest::newRow("98") << 4 << 10 << 2222 << true << "Widows 98, 98SE" << 1;
        QTest::newRow("95") << 4 << 0 << 950 << true << "Widows 95" << 0;
        QTest::newRow("9x, other minor") << 4 << 5 << 0 << true << "不明" << -1;
        QTest::newRow("NT 4") << 4 << 0 << 1381 << false << "Widows 95" << 4;
        QTest::newRow("NT 3") << 3 << 51 << 1057 << false << "不明" << 4;
    }
    void windowsVersions() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(bool, win9x);
        QFETCH(QString, name);
        QFETCH(int, code);
        const WindowsVersion v{major, minor, build, win9x};
        QCOMPARE(WindowsVersionName(v), name);
        QCOMPARE(WindowsVersionCode(v), code);
        // For every row, IsWindows11 must agree with the build-number test alone.
        QCOMPARE(IsWindows11(v), build >= 22000);
    }

    void runningSystem() {
        // A "major.minor.build" text is split into its three numbers.
        const WindowsVersion v = WindowsVersionOf(QStringLiteral("10.0.22631"));
        QCOMPARE(v.major, 10);
        QCOMPARE(v.minor, 0);
        QCOMPARE(v.build, 22631);
        FakePlatform platform;
#ifndef Q_OS_WIN
        QCOMPARE(WindowsVersionName(platform), QStringLiteral("Test OS"));
        QCOMPARE(WindowsVersionCode(platform), -1);
        QVERIFY(!IsWindows11(platform));
#endif
        // Checked only where pointers are 8 bytes.
        if (sizeof(void*) == 8)
            QVERIFY(IsWindows64(platform));
    }

    // The source file name works as a pattern within its folder and is matched without regard to
    // letter case. A longer name such as Readme.txt.bak does not match. Each match is copied under
    // its own name over any existing file, and the modification time is kept.
    void copyMatchingFiles() {
        QTemporaryDir dir;
        const QString src = dir.filePath("program");
        const QString dst = dir.filePath("data");
        makeFile(src + "/Readme.txt", "new readme");
        makeFile(src + "/README.TXT", "upper");
        makeFile(src + "/Readme.txt.bak", "backup");
        makeFile(src + "/a.csv", "a");
        makeFile(dst + "/Readme.txt", "old readme");
        // A known time on the source file shows whether the copy keeps it.
        const QDateTime stamp(QDate(2023, 4, 1), QTime(10, 0));
        {
            QFile f(src + "/Readme.txt");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        }

        const FileCopyResult result = CopyMatchingFiles(src + "/Readme.txt", dst + "/Readme.txt");
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(contentOf(dst + "/Readme.txt"), QByteArray("new readme"));
        QCOMPARE(contentOf(dst + "/README.TXT"), QByteArray("upper")); // letter case ignored
        QVERIFY(!QFile::exists(dst + "/Readme.txt.bak"));
        QVERIFY(!QFile::exists(dst + "/a.csv"));
        QCOMPARE(QFileInfo(dst + "/Readme.txt").lastModified(), stamp);

        // A destination folder that does not exist yields ok false with an error text.
        const FileCopyResult failed = CopyMatchingFiles(src + "/*.csv", dir.filePath("none/x.csv"));
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
    }

    // The source folder is copied by its own name into the destination parent, here drive/oribel3,
    // with hidden files included. Existing files are overwritten, and files only at the
    // destination are kept. Progress reports a title with done/total: 0/3 to 3/3 under the backup
    // title for true, and 4/4 under the restore title for false, since only-on-drive.txt makes
    // four files.
    void copyFolderTree() {
        QTemporaryDir dir;
        const QString root = dir.filePath("docs/oribel3");
        makeFile(root + "/CashCom.ini", "settings");
        makeFile(root + "/CashBox/令和６年.csv", "book");
        makeFile(root + "/CashCode/.hidden", "h");
        const QString drive = dir.filePath("media/usb");
        makeFile(drive + "/oribel3/CashBox/令和６年.csv", "older book");
        makeFile(drive + "/oribel3/only-on-drive.txt", "kept");

        QStringList steps;
        const auto progress = [&](const QString& title, int done, int total) {
            steps << QStringLiteral("%1 %2/%3").arg(title).arg(done).arg(total);
        };
        QCOMPARE(CopyFolderTree(root, drive, true, progress), FolderCopy::Ok);
        QCOMPARE(contentOf(drive + "/oribel3/CashCom.ini"), QByteArray("settings"));
        QCOMPARE(contentOf(drive + "/oribel3/CashBox/令和６年.csv"), QByteArray("book"));
        QCOMPARE(contentOf(drive + "/oribel3/CashCode/.hidden"), QByteArray("h"));
        QCOMPARE(contentOf(drive + "/oribel3/only-on-drive.txt"), QByteArray("kept"));
        QCOMPARE(steps.first(), QStringLiteral("システムバックアップ 0/3"));
        QCOMPARE(steps.last(), QStringLiteral("システムバックアップ 3/3"));

        // Back again into the parent of the data root.
        steps.clear();
        makeFile(drive + "/oribel3/CashCom.ini", "from the drive");
        QCOMPARE(CopyFolderTree(drive + "/oribel3", dir.filePath("docs"), false, progress), FolderCopy::Ok);
        QCOMPARE(contentOf(root + "/CashCom.ini"), QByteArray("from the drive"));
        QCOMPARE(contentOf(root + "/only-on-drive.txt"), QByteArray("kept"));
        QCOMPARE(steps.last(), QStringLiteral("システム復元中 4/4"));

        // A missing source gives NoSource. A destination inside the source gives IntoItself and
        // creates nothing there.
        QCOMPARE(CopyFolderTree(dir.filePath("missing"), drive, true), FolderCopy::NoSource);
        QCOMPARE(CopyFolderTree(root, root + "/CashBox", true), FolderCopy::IntoItself);
        QVERIFY(!QFile::exists(root + "/CashBox/oribel3"));
    }

    // Paths are split by their parts, whatever separator they are written with.
    void sameOrInsideFolder_data() {
        // Whole path parts are compared, so oribel3x is not inside oribel3, and a final separator
        // on the folder is ignored.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("the folder itself") << "/d/oribel3"
                                           << "/d/oribel3" << true;
        QTest::newRow("deep inside") << "/d/oribel3/CashBox/a.csv"
                                     << "/d/oribel3" << true;
        QTest::newRow("folder with a final separator") << "/d/oribel3/a.csv"
                                                       << "/d/oribel3/" << true;
        QTest::newRow("sibling of the same start") << "/d/oribel3x/a.csv"
                                                   << "/d/oribel3" << false;
        QTest::newRow("above") << "/d"
                               << "/d/oribel3" << false;
        QTest::newRow("native separators")
            << QDir::toNativeSeparators("/d/oribel3/CashBox") << QDir::toNativeSeparators("/d/oribel3") << true;
    }
    void sameOrInsideFolder() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(isSameOrInsideFolder(path, folder), inside);
    }

    // The folder and all its contents go, but its parent stays. A folder already gone still counts
    // as success, with no message.
    void deleteFolderTree() {
        QTemporaryDir dir;
        const QString drive = dir.filePath("usb/oribel3");
        makeFile(drive + "/CashBox/a.csv", "a");
        ScriptedPrompter prompter;
        QVERIFY(DeleteFolderTree(drive, prompter));
        QVERIFY(!QFileInfo::exists(drive));
        QVERIFY(QFileInfo::exists(dir.filePath("usb")));
        QVERIFY(DeleteFolderTree(drive, prompter)); // nothing left to delete
        QVERIFY(prompter.texts().isEmpty());

        // An empty path would mean the current folder: refused.
        const QString here = QDir::currentPath();
        // The temporary folder is made current, so an empty path wrongly accepted could only reach
        // it. The old folder is restored before any check can return early.
        QVERIFY(QDir::setCurrent(dir.path()));
        const bool deleted = DeleteFolderTree(QString(), prompter);
        QDir::setCurrent(here);
        QVERIFY(!deleted);
        QVERIFY(QFileInfo::exists(dir.filePath("usb")));
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("ホルダ及びファイル削除に失敗しました。")});
        QCOMPARE(prompter.shown().front().type, MsgType::Information);
    }

    // Sizes in the tree are a 10, b.csv 20, .e 5, sub/c.csv 30 and .cache/d 40 bytes, and in these
    // rows .cache/d is never counted. Recursive with all entries: 10 + 20 + 5 + 30 = 65. Without
    // Hidden: 60. This folder only, or files only (no folders to enter): 35. With *.csv, sub is
    // not entered because its name does not match, giving 20.
    void folderSize_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("filters");
        QTest::addColumn<bool>("recurse");
        QTest::addColumn<double>("size");
        const int all = int(QDir::AllEntries | QDir::Hidden | QDir::System);
        QTest::newRow("every file, recursive") << "*.*" << all << true << 65.0;
        QTest::newRow("this folder only") << "*.*" << all << false << 35.0;
        QTest::newRow("files only, no folders to enter") << "*.*" << int(QDir::Files | QDir::Hidden) << true << 35.0;
        QTest::newRow("mask also picks the folders") << "*.csv" << all << true << 20.0;
        QTest::newRow("without hidden files") << "*.*" << int(QDir::AllEntries) << true << 60.0;
    }
    void folderSize() {
        QFETCH(QString, mask);
        QFETCH(int, filters);
        QFETCH(bool, recurse);
        QFETCH(double, size);
        QTemporaryDir dir;
        makeFile(dir.filePath("a.txt"), QByteArray(10, 'a'));
        makeFile(dir.filePath("b.csv"), QByteArray(20, 'b'));
        makeFile(dir.filePath(".e"), QByteArray(5, 'e'));
        makeFile(dir.filePath("sub/c.csv"), QByteArray(30, 'c'));
        makeFile(dir.filePath(".cache/d"), QByteArray(40, 'd'));
        // The filters column is stored as int and cast back to QDir::Filters here.
        QCOMPARE(FolderSize(dir.path(), mask, QDir::Filters(filters), recurse), size);
    }
};

CASHBOOK_TEST(TestUtils)
#include "tst_utils.moc"
