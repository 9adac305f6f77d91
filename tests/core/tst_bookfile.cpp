/*
 * Tests how books are loaded and saved. They cover the line format, what a load reads or derives
 * from a file, what a failed or refused load leaves alone, the checks and backups around a save,
 * the four-slot file history, the save question and the new sheet. Each test builds a CashBoxBook:
 * a state over a temporary data folder whose prompter is given its answers and dialog paths in
 * advance. The test then drives FileOpen1Execute, FileSave1Execute, FileNew1Execute or a smaller
 * helper with a chosen Sender. Finally it compares the sheet, the state fields, the files on disk
 * and the full texts the prompter showed, so any change of wording fails.
 */
#include "core/bookfile.h"
#include "core/codec.h"
#include "core/csvline.h"
#include "core/sheetmodel.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The texts the user sees, spelled out as the program must show them.
const QString kRestart = QStringLiteral(
    "再起動しても改善されない場合、　《ファイル．．．バックアップの読込》　でＯＬＤファイルを開いて下さい。");
// This sentence ends every message about a broken book. It is kept apart so that brokenText,
// kSiblingText and kAmountText all end the same way.
const QString kToday = QStringLiteral(
    "ご注意：　この問題は本日中に解決して下さい。明日になるとバックアップファイル内容も異常となります。");
// Uses the file's bare name, not its path: the tests pass "bad.csv" although the file lies in the
// data folder. Paragraphs are split by carriage returns alone, "\r\r", not CRLF.
QString brokenText(const QString& name) {
    return QStringLiteral("「") + name + QStringLiteral("」が異常です。マシンを再起動してみて下さい。\r\r") + kRestart +
           QStringLiteral("\r\r") + kToday;
}
// Shown when a row carries a tenth field, one more than a book line has, as in the "ten fields"
// and "sibling program's book" rows below.
const QString kSiblingText =
    QStringLiteral("このファイルは「現金出納帳Ｐａｖｏ」のものです。\r"
                   "《ファイル．．．開く》で別なファイル（現金出納帳Lumo用）を読み込んで下さい。\r\r"
                   "間違いなく「現金出納帳Ｌｕｍｏ」ファイルの場合、ファイル破損の可能性があります。\r"
                   "《ファイル．．．バックアップの読込》　でＯＬＤファイルを開いて下さい。\r\r") +
    kToday;
// The head of the message for amounts or dates that the load could not read. unreadableText
// appends the cells themselves.
const QString kAmountText = QStringLiteral("ファイル読込時にエラーが発生しました。金額を再確認して下さい。\r"
                                           "または、マシンを再起動してみて下さい。\r\r") +
                            kRestart + QStringLiteral("\r\r") + kToday;
// The amount message with the cells the load could not read.
QString unreadableText(const QString& cell) {
    // Each cell is named by its row and column title and its text as the file has it, e.g. the
    // expense of row 2 shown as "12a".
    return kAmountText + QStringLiteral("\r\r読めない値（ファイルのまま残してあります）：\r") + cell;
}
// Asked before an open or a new sheet replaces a modified book. Answering no keeps the changes
// unsaved, and yes leads to a save.
const QString kSaveQuestion = QStringLiteral("内容が変更されています。保存しますか？");
// Asked before an in-place save. saveThatWritesNothingKeepsTheChanges removes it from the texts so
// that its rows compare only the refusal message.
const QString kOverwriteQuestion = QStringLiteral("元の内容に上書きされます。よろしいですか？");

// The example book: this title line, two rows and the trailer. Every line ends in a comma, so
// splitting gives an empty last field. Book lines hold nine fields before that comma.
const QString kTitleLine = QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,");
// The opening row. The last cell repeats its date in eight-digit Western form, the code is NKR and
// the balance is 10000.
const QString kRow1 = QStringLiteral("1,06.04.01,,前年度繰越,,,10000,NKR,20240401,");
// An expense of 1200 takes the balance from 10000 to 8800. Its code cell is a single blank, which
// must survive a save.
const QString kRow2 = QStringLiteral("2,06.05.01,食費,スーパー,,1200,8800, ,20240501,");
// The trailer carries the version, pixels per inch and note title in its first three cells. Loads
// read these as oldVersion, pxpInch and noteIndex, and the loaded sheet shows this line as row 3
// with the NGK code.
const QString kTrailer = QStringLiteral("3.33,96,現金出納帳,***** 合   計 *****,,1200,8800,NGK,,");

// An empty list gives no bytes at all, not a lone CRLF, so "empty file" is truly empty. Otherwise
// lines are joined by CRLF and end with one. Only the encoded bytes are kept.
QByteArray bytesOf(const QStringList& lines) {
    if (lines.isEmpty())
        return {};
    const codec::Encoded e = codec::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return e.bytes;
}

// An empty path, a missing file or an unreadable one all give empty bytes. A file that was never
// written therefore compares equal to an empty one.
QByteArray fileBytes(const QString& path) {
    if (path.isEmpty())
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY in a void helper returns only from the helper, so the calling test carries on after a
// failed open.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ReadWrite is used because setFileTime needs an open file, and unlike WriteOnly it does not
// truncate the content.
void setStamp(const QString& path, const QDateTime& when) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// The fields of a title line without the blanks that centre them.
QStringList SplitCsvLineTrimmed(const QString& line) {
    // The round trip saves at a different pixels per inch than the example, so centring blanks may
    // differ. Trimming compares only the titles themselves.
    QStringList fields = SplitCsvLine(line);
    for (QString& f : fields)
        f = f.trimmed();
    return fields;
}

// from = 0 includes the title row, so comparisons made with the default also cover the titles.
std::vector<Sheet::Row> rowsOf(const Sheet& sheet, int from = 0) {
    std::vector<Sheet::Row> rows;
    for (int r = from; r < sheet.rowCount(); ++r)
        rows.push_back(sheet.row(r));
    return rows;
}

// A data folder in a temporary directory and the state of the main window over it.
struct CashBoxBook : StateFixture {
    // Member initialisers run after the base constructor, so useCashBox is called on a fully built
    // StateFixture and before the body below.
    QString cashBox = useCashBox();

    // The trailer's third cell is matched against these note titles: the example's first title
    // gives noteIndex 0, and the round trip's second title gives 1. start is false so that calls
    // take the dialog path unless openAtStart says otherwise.
    CashBoxBook() : StateFixture(QDateTime(QDate(2024, 5, 10), QTime(12, 0))) {
        s.NoteRec[0].TitleName = QStringLiteral("現金出納帳");
        s.NoteRec[1].TitleName = QStringLiteral("町内会");
        s.start = false;
    }
    QString path(const QString& name) const { return QDir(cashBox).filePath(name); }
    // The file is written at once, so the returned path exists before any load.
    QString put(const QString& name, const QByteArray& bytes) const {
        const QString p = path(name);
        writeFile(p, bytes);
        return p;
    }
    // Start-up and the history items load PathName without a dialog.
    bool openAtStart(const QString& file) {
        s.start = true;
        s.com.PathName = file;
        const bool loaded = FileOpen1Execute(s, Sender::MainWindow);
        s.start = false;
        return loaded;
    }
    // Queues the path the file dialog will return. An empty path stands for a cancelled dialog.
    bool openByDialog(const QString& file, Sender sender = Sender::FileOpen1) {
        prompter.choosePath(file);
        return FileOpen1Execute(s, sender);
    }
    // The example book as it stands after loading (amounts shown with separators).
    void fillExample() {
        // Amounts carry separators, and the trailer has become row 3 with its number "3", an empty
        // date and an empty last cell, as a load leaves it.
        const QStringList rows[] = {
            {"No", "年月日", "科目", "摘  要", "収入金額", "支出金額", "差引残高", "ｺｰﾄﾞ", "西暦符号"},
            {"1", "06.04.01", "", "前年度繰越", "", "", "10,000", "NKR", "20240401"},
            {"2", "06.05.01", "食費", "スーパー", "", "1,200", "8,800", " ", "20240501"},
            {"3", "", "", "***** 合   計 *****", "", "1,200", "8,800", "NGK", ""},
        };
        // Four rows are the title row plus three. maxl = 3 points at the total row, not at the
        // last entry.
        s.sheet.setRowCount(4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < Col::Count; ++c)
                s.sheet.set(r, c, rows[r].at(c));
        s.maxl = 3;
    }
    // A saved example book that is the current file, with unsaved changes.
    QString currentExample(const QString& name = QStringLiteral("book.csv")) {
        const QString p = put(name, bytesOf({kTitleLine, kRow1, kRow2, kTrailer}));
        fillExample();
        s.com.PathName = p;
        s.tempPathName = p;
        s.sheet.set(2, Col::Kamoku, QStringLiteral("雑費"));
        s.sheetModified = true;
        return p;
    }
};

} // namespace

class TestBookFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("CASHBOOK_DATA_DIR", QDir::tempPath().toUtf8()); }

    // ---- the file format

    void writesTheExampleByteForByte() {
        // Save As to a path that does not exist yet shows no message, and the bytes must match the
        // stored example exactly. Afterwards the chosen path is the current book, its folder the
        // data dir, and the first history slot.
        CashBoxBook b;
        b.fillExample();
        b.s.sheetModified = true;
        const QString target = b.path(QStringLiteral("example.csv"));
        b.prompter.choosePath(target);
        FileSave1Execute(b.s, Sender::FileSaveAs1);
        QCOMPARE(fileBytes(target), fileBytes(QStringLiteral(CASHBOOK_TEST_DATA "/book/example.csv")));
        QVERIFY(b.prompter.texts().isEmpty());
        QVERIFY(!b.s.sheetModified);
        QVERIFY(!b.s.SaveError);
        QCOMPARE(b.s.com.PathName, target);
        QCOMPARE(b.s.com.DataDir, b.cashBox);
        QCOMPARE(b.s.com.BfileName[0], target);
        QCOMPARE(b.s.caption, QStringLiteral("64bit版・現金出納帳（") + target + QStringLiteral("）"));
        // The filter is given as "label|pattern" pairs. The dialog confirms overwrites itself, so
        // the save adds no question of its own.
        const FileDialogRequest& d = b.prompter.dialogs().at(0);
        QCOMPARE(d.initialDir, b.cashBox);
        QCOMPARE(d.defaultExt, QStringLiteral("csv"));
        QCOMPARE(d.filter, QStringLiteral("現金出納帳(*.csv)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*"));
        QVERIFY(d.confirmOverwrite);
    }

    void readsTheExampleIntoTheSameCells() {
        CashBoxBook b;
        // The stored example is copied into the data folder and not opened in place, so that the
        // day backup and history use the cash box.
        const QString file =
            b.put(QStringLiteral("example.csv"), fileBytes(QStringLiteral(CASHBOOK_TEST_DATA "/book/example.csv")));
        QVERIFY(b.openAtStart(file));
        QVERIFY(b.prompter.texts().isEmpty());
        CashBoxBook expected;
        expected.fillExample();
        QCOMPARE(b.s.sheet.rowCount(), 4);
        QCOMPARE(b.s.maxl, 3);
        const auto got = rowsOf(b.s.sheet, 1);
        const auto want = rowsOf(expected.s.sheet, 1);
        for (std::size_t r = 0; r < want.size(); ++r)
            QCOMPARE(got[r], want[r]);
        // Only the first seven titles come through fileTitles. The code title is padded with
        // centring blanks on the sheet, so it is compared trimmed.
        for (int c = 0; c < 7; ++c)
            QCOMPARE(b.s.fileTitles[std::size_t(c)], expected.s.sheet.at(0, c));
        QCOMPARE(b.s.sheet.at(0, Col::Code).trimmed(), QStringLiteral("ｺｰﾄﾞ"));
        QCOMPARE(b.s.oldVersion, QStringLiteral("3.33"));
        QCOMPARE(b.s.pxpInch, 96);
        QCOMPARE(b.s.noteIndex, 0);
        // Option 1 and option 10 come from the file and not from the settings: two-digit dates
        // give '1' and a yearly carry code gives '0'. loadRules tests each case.
        QCOMPARE(b.s.com.option(1), QChar(u'1'));
        QCOMPARE(b.s.com.option(10), QChar(u'0'));
        QVERIFY(!b.s.sheetModified && !b.s.Sinki && !b.s.sortData && !b.s.useGoukei);
        // After a load the status text has a leading blank. The new sheet test shows "Max:14"
        // without one.
        QCOMPARE(b.s.statusMax, QStringLiteral(" Max:3"));
        // The undo start snapshot keeps maxl and the row count, but its rows start at sheet row 1:
        // three rows for a four-row sheet, so rows.at(1) is the second entry.
        QCOMPARE(b.s.UndoListStart.maxl, 3);
        QCOMPARE(b.s.UndoListStart.rowCount, 4);
        QCOMPARE(b.s.UndoListStart.rows.size(), std::size_t(3));
        QCOMPARE(b.s.UndoListStart.rows.at(1), want[1]);
        QCOMPARE(b.s.com.BfileName[0], file);
    }

    // Blank lines that an editor left after the total line are no rows: the total line stays the trailer.
    void blankLinesAfterTheTrailerAreDropped() {
        // Two empty lines after the trailer must neither add rows nor stop the trailer from being
        // taken as the total line, so maxl stays 3.
        CashBoxBook b;
        const QString file =
            b.put(QStringLiteral("blank.csv"), bytesOf({kTitleLine, kRow1, kRow2, kTrailer, QString(), QString()}));
        QVERIFY(b.openAtStart(file));
        QCOMPARE(b.s.maxl, 3);
        QCOMPARE(b.s.sheet.at(3, Col::Code), QStringLiteral("NGK"));
        QCOMPARE(b.s.oldVersion, QStringLiteral("3.33"));
    }

    // A book in Western dates and monthly closing, a quoted comma, a negative amount, an undated
    // row and a month total: written back line for line, and read back into the same cells.
    void roundTripKeepsEveryCell() {
        CashBoxBook b;
        // The trailer also says 120. Writing it back must keep that value and not fall back to the
        // default 96.
        b.platform.ppi = 120;
        const QStringList lines{kTitleLine,
                                "1,2024.04.01,,前月繰越,,,50000,TKR,20240401,",
                                "2,2024.04.03,会費,\"4月分,5月分\",3000,,53000, ,20240403,",
                                "3,2024.04.10,食費,ｽｰﾊﾟｰ,,-500,53500, ,20240410,",
                                "4,,,メモだけの行,,,, ,,",
                                "5,2024.04.30,,*** 月次計   ***,3000,-500,53500,TGK,20240430,",
                                "3.33,120,町内会,***** 合   計 *****,3000,-500,53500,NGK,,"};
        const QString first = b.put(QStringLiteral("town.csv"), bytesOf(lines));
        QVERIFY(b.openAtStart(first));
        // The trailer's note title is the second one, so noteIndex is 1. Western dates make option
        // 1 '0', the TKR carry makes option 10 '1', and the TGK row sets useGoukei.
        QCOMPARE(b.s.noteIndex, 1);
        QCOMPARE(b.s.pxpInch, 120);
        QCOMPARE(b.s.com.option(1), QChar(u'0'));
        QCOMPARE(b.s.com.option(10), QChar(u'1'));
        QVERIFY(b.s.useGoukei);
        QCOMPARE(b.s.sheet.at(2, Col::Tekiyou), QStringLiteral("4月分,5月分"));
        // Expenses may be negative. A value below a thousand is shown with no separator, and it
        // raises the balance: 53000 - (-500) = 53500.
        QCOMPARE(b.s.sheet.at(3, Col::Outkin), QStringLiteral("-500"));
        QCOMPARE(b.s.sheet.at(3, Col::Zan), QStringLiteral("53,500"));
        const auto loaded = rowsOf(b.s.sheet, 1);

        const QString second = b.path(QStringLiteral("town2.csv"));
        b.prompter.choosePath(second);
        FileSave1Execute(b.s, Sender::FileSaveAs1);
        QVERIFY(!b.s.SaveError);
        const QStringList written = codec::readLines(second).lines;
        QCOMPARE(written.size(), lines.size());
        // Every line after the titles must come back unchanged, including the re-quoted comma
        // cell, the single-blank codes and the undated row.
        QCOMPARE(written.mid(1), lines.mid(1));
        QCOMPARE(SplitCsvLineTrimmed(written.at(0)), SplitCsvLineTrimmed(lines.at(0)));

        // A second fixture reads the saved file with fresh state, so nothing carried over from the
        // first load can hide a difference.
        CashBoxBook again;
        QVERIFY(again.openAtStart(second));
        const auto reread = rowsOf(again.s.sheet, 1);
        QCOMPARE(reread.size(), loaded.size());
        for (std::size_t r = 0; r < loaded.size(); ++r)
            QCOMPARE(reread[r], loaded[r]);
    }

    // Quotes and line breaks the format cannot carry must not push cells out of their columns.
    void cellsTheFormatCannotQuoteStayInPlace_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("stored");
        // A cell starting with a double quote would read as a quoted field, so its quotes are
        // stored as full-width ones.
        QTest::newRow("leading quote") << "\"特売\"品"
                                       << "＂特売＂品";
        QTest::newRow("unclosed leading quote") << "\"メモ"
                                                << "＂メモ";
        // A cell holding a comma is quoted on save, so ASCII quotes inside it are replaced as
        // well.
        QTest::newRow("quote beside a comma") << "a,\"b\""
                                              << "a,＂b＂";
        // A quote that neither starts the cell nor sits in a quoted one is written as it is.
        QTest::newRow("inner quote is fine") << "5\"棚"
                                             << "5\"棚";
        // CRLF counts as one break and a lone LF as another. Each becomes a single blank, because
        // a line break would end the book line.
        QTest::newRow("line break") << "上\r\n下\n端"
                                    << "上 下 端";
    }
    void cellsTheFormatCannotQuoteStayInPlace() {
        QFETCH(QString, cell);
        QFETCH(QString, stored);
        CashBoxBook b;
        b.fillExample();
        b.s.sheet.set(2, Col::Tekiyou, cell);
        const QString file = b.path(QStringLiteral("q.csv"));
        b.prompter.choosePath(file);
        FileSave1Execute(b.s, Sender::FileSaveAs1);
        CashBoxBook again;
        QVERIFY(again.openAtStart(file));
        // The neighbouring cells and the row count show that nothing moved: the expense and the
        // last cell stay in row 2, and no extra row appeared.
        QCOMPARE(again.s.sheet.rowCount(), 4);
        QCOMPARE(again.s.sheet.at(2, Col::Tekiyou), stored);
        QCOMPARE(again.s.sheet.at(2, Col::Outkin), QStringLiteral("1,200"));
        QCOMPARE(again.s.sheet.at(2, Col::Seireki), QStringLiteral("20240501"));
    }

    // The note name rides in the trailer: a name the format cannot quote must not turn the book
    // into one the program refuses to open.
    void noteNameWithQuotesKeepsTheTrailer_data() {
        QTest::addColumn<QString>("name");
        // The same replacement applies to the note title, which is written into the trailer's
        // third cell.
        QTest::newRow("leading quote") << "\"A\"会計";
        QTest::newRow("quote beside a comma") << "会計,\"A\"";
    }
    void noteNameWithQuotesKeepsTheTrailer() {
        QFETCH(QString, name);
        CashBoxBook b;
        b.s.NoteRec[0].TitleName = name;
        b.fillExample();
        const QString file = b.path(QStringLiteral("note.csv"));
        b.prompter.choosePath(file);
        FileSave1Execute(b.s, Sender::FileSaveAs1);
        QVERIFY(!b.s.SaveError);
        CashBoxBook again;
        QVERIFY(again.openAtStart(file));
        // A reload without messages whose row 3 is still the NGK total proves the trailer was
        // recognised, and not read as an entry or refused.
        QVERIFY(again.prompter.texts().isEmpty());
        QCOMPARE(again.s.sheet.rowCount(), 4);
        QCOMPARE(again.s.oldVersion, QStringLiteral("3.33"));
        QCOMPARE(again.s.sheet.at(3, Col::Code), QStringLiteral("NGK"));
        QCOMPARE(again.s.sheet.at(3, Col::Tekiyou), QStringLiteral("***** 合   計 *****"));
        QCOMPARE(again.s.sheet.at(3, Col::Outkin), QStringLiteral("1,200"));
    }

    // ---- loads that fail keep the open book

    void failedLoadKeepsTheOpenBook_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray title = bytesOf({kTitleLine});
        // Bytes that do not read as code page 932 are reported with the broken-book text naming
        // bad.csv.
        QTest::newRow("not code page 932") << title + QByteArray("1,ab\x81\x20,\r\n") << brokenText("bad.csv");
        QTest::newRow("ten fields") << bytesOf({kTitleLine, kRow1, "2,3,4,5,6,7,8,9,10,11,"}) << kSiblingText;
        QTest::newRow("empty file") << QByteArray() << brokenText("bad.csv");
        // An empty file and a file holding only the title line count as broken as well.
        QTest::newRow("title line only") << title << brokenText("bad.csv");
    }
    void failedLoadKeepsTheOpenBook() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        CashBoxBook b;
        const QString current = b.currentExample();
        // Option 1, the sort view and sortData are set away from what any load would set, so that
        // their survival shows the failed load changed nothing.
        b.s.com.setOption(1, u'0');
        b.s.sortView = SortView::KamokuSort;
        b.s.sortData = true;
        const auto rows = rowsOf(b.s.sheet);
        const QString comList = b.s.com.ComList;
        const QString bad = b.put(QStringLiteral("bad.csv"), bytes);
        // The save question comes before the file is read. Its "no" is why the list starts with it
        // and the sheet is still modified.
        b.prompter.answer(ModalResult::mrNo); // keep the changes unsaved for now
        QVERIFY(!b.openByDialog(bad));
        QCOMPARE(b.prompter.texts(), (QStringList{kSaveQuestion, message}));
        QVERIFY(rowsOf(b.s.sheet) == rows);
        QCOMPARE(b.s.com.ComList, comList);
        QCOMPARE(b.s.com.PathName, current);
        QCOMPARE(b.s.tempPathName, current);
        QVERIFY(b.s.sheetModified);
        QVERIFY(b.s.sortData);
        QCOMPARE(b.s.sortView, SortView::KamokuSort);
        // A failed load adds no history entry and makes no day backup of the bad file.
        QVERIFY(b.s.com.BfileName[0].isEmpty());
        QVERIFY(!QFile::exists(b.path(QStringLiteral("bad.old"))));
    }

    // A book loaded from its file, then a file that is refused: everything the load would set
    // stays as the first load left it.
    void refusedLoadKeepsTheLoadedBook_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray sibling = bytesOf({kTitleLine, kRow1, "2,06.05.01,食費,x,,1200,8800, ,20240501,x,"});
        QTest::newRow("sibling program's book") << "other.csv" << sibling << kSiblingText;
        // The content here is a valid book. It is refused only because the name does not end in
        // .csv.
        QTest::newRow("not a book") << "other.txt" << bytesOf({kTitleLine, kRow1, kTrailer})
                                    << QStringLiteral("現金出納帳以外が指定されました。読込できません。");
        // The broken-book message names this file, other.csv.
        QTest::newRow("not code page 932")
            << "other.csv" << bytesOf({kTitleLine}) + QByteArray("1,\x81\x20,\r\n") << brokenText("other.csv");
    }
    void refusedLoadKeepsTheLoadedBook() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        CashBoxBook b;
        const QString book = b.put(QStringLiteral("book.csv"), bytesOf({kTitleLine, kRow1, kRow2, kTrailer}));
        // A real load first, so that caption, status text, history caption, SaveName and undo
        // snapshot all hold values the refused load could overwrite.
        QVERIFY(b.openByDialog(book));
        QCOMPARE(b.s.maxl, 3);
        const auto rows = rowsOf(b.s.sheet);
        const QString caption = b.s.caption;
        const QString status = b.s.statusMax;
        const QString history = b.s.historyCaptions[0];
        const auto start = b.s.UndoListStart.rows;
        const QString other = b.put(name, bytes);
        // clear() drops what the first load showed, so only the refusal message is compared. The
        // sheet is unmodified, so no save question is asked.
        b.prompter.clear();
        QVERIFY(!b.openByDialog(other));
        QCOMPARE(b.prompter.texts(), QStringList{message});
        QVERIFY(rowsOf(b.s.sheet) == rows);
        QCOMPARE(b.s.maxl, 3);
        QCOMPARE(b.s.caption, caption);
        QCOMPARE(b.s.SaveName, QStringLiteral("book.csv"));
        QCOMPARE(b.s.com.PathName, book);
        QCOMPARE(b.s.tempPathName, book);
        QCOMPARE(b.s.statusMax, status);
        QCOMPARE(b.s.historyCaptions[0], history);
        QVERIFY(b.s.UndoListStart.rows == start);
        QVERIFY(!b.s.sheetModified);
    }

    // An amount is read exactly or reported: it keeps the file's text, and the book is not saved
    // until it reads as a number.
    void unreadableAmountIsKeptAndNotSaved_data() {
        QTest::addColumn<QString>("field"); // the expense of row 2 as the file has it
        QTest::addColumn<QString>("shown"); // as the messages show it
        QTest::newRow("not a number") << "12a"
                                      << "12a";
        QTest::newRow("decimals") << "120.5"
                                  << "120.5";
        QTest::newRow("exponent") << "1e3"
                                  << "1e3";
        QTest::newRow("23 digits") << "12345678901234567890123"
                                   << "12345678901234567890…";
        QTest::newRow("NUL inside") << QStringLiteral("30") + QChar(0) + QStringLiteral("0")
                                    << QStringLiteral("30\uFFFD0");
        QTest::newRow("beyond 32 bits") << "2147483648"
                                        << "2147483648";
        // The field is quoted, so the comma is part of the cell. SplitCsvLine below gives the
        // unquoted text "1,abc" that the sheet must hold.
        QTest::newRow("letters in a quoted field") << "\"1,abc\""
                                                   << "1,abc";
    }
    void unreadableAmountIsKeptAndNotSaved() {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        CashBoxBook b;
        const QString file =
            b.put(QStringLiteral("amount.csv"),
                  bytesOf({kTitleLine, kRow1, "2,06.05.01,食費,スーパー,," + field + ",8800, ,20240501,", kTrailer}));
        const QByteArray before = fileBytes(file);
        QVERIFY(b.openByDialog(file));
        const QString cell = QStringLiteral("2行目の支出金額「") + shown + u'」';
        QCOMPARE(b.prompter.texts(), QStringList{unreadableText(cell)});
        // The expected cell is the field as the loader reads it: the text before the added comma,
        // unquoted.
        QCOMPARE(b.s.sheet.at(2, Col::Outkin), SplitCsvLine(field + u',').at(0));
        // The unreadable expense counts as zero, so the total balance stays at the opening 10,000.
        QCOMPARE(b.s.totals.at(0, Col::Zan), QStringLiteral("10,000")); // counted as nothing
        QCOMPARE(b.s.com.PathName, file);
        // A book with a broken amount must not become its own day backup.
        QVERIFY(!QFile::exists(b.path(QStringLiteral("amount.old"))));

        // A close-time save (MainWindow) is refused without any question. mid(1) skips the load's
        // own message. The file bytes, SaveError and the modified flag prove nothing was written.
        b.s.sheetModified = true;
        FileSave1Execute(b.s, Sender::MainWindow);
        QCOMPARE(b.prompter.texts().mid(1),
                 QStringList{QStringLiteral("保存できません。") + cell +
                             QStringLiteral("は金額として読めません。\r正しい金額に直してから保存して下さい。")});
        QCOMPARE(fileBytes(file), before);
        QVERIFY(b.s.SaveError);
        QVERIFY(b.s.sheetModified);
    }

    // Dates are kept as the file has them: a date the loader cannot read is reported, never
    // erased or guessed, and one in the era form of a Western book keeps its Western digits.
    void datesAreKeptOrReported_data() {
        QTest::addColumn<QString>("row2"); // its date and column 8
        QTest::addColumn<QString>("date"); // cell 1 after loading
        QTest::addColumn<QString>("sign"); // cell 8 after loading
        QTest::addColumn<QString>("cell"); // the cell reported, empty for none
        // Row 1 uses Western dates, which makes this a Western book. Row 2's era-form date is
        // rewritten in Western digits without a report.
        QTest::newRow("era form in a Western book") << "06.05.01|20240501"
                                                    << "2024.05.01"
                                                    << "20240501"
                                                    << "";
        // A day that does not exist is kept as the file has it and reported under the date column.
        QTest::newRow("no such day") << "2024.02.30|20240230"
                                     << "2024.02.30"
                                     << "20240230"
                                     << "2行目の年月日「2024.02.30」";
        // A last cell that is a valid date but a different day is reported on the date cell, and
        // both cells keep their text.
        QTest::newRow("column 8 of another day") << "2024.05.01|20230501"
                                                 << "2024.05.01"
                                                 << "20230501"
                                                 << "2行目の年月日「2024.05.01」";
        // A last cell that is not a date is reported under its own column title.
        QTest::newRow("column 8 not a date") << "2024.05.01|2024050x"
                                             << "2024.05.01"
                                             << "2024050x"
                                             << "2行目の西暦符号「2024050x」";
    }
    void datesAreKeptOrReported() {
        QFETCH(QString, row2);
        QFETCH(QString, date);
        QFETCH(QString, sign);
        QFETCH(QString, cell);
        CashBoxBook b;
        const QStringList cells = row2.split(u'|');
        const QString line = "2," + cells.at(0) + ",食費,スーパー,,1200,8800, ," + cells.at(1) + ',';
        QVERIFY(b.openAtStart(
            b.put(QStringLiteral("dates.csv"),
                  bytesOf({kTitleLine, "1,2024.04.01,,前年度繰越,,,10000,NKR,20240401,", line, kTrailer}))));
        // An empty cell means no message at all. Otherwise exactly one message lists the reported
        // cell.
        QCOMPARE(b.prompter.texts(), cell.isEmpty() ? QStringList{} : QStringList{unreadableText(cell)});
        QCOMPARE(b.s.sheet.at(2, Col::Ymd), date);
        QCOMPARE(b.s.sheet.at(2, Col::Seireki), sign);
    }

    // A zero amount is no amount: an opening row whose income reads 0 still carries the balance.
    void zeroAmountIsNoAmount_data() {
        QTest::addColumn<QString>("income");
        // Two zeros and a negative zero both read as no amount and raise no message. The income
        // cell is then emptied.
        QTest::newRow("two zeros") << "00";
        QTest::newRow("negative zero") << "-0";
    }
    void zeroAmountIsNoAmount() {
        QFETCH(QString, income);
        CashBoxBook b;
        QVERIFY(b.openAtStart(b.put(QStringLiteral("zero.csv"),
                                    bytesOf({kTitleLine, "1,06.04.01,,前年度繰越," + income + ",,10000,NKR,20240401,",
                                             "2,06.05.01,食費,スーパー,,300,, ,20240501,"}))));
        QVERIFY(b.prompter.texts().isEmpty());
        QCOMPARE(b.s.sheet.at(1, Col::Inkin), QString());
        // Row 2 has no balance in the file, so it is recalculated from the opening row: 10000 -
        // 300 = 9700.
        QCOMPARE(b.s.sheet.at(2, Col::Zan), QStringLiteral("9,700"));
        QCOMPARE(b.s.totals.at(0, Col::Zan), QStringLiteral("9,700"));
    }

    void missingBookAtStartGivesANewSheet_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // At start a missing file is named in the message. An empty PathName means there is no
        // book yet, and only the new-file notice is shown.
        QTest::newRow("missing file") << "gone.csv"
                                      << "『gone.csv』が見つからないので自動読込ができません。\r"
                                         "《ファイル．．．開く》で捜し、手動で読み込んで下さい。";
        QTest::newRow("no book yet") << ""
                                     << "ファイルを新規に作成します。";
    }
    void missingBookAtStartGivesANewSheet() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        CashBoxBook b;
        // openAtStart still returns true: both cases end with a 15-row new sheet under the
        // new-sheet name in the data folder, with Sinki set.
        QVERIFY(b.openAtStart(name.isEmpty() ? QString() : b.path(name)));
        QCOMPARE(b.prompter.texts(), QStringList{message});
        QCOMPARE(b.s.sheet.rowCount(), 15);
        QVERIFY(b.s.Sinki);
        QCOMPARE(b.s.com.PathName, b.path(QStringLiteral("新規１.csv")));
    }

    void missingFolderAtStart() {
        CashBoxBook b;
        QDir(b.cashBox).removeRecursively();
        // DataDir points at a folder that does not exist. The load resets it to the cash box and
        // names that folder, not the one given, in the message.
        b.s.com.DataDir = QStringLiteral("/nowhere/at/all");
        QVERIFY(b.openAtStart(b.path(QStringLiteral("book.csv"))));
        QCOMPARE(b.s.com.DataDir, b.cashBox);
        QCOMPARE(b.prompter.texts(),
                 QStringList{QStringLiteral("フォルダ『") + b.cashBox +
                             QStringLiteral("』が見つからないので自動読込ができません。\r"
                                            "《ファイル．．．開く》で捜し、手動で読み込んで下さい。")});
        QCOMPARE(b.s.sheet.rowCount(), 15);
    }

    void unreadableFileKeepsTheOpenBook() {
        CashBoxBook b;
        b.currentExample();
        // Unmodified, so no save question precedes the failure. That is why exactly one text is
        // expected.
        b.s.sheetModified = false;
        const auto rows = rowsOf(b.s.sheet);
        // A folder with a book name gets past the name check but cannot be read as a file, giving
        // the read-failure message and leaving the sheet.
        const QString folder = b.path(QStringLiteral("odd.csv")); // a folder the dialog let through
        QDir().mkpath(folder);
        QVERIFY(!b.openByDialog(folder));
        QCOMPARE(b.prompter.texts().size(), 1);
        QVERIFY(b.prompter.texts().at(0).startsWith(QStringLiteral("「odd.csv」を読み込めませんでした。\r")));
        QVERIFY(rowsOf(b.s.sheet) == rows);
    }

    void warnsOfAnUndatedFirstRow() {
        CashBoxBook b;
        // A first row with an empty date still loads. The warning is the only text shown.
        QVERIFY(b.openAtStart(
            b.put(QStringLiteral("nodate.csv"), bytesOf({kTitleLine, "1,,,前年度繰越,,,10000,NKR,,", kTrailer}))));
        QCOMPARE(b.prompter.texts(),
                 QStringList{QStringLiteral(
                     "【警告】１行目の年月日が空白です。印刷不良となる場合がありますのでご注意下さい。")});
    }

    // ---- what a file tells the loader

    void loadRules_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("codes");
        // Display and closing are preset to the opposite of the usual file, option 1 '0' and
        // option 10 '1', so each row shows that the load sets them from the file.
        QTest::addColumn<QString>("display"); // ComList position 1
        QTest::addColumn<QString>("closing"); // ComList position 10
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<bool>("goukei");
        QTest::addColumn<QString>("version");
        QTest::newRow("era book") << QStringList{kTitleLine, kRow1, kRow2, kTrailer} << "NKR| |NGK"
                                  << "1"
                                  << "0" << false << false << "3.33";
        // A single Western date among two-digit ones is enough to make the whole book Western,
        // option 1 '0'.
        QTest::newRow("one Western date")
            << QStringList{kTitleLine, kRow1, "2,2024.05.01,食費,x,,1200,8800, ,20240501,", kTrailer} << "NKR| |NGK"
            << "0"
            << "0" << false << false << "3.33";
        QTest::newRow("monthly carry") << QStringList{kTitleLine, "1,06.04.01,,前月繰越,,,10000,TKR,20240401,",
                                                      kTrailer}
                                       << "TKR|NGK"
                                       << "1"
                                       << "1" << false << false << "3.33";
        // A carry code with a trailing X marks the data as sorted, and the code is kept as it
        // stands.
        QTest::newRow("sorted data") << QStringList{kTitleLine, "1,06.04.01,,前年度繰越,,,10000,NKRX,20240401,",
                                                    kTrailer}
                                     << "NKRX|NGK"
                                     << "1"
                                     << "0" << true << false << "3.33";
        QTest::newRow("month total") << QStringList{kTitleLine, kRow1,
                                                    "2,06.04.30,,*** 月次計   ***,,,10000,TGK,20240430,", kTrailer}
                                     << "NKR|TGK|NGK"
                                     << "1"
                                     << "0" << false << true << "3.33";
        const QString subtotal = QStringLiteral("2,06.05.01,,*** 小計 ***,,1200,8800, ,20240501,");
        // With version 2.04 the subtotal row's code is derived from its text and becomes SK. From
        // 2.05 on, the file's blank code is kept.
        QTest::newRow("version 2.04 derives codes")
            << QStringList{kTitleLine, kRow1, subtotal, "2.04,96,現金出納帳,***** 合   計 *****,,1200,8800,NGK,,"}
            << "NKR|SK|NGK"
            << "1"
            << "0" << false << false << "2.04";
        QTest::newRow("version 2.05 keeps codes")
            << QStringList{kTitleLine, kRow1, subtotal, "2.05,96,現金出納帳,***** 合   計 *****,,1200,8800,NGK,,"}
            << "NKR| |NGK"
            << "1"
            << "0" << false << false << "2.05";
        // A book with no codes at all gets NKR on the opening row, a blank on entries and NGK on
        // the total.
        QTest::newRow("no codes at all") << QStringList{kTitleLine, "1,06.04.01,,前年度繰越,,,10000,,20240401,",
                                                        "2,06.05.01,食費,スーパー,,1200,8800,,20240501,",
                                                        "2.00,96,現金出納帳,***** 合   計 *****,,1200,8800,,,"}
                                         << "NKR| |NGK"
                                         << "1"
                                         << "0" << false << false << "2.00";
        // With no trailer the version stays empty, but an NGK total row is still added at the end.
        QTest::newRow("last line is an entry") << QStringList{kTitleLine, kRow1, kRow2} << "NKR| |NGK"
                                               << "1"
                                               << "0" << false << false << "";
    }
    void loadRules() {
        QFETCH(QStringList, lines);
        QFETCH(QString, codes);
        QFETCH(QString, display);
        QFETCH(QString, closing);
        QFETCH(bool, sorted);
        QFETCH(bool, goukei);
        QFETCH(QString, version);
        CashBoxBook b;
        b.s.com.setOption(1, u'0');
        b.s.com.setOption(10, u'1');
        QVERIFY(b.openAtStart(b.put(QStringLiteral("rules.csv"), bytesOf(lines))));
        QVERIFY(b.prompter.texts().isEmpty());
        QStringList got;
        // Collects the code of every row after the titles, joined by "|", to compare in one line.
        for (int r = 1; r < b.s.sheet.rowCount(); ++r)
            got << b.s.sheet.at(r, Col::Code);
        QCOMPARE(got.join(u'|'), codes);
        QCOMPARE(QString(b.s.com.option(1)), display);
        QCOMPARE(QString(b.s.com.option(10)), closing);
        QCOMPARE(b.s.sortData, sorted);
        QCOMPARE(b.s.useGoukei, goukei);
        QCOMPARE(b.s.oldVersion, version);
    }

    // A line added below the grand total line (in a spreadsheet) keeps its amounts and counts in
    // the one grand total, which goes to the end with the trailer it carries.
    void rowBelowTheTotalLineCounts_data() {
        QTest::addColumn<QStringList>("lines");
        // A row typed below the trailer in a spreadsheet moves above the total. Its 500 income
        // raises the balance from 8800 to 9300.
        const QString added = QStringLiteral("3,06.05.10,会費,5月分,500,,, ,20240510,");
        QTest::newRow("entry below the total") << QStringList{kTitleLine, kRow1, kRow2, kTrailer, added};
        // A second total line in the middle is dropped, so both rows of data end with five sheet
        // rows.
        QTest::newRow("and a second total line")
            << QStringList{kTitleLine, kRow1, "2,,,***** 合   計 *****,,7,7,NGK,,", kRow2, kTrailer, added};
    }
    void rowBelowTheTotalLineCounts() {
        QFETCH(QStringList, lines);
        CashBoxBook b;
        QVERIFY(b.openAtStart(b.put(QStringLiteral("below.csv"), bytesOf(lines))));
        QVERIFY(b.prompter.texts().isEmpty());
        QCOMPARE(b.s.maxl, 4);
        QCOMPARE(b.s.sheet.rowCount(), 5);
        QCOMPARE(b.s.sheet.at(3, Col::Tekiyou), QStringLiteral("5月分"));
        QCOMPARE(b.s.sheet.at(3, Col::Inkin), QStringLiteral("500"));
        QCOMPARE(b.s.sheet.at(3, Col::Zan), QStringLiteral("9,300"));
        // The single grand total is rebuilt from all rows: income 500, expense 1,200 and balance
        // 9,300.
        QCOMPARE(b.s.sheet.row(4),
                 (Sheet::Row{"4", "", "", "***** 合   計 *****", "500", "1,200", "9,300", "NGK", ""}));
        QCOMPARE(b.s.oldVersion, QStringLiteral("3.33"));
        // The sheet no longer matches the file's lines, so the book is marked modified and a save
        // writes the new order.
        QVERIFY(b.s.sheetModified); // the lines of the file are no longer those of the sheet
    }

    // Loading recalculates whatever row the cursor stood on in the book open before.
    void loadRecalculatesWhereverTheCursorStands_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("lno"); // the new book's last row
        // lno is set to the book's last row. In the first row that is the trailer, whose wrong 7s
        // must be replaced by the recalculated 1,200 and 8,800.
        QTest::newRow("wrong totals in the file")
            << QStringList{kTitleLine, kRow1, kRow2, "3.33,96,現金出納帳,***** 合   計 *****,,7,7,NGK,,"} << 3;
        // With no total row, lno is the last entry. The load still ends with maxl 3 and an NGK
        // total.
        QTest::newRow("no total row") << QStringList{kTitleLine, kRow1, kRow2} << 2;
    }
    void loadRecalculatesWhereverTheCursorStands() {
        QFETCH(QStringList, lines);
        QFETCH(int, lno);
        CashBoxBook b;
        // lno comes from the book open before, so the load must recalculate from whatever row it
        // names.
        b.s.lno = lno;
        QVERIFY(b.openAtStart(b.put(QStringLiteral("cursor.csv"), bytesOf(lines))));
        QCOMPARE(b.s.maxl, 3);
        QCOMPARE(b.s.sheet.at(3, Col::Code), QStringLiteral("NGK"));
        QCOMPARE(b.s.sheet.at(3, Col::Outkin), QStringLiteral("1,200"));
        QCOMPARE(b.s.totals.at(0, Col::Outkin), QStringLiteral("1,200"));
        QCOMPARE(b.s.totals.at(0, Col::Zan), QStringLiteral("8,800"));
    }

    // An entry on the last line is not a trailer: its cells stay.
    void lastEntryKeepsItsCells() {
        CashBoxBook b;
        // Without a trailer the last line is a full entry whose number, date and kamoku stay,
        // while pxpInch still reads 96.
        QVERIFY(b.openAtStart(b.put(QStringLiteral("cut.csv"), bytesOf({kTitleLine, kRow1, kRow2}))));
        QCOMPARE(b.s.sheet.at(2, Col::Ymd), QStringLiteral("06.05.01"));
        QCOMPARE(b.s.sheet.at(2, Col::Kamoku), QStringLiteral("食費"));
        QCOMPARE(b.s.sheet.at(2, Col::No), QStringLiteral("2"));
        QCOMPARE(b.s.pxpInch, 96);
    }

    // Books from before the era-sign column: the era of their two-digit years is asked once.
    void eightFieldLinesAskForTheEra() {
        CashBoxBook b;
        const QString file = b.put(
            QStringLiteral("h.csv"),
            bytesOf({"No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ", "1,30.04.01,,前年度繰越,,,10000,NKR",
                     "2,30.05.01,食費,x,,1200,8800, ", "3.33,96,現金出納帳,***** 合   計 *****,,1200,8800,NGK"}));
        // The yes answers the era question, which is asked once for the whole file and names it.
        b.prompter.answer(ModalResult::mrYes);
        QVERIFY(b.openAtStart(file));
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral(
                                         "今、開こうとしている出納帳（h.csv）には「平成」のデータが入っていますか？")});
        QCOMPARE(b.s.gengouBox, EraBox::Heisei);
        // The kamoku check shows that the added column did not shift the cells.
        QVERIFY(b.s.sheetModified); // the era signs were filled in and want saving
        QCOMPARE(b.s.sheet.at(2, Col::Kamoku), QStringLiteral("食費"));
    }

    void sampleBookTakesWesternDates() {
        CashBoxBook b;
        // With option 1 at '0' and jpSeireki set, the sample book's two-digit dates are shown in
        // Western form, and option 1 stays '0' instead of being derived from the file.
        b.s.com.setOption(1, u'0');
        b.s.com.jpSeireki = 2018;
        const QString file = b.put(QStringLiteral("sample.csv"), bytesOf({kTitleLine, kRow1, kRow2, kTrailer}));
        // Only a file whose path equals nSamplePath is treated as the sample.
        b.s.nSamplePath = file;
        QVERIFY(b.openAtStart(file));
        QCOMPARE(b.s.sheet.at(1, Col::Ymd), QStringLiteral("2024.04.01"));
        QCOMPARE(b.s.sheet.at(2, Col::Ymd), QStringLiteral("2024.05.01"));
        QCOMPARE(b.s.com.option(1), QChar(u'0'));
    }

    // ---- the open dialog

    void openDialogCancelledChangesNothing() {
        CashBoxBook b;
        const QString current = b.currentExample();
        b.s.sortView = SortView::KamokuSort;
        // An empty path from the open dialog cancels. The dialog comes before the save question,
        // so nothing is asked although the book is modified.
        b.prompter.choosePath(QString());
        QVERIFY(!FileOpen1Execute(b.s, Sender::OpenBtn));
        QVERIFY(b.prompter.texts().isEmpty());
        QVERIFY(b.s.sheetModified);
        QCOMPARE(b.s.sortView, SortView::KamokuSort);
        QCOMPARE(b.s.tempPathName, current);
        const FileDialogRequest& d = b.prompter.dialogs().at(0);
        // The open dialog offers .csv only and accepts only existing files.
        QCOMPARE(d.filter, QStringLiteral("現金出納帳(*.csv)|*.csv"));
        QCOMPARE(d.initialDir, b.cashBox);
        QVERIFY(d.mustExist);
    }

    void openAsksToSaveAfterTheChoice() {
        CashBoxBook b;
        b.currentExample();
        const QString other = b.put(QStringLiteral("other.csv"), bytesOf({kTitleLine, kRow1, kTrailer}));
        // Order of the scripted answers: the open dialog returns other.csv, the save question gets
        // yes, and a Save As dialog returns saved.csv.
        b.prompter.answer(ModalResult::mrYes);
        b.prompter.choosePath(other);
        b.prompter.choosePath(b.path(QStringLiteral("saved.csv")));
        QVERIFY(FileOpen1Execute(b.s, Sender::FileOpen1));
        QCOMPARE(b.prompter.texts(), QStringList{kSaveQuestion});
        QCOMPARE(b.prompter.dialogs().size(), std::size_t(2)); // open, then save as
        QVERIFY(QFile::exists(b.path(QStringLiteral("saved.csv"))));
        QCOMPARE(b.s.com.PathName, other);
        // Three rows: the title, the opening row and the total of other.csv.
        QCOMPARE(b.s.sheet.rowCount(), 3);
        // Both files enter the history: the opened book first, and the saved one moved down to
        // slot 1 by the later entry.
        QCOMPARE(b.s.com.BfileName[0], other);
        QCOMPARE(b.s.com.BfileName[1], b.path(QStringLiteral("saved.csv")));
    }

    void openStopsWhenTheSaveFails() {
        CashBoxBook b;
        b.currentExample();
        const auto rows = rowsOf(b.s.sheet);
        const QString other = b.put(QStringLiteral("other.csv"), bytesOf({kTitleLine, kRow1, kTrailer}));
        b.prompter.answer(ModalResult::mrYes);
        b.prompter.choosePath(other);
        // The open dialog succeeds, the save question gets yes, and the save dialog is cancelled.
        // The open stops and keeps the book.
        b.prompter.choosePath(QString()); // the save dialog cancelled
        QVERIFY(!FileOpen1Execute(b.s, Sender::FileOpen1));
        QCOMPARE(b.prompter.texts(), QStringList{kSaveQuestion});
        QVERIFY(rowsOf(b.s.sheet) == rows);
        QVERIFY(b.s.sheetModified);
        // Cancelling inside the save question leaves SaveError false, unlike a direct Save As
        // whose dialog is cancelled (see saveThatWritesNothingKeepsTheChanges).
        QVERIFY(!b.s.SaveError);
    }

    void openRefusesOtherFiles() {
        CashBoxBook b;
        const QString txt = b.put(QStringLiteral("notes.txt"), bytesOf({kTitleLine, kRow1, kTrailer}));
        QVERIFY(!b.openByDialog(txt));
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("現金出納帳以外が指定されました。読込できません。")});
        // The sheet keeps the single row the fixture starts with.
        QCOMPARE(b.s.sheet.rowCount(), 1);
    }

    void openingBackups_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("becomesCurrent");
        // A save backup in the data folder is announced as a backup and becomes the current book.
        QTest::newRow("save backup") << ""
                                     << "book.cs~"
                                     << "　これから表示されるファイルはバックアップされたものです。" << true;
        // An automatic backup from AutoBak is announced as such, but PathName is not set to it.
        QTest::newRow("automatic backup") << "AutoBak"
                                          << "book.cs~"
                                          << "　これから表示されるファイルは自動バックアップされたものです。" << false;
        // A day backup opens without any notice and becomes current.
        QTest::newRow("day backup") << ""
                                    << "book.old"
                                    << "" << true;
    }
    void openingBackups() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, becomesCurrent);
        CashBoxBook b;
        const QString dir = QDir(b.cashBox).filePath(folder);
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(name);
        writeFile(file, bytesOf({kTitleLine, kRow1, kRow2, kTrailer}));
        QVERIFY(b.openByDialog(file, Sender::BackupOpen));
        QCOMPARE(b.prompter.dialogs().at(0).filter, QStringLiteral("現金出納帳(*.cs~;*.old)|*.cs~;*.old"));
        QCOMPARE(b.prompter.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(b.s.com.PathName == file, becomesCurrent);
        // Whichever kind it is, tempDir is the folder the backup came from.
        QCOMPARE(b.s.tempDir, dir);
    }

    void bookOnRemovableDriveIsOnlyLookedAt() {
        CashBoxBook b;
        // The removable folder lies outside the cash box. FakePlatform reports paths in it as
        // removable.
        const QString usb = QDir(b.tmp.path()).filePath(QStringLiteral("usb"));
        QDir().mkpath(usb);
        b.platform.removable = {usb};
        b.s.com.PathName = b.path(QStringLiteral("mine.csv"));
        const QString file = QDir(usb).filePath(QStringLiteral("book.csv"));
        writeFile(file, bytesOf({kTitleLine, kRow1, kTrailer}));
        QVERIFY(b.openByDialog(file));
        // A book on removable media is opened for viewing only: PathName and DataDir keep pointing
        // at the fixed drive, and no day backup is written beside the file.
        QCOMPARE(b.s.com.PathName, b.path(QStringLiteral("mine.csv")));
        QCOMPARE(b.s.com.DataDir, b.cashBox);
        QCOMPARE(b.s.tempDir, usb);
        QVERIFY(!QFile::exists(QDir(usb).filePath(QStringLiteral("book.old"))));
    }

    // A book opened from removable media is saved where it is, and its automatic backup is named
    // after it; the book on the fixed drive is not touched and stays the one reopened at start.
    void bookOnRemovableDriveIsSavedInPlace() {
        CashBoxBook b;
        const QString usb = QDir(b.tmp.path()).filePath(QStringLiteral("usb"));
        QDir().mkpath(usb);
        b.platform.removable = {usb};
        const QString mine = b.put(QStringLiteral("mine.csv"), bytesOf({kTitleLine, kRow1, kTrailer}));
        b.s.com.PathName = mine;
        b.s.tempPathName = mine;
        const QString file = QDir(usb).filePath(QStringLiteral("club.csv"));
        writeFile(file, bytesOf({kTitleLine, kRow1, kRow2, kTrailer}));
        QVERIFY(b.openByDialog(file));
        b.s.sheet.set(2, Col::Kamoku, QStringLiteral("雑費"));
        b.s.sheetModified = true;
        // Option 4 turns on the automatic backup that a Timer1 save writes. The backup goes to the
        // cash box's AutoBak and is named after the removable book.
        b.s.com.setOption(4, u'1');
        FileSave1Execute(b.s, Sender::Timer1);
        QVERIFY(QFile::exists(QDir(b.cashBox).filePath(QStringLiteral("AutoBak/club.cs~"))));
        QVERIFY(!QFile::exists(QDir(b.cashBox).filePath(QStringLiteral("AutoBak/mine.cs~"))));

        // An in-place save after the overwrite question writes the removable file. The book on the
        // fixed drive keeps its bytes and stays PathName.
        b.prompter.answer(ModalResult::mrOk);
        FileSave1Execute(b.s, Sender::FileSave1);
        QVERIFY(!b.s.SaveError);
        QCOMPARE(codec::readLines(file).lines.at(2), QStringLiteral("2,06.05.01,雑費,スーパー,,1200,8800, ,20240501,"));
        QCOMPARE(fileBytes(mine), bytesOf({kTitleLine, kRow1, kTrailer}));
        QCOMPARE(b.s.com.PathName, mine);
        // A name that could not be written does not become the open book.
        b.prompter.choosePath(QDir(b.tmp.path()).filePath(QStringLiteral("gone/x.csv")));
        FileSave1Execute(b.s, Sender::FileSaveAs1);
        QVERIFY(b.s.SaveError);
        QCOMPARE(b.s.tempPathName, file);
    }

    // ---- saving
    // ---- saving

    void saveThatWritesNothingKeepsTheChanges_data() {
        QTest::addColumn<SortView>("sortView");
        QTest::addColumn<AggregateView>("aggregateView");
        QTest::addColumn<Sender>("sender");
        // "same" makes the dialog return BOOK.csv for book.csv, so a name matching in another
        // letter case counts as the book's own name.
        QTest::addColumn<QString>("chosen"); // "same" = the book's own name in other letter case
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        const int none = ModalResult::mrNone;
        // A sorted view cannot be saved in place. Save, Save As button, close and Save As under
        // the same name are each refused with a message.
        QTest::newRow("sorted view") << SortView::KamokuSort << AggregateView::Undo4 << Sender::FileSave1 << "" << none
                                     << "これは並べ替えられたデータです。\r「名前を付けて保存」を実行下さい。";
        QTest::newRow("aggregated view") << SortView::Undo3 << AggregateView::TekiyouSerch << Sender::SaveAsBtn << ""
                                         << none
                                         << "集計表を上書き保存はできません。\r「名前を付けて保存」を行って下さい。";
        QTest::newRow("closing in sorted view")
            << SortView::KamokuSort << AggregateView::Undo4 << Sender::MainWindow << "" << none
            << "これは並べ替えられたデータです。\r「名前を付けて保存」を実行下さい。";
        QTest::newRow("sorted under its own name")
            << SortView::KamokuSort << AggregateView::Undo4 << Sender::FileSaveAs1 << "same" << none
            << "これは並べ替えられたデータです。元のファイル名では保存できません。";
        QTest::newRow("aggregated under its own name")
            << SortView::KamokuSort << AggregateView::KamokuAll << Sender::FileSaveAs1 << "same" << none
            << "これは集計されたデータです。元のファイル名では保存できません。";
        // Cancel answers the overwrite question, so the save ends silently.
        QTest::newRow("overwrite cancelled")
            << SortView::Undo3 << AggregateView::Undo4 << Sender::FileSave1 << "" << ModalResult::mrCancel << "";
        // An empty path from the Save As dialog cancels, also silently.
        QTest::newRow("save dialog cancelled")
            << SortView::Undo3 << AggregateView::Undo4 << Sender::FileSaveAs1 << "cancel" << none << "";
    }
    void saveThatWritesNothingKeepsTheChanges() {
        QFETCH(SortView, sortView);
        QFETCH(AggregateView, aggregateView);
        QFETCH(Sender, sender);
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(QString, message);
        CashBoxBook b;
        const QString file = b.currentExample();
        const QByteArray before = fileBytes(file);
        b.s.sortView = sortView;
        b.s.aggregateView = aggregateView;
        if (chosen == QLatin1String("same"))
            b.prompter.choosePath(b.path(QStringLiteral("BOOK.csv")));
        else if (chosen == QLatin1String("cancel"))
            b.prompter.choosePath(QString());
        if (answer != ModalResult::mrNone)
            b.prompter.answer(answer);
        FileSave1Execute(b.s, sender);
        QStringList texts = b.prompter.texts();
        // Only the refusal message is compared. allAnswersUsed below checks that the cancel answer
        // was in fact taken by the overwrite question.
        texts.removeAll(kOverwriteQuestion);
        QCOMPARE(texts, message.isEmpty() ? QStringList{} : QStringList{message});
        // In every row the file keeps its bytes, the book stays modified, SaveError is set, the
        // timer stays on and no history entry is made.
        QCOMPARE(fileBytes(file), before);
        QVERIFY(b.s.sheetModified);
        QVERIFY(b.s.SaveError);
        QVERIFY(b.s.timerEnabled);
        QVERIFY(b.s.com.BfileName[0].isEmpty());
        QVERIFY(b.prompter.allAnswersUsed());
    }

    void overwriteOfAVanishedBook() {
        CashBoxBook b;
        const QString file = b.currentExample();
        // The file is deleted after it became the current book, so the overwrite question is asked
        // and only then is the missing file reported by its full path.
        QFile::remove(file);
        b.prompter.answer(ModalResult::mrOk);
        FileSave1Execute(b.s, Sender::FileSave1);
        QCOMPARE(b.prompter.texts(),
                 (QStringList{kOverwriteQuestion,
                              QStringLiteral("上書きしようとしましたが") + file +
                                  QStringLiteral("が見つかりません。\r「名前を付けて保存」を実行下さい。")}));
        // The failed overwrite does not recreate the file.
        QVERIFY(!QFile::exists(file));
        QVERIFY(b.s.sheetModified);
    }

    void dateSortedViewSavesInPlace() {
        CashBoxBook b;
        const QString file = b.currentExample();
        // A view sorted by date, unlike one sorted by kamoku, is saved in place.
        b.s.sortView = SortView::ymdSort;
        b.prompter.answer(ModalResult::mrOk);
        FileSave1Execute(b.s, Sender::FileSave1);
        QVERIFY(!b.s.SaveError);
        QVERIFY(!b.s.sheetModified);
        QCOMPARE(codec::readLines(file).lines.at(2), QStringLiteral("2,06.05.01,雑費,スーパー,,1200,8800, ,20240501,"));
    }

    void saveBackup_data() {
        QTest::addColumn<QChar>("option");
        QTest::addColumn<Sender>("sender");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("backup"); // empty: none made
        // With option 2 on, an in-place or close-time save first copies the old file to the save
        // backup. The letter case of the name is kept.
        QTest::newRow("save in place") << QChar(u'1') << Sender::FileSave1 << "book.csv"
                                       << "book.cs~";
        QTest::newRow("close-time save") << QChar(u'1') << Sender::MainWindow << "book.csv"
                                         << "book.cs~";
        QTest::newRow("upper-case name") << QChar(u'1') << Sender::FileSave1 << "BOOK.CSV"
                                         << "BOOK.CS~";
        // Option off, Save As, or a name without .csv: no save backup is made.
        QTest::newRow("option off") << QChar(u'0') << Sender::FileSave1 << "book.csv"
                                    << "";
        QTest::newRow("save as") << QChar(u'1') << Sender::FileSaveAs1 << "book.csv"
                                 << "";
        QTest::newRow("name without csv") << QChar(u'1') << Sender::FileSave1 << "book.txt"
                                          << "";
    }
    void saveBackup() {
        QFETCH(QChar, option);
        QFETCH(Sender, sender);
        QFETCH(QString, name);
        QFETCH(QString, backup);
        CashBoxBook b;
        const QString file = b.currentExample(name);
        const QByteArray before = fileBytes(file);
        b.s.com.setOption(2, option);
        // Only FileSave1 gets an answer for the overwrite question, and only Save As gets a dialog
        // path, here the same file.
        if (sender == Sender::FileSave1)
            b.prompter.answer(ModalResult::mrOk);
        if (sender == Sender::FileSaveAs1)
            b.prompter.choosePath(file);
        FileSave1Execute(b.s, sender);
        QVERIFY(!b.s.SaveError);
        QVERIFY(fileBytes(file) != before);
        // The data folder holds only the book, or the book and its backup. A second file there
        // must be the previous content.
        QCOMPARE(QDir(b.cashBox).entryList(QDir::Files).size(), backup.isEmpty() ? 1 : 2);
        if (!backup.isEmpty())
            QCOMPARE(fileBytes(b.path(backup)), before);
    }

    // A character the file cannot hold stops the save; the book and its backup stay as they were.
    void writeErrorLeavesTheFiles() {
        CashBoxBook b;
        const QString file = b.currentExample();
        const QByteArray before = fileBytes(file);
        // An existing save backup with known content shows that a failed save does not renew it.
        const QString backup = b.put(QStringLiteral("book.cs~"), "older version");
        b.s.com.setOption(2, u'1');
        // U+1F370 has no place in code page 932, so encoding the sheet fails.
        b.s.sheet.set(2, Col::Tekiyou, QStringLiteral("ケーキ\U0001F370"));
        FileSave1Execute(b.s, Sender::MainWindow);
        QCOMPARE(b.prompter.texts(),
                 QStringList{
                     QStringLiteral("「book.csv」を保存できません。2行目の文字「\U0001F370」（U+1F370）は"
                                    "ファイルに書けない文字です。\rその文字を別の文字に直してから保存して下さい。")});
        // The message names the file, the row, the character and its code point, and is shown as
        // an error.
        QCOMPARE(b.prompter.shown().at(0).type, MsgType::Error);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(fileBytes(backup), QByteArray("older version"));
        QVERIFY(b.s.sheetModified);
        QVERIFY(b.s.SaveError);
        QVERIFY(b.s.com.BfileName[0].isEmpty());
    }

    void writeErrorWhenTheFolderIsGone() {
        CashBoxBook b;
        b.currentExample();
        // With the folder gone the write fails. The message says the original file is left as it
        // was.
        QDir(b.cashBox).removeRecursively();
        FileSave1Execute(b.s, Sender::MainWindow);
        QCOMPARE(b.prompter.texts().size(), 1);
        QVERIFY(b.prompter.texts().at(0).startsWith(
            QStringLiteral("「book.csv」を書き込めませんでした。元のファイルはそのまま残っています。\r")));
        QVERIFY(b.s.SaveError);
        QVERIFY(b.s.sheetModified);
    }

    void automaticBackup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("newSheet");
        QTest::addColumn<QString>("backup");
        // A Timer1 save with option 4 writes AutoBak/<name>.cs~ with no dialog or message, keeping
        // the letter case as the save backup does.
        QTest::newRow("current book") << "book.csv" << false << "book.cs~";
        QTest::newRow("upper-case name") << "BOOK.CSV" << false << "BOOK.CS~";
        // A new sheet that was never saved gets its backup under the new-sheet name without asking
        // for one.
        QTest::newRow("new sheet: no dialog") << "" << true << "新規１.cs~";
    }
    void automaticBackup() {
        QFETCH(QString, name);
        QFETCH(bool, newSheet);
        QFETCH(QString, backup);
        CashBoxBook b;
        QString file;
        if (newSheet) {
            QVERIFY(FileNew1Execute(b.s));
        } else {
            file = b.currentExample(name);
        }
        const QByteArray before = fileBytes(file);
        const QString caption = b.s.caption;
        b.s.com.setOption(4, u'1');
        b.s.sheetModified = true;
        FileSave1Execute(b.s, Sender::Timer1);
        QVERIFY(b.prompter.texts().isEmpty());
        QVERIFY(b.prompter.dialogs().empty());
        const QString target = QDir(b.cashBox).filePath(QStringLiteral("AutoBak/") + backup);
        // The backup holds exactly the lines bookLines builds from the state, the same lines a
        // real save would write.
        QCOMPARE(codec::readLines(target).lines, bookLines(b.s));
        // The backup leaves the book unsaved: still modified, caption unchanged, history untouched
        // and the book file unchanged.
        QVERIFY(b.s.sheetModified); // the book itself is still unsaved
        QVERIFY(!b.s.SaveError);
        QCOMPARE(b.s.caption, caption);
        QVERIFY(b.s.com.BfileName[0].isEmpty());
        if (!newSheet)
            QCOMPARE(fileBytes(file), before);
    }

    void backupNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("saveBackup");
        QTest::addColumn<QString>("dayBackup");
        QTest::newRow("lower case") << "/d/book.csv"
                                    << "/d/book.cs~"
                                    << "/d/book.old";
        // An all-lowercase csv gives cs~. Any capital letter in it gives CS~, as the mixed-case
        // row shows. The day backup is always lowercase old.
        QTest::newRow("upper case") << "/d/BOOK.CSV"
                                    << "/d/BOOK.CS~"
                                    << "/d/BOOK.old";
        QTest::newRow("mixed case") << "/d/book.Csv"
                                    << "/d/book.CS~"
                                    << "/d/book.old";
        // Every occurrence in the file name is replaced, whatever its case.
        QTest::newRow("every occurrence") << "/d/a.csv.CSV"
                                          << "/d/a.cs~.cs~"
                                          << "/d/a.old.old";
        // Folder names are left alone, with either separator.
        QTest::newRow("folder left alone") << "/d/x.csv/b.csv"
                                           << "/d/x.csv/b.cs~"
                                           << "/d/x.csv/b.old";
        QTest::newRow("native separators")
            << QDir::toNativeSeparators("/d/x.csv/b.csv") << QDir::toNativeSeparators("/d/x.csv/b.cs~")
            << QDir::toNativeSeparators("/d/x.csv/b.old");
        QTest::newRow("name alone") << "book.csv"
                                    << "book.cs~"
                                    << "book.old";
        // A path without csv comes back unchanged from both functions, so callers can compare the
        // result with the path to see that no backup name exists.
        QTest::newRow("no csv") << "/d/book.txt"
                                << "/d/book.txt"
                                << "/d/book.txt";
    }
    void backupNames() {
        QFETCH(QString, path);
        QFETCH(QString, saveBackup);
        QFETCH(QString, dayBackup);
        QCOMPARE(saveBackupPath(path), saveBackup);
        QCOMPARE(dayBackupPath(path), dayBackup);
    }

    void dayBackup_data() {
        // Book time 00:30, copy time 23:59. The "two days" copy is about 24.5 hours older and is
        // kept. The "three days" copy is about 48.5 hours older and is renewed.
        QTest::addColumn<int>("backupAge"); // days the copy is older than the book; -1: no copy
        QTest::addColumn<bool>("renewed");
        QTest::newRow("no copy yet") << -1 << true;
        QTest::newRow("two days") << 2 << false;
        QTest::newRow("three days") << 3 << true;
        QTest::newRow("same day") << 0 << false;
    }
    void dayBackup() {
        QFETCH(int, backupAge);
        QFETCH(bool, renewed);
        CashBoxBook b;
        const QString file = b.put(QStringLiteral("book.csv"), "new content");
        const QDateTime bookTime(QDate(2024, 5, 10), QTime(0, 30));
        setStamp(file, bookTime);
        const QString old = b.path(QStringLiteral("book.old"));
        if (backupAge >= 0) {
            writeFile(old, "old content");
            setStamp(old, QDateTime(bookTime.date().addDays(-backupAge), QTime(23, 59)));
        }
        b.s.com.PathName = file;
        // BackupCashFile takes the book from PathName alone.
        BackupCashFile(b.s);
        QCOMPARE(fileBytes(old), renewed ? QByteArray("new content") : QByteArray("old content"));
        // A copy keeps the book's last-write time: the next load compares the book with it.
        if (renewed)
            QCOMPARE(QFileInfo(old).lastModified(), bookTime);
    }

    void dayBackupWithoutBook() {
        CashBoxBook b;
        b.s.com.PathName = b.path(QStringLiteral("gone.csv"));
        BackupCashFile(b.s);
        // With no book there is nothing to copy, and no empty day backup is created.
        QVERIFY(!QFile::exists(b.path(QStringLiteral("gone.old"))));
    }

    void openingRenewsTheDayBackup() {
        CashBoxBook b;
        // Opening through the dialog makes a day backup whose bytes equal the book's, since none
        // existed before.
        const QString file = b.put(QStringLiteral("book.csv"), bytesOf({kTitleLine, kRow1, kRow2, kTrailer}));
        QVERIFY(b.openByDialog(file));
        QCOMPARE(fileBytes(b.path(QStringLiteral("book.old"))), fileBytes(file));
    }

    // ---- the file history

    void history_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sinki");
        QTest::addColumn<Sender>("sender");
        QTest::addColumn<QStringList>("after");
        const QStringList four{"/a.csv", "/b.csv", "/c.csv", "/d.csv"};
        // The four slots act as a list: a new path goes first and the last one drops out.
        QTest::newRow("new path first, last dropped")
            << four << "/e.csv" << false << Sender::FileOpen1 << QStringList{"/e.csv", "/a.csv", "/b.csv", "/c.csv"};
        // A known path moves to the front and the rest shift down without duplicates.
        QTest::newRow("known path moves up")
            << four << "/c.csv" << false << Sender::FileSave1 << QStringList{"/c.csv", "/a.csv", "/b.csv", "/d.csv"};
        QTest::newRow("first stays first") << four << "/a.csv" << false << Sender::FileSave1 << four;
        QTest::newRow("into an empty history") << QStringList{"", "", "", ""} << "/a.csv" << false << Sender::FileOpen1
                                               << QStringList{"/a.csv", "", "", ""};
        // A plain save of a new sheet adds no entry. Save As of a new sheet does.
        QTest::newRow("new sheet saved in place") << four << "/e.csv" << true << Sender::FileSave1 << four;
        QTest::newRow("new sheet saved as")
            << four << "/e.csv" << true << Sender::FileSaveAs1 << QStringList{"/e.csv", "/a.csv", "/b.csv", "/c.csv"};
        // A path of over 300 characters is left out of the history.
        QTest::newRow("too long for the settings")
            << four << "/" + QString(300, u'x') + ".csv" << false << Sender::FileOpen1 << four;
    }
    void history() {
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(bool, sinki);
        QFETCH(Sender, sender);
        QFETCH(QStringList, after);
        CashBoxBook b;
        for (int k = 0; k < 4; ++k)
            b.s.com.BfileName[std::size_t(k)] = before.at(k);
        b.s.Sinki = sinki;
        setOldName(b.s, sender, path);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(b.s.com.BfileName[std::size_t(k)], after.at(k));
            // Each slot is visible exactly when it holds a path.
            QCOMPARE(b.s.historyVisible[std::size_t(k)], !after.at(k).isEmpty());
        }
    }

    void historyCaptions() {
        CashBoxBook b;
        // The caption keeps the first two folders and the file name, joined by three dots. The
        // full path stays in BfileName.
        setOldName(b.s, Sender::FileOpen1, QStringLiteral("/home/hanako/oribel3/CashBox/町内会.csv"));
        QCOMPARE(b.s.historyCaptions[0], QStringLiteral("/home/hanako.../町内会.csv"));
        QVERIFY(b.s.historyCaptions[1].isEmpty());
    }

    // ---- the save question and the new sheet

    void saveQuestion_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen"); // save dialog answer; "cancel" cancels it
        QTest::addColumn<bool>("stops");
        // The second slot returns true, meaning stop, only when yes is answered and the save
        // dialog is cancelled.
        QTest::newRow("nothing to save") << false << int(ModalResult::mrNone) << "" << false;
        QTest::newRow("no") << true << int(ModalResult::mrNo) << "" << false;
        QTest::newRow("yes and saved") << true << int(ModalResult::mrYes) << "saved.csv" << false;
        // Cancelling the save dialog sets no SaveError.
        QTest::newRow("yes but cancelled") << true << int(ModalResult::mrYes) << "cancel" << true;
    }
    void saveQuestion() {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, stops);
        CashBoxBook b;
        b.fillExample();
        b.s.sheetModified = modified;
        if (answer != ModalResult::mrNone)
            b.prompter.answer(answer);
        if (!chosen.isEmpty())
            b.prompter.choosePath(chosen == QLatin1String("cancel") ? QString() : b.path(chosen));
        QCOMPARE(SaveMessage(b.s), stops);
        QVERIFY(!b.s.SaveError);
        QCOMPARE(b.prompter.texts(), modified ? QStringList{kSaveQuestion} : QStringList{});
        // allAnswersUsed shows that a question was asked exactly when the book was modified.
        QVERIFY(b.prompter.allAnswersUsed());
        if (modified && !chosen.isEmpty() && !stops)
            QVERIFY(QFile::exists(b.path(chosen)));
    }

    void newSheet_data() {
        QTest::addColumn<QChar>("closing");
        QTest::addColumn<QChar>("display");
        QTest::addColumn<QString>("carryText");
        QTest::addColumn<QString>("carryCode");
        // Option 10 picks the carry row's text and code: '0' gives the yearly carry with NKR, '1'
        // the monthly one with TKR. Option 1 is set the other way in each row, so it is not what
        // chooses them.
        QTest::newRow("yearly") << QChar(u'0') << QChar(u'1') << "前年度繰越"
                                << "NKR";
        QTest::newRow("monthly") << QChar(u'1') << QChar(u'0') << "前月繰越"
                                 << "TKR";
    }
    void newSheet() {
        QFETCH(QChar, closing);
        QFETCH(QChar, display);
        QFETCH(QString, carryText);
        QFETCH(QString, carryCode);
        CashBoxBook b;
        b.fillExample();
        b.s.com.setOption(10, closing);
        b.s.com.setOption(1, display);
        // The new sheet takes the TekiyouName of the first note.
        b.s.NoteRec[0].useTekiyou = QStringLiteral("/x/t.tkd");
        QVERIFY(FileNew1Execute(b.s));
        const Sheet& sh = b.s.sheet;
        // Fifteen rows: the title and 14 numbered rows, with maxl at the last one.
        QCOMPARE(sh.rowCount(), 15);
        QCOMPARE(b.s.maxl, 14);
        // Unlike after a load, the status text here has no leading blank.
        QCOMPARE(b.s.statusMax, QStringLiteral("Max:14"));
        QVERIFY(b.s.Sinki);
        QVERIFY(b.s.sheetModified);
        QCOMPARE(b.s.lno, 1);
        // The cursor starts on row 1 in the balance column, ready for the carried balance.
        QCOMPARE(b.s.kno, Col::Zan);
        QCOMPARE(b.s.com.PathName, b.path(QStringLiteral("新規１.csv")));
        QCOMPARE(b.s.caption,
                 QStringLiteral("64bit版・現金出納帳（") + b.path(QStringLiteral("新規１.csv")) + QStringLiteral("）"));
        QCOMPARE(b.s.com.TekiyouName, QStringLiteral("/x/t.tkd"));
        QCOMPARE(sh.at(0, Col::Kamoku).trimmed(), QStringLiteral("科目"));
        QCOMPARE(sh.at(1, Col::Tekiyou), carryText);
        QCOMPARE(sh.at(1, Col::Code), carryCode);
        // The carry row takes the final balance of the book open before, 8,800 from the example's
        // total.
        QCOMPARE(sh.at(1, Col::Zan), QStringLiteral("8,800")); // the old book's final balance
        // The last cell of the carry row holds the clock's date. The date cell is filled in
        // whatever display form.
        QCOMPARE(sh.at(1, Col::Seireki), QStringLiteral("20240510"));
        QVERIFY(!sh.at(1, Col::Ymd).isEmpty());
        for (int r = 2; r < 15; ++r) {
            QCOMPARE(sh.at(r, Col::No), QString::number(r));
            QCOMPARE(sh.at(r, Col::Code), QStringLiteral(" "));
            QVERIFY(sh.at(r, Col::Tekiyou).isEmpty() && sh.at(r, Col::Zan).isEmpty());
        }
        // The totals show only the carried balance, with no income.
        QCOMPARE(b.s.totals.at(0, Col::Zan), QStringLiteral("8,800"));
        QVERIFY(b.s.totals.at(0, Col::Inkin).isEmpty());
    }

    void newSheetStopsWhenTheSaveFails() {
        CashBoxBook b;
        b.currentExample();
        const auto rows = rowsOf(b.s.sheet);
        // Yes to the save question with a cancelled save dialog: no new sheet, and the modified
        // book stays.
        b.prompter.answer(ModalResult::mrYes);
        b.prompter.choosePath(QString());
        QVERIFY(!FileNew1Execute(b.s));
        QVERIFY(rowsOf(b.s.sheet) == rows);
        QVERIFY(b.s.sheetModified);
    }

    // A new sheet is saved through the dialog every time, until a book is loaded.
    void newSheetSavesThroughTheDialog() {
        CashBoxBook b;
        QVERIFY(FileNew1Execute(b.s));
        const QString target = b.path(QStringLiteral("2024.csv"));
        b.prompter.choosePath(target);
        FileSave1Execute(b.s, Sender::FileSave1);
        QVERIFY(QFile::exists(target));
        QVERIFY(!b.s.sheetModified);
        // The new sheet's name is suggested in the dialog, and a plain save of a new sheet adds no
        // history entry.
        QVERIFY(b.s.com.BfileName[0].isEmpty()); // a plain save of a new sheet leaves the history
        QCOMPARE(b.prompter.dialogs().at(0).fileName, QStringLiteral("新規１.csv"));
        b.prompter.choosePath(target);
        // The second save opens the dialog again: saving a new sheet does not make the chosen path
        // its own in-place target.
        FileSave1Execute(b.s, Sender::FileSave1);
        QCOMPARE(b.prompter.dialogs().size(), std::size_t(2));
    }
};

CASHBOOK_TEST(TestBookFile)
#include "tst_bookfile.moc"
