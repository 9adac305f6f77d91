/*
 * Exercises the program's idle timer and its close path against a real book on disk. The Started
 * fixture writes a kamoku list, a four-line book and a settings file into the data root. It then
 * starts the form through FormCreate, FormShow and FormActivate, and keeps the book's bytes so
 * tests can prove the book untouched. Tests drive Timer1Timer one tick at a time, with TimeOver
 * counting idle ticks, and call FormCloseQuery with a window frame and a start row. They check the
 * prompter's messages, the book and the stored settings.
 */
#include "core/bookfile.h"
#include "core/closing.h"
#include "core/settingsfile.h"
#include "core/startup.h"
#include "tests/core/startfixture.h"
#include "tests/support/testregistry.h"

#include <QFileInfo>
#include <QTest>

namespace {

// A prompter whose start guide counts its showings.
// A started program with a small book open and the timer running.
struct Started : StartFixture {
    QString book;

    // bakOptions supplies the characters for options 4 and 5. The first switches the automatic
    // backup on; the second chooses a backup bakTime seconds after the last operation over one
    // every bakTime minutes. With bakTime 30, the default "10" makes the backup due at tick 1800
    // and "11" at tick 30.
    explicit Started(const QString& bakOptions = QStringLiteral("10")) {
        QDir().mkpath(data("CashBox"));
        // Installed under its shipped name; the note names it with a capital letter.
        writeBytes(data("CashCode/kamoku.kmd"), "1,食費,1\r\n");
        book = data("CashBox/会計.csv");
        writeLines(book, {QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,"),
                          QStringLiteral("1,08.04.01,,前年度繰越,,,10000,NKR,20260401,"),
                          QStringLiteral("2,08.05.01,食費,スーパー,,1200,8800, ,20260501,"),
                          QStringLiteral("3.33,96,現金出納帳,***** 合   計 *****,,1200,8800,NGK,,")});
        ComRec com = DefaultComRec(dataRoot(), windowFont);
        com.gVersion = 333;
        com.CellPixels = 21;
        com.PathName = book;
        com.DataDir = data("CashBox");
        com.setOption(4, bakOptions.at(0));
        com.setOption(5, bakOptions.at(1));
        com.bakTime = 30;
        com.setShow(2, u'2'); // no start guide
        // The settings are on disk before FormCreate, which is given no path of its own, so the
        // book path and options reach the started state from this file.
        writeLines(CashComPath(dataRoot()), CashComLines(com));
        QVERIFY(FormCreate(s, QString(), windowFont));
        FormShow(s, windowFont);
        FormActivate(s, true, QRect(0, 0, 1280, 900));
        // Taken after start-up, so later comparisons show that neither a backup nor a refused save
        // rewrote the book.
        original = bytesOf(book);
    }

    QString autoBak() const { return data("CashBox/AutoBak/会計.cs~"); }
    // Each tick counts as one idle second with the window active. It must report Nothing, so a
    // backup falling inside these ticks is written without any visible result.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            QCOMPARE(Timer1Timer(s, true), TickResult::Nothing);
    }
    QByteArray original;
};

} // namespace

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void backupSecond_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("bakTime");
        QTest::addColumn<int>("second");
        // With the first option off the result is 0 whatever bakTime is.
        QTest::newRow("off") << "00" << 20 << 0;
        // Minutes become seconds: 20 × 60 = 1200.
        QTest::newRow("every bakTime minutes") << "10" << 20 << 1200;
        QTest::newRow("bakTime seconds after the last operation") << "11" << 30 << 30;
    }
    void backupSecond() {
        QFETCH(QString, options);
        QFETCH(int, bakTime);
        QFETCH(int, second);
        ComRec com;
        com.setOption(4, options.at(0));
        com.setOption(5, options.at(1));
        com.bakTime = bakTime;
        QCOMPARE(autoBackupSecond(com), second);
    }

    // The backup is written when the idle count reaches the moment, and again only after the
    // count was reset by an operation or wrapped.
    void backsUpWhenIdle_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("due");
        QTest::newRow("seconds after the last operation") << "11" << 30;
        QTest::newRow("every bakTime minutes") << "10" << 1800;
    }
    void backsUpWhenIdle() {
        QFETCH(QString, options);
        QFETCH(int, due);
        Started f(options);
        f.s.sheet.set(2, Col::Tekiyou, QStringLiteral("コンビニ"));
        f.s.sheetModified = true;
        // After due − 1 ticks the count is one short, so no backup is written yet; the next tick
        // reaches the moment.
        f.ticks(due - 1);
        QVERIFY(!QFileInfo::exists(f.autoBak()));
        f.ticks(1);
        QVERIFY(QFileInfo::exists(f.autoBak()));
        QVERIFY(codec::readLines(f.autoBak()).lines.join(u'\n').contains(QStringLiteral("コンビニ")));
        // The user's own book is untouched and the change is still unsaved.
        QCOMPARE(StartFixture::bytesOf(f.book), f.original);
        QVERIFY(f.s.sheetModified);
        QVERIFY(f.s.timerEnabled);

        // After 7200 ticks in all, the count stands at 7200 with no second backup, since one was
        // already written in this count. The next tick wraps it to 0, and due more ticks bring the
        // next backup.
        QFile::remove(f.autoBak());
        f.ticks(7200 - due);
        QVERIFY(!QFileInfo::exists(f.autoBak()));
        QCOMPARE(f.s.TimeOver, 7200);
        f.ticks(1);
        QCOMPARE(f.s.TimeOver, 0);
        f.ticks(due);
        QVERIFY(QFileInfo::exists(f.autoBak()));

        // An operation restarts the count.
        QFile::remove(f.autoBak());
        f.ticks(due - 1);
        // Clearing TimeOver acts as an operation by the user, so the following due − 1 ticks start
        // again from 0.
        f.s.TimeOver = 0;
        f.ticks(due - 1);
        QVERIFY(!QFileInfo::exists(f.autoBak()));
        f.ticks(1);
        QVERIFY(QFileInfo::exists(f.autoBak()));
        // None of the backups asked or told the user anything.
        QVERIFY(f.prompter.texts().isEmpty());
    }

    void timerRestsWhileNotInCharge_data() {
        QTest::addColumn<int>("situation");
        QTest::newRow("sorted view") << 0;
        QTest::newRow("aggregated view") << 1;
        QTest::newRow("a dialog is active") << 2;
        QTest::newRow("another program is active") << 3;
    }
    void timerRestsWhileNotInCharge() {
        QFETCH(int, situation);
        // With option "11" the backup is due after 30 ticks, so 40 ticks would have written it had
        // the timer been counting.
        Started f(QStringLiteral("11"));
        bool active = true;
        if (situation == 0)
            f.s.sortView = SortView::KamokuSort;
        else if (situation == 1)
            f.s.aggregateView = AggregateView::TekiyouSerch;
        else if (situation == 2)
            active = false;
        else
            ApplicationDeactivate(f.s);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(Timer1Timer(f.s, active), TickResult::Nothing);
        QCOMPARE(f.s.TimeOver, 0);
        QVERIFY(!QFileInfo::exists(f.autoBak()));
        // Once the program is active again the count runs from 0, and 30 ticks bring the backup.
        if (situation == 3) {
            ApplicationActivate(f.s);
            f.ticks(30);
            QVERIFY(QFileInfo::exists(f.autoBak()));
        }
    }

    void opensTheStartGuideWhenIdle() {
        ScriptedPrompter prompter;
        // Backups are off, so only the guide can act on these ticks.
        Started f(QStringLiteral("00"));
        // A separate MainState on a ScriptedPrompter shares the fixture's platform and clock, so
        // each showing of the guide must be scripted.
        MainState s(prompter, f.platform, f.clock);
        s.com.setShow(2, u'0');
        s.com.hintTime = 15;
        s.timerEnabled = true;
        s.start = false;
        // One showing is scripted. With hintTime 15, the 15th idle tick opens the guide and the
        // count restarts from 0.
        prompter.showGuide(true);
        for (int i = 0; i < 14; ++i)
            Timer1Timer(s, true);
        QVERIFY(!prompter.allAnswersUsed());
        Timer1Timer(s, true);
        QVERIFY(prompter.allAnswersUsed());
        QCOMPARE(s.TimeOver, 0);
        s.com.setShow(2, u'2');
        for (int i = 0; i < 30; ++i)
            Timer1Timer(s, true); // an unscripted guide would fail here
    }

    // Every message restarts the idle count; a guide that was not shown leaves it counting, so
    // the automatic backup due later still comes.
    void modalWindowsRestartTheIdleCount() {
        Started f;
        f.s.TimeOver = 40;
        f.s.prompter.information(QStringLiteral("お知らせ"));
        QCOMPARE(f.s.TimeOver, 0);
        f.s.TimeOver = 40;
        // The scripted guide is declined, so showStartGuide returns false and the count is left at
        // 40.
        f.prompter.showGuide(false);
        QVERIFY(!f.s.prompter.showStartGuide(f.s));
        QCOMPARE(f.s.TimeOver, 40);
    }

    // The close question: Yes saves and closes, No closes without saving, Cancel keeps the window.
    void asksBeforeClosing_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << int(ModalResult::mrYes) << true << true;
        QTest::newRow("no") << int(ModalResult::mrNo) << true << false;
        QTest::newRow("cancel") << int(ModalResult::mrCancel) << false << false;
    }
    void asksBeforeClosing() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        Started f;
        f.s.sheet.set(2, Col::Tekiyou, QStringLiteral("コンビニ"));
        f.s.sheetModified = true;
        f.prompter.answer(answer);
        // The return value says whether the window may close; start row 1 and a normal frame are
        // passed.
        QCOMPARE(FormCloseQuery(f.s, {QRect(30, 40, 900, 700), false}, 1), closes);
        QCOMPARE(f.prompter.texts().value(0), QStringLiteral("内容が変更されています。保存しますか？"));
        QCOMPARE(f.prompter.shown().front().buttons, MsgButton::YesNoCancel);
        QCOMPARE(codec::readLines(f.book).lines.join(u'\n').contains(QStringLiteral("コンビニ")), saved);
        QCOMPARE(f.s.sheetModified, !saved);
        // Only a close that goes ahead stores the frame in the settings file.
        if (closes) {
            ComRec stored;
            QVERIFY(ParseCashCom(stored, codec::readLines(CashComPath(f.dataRoot())).lines, f.windowFont));
            QCOMPARE(QRect(stored.mainLeft, stored.mainTop, stored.mainWidth, stored.mainHeight),
                     QRect(30, 40, 900, 700));
        }
    }

    // A save that does not write the book keeps the window open with the changes.
    void failedSaveKeepsTheWindowOpen_data() {
        QTest::addColumn<int>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("sorted view") << 0
                                     << QStringLiteral(
                                            "これは並べ替えられたデータです。\r「名前を付けて保存」を実行下さい。");
        QTest::newRow("a character the file cannot hold") << 1 << QString();
    }
    void failedSaveKeepsTheWindowOpen() {
        QFETCH(int, situation);
        QFETCH(QString, message);
        Started f;
        f.s.sheetModified = true;
        // A sorted view refuses the plain save. In the other case the new text ends in a character
        // code page 932 cannot hold, so writing the book fails.
        if (situation == 0)
            f.s.sortView = SortView::KamokuSort;
        else
            f.s.sheet.set(2, Col::Tekiyou, QStringLiteral("ケーキ\U0001F382"));
        f.prompter.answer(ModalResult::mrYes);
        QVERIFY(!FormCloseQuery(f.s, {QRect(0, 0, 900, 700), false}, 1));
        QVERIFY(f.s.sheetModified);
        // A refused save is not counted as a save error.
        QVERIFY(!f.s.SaveError);
        // The first text is the close question. For the unencodable character only the presence of
        // a second message is checked, not its wording.
        if (!message.isEmpty())
            QCOMPARE(f.prompter.texts().value(1), message);
        QVERIFY(f.prompter.texts().size() >= 2);
        QCOMPARE(StartFixture::bytesOf(f.book), f.original);
    }

    void noQuestionAfterAnUnchangedBackup() {
        Started f(QStringLiteral("11"));
        f.ticks(30);
        QVERIFY(QFileInfo::exists(f.autoBak()));
        // The sheet was never modified, so a backup alone does not bring up the close question.
        QVERIFY(FormCloseQuery(f.s, {QRect(0, 0, 900, 700), false}, 1));
        QCOMPARE(f.prompter.texts(), QStringList{});
    }

    void warnsAboutOldFiles_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("warned");
        QTest::newRow("2.04") << "2.04" << true;
        QTest::newRow("2.05") << "2.05" << false;
        // A version that does not read as a number is warned about like an old one.
        QTest::newRow("not a number") << "x" << true;
    }
    void warnsAboutOldFiles() {
        QFETCH(QString, version);
        QFETCH(bool, warned);
        Started f;
        f.s.oldVersion = version;
        // One answer, No, is scripted. The warning comes first and the close question after it,
        // even though the sheet is unchanged.
        if (warned)
            f.prompter.answer(ModalResult::mrNo);
        QVERIFY(FormCloseQuery(f.s, {QRect(0, 0, 900, 700), false}, 1));
        const QStringList expected =
            warned ? QStringList{QStringLiteral("このファイルはVer2."
                                                "05以前のバージョンで作られています。必ず保存後に終了して下さい。"),
                                 QStringLiteral("内容が変更されています。保存しますか？")}
                   : QStringList{};
        QCOMPARE(f.prompter.texts(), expected);
    }

    void storesThePlacement_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QRect>("stored");
        QTest::newRow("normal") << QRect(30, 40, 900, 700) << false << QRect(30, 40, 900, 700);
        // A frame partly off the screen has its left and top pulled to 0 while its size is kept.
        QTest::newRow("partly off the screen") << QRect(-8, -3, 900, 700) << false << QRect(0, 0, 900, 700);
        // A maximised 1280 × 900 frame is stored 10 pixels narrower and 20 lower: 1270 × 880.
        QTest::newRow("maximised") << QRect(0, 0, 1280, 900) << true << QRect(0, 0, 1270, 880);
    }
    void storesThePlacement() {
        QFETCH(QRect, frame);
        QFETCH(bool, maximized);
        QFETCH(QRect, stored);
        Started f;
        f.s.com.setShow(2, u'1');
        // Start row 7 is stored as StartRow, and gVersion keeps the fixture's 333. show(2), set to
        // '1' here, is stored as '0'.
        QVERIFY(FormCloseQuery(f.s, {frame, maximized}, 7));
        QCOMPARE(QRect(f.s.com.mainLeft, f.s.com.mainTop, f.s.com.mainWidth, f.s.com.mainHeight), stored);
        QCOMPARE(f.s.com.StartRow, 7);
        QCOMPARE(f.s.com.gVersion, 333);
        QCOMPARE(f.s.com.show(2), QChar(u'0'));
    }

    void reportsAMissingKamokuList() {
        Started f;
        // The current note's kamoku list names a file that does not exist.
        f.s.NoteRec[std::size_t(f.s.noteIndex)].useKamoku = f.data("CashCode/なし.kmd");
        QVERIFY(FormCloseQuery(f.s, {QRect(0, 0, 900, 700), false}, 1));
        QCOMPARE(f.prompter.texts(),
                 QStringList{QStringLiteral(
                     "科目ファイル名が異常です。\r次回に《設定．．．出納帳名の設定．．．使用ファイル名》を確認"
                     "して下さい。")});
        // Closing still goes ahead after the message, and the settings file is in place.
        QVERIFY(QFileInfo::exists(CashComPath(f.dataRoot())));
    }

    void takesTheNotesListFiles() {
        Started f;
        StartFixture::writeBytes(f.data("Lists/club.kmd"), "1,会費,1\r\n");
        NoteRecord& note = f.s.NoteRec[std::size_t(f.s.noteIndex)];
        note.useKamoku = f.data("Lists/club.kmd");
        note.useTekiyou = f.data("Lists/club.tkd");
        // Closing copies the current note's list names into the settings, and CodeDir becomes the
        // folder holding the kamoku list. The tekiyou file was never written and is still taken.
        QVERIFY(FormCloseQuery(f.s, {QRect(0, 0, 900, 700), false}, 1));
        QCOMPARE(f.s.com.KamokuName, note.useKamoku);
        QCOMPARE(f.s.com.TekiyouName, note.useTekiyou);
        QCOMPARE(f.s.com.CodeDir, f.data("Lists"));
    }
};

CASHBOOK_TEST(TestClosing)
#include "tst_closing.moc"
