/*
 * Tests how the two settings files, CashCom.ini and NoteCom.ini, are read, repaired, written and
 * reported on, using files made in a temporary folder. Before each test, init deletes both files
 * and clears the scripted prompter, which collects every message the code under test shows.
 * CashCom cases build a line list from currentCashCom or oldCashCom, change it with edited and
 * write it with codec::writeLines. They then read it into the record from previousRecord and check
 * chosen fields as "name=value" text through fieldOf and compareFields. Write cases read the file
 * back with codec::readLines, or check the prompter texts when a write fails.
 */
#include "core/codec.h"
#include "core/settingsfile.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// clang-format off
// A CashCom.ini as the current version writes it, every value different from the defaults.
QStringList currentCashCom() {
    return {
        "95", "100", "240", "88", "87", "86", "12", "-3", "4", "-5", "6", "333", // 1-12
        "  1.50000000000000E+0000",                                              // 13 reserved real
        "10100000000000100020000000000",                                         // 14 ComList
        "/home/u/oribel3/CashBox/令和６年.csv", "/home/u/oribel3/CashBox", "GB607",
        "予備の行", // 18 reserved
        "/home/u/oribel3/CashCode", "会計科目.kmd", "摘要.tkd", "dmy4", "dmy5",
        "/d/a.csv", "/d/b.csv", "", "", // 24-27 history
        "22", "ＭＳ ゴシック", "12", "1", "255", "30", // 28-33 row height, font, backup
        "1.0E2",                                   // 34 reserved real in another notation
        "01000000S00000000000000000000",           // 35 ShowList
        "20", "令和", "2018",                      // 36-38
        "10", "20", "300", "400", "11", "21", "301", "401", // 39-46 pickers
        "12", "22", "800", "600",                           // 47-50 main window
        "45", "95", "20190501", "5", "6", "990", "810",     // 51-57
    };
}
// clang-format on

// The same settings as version 2.70 wrote them: no main window lines.
QStringList oldCashCom() {
    QStringList lines = currentCashCom();
    lines[11] = "270";
    lines.remove(46, 4);
    return lines;
}

// "line=value" edits, lines counted from 1; a line past the end extends the file.
QStringList edited(QStringList lines, const QStringList& edits) {
    for (const QString& edit : edits) {
        const qsizetype eq = edit.indexOf(u'=');
        const int line = edit.left(eq).toInt();
        while (lines.size() < line)
            lines << QString();
        lines[line - 1] = edit.mid(eq + 1);
    }
    return lines;
}

// clang-format off
QString fieldOf(const ComRec& c, const QString& name) {
    // Turns a short field name into the record's value as text. "main" and "preview" each join
    // four window coordinates with commas, for example "12,22,800,600".
    static const QHash<QString, std::function<QString(const ComRec&)>> fields{
        {"ymdWd", [](const ComRec& r) { return QString::number(r.ymdWd); }},
        {"kamokuWd", [](const ComRec& r) { return QString::number(r.kamokuWd); }},
        {"xMove1", [](const ComRec& r) { return QString::number(r.xMove1); }},
        {"yMove1", [](const ComRec& r) { return QString::number(r.yMove1); }},
        {"gVersion", [](const ComRec& r) { return QString::number(r.gVersion); }},
        {"dmyCur", [](const ComRec& r) { return r.dmyCur; }},
        {"ComList", [](const ComRec& r) { return r.ComList; }},
        {"BfileName1", [](const ComRec& r) { return r.BfileName[0]; }},
        {"CellPixels", [](const ComRec& r) { return QString::number(r.CellPixels); }},
        {"FoName", [](const ComRec& r) { return r.FoName; }},
        {"FoSize", [](const ComRec& r) { return QString::number(r.FoSize); }},
        {"FoStyle", [](const ComRec& r) { return QString::number(r.FoStyle); }},
        {"FoColor", [](const ComRec& r) { return QString::number(r.FoColor); }},
        {"bakTime", [](const ComRec& r) { return QString::number(r.bakTime); }},
        {"ShowList", [](const ComRec& r) { return r.ShowList; }},
        {"hintTime", [](const ComRec& r) { return QString::number(r.hintTime); }},
        {"jpNengou", [](const ComRec& r) { return r.jpNengou; }},
        {"jpSeireki", [](const ComRec& r) { return QString::number(r.jpSeireki); }},
        {"tekHeight", [](const ComRec& r) { return QString::number(r.tekHeight); }},
        {"main", [](const ComRec& r) { return QStringLiteral("%1,%2,%3,%4").arg(r.mainLeft).arg(r.mainTop).arg(r.mainWidth).arg(r.mainHeight); }},
        {"markWd", [](const ComRec& r) { return QString::number(r.markWd); }},
        {"seirekiWd", [](const ComRec& r) { return QString::number(r.seirekiWd); }},
        {"jpToday", [](const ComRec& r) { return QString::number(r.jpToday); }},
        {"preview", [](const ComRec& r) { return QStringLiteral("%1,%2,%3,%4").arg(r.PrintFormLeft).arg(r.PrintFormTop).arg(r.PrintFormWidth).arg(r.PrintFormHeight); }},
    };
    // clang-format on
    const auto it = fields.find(name);
    // An unknown name yields text that cannot equal any expected item, so a misspelt name fails
    // the comparison instead of being skipped.
    return it == fields.end() ? QStringLiteral("<unknown field %1>").arg(name) : (*it)(c);
}

// Compares whole "name=value" strings, so a failure message shows the field name next to both
// values.
void compareFields(const ComRec& com, const QStringList& expected) {
    for (const QString& item : expected) {
        const qsizetype eq = item.indexOf(u'=');
        const QString name = item.left(eq);
        // On a mismatch, QCOMPARE returns from this helper, so later items go unchecked, but the
        // calling test is still marked failed.
        QCOMPARE(name + u'=' + fieldOf(com, name), item);
    }
}

// A record that differs from any file value, standing for what memory held before a read.
ComRec previousRecord() {
    ComRec com;
    com.FoName = "Prev Font";
    com.FoSize = 7;
    com.mainLeft = 1;
    com.mainTop = 2;
    com.mainWidth = 3;
    com.mainHeight = 4;
    return com;
}

// The fallback font handed to each read. Expected values such as "FoName=Window Sans" and
// "FoSize=10" come from it whenever the font lines are not taken from the file.
const QFont& windowFont() {
    static const QFont font(QStringLiteral("Window Sans"), 10);
    return font;
}

// Returns an empty array if the file cannot be opened, so a check such as endsWith fails rather
// than reading stale data.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes raw bytes without the codec, so a test can store content the codec would never produce. A
// failed open fails the calling test through QVERIFY.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Paths written into the settings use the platform's separators, so expected paths are built the
// same way.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The 57 lines a missing or empty CashCom.ini is replaced with for the given root. The two folder
// paths depend on the root, and the font name and size come from windowFont.
QStringList expectedNewCashCom(const QString& root) {
    // The 23-character real line for 0.0, in the same form that realLines checks.
    const QString zero = QStringLiteral(" 0.00000000000000E+0000");
    return QStringList{"91",
                       "92",
                       "230",
                       "90",
                       "90",
                       "90",
                       "1",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       zero,
                       "11000000000000200020000000000",
                       "",
                       native(root + "/CashBox"),
                       "A4",
                       "",
                       native(root + "/CashCode"),
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "0",
                       "Window Sans",
                       "10",
                       "0",
                       "0",
                       "20",
                       zero,
                       "00000000000000000000000000000",
                       "15",
                       "令和",
                       "2018",
                       "0",
                       "0",
                       "268",
                       "487",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "0",
                       "40",
                       "90",
                       "20190501",
                       "1",
                       "1",
                       "980",
                       "800"};
}

} // namespace

// Owns one temporary folder for all tests in the object. Each test writes its own CashCom.ini or
// NoteCom.ini there after init has removed the ones left by the previous test.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Fails every test up front if the temporary folder could not be created.
        QVERIFY(m_dir.isValid());
        m_root = m_dir.path();
        QFile::remove(CashComPath(m_root));
        QFile::remove(NoteComPath(m_root));
        // Clears messages left by the previous test, so each texts() check sees only its own
        // messages.
        m_prompter.clear();
    }

    // Both rows must take the same path: no file at all, and a file of zero bytes.
    void missingCashComIsCreatedWithDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
    }
    void missingCashComIsCreatedWithDefaults() {
        QFETCH(QByteArray, content);
        // isNull tells the rows apart: QByteArray() is null, so no file is made, while
        // QByteArray("") is empty but not null, so a zero-byte file is made.
        if (!content.isNull())
            writeBytes(CashComPath(m_root), content);
        ComRec com = previousRecord();
        // Creating the defaults counts as success and shows no message.
        QVERIFY(ReadCashCom(com, m_root, windowFont(), m_prompter));
        QVERIFY(m_prompter.texts().isEmpty());
        const QStringList lines = codec::readLines(CashComPath(m_root)).lines;
        QCOMPARE(lines.size(), 57);
        QCOMPARE(lines.at(13), QStringLiteral("11000000000000200020000000000"));
        QCOMPARE(lines.at(52), QStringLiteral("20190501"));
        QCOMPARE(lines, expectedNewCashCom(m_root));
        // The file must end in CRLF; reading lines alone would not reveal the line ending.
        QVERIFY(fileBytes(CashComPath(m_root)).endsWith("800\r\n"));
        QCOMPARE(com.DataDir, native(m_root + "/CashBox"));
        // The main window lines are 0 in a new file, as expectedNewCashCom shows.
        QCOMPARE(com.mainWidth, 0);

        ComRec again;
        QVERIFY(ReadCashCom(again, m_root, windowFont(), m_prompter));
        // The second read starts from a plain ComRec, so equality shows every field came from the
        // file rather than from the record passed in.
        QVERIFY(again == com); // a new file reads back as it was made
    }

    void readsEveryFieldAndWritesItBackAsRead() {
        QVERIFY(codec::writeLines(CashComPath(m_root), currentCashCom()).ok());
        ComRec com = previousRecord();
        QVERIFY(ReadCashCom(com, m_root, windowFont(), m_prompter));
        QVERIFY(m_prompter.texts().isEmpty());
        compareFields(com, {"ymdWd=95", "xMove1=-3", "gVersion=333", "dmyCur=  1.50000000000000E+0000",
                            "ComList=10100000000000100020000000000", "BfileName1=/d/a.csv", "CellPixels=22",
                            "FoName=ＭＳ ゴシック", "FoSize=12", "FoColor=255", "bakTime=30",
                            "ShowList=01000000S00000000000000000000", "hintTime=20", "tekHeight=401",
                            "main=12,22,800,600", "markWd=45", "jpToday=20190501", "preview=5,6,990,810"});
        QCOMPARE(com.reserved18, QStringLiteral("予備の行"));
        QCOMPARE(com.dmyfont, QStringLiteral("1.0E2"));

        QVERIFY(WriteCashCom(com, m_root, m_prompter));
        QCOMPARE(codec::readLines(CashComPath(m_root)).lines, currentCashCom());
    }

    void oldFileWithoutMainWindowLines() {
        QVERIFY(codec::writeLines(CashComPath(m_root), oldCashCom()).ok());
        ComRec com = previousRecord();
        QVERIFY(ReadCashCom(com, m_root, windowFont(), m_prompter));
        compareFields(com, {"gVersion=270", "tekHeight=401", "main=0,0,0,0", "markWd=45", "seirekiWd=95",
                            "jpToday=20190501", "preview=5,6,990,810"});

        QVERIFY(WriteCashCom(com, m_root, m_prompter));
        const QStringList written = codec::readLines(CashComPath(m_root)).lines;
        QCOMPARE(written.size(), 57);
        QCOMPARE(written.mid(46, 5), (QStringList{"0", "0", "0", "0", "45"}));
    }

    // Each row gives the starting file (old or current), the line edits, and the fields the read
    // must repair or keep. Every repair is silent and the read still succeeds.
    void repairsOnReading_data() {
        QTest::addColumn<bool>("old");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        // Only the era 平成 with base 1988 is replaced; the next row shows a base of 1990 is kept as
        // stored.
        QTest::newRow("平成 base year") << false << QStringList{"37=平成", "38=1988"}
                                        << QStringList{"jpNengou=令和", "jpSeireki=2018"};
        QTest::newRow("other base year kept")
            << false << QStringList{"37=平成", "38=1990"} << QStringList{"jpNengou=平成", "jpSeireki=1990"};
        QTest::newRow("start guide below 5 s") << false << QStringList{"36=4"} << QStringList{"hintTime=15"};
        QTest::newRow("start guide 5 s kept") << false << QStringList{"36=5"} << QStringList{"hintTime=5"};
        QTest::newRow("no font stored yet")
            << false << QStringList{"28=0"}
            << QStringList{"FoName=Window Sans", "FoSize=10", "FoStyle=0", "FoColor=0", "bakTime=20"};
        QTest::newRow("empty ShowList") << false << QStringList{"35="}
                                        << QStringList{"ShowList=00000000000000000000000000000"};
        QTest::newRow("option line cut at 30") << false << QStringList{"14=123456789012345678901234567890123"}
                                               << QStringList{"ComList=123456789012345678901234567890"};
        // A preview width below 100 resets the whole preview rectangle, not just its width: 99
        // gives 50,50,980,800, while 100 keeps 5,6,100,810.
        QTest::newRow("narrow preview window") << false << QStringList{"56=99"} << QStringList{"preview=50,50,980,800"};
        QTest::newRow("preview width 100 kept") << false << QStringList{"56=100"} << QStringList{"preview=5,6,100,810"};
        // A new era day of 0, or any day before 20190501, resets markWd, seirekiWd and jpToday
        // together.
        QTest::newRow("new era day missing")
            << false << QStringList{"53=0"} << QStringList{"markWd=40", "seirekiWd=90", "jpToday=20190501"};
        QTest::newRow("new era day too early")
            << false << QStringList{"53=20190430"} << QStringList{"markWd=40", "seirekiWd=90", "jpToday=20190501"};
        QTest::newRow("blanks and sign around a number") << false << QStringList{"8= -7 "} << QStringList{"xMove1=-7"};
        QTest::newRow("emptied number line reads 0") << false << QStringList{"9="} << QStringList{"yMove1=0"};
        // A number outside its sane range takes its default: nothing computed from it can overflow.
        QTest::newRow("width far below") << false << QStringList{"1=-2147483648"} << QStringList{"ymdWd=91"};
        QTest::newRow("width far above") << false << QStringList{"2=2147483647"} << QStringList{"kamokuWd=92"};
        // -1 is accepted for markWd, unlike the out-of-range widths above.
        QTest::newRow("hidden column kept") << false << QStringList{"51=-1"} << QStringList{"markWd=-1"};
        QTest::newRow("print offset") << false << QStringList{"8=51"} << QStringList{"xMove1=0"};
        QTest::newRow("font size and colour")
            << false << QStringList{"30=0", "32=-1"} << QStringList{"FoSize=10", "FoColor=0"};
        QTest::newRow("backup interval") << false << QStringList{"33=2147483647"} << QStringList{"bakTime=20"};
        QTest::newRow("start guide far above") << false << QStringList{"36=2147483647"} << QStringList{"hintTime=15"};
        QTest::newRow("era base far above") << false << QStringList{"38=2147483647"} << QStringList{"jpSeireki=2018"};
        QTest::newRow("era base far below") << false << QStringList{"38=-2147483647"} << QStringList{"jpSeireki=2018"};
        // Only the width goes back to 0; the other three main window values keep what the file
        // holds.
        QTest::newRow("window size") << false << QStringList{"49=2147483647"} << QStringList{"main=12,22,0,600"};
        QTest::newRow("new era day far above")
            << false << QStringList{"53=2147483647"} << QStringList{"jpToday=20190501"};
        // For version 238, the digit at index 14 of ComList changes from 1 to 2, and 平成 with base
        // 1990 becomes 令和 2018. Version 239 keeps ComList as stored and still changes the era,
        // while version 246 keeps both.
        QTest::newRow("version 2.38") << true << QStringList{"12=238", "37=平成", "38=1990"}
                                      << QStringList{"ComList=10100000000000200020000000000", "jpNengou=令和",
                                                     "jpSeireki=2018", "main=0,0,0,0"};
        QTest::newRow("version 2.39") << true << QStringList{"12=239", "37=平成", "38=1990"}
                                      << QStringList{"ComList=10100000000000100020000000000", "jpNengou=令和",
                                                     "jpSeireki=2018"};
        QTest::newRow("version 2.46") << true << QStringList{"12=246", "37=平成", "38=1990"}
                                      << QStringList{"jpNengou=平成", "jpSeireki=1990", "main=0,0,0,0"};
        QTest::newRow("version 2.70 in a full-length file")
            << false << QStringList{"12=270"} << QStringList{"main=0,0,0,0", "markWd=45", "preview=5,6,990,810"};
        QTest::newRow("version 2.80 reads main window")
            << false << QStringList{"12=280"} << QStringList{"main=12,22,800,600", "markWd=45"};
    }
    void repairsOnReading() {
        QFETCH(bool, old);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        QVERIFY(codec::writeLines(CashComPath(m_root), edited(old ? oldCashCom() : currentCashCom(), edits)).ok());
        ComRec com = previousRecord();
        QVERIFY(ReadCashCom(com, m_root, windowFont(), m_prompter));
        // Repairs are made without telling the user.
        QVERIFY(m_prompter.texts().isEmpty());
        compareFields(com, expected);
    }

    void missingLinesAtTheEndReadAsZero() {
        // Written before the new era day and the preview window existed.
        QVERIFY(codec::writeLines(CashComPath(m_root), currentCashCom().mid(0, 52)).ok());
        ComRec com = previousRecord();
        QVERIFY(ReadCashCom(com, m_root, windowFont(), m_prompter));
        compareFields(com, {"markWd=40", "seirekiWd=90", "jpToday=20190501", "preview=50,50,980,800"});

        // Reuses the record from the previous read; all fields checked below are overwritten by
        // this 12-line read or by its repairs.
        QVERIFY(codec::writeLines(CashComPath(m_root), currentCashCom().mid(0, 12)).ok());
        QVERIFY(ReadCashCom(com, m_root, windowFont(), m_prompter));
        compareFields(com, {"dmyCur= 0.00000000000000E+0000", "ComList=", "FoName=Window Sans", "hintTime=15",
                            "ShowList=00000000000000000000000000000", "jpNengou=", "jpSeireki=2018"});
        // The empty ComList in the record is written as 29 zeros, so the written line differs from
        // the value held in memory.
        QCOMPARE(CashComLines(com).at(13), QStringLiteral("00000000000000000000000000000"));
    }

    // Each row breaks one line. Fields before that line hold file values, and fields from it on
    // keep previousRecord's values with no repairs applied. For example, "letter in a width" reads
    // ymdWd 95, while kamokuWd keeps 92.
    void badLineStopsTheRead_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("letter in a width") << QStringList{"2=9O"} << QStringList{"ymdWd=95", "kamokuWd=92"};
        QTest::newRow("real that is no number")
            << QStringList{"13=1.5.0"}
            << QStringList{"gVersion=333", "dmyCur= 0.00000000000000E+0000", "ComList=11000000000000200020000000000"};
        QTest::newRow("row height above 255")
            << QStringList{"28=256"} << QStringList{"BfileName1=/d/a.csv", "CellPixels=0", "FoName=Prev Font"};
        // 2147483648 is one past the largest 32-bit int and stops the read, whereas 2147483647 in
        // other rows parses and is then replaced by a default.
        QTest::newRow("number beyond 32 bits")
            << QStringList{"30=2147483648"} << QStringList{"FoName=ＭＳ ゴシック", "FoSize=7"};
        QTest::newRow("main window line") << QStringList{"48=x"} << QStringList{"main=12,2,3,4", "markWd=40"};
        // The last line fails: nothing after the read repairs the older values.
        QTest::newRow("last line") << QStringList{"51=30", "53=0", "57=810x"}
                                   << QStringList{"markWd=30", "jpToday=0", "preview=5,6,990,800"};
    }
    void badLineStopsTheRead() {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        QVERIFY(codec::writeLines(CashComPath(m_root), edited(currentCashCom(), edits)).ok());
        ComRec com = previousRecord();
        QVERIFY(!ReadCashCom(com, m_root, windowFont(), m_prompter));
        // One information message with an OK button, and the same text for every kind of bad line.
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("コマンドファイルがオープンできません。")});
        QCOMPARE(m_prompter.shown().front().type, MsgType::Information);
        QCOMPARE(m_prompter.shown().front().buttons, MsgButton::OK);
        compareFields(com, expected);
        // A failed read leaves the file untouched rather than rewriting it with defaults.
        QCOMPARE(codec::readLines(CashComPath(m_root)).lines, edited(currentCashCom(), edits)); // left as it was
    }

    void unreadableCashComIsReported() {
        // Unlike a bad line, content the codec cannot decode leaves the whole record as it was, as
        // the comparison with previousRecord checks.
        writeBytes(CashComPath(m_root), "91\r\n\x81\x20\r\n");
        ComRec com = previousRecord();
        QVERIFY(!ReadCashCom(com, m_root, windowFont(), m_prompter));
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("コマンドファイルがオープンできません。")});
        QVERIFY(com == previousRecord());
    }

    void failedWritesAreReported() {
        QVERIFY(codec::writeLines(CashComPath(m_root), currentCashCom()).ok());
        ComRec com;
        com.PathName = QStringLiteral("/home/u/한.csv");
        QVERIFY(!WriteCashCom(com, m_root, m_prompter));
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral("コマンドファイルが書き込みできません。\r「CashCom.ini」を保存できません。"
                                            "15行目の文字「한」（U+D55C）はファイルに書けない文字です。\r"
                                            "その文字を別の文字に直してから保存して下さい。")});
        QCOMPARE(codec::readLines(CashComPath(m_root)).lines, currentCashCom());

        m_prompter.clear();
        const QString noFolder = m_root + "/not-there";
        // The folder does not exist, so both writes fail, and each reports once with its own file
        // name.
        QVERIFY(!WriteCashCom(ComRec(), noFolder, m_prompter));
        QVERIFY(!WriteNoteCom(DefaultNoteTable(noFolder), noFolder, m_prompter));
        const QStringList texts = m_prompter.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.at(0).startsWith(QStringLiteral("コマンドファイルが書き込みできません。\r「CashCom.ini」を書き"
                                                       "込めませんでした。元のファイルはそのまま残っています。\r")),
                 qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).startsWith(QStringLiteral("出納帳ファイルが書き込みできません。\r「NoteCom.ini」を書き"
                                                       "込めませんでした。")),
                 qPrintable(texts.at(1)));

        // A missing file that cannot be created still leaves the defaults in memory.
        m_prompter.clear();
        ComRec fresh = previousRecord();
        // The read fails, yet FoName comes from windowFont: the defaults are filled in before the
        // failed attempt to create the file.
        QVERIFY(!ReadCashCom(fresh, noFolder, windowFont(), m_prompter));
        QCOMPARE(fresh.FoName, QStringLiteral("Window Sans"));
        QCOMPARE(m_prompter.texts().size(), 1);
    }

    // Option lines are written exactly 29 characters long: longer values are cut and shorter ones
    // are padded.
    void optionLinesAreWrittenWith29Characters() {
        ComRec com = DefaultComRec(m_root, windowFont());
        com.ComList = QStringLiteral("123456789012345678901234567890"); // as read: up to 30 characters
        com.ShowList = QStringLiteral("1");
        QVERIFY(WriteCashCom(com, m_root, m_prompter));
        const QStringList lines = codec::readLines(CashComPath(m_root)).lines;
        // The 30-character value loses its last character.
        QCOMPARE(lines.at(13), QStringLiteral("12345678901234567890123456789"));
        // "1" is padded on the right with zeros to 29 characters.
        QCOMPARE(lines.at(34), QStringLiteral("10000000000000000000000000000"));
    }

    // Each line-break character in a value becomes one space, so "\n" gives one space and "\r\n"
    // gives two, and the file stays at 57 lines.
    void lineBreakInAValueKeepsTheFileShape() {
        ComRec com = DefaultComRec(m_root, windowFont());
        com.PathName = QStringLiteral("/home/u/a\nb.csv");
        com.dmyStr4 = QStringLiteral("x\r\ny");
        QVERIFY(WriteCashCom(com, m_root, m_prompter));
        const QStringList lines = codec::readLines(CashComPath(m_root)).lines;
        QCOMPARE(lines.size(), 57);
        QCOMPARE(lines.at(14), QStringLiteral("/home/u/a b.csv"));
        QCOMPARE(lines.at(21), QStringLiteral("x  y"));
    }

    // Each row pairs a value with its line: one sign position (a space for non-negative values),
    // one digit, a point, 14 digits, then E, a sign and a four-digit exponent. For example, 1234.5
    // is 1.2345 × 10^3.
    void realLines_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("zero") << 0.0 << QStringLiteral(" 0.00000000000000E+0000");
        QTest::newRow("positive") << 1234.5 << QStringLiteral(" 1.23450000000000E+0003");
        QTest::newRow("negative, small") << -0.0025 << QStringLiteral("-2.50000000000000E-0003");
    }
    void realLines() {
        QFETCH(double, value);
        QFETCH(QString, line);
        QCOMPARE(RealLine(value), line);
        // Also guards each row's expected text, which must be 23 characters long.
        QCOMPARE(line.size(), 23);
    }

    // A missing NoteCom.ini is created and read without a message. Its 300 lines form 20 records
    // of 15 lines: a flag, three numbers, a title, seven column headings, the two code file paths
    // and an empty line.
    void missingNoteComIsCreatedWithSampleNotes() {
        NoteTable notes;
        QVERIFY(ReadNoteCom(notes, m_root, m_prompter));
        QVERIFY(m_prompter.texts().isEmpty());
        const QStringList lines = codec::readLines(NoteComPath(m_root)).lines;
        QCOMPARE(lines.size(), 300);
        const QString kamoku = native(m_root + "/CashCode/Kamoku.kmd");
        const QString tekiyou = native(m_root + "/CashCode/Tekiyou.tkd");
        QCOMPARE(lines.mid(0, 15), (QStringList{"1", "0", "0", "0", "現金出納帳", "No", "年月日", "科目", "摘  要",
                                                "収入金額", "支出金額", "差引残高", kamoku, tekiyou, ""}));
        QCOMPARE(lines.mid(15, 15), (QStringList{"1", "0", "0", "0", "緑区子供会会計出納帳", "No", "年月日", "科目",
                                                 "摘  要", "収 入", "支 出", "差 引", kamoku, tekiyou, ""}));
        // Index 34 is record 3's title (30 + 4), and index 35 is its first heading.
        QCOMPARE(lines.at(34), QStringLiteral("泉５班会計簿"));
        QCOMPARE(lines.at(35), QStringLiteral("No"));
        QCOMPARE(lines.at(39), QStringLiteral("収入金額"));
        QCOMPARE(lines.at(49), QString());
        // Index 285 is the flag of record 20 (19 × 15), and index 298 is that record's second path
        // (285 + 13).
        QCOMPARE(lines.at(285), QStringLiteral("1"));
        QCOMPARE(lines.at(298), tekiyou);
        QCOMPARE(notes[2].TitleName, QStringLiteral("泉５班会計簿"));
        QCOMPARE(notes[19].useKamoku, kamoku);
    }

    void noteComRoundTrip() {
        NoteTable notes = DefaultNoteTable(m_root);
        // Flags, a negative number and blanks inside text must all survive a write and a read.
        notes[0].useNameFlg = 0;
        notes[4].useNameFlg = 1;
        notes[4].dmyNote2 = -9;
        notes[4].TitleName = QStringLiteral("町内会会計");
        notes[4].tekiyouTxt = QStringLiteral(" 内  容 ");
        notes[19].dmyTxt3 = QStringLiteral("予備");
        // Entry 20 lies past the records that are written, so reading back leaves its title empty.
        notes[20].TitleName = QStringLiteral("21番目は書かない");
        QVERIFY(WriteNoteCom(notes, m_root, m_prompter));
        QCOMPARE(codec::readLines(NoteComPath(m_root)).lines.size(), 300);

        NoteTable back;
        QVERIFY(ReadNoteCom(back, m_root, m_prompter));
        QVERIFY(m_prompter.texts().isEmpty());
        for (int i = 0; i < kNoteCount; ++i)
            QVERIFY2(back[std::size_t(i)] == notes[std::size_t(i)], qPrintable(QString::number(i)));
        QCOMPARE(back[20].TitleName, QString());
    }

    void badNoteComIsReported() {
        // Record 1 is read; the letter in record 2's flag stops the read and the rest stays as it was.
        QVERIFY(codec::writeLines(NoteComPath(m_root), {"1", "0", "0", "0", "町内会", "No", "年月日", "科目", "摘要",
                                                        "収入", "支出", "残高", "k.kmd", "t.tkd", "", "x"})
                    .ok());
        NoteTable notes;
        notes[1].TitleName = QStringLiteral("前の名前");
        // Returns false with one message; record 1 was assigned, while record 2 keeps its earlier
        // title.
        QVERIFY(!ReadNoteCom(notes, m_root, m_prompter));
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("出納帳ファイルがオープンできません。")});
        QCOMPARE(notes[0].TitleName, QStringLiteral("町内会"));
        QCOMPARE(notes[0].useTekiyou, QStringLiteral("t.tkd"));
        QCOMPARE(notes[1].TitleName, QStringLiteral("前の名前"));

        m_prompter.clear();
        // Content the codec cannot decode assigns nothing: record 1 keeps the title from the
        // previous read.
        writeBytes(NoteComPath(m_root), "1\r\n\x81\x20\r\n");
        QVERIFY(!ReadNoteCom(notes, m_root, m_prompter));
        QCOMPARE(m_prompter.texts(), QStringList{QStringLiteral("出納帳ファイルがオープンできません。")});
        QCOMPARE(notes[0].TitleName, QStringLiteral("町内会"));
    }

private:
    // Created once for the test object and shared by all tests; init only deletes the two settings
    // files inside it.
    QTemporaryDir m_dir;
    QString m_root;
    // Collects shown messages with their type and buttons instead of displaying them, so tests can
    // compare the texts.
    ScriptedPrompter m_prompter;
};

CASHBOOK_TEST(TestSettings)
#include "tst_settings.moc"
