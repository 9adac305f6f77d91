/*
 * Qt Test cases for the sheet-model functions: row-code tests, note selection, title drawing,
 * column widths, row height, command enabling and repair of the first book row. Each test builds a
 * Fixture, changes fields of its state `s` and calls one free function on that state. It then
 * compares the fields or cells that call wrote. Data-driven tests pair a `_data` slot, which
 * declares columns and rows, with a slot that fetches the same columns by name.
 */
#include "core/sheetmodel.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Passes a fixed date and time to StateFixture, so every test starts from the same state whatever
// day it runs.
struct Fixture : StateFixture {
    Fixture() : StateFixture(QDateTime(QDate(2024, 5, 1), QTime(10, 0))) {}
};

} // namespace

class TestSheetModel : public QObject {
    Q_OBJECT

private slots:
    // Among these rows, the five codes NKR, TKR, HKR, NKRX and TKRX count as carry codes. TRK, SK
    // and a bare "KR" are neither carry nor ordinary, while both the Ordinary code and an empty
    // string count as ordinary.
    void carryCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("carry");
        QTest::addColumn<bool>("ordinary");
        QTest::newRow("NKR") << RowCode::NKR << true << false;
        QTest::newRow("TKR") << RowCode::TKR << true << false;
        QTest::newRow("HKR") << RowCode::HKR << true << false;
        QTest::newRow("NKRX") << RowCode::NKRX << true << false;
        QTest::newRow("TKRX") << RowCode::TKRX << true << false;
        QTest::newRow("TRK is a total") << RowCode::TRK << false << false;
        QTest::newRow("SK") << RowCode::SK << false << false;
        QTest::newRow("blank") << RowCode::Ordinary << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("KR alone") << "KR" << false << false;
    }
    // Both predicates are checked on every code, so a code like SK is shown to fail both rather
    // than being taken for ordinary.
    void carryCodes() {
        QFETCH(QString, code);
        QFETCH(bool, carry);
        QFETCH(bool, ordinary);
        QCOMPARE(isCarryCode(code), carry);
        QCOMPARE(isOrdinaryCode(code), ordinary);
    }

    // The note index is taken from the last sheet row. When its code is NGK, its Kamoku cell is
    // matched against each note's TitleName. An unknown name selects note 0. An empty name, or any
    // last row that is not NGK, falls back to the first note whose useNameFlg is set.
    void findsTheNote_data() {
        QTest::addColumn<QString>("lastCode");
        QTest::addColumn<QString>("noteName");
        QTest::addColumn<int>("index");
        QTest::newRow("trailer names note 3") << RowCode::NGK << "町内会" << 3;
        QTest::newRow("unknown name selects note 0") << RowCode::NGK << "どこにもない" << 0;
        QTest::newRow("no name: first note in use") << RowCode::NGK << "" << 2;
        // Only the grand total row carries a note name; an entry's kamoku is not one.
        QTest::newRow("ordinary last row") << RowCode::Ordinary << "町内会" << 2;
    }
    void findsTheNote() {
        QFETCH(QString, lastCode);
        QFETCH(QString, noteName);
        QFETCH(int, index);
        // Clearing every useNameFlg and then setting only note 2 makes note 2 the only possible
        // fallback, so an expected index of 2 can come from nothing but the flag.
        Fixture f;
        for (NoteRecord& n : f.s.NoteRec)
            n.useNameFlg = 0;
        f.s.NoteRec[2].useNameFlg = 1;
        f.s.NoteRec[2].TitleName = QStringLiteral("家計簿");
        f.s.NoteRec[3].TitleName = QStringLiteral("町内会");
        // Row 0 holds the titles, so three rows make row 2 the last one; the name and code are
        // written there.
        f.s.sheet.setRowCount(3);
        f.s.sheet.set(2, Col::Kamoku, noteName);
        f.s.sheet.set(2, Col::Code, lastCode);
        GetNoteIndex(f.s);
        QCOMPARE(f.s.noteIndex, index);
    }

    // The caption is expected to join a fixed prefix, the note's TitleName and tempPathName in
    // full-width parentheses. CodeDir is the folder part of useKamoku, and both list paths are
    // copied across unchanged.
    void noteSetsCaptionAndLists() {
        Fixture f;
        f.s.NoteRec[0].TitleName = QStringLiteral("現金出納帳");
        f.s.NoteRec[0].useKamoku = QStringLiteral("/data/CashCode/町内会.kmd");
        f.s.NoteRec[0].useTekiyou = QStringLiteral("/data/CashCode/町内会.tkd");
        f.s.tempPathName = QStringLiteral("/data/CashBox/book.csv");
        GetNoteIndex(f.s);
        QCOMPARE(f.s.caption, QStringLiteral("64bit版・現金出納帳（/data/CashBox/book.csv）"));
        QCOMPARE(f.s.com.CodeDir, QStringLiteral("/data/CashCode"));
        QCOMPARE(f.s.com.KamokuName, QStringLiteral("/data/CashCode/町内会.kmd"));
        QCOMPARE(f.s.com.TekiyouName, QStringLiteral("/data/CashCode/町内会.tkd"));

        // Without a kamoku list the note leaves the current lists alone.
        f.s.NoteRec[0].useKamoku.clear();
        // A marker value that must survive when useKamoku is empty.
        f.s.com.KamokuName = QStringLiteral("keep.kmd");
        GetNoteIndex(f.s);
        QCOMPARE(f.s.com.KamokuName, QStringLiteral("keep.kmd"));
    }

    void drawsTitles() {
        Fixture f;
        for (int c = 0; c < Col::Count; ++c)
            f.s.sheet.setColWidth(c, 0); // too narrow to centre anything
        // The Tekiyou title comes from the note's tekiyouTxt, which is why the expected list has
        // this word in column 3 instead of a fixed one.
        f.s.NoteRec[0].tekiyouTxt = QStringLiteral("内容");
        DrawTitle(f.s, true);
        // One expected title per Col index, in column order.
        const QStringList expected{"No",       "年月日",   "科目", "内容",    "収入金額",
                                   "支出金額", "差引残高", "ｺｰﾄﾞ", "西暦符号"};
        for (int c = 0; c < Col::Count; ++c)
            QCOMPARE(f.s.sheet.at(0, c), expected.at(c));

        // A loaded book keeps the titles its file brought.
        f.s.sheet.set(0, Col::Kamoku, QStringLiteral("   勘定"));
        // GetCellToTitle stores the row-0 text with its leading blanks removed in fileTitles, as
        // the trimmed result shows.
        GetCellToTitle(f.s);
        QCOMPARE(f.s.fileTitles[Col::Kamoku], QStringLiteral("勘定"));
        // With false, DrawTitle draws the stored file title for Kamoku, while the Tekiyou title
        // still comes from tekiyouTxt.
        DrawTitle(f.s, false);
        QCOMPARE(f.s.sheet.at(0, Col::Kamoku), QStringLiteral("勘定"));
        QCOMPARE(f.s.sheet.at(0, Col::Tekiyou), QStringLiteral("内容"));

        // Centred by leading blanks in a wide column.
        const QFontMetrics fm(f.s.sheet.font());
        // The width is the title's width plus four blanks. The expected text has two leading
        // blanks, half of the spare space, which puts the title in the middle.
        f.s.sheet.setColWidth(Col::Kamoku,
                              fm.horizontalAdvance(QStringLiteral("勘定")) + 4 * fm.horizontalAdvance(u' '));
        DrawTitle(f.s, false);
        QCOMPARE(f.s.sheet.at(0, Col::Kamoku), QStringLiteral("  勘定"));
    }

    // Option 20 hides the code column and option 21 the era-sign column. Each is hidden by '1',
    // and a hidden column is expected to report width -1.
    void makesColumnsAndStoresWidths_data() {
        QTest::addColumn<QChar>("hideCode");
        QTest::addColumn<QChar>("hideSeireki");
        QTest::addColumn<int>("codeWidth");
        QTest::addColumn<int>("seirekiWidth");
        QTest::newRow("both shown") << QChar(u'0') << QChar(u'0') << 44 << 95;
        QTest::newRow("code hidden") << QChar(u'1') << QChar(u'0') << -1 << 95;
        QTest::newRow("era sign hidden") << QChar(u'0') << QChar(u'1') << 44 << -1;
    }
    void makesColumnsAndStoresWidths() {
        QFETCH(QChar, hideCode);
        QFETCH(QChar, hideSeireki);
        QFETCH(int, codeWidth);
        QFETCH(int, seirekiWidth);
        Fixture f;
        ComRec& c = f.s.com;
        // Each column gets a different width so that a width written to the wrong column shows up.
        c.ymdWd = 81, c.kamokuWd = 82, c.tekiyouWd = 200, c.inkinWd = 84, c.outkinWd = 85, c.zanWd = 86;
        c.markWd = 44, c.seirekiWd = 95;
        c.setOption(20, hideCode);
        c.setOption(21, hideSeireki);
        // The No column is expected to take the width of the text "5119" for this 120-row sheet,
        // not a stored width.
        f.s.sheet.setRowCount(120);
        MakeColum(f.s);
        const QFontMetrics fm(f.s.sheet.font());
        const std::array<int, Col::Count> widths{
            fm.horizontalAdvance(QStringLiteral("5119")), 81, 82, 200, 84, 85, 86, codeWidth, seirekiWidth};
        for (int col = 0; col < Col::Count; ++col)
            QCOMPARE(f.s.sheet.colWidth(col), widths[std::size_t(col)]);
        // The totals grid must match the sheet from column 0 up to Zan.
        for (int col = 0; col <= Col::Zan; ++col)
            QCOMPARE(f.s.totals.colWidth(col), widths[std::size_t(col)]);

        // The user widened the kamoku column; storing keeps it, and a hidden column stores -1.
        f.s.sheet.setColWidth(Col::Kamoku, 150);
        // Resetting the record proves that every value read back comes from SetKoumokuInit and not
        // from the setup above.
        c = ComRec();
        // SetKoumokuInit reads the current sheet widths back into ComRec, so the widened column
        // 150 is kept.
        SetKoumokuInit(f.s);
        QCOMPARE(c.ymdWd, 81);
        QCOMPARE(c.kamokuWd, 150);
        QCOMPARE(c.zanWd, 86);
        QCOMPARE(c.markWd, codeWidth);
        QCOMPARE(c.seirekiWd, seirekiWidth);
    }

    // The margin added to the font height depends on the family: 2 for the first family and 5 for
    // other families at 96 ppi. It is scaled by ppi/96 and truncated: 5 × 144/96 = 7.5 gives 7,
    // and 2 × 120/96 = 2.5 gives 2.
    void rowHeight_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("margin");
        QTest::newRow("meiryo at 96") << "メイリオ" << 96 << 2;
        QTest::newRow("other at 96") << "IPAGothic" << 96 << 5;
        QTest::newRow("other at 144") << "IPAGothic" << 144 << 7; // 5 * 1.5, truncated
        QTest::newRow("meiryo at 120") << "メイリオ" << 120 << 2; // 2.5 truncated
    }
    void rowHeight() {
        QFETCH(QString, family);
        QFETCH(int, ppi);
        QFETCH(int, margin);
        Fixture f;
        f.platform.ppi = ppi;
        QFont font(family);
        font.setPixelSize(16);
        f.s.sheet.setFont(font);
        // InitPixels writes the same height to CellPixels and to the row height of both grids.
        InitPixels(f.s);
        const int expected = QFontMetrics(font).height() + margin;
        QCOMPARE(f.s.com.CellPixels, expected);
        QCOMPARE(f.s.sheet.rowHeight(), expected);
        QCOMPARE(f.s.totals.rowHeight(), expected);
    }

    // A 300-pixel font makes height + 5 larger than 255, and CellPixels is expected to keep only
    // the value modulo 256.
    void rowHeightIsKeptInOneByte() {
        Fixture f;
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(300);
        f.s.sheet.setFont(font);
        InitPixels(f.s);
        QCOMPARE(f.s.com.CellPixels, (QFontMetrics(font).height() + 5) % 256);
    }

    // Each expected string holds one character per flag, in the order of the column comment below
    // and of the `got` array. Trace of the first row: yearly, column 2 → kamokuList on and
    // tekiyouList off, sorts, aggregations, search and zennen on, month flags and undo flags off.
    // In the monthly row, column 3 instead turns tekiyouList on, zennen off, and monthTotals and
    // zengetsu on.
    void commandState_data() {
        QTest::addColumn<bool>("undoList");
        QTest::addColumn<SortView>("sortView");
        QTest::addColumn<AggregateView>("aggregateView");
        QTest::addColumn<QChar>("closing");
        QTest::addColumn<int>("kno");
        // undo cut kmkList tekList kmkSort ymdSort aggr search zennen month zengetsu undo3 undo4 button
        QTest::addColumn<QString>("expected");
        QTest::newRow("fresh yearly book in column 2")
            << false << SortView::Undo3 << AggregateView::Undo4 << QChar(u'0') << Col::Kamoku << "00101111100000";
        QTest::newRow("monthly, column 3")
            << false << SortView::Undo3 << AggregateView::Undo4 << QChar(u'1') << Col::Tekiyou << "00011111011000";
        QTest::newRow("sorted with undo")
            << true << SortView::KamokuSort << AggregateView::Undo4 << QChar(u'0') << Col::Ymd << "10000011100101";
        QTest::newRow("aggregated with undo")
            << true << SortView::Undo3 << AggregateView::KamokuAll << QChar(u'0') << Col::Inkin << "10000000100011";
        QTest::newRow("sorted by date, no undo")
            << false << SortView::ymdSort << AggregateView::Undo4 << QChar(u'0') << Col::Ymd << "00000011100000";
    }
    void commandState() {
        QFETCH(bool, undoList);
        QFETCH(SortView, sortView);
        QFETCH(AggregateView, aggregateView);
        QFETCH(QChar, closing);
        QFETCH(int, kno);
        QFETCH(QString, expected);
        Fixture f;
        // takeRows moves row 1 out of a two-row sheet into UndoListOld, which makes the undo list
        // non-empty.
        if (undoList) {
            f.s.sheet.setRowCount(2);
            f.s.UndoListOld = takeRows(f.s.sheet, 1, 1);
        }
        f.s.sortView = sortView;
        f.s.aggregateView = aggregateView;
        // Option 10 selects the closing kind: '0' for yearly and '1' for monthly.
        f.s.com.setOption(10, closing);
        f.s.kno = kno;
        UpdateCommandState(f.s);
        const MainState::CommandEnabling& e = f.s.commands;
        // This order must match the order of the expected strings.
        const bool got[] = {e.undo,           e.cut,         e.kamokuList,       e.tekiyouList,
                            e.kamokuSort,     e.ymdSort,     e.aggregations,     e.searchReplace,
                            e.zennenKurikosi, e.monthTotals, e.zengetsuKurikosi, e.undo3,
                            e.undo4,          e.undoButton};
        QString bits;
        for (bool b : got)
            bits += b ? u'1' : u'0';
        QCOMPARE(bits, expected);
    }

    // Cut and copy are expected to follow SelectCellOk alone.
    void cutAndCopyFollowTheSelection() {
        Fixture f;
        UpdateCommandState(f.s);
        QVERIFY(!f.s.commands.cut && !f.s.commands.copy);
        f.s.SelectCellOk = true;
        UpdateCommandState(f.s);
        QVERIFY(f.s.commands.cut && f.s.commands.copy);
    }

    // Paste is enabled as soon as the platform clipboard holds text; here it holds a tab-separated
    // row.
    void pasteFollowsTheClipboard() {
        Fixture f;
        UpdateCommandState(f.s);
        QVERIFY(!f.s.commands.paste);
        f.s.platform.setClipboardText(QStringLiteral("2024.05.01\t食費\r\n"));
        UpdateCommandState(f.s);
        QVERIFY(f.s.commands.paste);
    }

    // The row-1 code is rewritten from the closing kind and sortData. Yearly gives NKR, or NKRX
    // when sorted unless it is already NKR. Monthly gives TKR, or TKRX when sorted, and an
    // existing TKRX is kept. With empty Tekiyou text, no carry code is written.
    void repairsRowOne_data() {
        QTest::addColumn<QChar>("closing");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("tekiyou");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("repaired");
        QTest::newRow("yearly plain") << QChar(u'0') << false << "前年度繰越" << RowCode::Ordinary << "NKR";
        QTest::newRow("yearly sorted") << QChar(u'0') << true << "前年度繰越" << RowCode::SK << "NKRX";
        QTest::newRow("yearly already NKR") << QChar(u'0') << true << "前年度繰越" << RowCode::NKR << "NKR";
        QTest::newRow("monthly from NKR") << QChar(u'1') << false << "前月繰越" << RowCode::NKR << "TKR";
        QTest::newRow("monthly sorted") << QChar(u'1') << true << "前月繰越"
                                        << ""
                                        << "TKRX";
        QTest::newRow("monthly keeps TKRX") << QChar(u'1') << false << "前月繰越" << RowCode::TKRX << "TKRX";
        QTest::newRow("empty text untouched") << QChar(u'0') << false << "" << RowCode::Ordinary << " ";
    }
    void repairsRowOne() {
        QFETCH(QChar, closing);
        QFETCH(bool, sorted);
        QFETCH(QString, tekiyou);
        QFETCH(QString, code);
        QFETCH(QString, repaired);
        Fixture f;
        f.s.com.setOption(10, closing);
        f.s.sortData = sorted;
        // Row 1 is the first book row under the title row.
        f.s.sheet.setRowCount(3);
        f.s.sheet.set(1, Col::Tekiyou, tekiyou);
        f.s.sheet.set(1, Col::Code, code);
        RepairFirstRow(f.s);
        QCOMPARE(f.s.sheet.at(1, Col::Code), repaired);
    }

    // With only the title row present, the repair is expected to leave the row count at 1.
    void repairWithoutRowsDoesNothing() {
        Fixture f;
        RepairFirstRow(f.s); // only the title row
        QCOMPARE(f.s.sheet.rowCount(), 1);
    }
};

CASHBOOK_TEST(TestSheetModel)
#include "tst_sheetmodel.moc"
