#include "core/codec.h"
#include "core/settingsfile.h"
#include "core/startup.h"
#include "dialogs/optioncommands.h"
#include "dialogs/optionsmessages.h"

#include "tests/core/startfixture.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTotalRow = QStringLiteral("||***** 合   計 *****||||NGK|");

// The settings of a machine that has run for a while, in a data folder of its own.
struct Settings : StateFixture {
    QTemporaryDir tmp;
    bool closed = false;
    OptionHooks hooks{{}, [this] { closed = true; }};

    Settings() : StateFixture({"06.04.01|食費|スーパー|1,000||9,000| |20240401", kTotalRow}) {
        s.dataRootDir = tmp.path();
        s.com.setOption(Opt::Closing, u'1');
        s.com.PathName = tmp.filePath(QStringLiteral("CashBox/会計.csv"));
        codec::writeLines(CashComPath(s.dataRootDir), CashComLines(s.com));
    }
    QByteArray settingsFile() const { return StartFixture::bytesOf(CashComPath(s.dataRootDir)); }
};

} // namespace

class TestOptionCommands : public QObject {
    Q_OBJECT

private slots:
    // 初期設定に戻す: only a saved book, only when confirmed; the old file stays beside as a copy.
    void resetToDefaults_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("reset");
        QTest::newRow("unsaved book") << true << -1 << QStringList{optmsg::kSaveBeforeReset} << false;
        QTest::newRow("cancelled") << false << int(ModalResult::mrCancel) << QStringList{optmsg::kResetQuestion}
                                   << false;
        QTest::newRow("confirmed") << false << int(ModalResult::mrOk)
                                   << QStringList{optmsg::kResetQuestion, optmsg::kResetDone} << true;
    }
    void resetToDefaults() {
        QFETCH(bool, unsaved);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(bool, reset);
        Settings f;
        f.s.sheetModified = unsaved;
        if (answer >= 0)
            f.prompter.answer(answer);
        const QByteArray before = f.settingsFile();
        const QString path = f.s.com.PathName;
        CommandIniClick(f.s, f.hooks);
        QCOMPARE(f.prompter.texts(), messages);
        QCOMPARE(f.closed, reset);
        QCOMPARE(f.s.com.PathName, path);
        const QString copy = QDir(f.s.dataRootDir).filePath(kResetCopyName);
        QCOMPARE(QFileInfo::exists(copy), reset);
        if (!reset) {
            QCOMPARE(f.settingsFile(), before);
            QCOMPARE(f.s.com.ComList.at(Opt::Closing - 1), QChar(u'1'));
            return;
        }
        QCOMPARE(StartFixture::bytesOf(copy), before);
        const QStringList lines = codec::readLines(CashComPath(f.s.dataRootDir)).lines;
        QCOMPARE(lines.at(13), QStringLiteral("11000000000000200020000000000"));
        QCOMPARE(f.s.com.ComList, QStringLiteral("11000000000000200020000000000"));
        QVERIFY(!f.s.sheetModified);
    }

    // セル幅の初期化. In the IPA gothic font at 16 pixels a digit is 8 pixels and a kanji 16; the
    // grid snaps a width w to whole digits: q = (w - 8) / 8 digits, then 8q + 2 + 8.
    void cellWidthsFitTheTexts_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QStringList>("messages");
        // Column 1: "06.04.01" 64 + 13 → 74; 2: "食費" 32 + 13 → 42; 3: the total row's text of 15
        // half-width and 2 full-width characters 152 + 20 → 170; 4-6: four kanji of the titles 64
        // + 13 → 74; 7 hidden; 8: "20240401" 64 + 13 → 74.
        QTest::newRow("confirmed") << int(ModalResult::mrOk) << QList<int>{74, 42, 170, 74, 74, 74, -1, 74}
                                   << QStringList{optmsg::kCellWidthQuestion, optmsg::kCellWidthDone};
        QTest::newRow("cancelled") << int(ModalResult::mrCancel) << QList<int>{91, 92, 230, 90, 90, 90, -1, 90}
                                   << QStringList{optmsg::kCellWidthQuestion};
    }
    void cellWidthsFitTheTexts() {
        QFETCH(int, answer);
        QFETCH(QList<int>, widths);
        QFETCH(QStringList, messages);
        Settings f;
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(16);
        f.s.sheet.setFont(font);
        f.s.sheet.setColWidth(Col::Code, -1);
        f.prompter.answer(answer);
        CellWidthInitClick(f.s, true);
        QList<int> actual;
        for (int c = Col::Ymd; c < Col::Count; ++c)
            actual << f.s.sheet.colWidth(c);
        QCOMPARE(actual, widths);
        QCOMPARE(f.prompter.texts(), messages);
        QCOMPARE(f.s.sheetModified, answer == ModalResult::mrOk);
        if (answer == ModalResult::mrOk) {
            QCOMPARE(f.s.com.tekiyouWd, 170);
            QCOMPARE(f.s.totals.colWidth(Col::Tekiyou), 170);
        }
    }

    // A book last saved on a screen of other pixels per inch is fitted to this one, once.
    void bookOfAnotherScreen() {
        Settings f;
        f.s.pxpInch = 96;
        f.platform.ppi = 96;
        QVERIFY(!ScreenScaleAdjust(f.s));
        f.platform.ppi = f.s.screenPpi = 120;
        QVERIFY(ScreenScaleAdjust(f.s));
        QCOMPARE(f.prompter.texts(), QStringList{optmsg::kScreenScale});
        QCOMPARE(f.s.pxpInch, 120);
        QVERIFY(f.s.sheetModified);
        QVERIFY(!ScreenScaleAdjust(f.s));
        QCOMPARE(f.prompter.texts().size(), 1);
    }

    // The first run on such a screen fills the sample up to a printed page of the chosen size
    // (rows per page − 30 blank rows above the total) and saves it without a word.
    void firstRunFillsThePage_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("added");
        QTest::newRow("10 points: 41 rows a page") << 10 << 11;
        QTest::newRow("9 points: 49 rows a page") << 9 << 19;
        QTest::newRow("12 points") << 12 << 0;
    }
    void firstRunFillsThePage() {
        QFETCH(int, size);
        QFETCH(int, added);
        StartFixture f;
        f.shipFirstRunFiles();
        f.platform.ppi = 120;
        QVERIFY(FormCreate(f.s, QString(), f.windowFont));
        f.prompter.chooseFirstRunSize(size);
        FormShow(f.s, f.windowFont);
        const int maxl = f.s.maxl;
        QVERIFY(ScreenScaleAdjust(f.s));
        QCOMPARE(f.s.maxl, maxl + added);
        QCOMPARE(f.s.sheet.at(f.s.maxl, Col::Code), QStringLiteral("NGK"));
        QVERIFY(f.prompter.texts().isEmpty());
        QVERIFY(!f.s.sheetModified);
        const QStringList lines = codec::readLines(f.s.com.PathName).lines;
        QCOMPARE(lines.size(), f.s.maxl + 1);
        QVERIFY(lines.constLast().startsWith(QStringLiteral("3.33,120,")));
    }

    // A change of the screen scale while the program runs: sizes wait for a restart.
    void scaleChangeWhileRunning() {
        Settings f;
        f.s.screenPpi = 96;
        QVERIFY(!FormResize(f.s, 120)); // still starting
        f.s.start = false;
        QVERIFY(!FormResize(f.s, 96));
        QVERIFY(!f.s.ScaleChenge);
        QVERIFY(FormResize(f.s, 120));
        QVERIFY(f.s.ScaleChenge);
        QCOMPARE(f.s.screenPpi, 120);
    }
};

CASHBOOK_TEST(TestOptionCommands)
#include "tst_optioncommands.moc"
