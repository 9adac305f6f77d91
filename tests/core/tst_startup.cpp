/*
 * Startup tests. Pure helpers are called directly: page rows, era base, program folder and font
 * colour. The startup sequence FormCreate → FormShow → FormActivate → Timer1Timer is run on a
 * StartFixture, which holds a scripted prompter, a fake platform, a clock and program and data
 * folders. FormCreate reads the settings and reports whether startup can go on. FormShow opens the
 * book, FormActivate places the window, and the first timer tick may ask to close.
 */
#include "core/closing.h"
#include "core/dates.h"
#include "core/settingsfile.h"
#include "core/startup.h"
#include "tests/core/startfixture.h"
#include "tests/support/testregistry.h"

#include <QFileInfo>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // On A4 the rows per page step down with font size: 14 and 13 pt give 25, 12 gives 30, 11
    // gives 35, 10 gives 41, and 9 or an unset 0 gives 49. In these rows, the GB607 papers give 25
    // at any size.
    void rowsPerPage_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("rows");
        QTest::newRow("A4 14pt") << "A4" << 14 << 25;
        QTest::newRow("A4 13pt") << "A4" << 13 << 25;
        QTest::newRow("A4 12pt") << "A4" << 12 << 30;
        QTest::newRow("A4 11pt") << "A4" << 11 << 35;
        QTest::newRow("A4 10pt") << "A4" << 10 << 41;
        QTest::newRow("A4 9pt") << "A4" << 9 << 49;
        QTest::newRow("A4 unset") << "A4" << 0 << 49;
        QTest::newRow("GB607") << "GB607" << 9 << 25;
        QTest::newRow("GB607S") << "GB607S" << 12 << 25;
    }
    void rowsPerPage() {
        QFETCH(QString, paper);
        QFETCH(int, fontSize);
        QFETCH(int, rows);
        QCOMPARE(pageRowsFor(paper, fontSize), rows);
    }

    // jpToday is a yyyymmdd number, and the base is its year minus one: 20190501 → 2018, 20450101
    // → 2044. A 0 from old settings falls back to 2018.
    void eraBase_data() {
        QTest::addColumn<int>("jpToday");
        QTest::addColumn<int>("base");
        QTest::newRow("令和") << 20190501 << 2018;
        QTest::newRow("a later era") << 20450101 << 2044;
        QTest::newRow("no date in old settings") << 0 << 2018;
    }
    void eraBase() {
        QFETCH(int, jpToday);
        QFETCH(int, base);
        QCOMPARE(newEraBase(jpToday), base);
    }

    // In these rows, only an argument naming a .GSP file replaces the given program folder, using
    // that file's own folder. A book path keeps the default.
    void programFolder_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no argument") << QString() << "/opt/cashbook";
        QTest::newRow("a book opened through its type") << "/home/u/CashBox/a.csv"
                                                        << "/opt/cashbook";
        QTest::newRow("a .gsp file names its folder") << "/media/usb/cash/START.GSP"
                                                      << "/media/usb/cash";
    }
    void programFolder() {
        QFETCH(QString, argument);
        QFETCH(QString, folder);
        QCOMPARE(chooseSystemDir(QStringLiteral("/opt/cashbook"), argument), folder);
    }

    // No CashBox outside a first run: the message, and the first tick closes the window.
    void failedStart() {
        StartFixture f;
        // An empty argument and no CashBox folder make FormCreate fail and set instError. There is
        // exactly one message, naming the missing folder under dataRoot.
        QVERIFY(!FormCreate(f.s, QString(), f.windowFont));
        QVERIFY(f.s.instError);
        QCOMPARE(f.prompter.texts(),
                 QStringList{f.dataRoot() + QStringLiteral("/CashBox が見つかりません。インストールが"
                                                           "間違っています。")});
        FormShow(f.s, f.windowFont);
        // After a failed start, activation places no window and leaves the timer off, yet a tick
        // still returns Close.
        QVERIFY(FormActivate(f.s, true, QRect(0, 0, 1280, 900)).isNull());
        QVERIFY(!f.s.timerEnabled);
        QCOMPARE(Timer1Timer(f.s, true), TickResult::Close);
        // Closing is allowed without further prompts, and no CashCom.ini is written.
        QVERIFY(FormCloseQuery(f.s, {}, 1));
        QCOMPARE(f.prompter.texts().size(), 1);
        QVERIFY(!QFileInfo::exists(f.data("CashCom.ini")));
    }

    // The closing kind decides which sample opens and which carry code its first row gets.
    void firstRun_data() {
        QTest::addColumn<QChar>("closing");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("firstCode");
        QTest::newRow("yearly") << QChar(u'0') << QStringLiteral("令和１(年締用).csv") << "NKR";
        QTest::newRow("monthly") << QChar(u'1') << QStringLiteral("令和１(月締用).csv") << "TKR";
    }
    void firstRun() {
        QFETCH(QChar, closing);
        QFETCH(QString, sample);
        QFETCH(QString, firstCode);
        StartFixture f;
        f.shipFirstRunFiles();
        // Only the monthly row writes settings; the yearly row starts with none at all.
        if (closing == u'1') {
            // A machine whose settings ask for monthly closing, with no book chosen yet.
            ComRec com = DefaultComRec(f.dataRoot(), f.windowFont);
            com.setOption(10, closing);
            com.PathName.clear();
            f.writeLines(CashComPath(f.dataRoot()), CashComLines(com));
        }
        // gSetup marks this start as a first run.
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        QVERIFY(f.s.gSetup);
        // The prompter answers the first-run size request with 0.
        f.prompter.chooseFirstRunSize(0); // the setup dialog closes without a size of its own
        FormShow(f.s, f.windowFont);
        // FormShow is expected to make exactly one first-run request.
        QCOMPARE(f.prompter.firstRunRequests().size(), size_t(1));

        // Installing moves files: none of the shipped files may remain in the program folder, and
        // each must reappear under CashBox or CashCode.
        for (const char* name :
             {"instDmy.txt", "令和１(年締用).csv", "令和１(月締用).csv", "kamoku.kmd", "tekiyou.tkd"})
            QVERIFY2(!QFileInfo::exists(f.program(QString::fromUtf8(name))), name);
        QVERIFY(QFileInfo::exists(f.data("CashBox/令和１(年締用).csv")));
        QVERIFY(QFileInfo::exists(f.data("CashBox/令和１(月締用).csv")));
        QVERIFY(QFileInfo::exists(f.data("CashCode/kamoku.kmd")));
        QVERIFY(QFileInfo::exists(f.data("CashCode/tekiyou.tkd")));
        // Readme.txt must match the distributed copy byte for byte.
        QCOMPARE(StartFixture::bytesOf(f.data("Readme.txt")),
                 StartFixture::bytesOf(QStringLiteral(CASHBOOK_TEST_DATA "/../../dist/Readme.txt")));
        QCOMPARE(f.s.com.PathName, f.data("CashBox/" + sample));

        // The sample is open, with its balances.
        QCOMPARE(f.s.sheet.at(1, Col::Code), firstCode);
        // maxl is the last row; in a loaded sample it carries the NGK code.
        QCOMPARE(f.s.sheet.at(f.s.maxl, Col::Code), QStringLiteral("NGK"));
        QVERIFY(f.s.caption.startsWith(QStringLiteral("64bit版・")));
        QVERIFY(f.s.caption.endsWith(sample + QStringLiteral("）")));
        // A freshly loaded book is not marked modified.
        QVERIFY(!f.s.sheetModified);

        FormActivate(f.s, true, QRect(0, 0, 1280, 900));
        // CashCom.ini exists after activation, whereas the failed start wrote none.
        QVERIFY(QFileInfo::exists(f.data("CashCom.ini")));
        QCOMPARE(Timer1Timer(f.s, true), TickResult::Close);
        QCOMPARE(f.prompter.texts().constLast(), QStringLiteral("　インストールは終了しました。一旦、終了します。"));

        // The next start is a normal one with the sample as the current book.
        MainState again(f.prompter, f.platform, f.clock);
        QVERIFY(FormCreate(again, QString(), f.windowFont));
        QVERIFY(!again.gSetup);
        FormShow(again, f.windowFont);
        QCOMPARE(again.com.PathName, f.data("CashBox/" + sample));
        // The reloaded book must end on the same balance as the first load.
        QCOMPARE(again.sheet.at(again.maxl, Col::Zan), f.s.sheet.at(f.s.maxl, Col::Zan));
    }

    // The last row's balance is not income minus expense alone. Yearly: 102,500 − 58,590 = 43,910
    // against 78,910. Monthly: 52,500 − 30,080 = 22,420 against 57,420. Both differ by 35,000.
    void samplesShowTheirBalances_data() {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("balance");
        QTest::newRow("yearly") << QStringLiteral("令和１(年締用).csv") << "102,500"
                                << "58,590"
                                << "78,910";
        QTest::newRow("monthly") << QStringLiteral("令和１(月締用).csv") << "52,500"
                                 << "30,080"
                                 << "57,420";
    }
    void samplesShowTheirBalances() {
        QFETCH(QString, sample);
        QFETCH(QString, income);
        QFETCH(QString, expense);
        QFETCH(QString, balance);
        StartFixture f;
        f.shipFirstRunFiles();
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        // The sample is opened straight from the program folder.
        f.s.com.PathName = f.program(sample);
        f.s.com.DataDir = f.platform.program;
        // Removing instDmy.txt and clearing gSetup lets FormShow take the normal path, and no
        // message is expected.
        QFile::remove(f.program("instDmy.txt"));
        f.s.gSetup = false;
        FormShow(f.s, f.windowFont);
        QCOMPARE(f.prompter.texts(), QStringList{});
        const int last = f.s.maxl;
        QCOMPARE(f.s.sheet.at(last, Col::Inkin), income);
        QCOMPARE(f.s.sheet.at(last, Col::Outkin), expense);
        QCOMPARE(f.s.sheet.at(last, Col::Zan), balance);
        QVERIFY(!f.s.sheetModified);
    }

    // A sample the user already has in CashBox stays; the shipped copy is removed all the same.
    void keepsTheUsersSample() {
        StartFixture f;
        f.shipFirstRunFiles();
        const QString mine = f.data("CashBox/令和１(年締用).csv");
        // The user's own sample and kamoku list are placed in the data folders before installing.
        StartFixture::writeBytes(mine, "mine\r\n");
        StartFixture::writeBytes(f.data("CashCode/kamoku.kmd"), "1,my own,1\r\n");
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        f.s.com.PathName = f.data("CashBox/other.csv");
        // InstallUnit returns true on this call. It keeps the user's files, still removes the
        // shipped sample, and leaves PathName on the book already chosen.
        QVERIFY(InstallUnit(f.s));
        QCOMPARE(StartFixture::bytesOf(mine), QByteArray("mine\r\n"));
        QVERIFY(!QFileInfo::exists(f.program("令和１(年締用).csv")));
        QCOMPARE(StartFixture::bytesOf(f.data("CashCode/kamoku.kmd")), QByteArray("1,my own,1\r\n"));
        // A list not copied stays in the program folder.
        QVERIFY(QFileInfo::exists(f.program("kamoku.kmd")));
        QCOMPARE(f.s.com.PathName, f.data("CashBox/other.csv"));
        // A second call returns false.
        QVERIFY(!InstallUnit(f.s));
    }

    // Settings at version 333 with the era 平成 and base 1989 are expected to switch to 令和 with base
    // 2018, with one message saying so.
    void switchesHeiseiToTheNewEra() {
        StartFixture f;
        QDir().mkpath(f.data("CashBox"));
        ComRec com = DefaultComRec(f.dataRoot(), f.windowFont);
        com.gVersion = 333;
        com.jpNengou = QStringLiteral("平成");
        com.jpSeireki = 1989;
        f.writeLines(CashComPath(f.dataRoot()), CashComLines(com));
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("元号を 令和 に変更しました。")});
        QCOMPARE(f.s.com.jpNengou, QStringLiteral("令和"));
        QCOMPARE(f.s.com.jpSeireki, 2018);
        QCOMPARE(f.s.newEraBase, 2018);
    }

    // FoSize 11 gives 35 page rows, matching the A4 row in rowsPerPage. Options 6 and 19 set to
    // '1' are expected to turn extendedEditing off and make gridStyle 1. FoStyle 1 makes the sheet
    // font bold.
    void readsWhatTheWindowNeeds() {
        StartFixture f;
        QDir().mkpath(f.data("CashBox"));
        ComRec com = DefaultComRec(f.dataRoot(), f.windowFont);
        com.gVersion = 333;
        com.CellPixels = 21;
        com.FoSize = 11;
        com.FoName = QStringLiteral("ＭＳ 明朝");
        com.FoStyle = 1;
        com.setOption(6, u'1');
        com.setOption(19, u'1');
        f.writeLines(CashComPath(f.dataRoot()), CashComLines(com));
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        QCOMPARE(f.s.pageRows, 35);
        QVERIFY(!f.s.extendedEditing);
        QCOMPARE(f.s.gridStyle, 1);
        const QFont sheet = sheetFontOf(f.s.com, f.windowFont);
        QCOMPARE(sheet.family(), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(sheet.pointSize(), 11);
        QVERIFY(sheet.bold());
    }

    // FoColor holds red in its lowest byte, as the settings files of the program always have.
    void sheetFontColor_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
        QTest::newRow("red") << 255 << QColor(255, 0, 0);
        // The blue byte is the third lowest, so 0x800000 is blue 128.
        QTest::newRow("navy") << 0x800000 << QColor(0, 0, 128);
        QTest::newRow("olive") << 0x008080 << QColor(128, 128, 0);
        // A value with the top bit set gives an invalid QColor instead of a colour built from its
        // bytes.
        QTest::newRow("a system colour") << int(0x80000008u) << QColor();
    }
    void sheetFontColor() {
        QFETCH(int, value);
        QFETCH(QColor, color);
        ComRec com;
        com.FoColor = value;
        QCOMPARE(sheetFontColorOf(com), color);
    }

    // StartRow picks the top row and the current row. A 0, or a row past the end of the book,
    // becomes 1.
    void scrollsToTheStoredRow_data() {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("top");
        QTest::newRow("zero becomes 1") << 0 << 1;
        QTest::newRow("inside the book") << 5 << 5;
        QTest::newRow("beyond the book") << 500 << 1;
    }
    void scrollsToTheStoredRow() {
        QFETCH(int, startRow);
        QFETCH(int, top);
        StartFixture f;
        f.shipFirstRunFiles();
        QFile::remove(f.program("instDmy.txt"));
        QDir().mkpath(f.data("CashBox"));
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        f.s.com.PathName = f.program("令和１(年締用).csv");
        f.s.com.StartRow = startRow;
        FormShow(f.s, f.windowFont);
        QCOMPARE(f.s.topRow, top);
        QCOMPARE(f.s.lno, top);
    }

    // A stored rectangle is used as it is. One with zero size or a negative left edge is replaced
    // by a rectangle as wide as the screen and 40 pixels shorter than it (900 → 860).
    void placesTheWindowOnce_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("stored") << QRect(10, 20, 800, 600) << QRect(10, 20, 800, 600);
        QTest::newRow("nothing stored") << QRect(0, 0, 0, 0) << QRect(0, 0, 1280, 860);
        QTest::newRow("off the screen") << QRect(-5, 20, 800, 600) << QRect(0, 0, 1280, 860);
    }
    void placesTheWindowOnce() {
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        StartFixture f;
        f.s.com.mainLeft = stored.left();
        f.s.com.mainTop = stored.top();
        f.s.com.mainWidth = stored.width();
        f.s.com.mainHeight = stored.height();
        // The call with true returns the placement, clears start and enables the timer. The call
        // with false returns a null rectangle.
        QCOMPARE(FormActivate(f.s, true, QRect(0, 0, 1280, 900)), placed);
        QVERIFY(!f.s.start);
        QVERIFY(f.s.timerEnabled);
        QVERIFY(FormActivate(f.s, false, QRect(0, 0, 1280, 900)).isNull());
    }
};

CASHBOOK_TEST(TestStartup)
#include "tst_startup.moc"
