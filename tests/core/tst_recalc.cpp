/*
 * Exercises NoteKeisan, the recalculation of a cash book sheet, together with insertSheetRow and
 * StrRightK. StateFixture builds a sheet from "|"-separated row texts, in which the row codes mark
 * opening balance, carry, month total, cumulative total, subtotal and grand total rows. Each check
 * compares the income, expense and balance that every row shows, written "income|expense|balance",
 * and the messages given. NoteKeisan returns false when it finishes and true when it stops with a
 * message. The tests also use its kamoku flag, which inserts group subtotals, and its partial
 * flag, which applies amount deltas from one edited row instead of recomputing the whole book.
 */
#include "core/recalc.h"
#include "core/recalcmessages.h"
#include "core/rows.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

// Expected when an amount passes two billion; the figures are still written.
const QString kTwoBillion = QStringLiteral("金額が２０億を越えました。「現金出納帳Lumo」は２０億以内でご利用下さい。");

// Two months of a monthly closed book: entries, month total, cumulative total, next month's carry.
const QStringList kTwoMonths{
    "|前月繰越||||10,000|TKR|",  // 1
    "|会費|4月分|1,000|||| ",    // 2
    "|会費|追加|2,000|||| ",     // 3
    "|文具|ノート||500|| ",      // 4
    "|*** 月次計   ***|||||TGK", // 5
    "|*** 月次累計 ***|||||TRK", // 6
    "|前月繰越|||||TKR",         // 7
    "|会費|5月分|400|||| ",      // 8
    "|*** 月次計   ***|||||TGK", // 9
    "|*** 月次累計 ***|||||TRK", // 10
    "||***** 合   計 *****||||NGK",
};

} // namespace

class TestRecalc : public QObject {
    Q_OBJECT

private slots:
    // Full runs: the figures of every row and the messages, by hand.
    void fullRun_data() {
        // options feeds the fixture's "position=value" settings, goukei turns month totals on, and
        // view picks the aggregate view.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("goukei");
        QTest::addColumn<AggregateView>("view");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QStringList>("messages");
        const AggregateView none = AggregateView::Undo4;

        // 10,000 + 500 = 10,500, then 10,500 - 1,200 = 9,300; the grand total row sums 500 and
        // 1,200 and shows the final balance.
        QTest::newRow("opening balance, income and expense")
            << QStringList{"|前年度繰越||||10,000|NKR", "||a|500", "||b||1,200", "||***** 合   計 *****||||NGK"} << ""
            << false << none << QStringList{"||10,000", "500||10,500", "|1,200|9,300", "500|1,200|9,300"}
            << QStringList{};
        // The opening row's balance cell shows 10,000 before its own 200 expense, so the next row
        // gives 10,000 - 200 + 500 = 10,300; a row with a typed balance but no amounts shows
        // blank.
        QTest::newRow("opening row keeps its balance")
            << QStringList{"|前年度繰越|||200|10,000|NKR", "||a|500", "|||||2,000| ", "||NGK||||NGK"} << "" << false
            << none << QStringList{"|200|10,000", "500||10,300", "||", "500|200|10,300"} << QStringList{};
        // A first row without a code but with a balance still opens the book: 3,000 - 100 = 2,900.
        QTest::newRow("opening row without a code")
            << QStringList{"|||||3,000| ", "||a||100", "||NGK||||NGK"} << "" << false << none
            << QStringList{"||3,000", "|100|2,900", "|100|2,900"} << QStringList{};
        // A row with no amounts shows nothing, and a zero balance shows empty even where 99 was
        // typed: 1,000 - 1,000 = 0, then + 300 = 300.
        QTest::newRow("row without amounts and zero balance show empty")
            << QStringList{"|前年度繰越||||1,000|NKR", "||memo||||| ", "||all||1,000|99", "||in|300", "||NGK||||NGK"}
            << "" << false << none << QStringList{"||1,000", "||", "|1,000|", "300||300", "300|1,000|300"}
            << QStringList{};
        // " 1,0,00" counts as 1,000 while its cell text is kept, "abc" counts as 0, an expense of
        // -50 raises the balance to 1,050, and 99999999999 counts as 0.
        QTest::newRow("amount texts of every kind")
            << QStringList{"||a| 1,0,00", "||b|abc|-50", "||c|99999999999", "||NGK||||NGK"} << "" << false << none
            << QStringList{" 1,0,00||1,000", "abc|-50|1,050", "99999999999||1,050", "1,000|-50|1,050"} << QStringList{};
        // Month one: 1,000 + 2,000 income, 500 expense, balance 12,500. The carry row repeats the
        // cumulative figures, and month two adds 400 to reach 12,900 and a cumulative 3,400|500.
        QTest::newRow("month totals, cumulative totals and carry")
            << kTwoMonths << "" << true << none
            << QStringList{"||10,000",         "1,000||11,000",    "2,000||13,000",    "|500|12,500",
                           "3,000|500|12,500", "3,000|500|12,500", "3,000|500|12,500", "400||12,900",
                           "400||12,900",      "3,400|500|12,900", "3,400|500|12,900"}
            << QStringList{};
        // With position 22 set, the carry row's 100 stays in the balance and in the cumulative
        // total (3,100) but not in the month total (3,000).
        QTest::newRow("position 22 leaves row 1 out of the month total only")
            << QStringList{"|前月繰越||100|||TKR", "||a|1,000",     "||b|2,000",   "||c||500",
                           "|月次計|||||TGK",      "|累計|||||TRK", "||NGK||||NGK"}
            << "22=1" << true << none
            << QStringList{"100||",           "1,000||1,100",    "2,000||3,100",   "|500|2,600",
                           "3,000|500|2,600", "3,100|500|2,600", "3,100|500|2,600"}
            << QStringList{};
        // With position 9 set, the second carry row keeps its typed 999 and no balance is written
        // to it.
        QTest::newRow("position 9 leaves carry figures alone")
            << QStringList{"|前月繰越||||10,000|TKR", "||a|1,000",   "|月次計|||||TGK", "|累計|||||TRK",
                           "|前月繰越||999|||TKR",    "||NGK||||NGK"}
            << "9=1" << true << none << QStringList{"||10,000",      "1,000||11,000", "1,000||11,000",
                                                    "1,000||11,000", "999||11,000",   "1,000||11,000"}
            << QStringList{};
        // Without month totals, a carry row shows the sums since the previous carry, 200|50|1,150;
        // the grand total covers every row, 210|50|1,160.
        QTest::newRow("carry without month totals sums from the previous carry")
            << QStringList{"|前月繰越||||1,000|TKR", "||a|200", "||b||50",
                           "|前月繰越|||||TKR",      "||c|10",  "||NGK||||NGK"}
            << "" << false << none
            << QStringList{"||1,000", "200||1,200", "|50|1,150", "200|50|1,150", "10||1,160", "210|50|1,160"}
            << QStringList{};
        // A book of its carry row alone: the row ends its own pass as the last row of the sheet.
        QTest::newRow("carry row alone keeps its balance")
            << QStringList{"|前月繰越||||10,000|TKR"} << "" << false << none << QStringList{"||10,000", "||10,000"}
            << QStringList{};
        QTest::newRow("carry row alone keeps its balance, with month totals")
            << QStringList{"|前月繰越||||10,000|TKR"} << "9=1" << true << none << QStringList{"||10,000", "||10,000"}
            << QStringList{};
        // A subtotal sums the rows since the previous subtotal: the first shows 500, the one
        // directly beneath it has nothing to sum and shows blank, and the third shows b's 200.
        QTest::newRow("subtotals, one directly under another")
            << QStringList{"|前年度繰越||||1,000|NKR",
                           "||a|500",
                           "|小計|||||SK",
                           "|小計|||||SK",
                           "||b||200",
                           "|小計|||||SK",
                           "||NGK||||NGK"}
            << "" << false << none
            << QStringList{"||1,000", "500||1,500", "500||1,500", "||", "|200|1,300", "|200|1,300", "500|200|1,300"}
            << QStringList{};
        // A carry row with no month total above it is left blank and the missing total is
        // reported.
        QTest::newRow("missing month total is reported with the row")
            << QStringList{"|前月繰越||||5,000|TKR", "||a|100", "|前月繰越|||||TKR", "|月次計|||||TGK", "||NGK||||NGK"}
            << "" << true << none << QStringList{"||5,000", "100||5,100", "||", "100||5,100", "100||5,100"}
            << QStringList{recalcmsg::noMonthTotal(2)};
        // In the description search view, the month total row shows 150, b's 50 included, and the
        // next row's balance of 1,150 only appears after this first run, hence the second-run
        // check is skipped below.
        QTest::newRow("description search sums month rows like subtotals")
            << QStringList{"|前年度繰越||||1,000|NKR", "||a|100", "|月次計|||||TGK", "||b|50", "||NGK||||NGK"} << ""
            << true << AggregateView::TSerch
            << QStringList{"||1,000", "100||1,100", "150||1,100", "50||1,150", "150||1,150"} << QStringList{};
        // The kamoku search ignores the opening balance: the opening row shows blank and the
        // balance starts at 0.
        QTest::newRow("kamoku search starts from zero")
            << QStringList{"|前年度繰越||||1,000|NKR", "||a|100", "||NGK||||NGK"} << "" << false
            << AggregateView::KamokuSerch << QStringList{"||", "100||100", "100||100"} << QStringList{};
        // With position 16 set to 0 in the kamoku summary view, only incomes are shown: 100, 50
        // and a total of 150, and no balances.
        QTest::newRow("kamoku summary table without balances")
            << QStringList{"||a|100", "||b|50", "||NGK||||NGK"} << "16=0" << false << AggregateView::KamokuAll
            << QStringList{"100||", "50||", "150||"} << QStringList{};
        // 2,000,000,001 exceeds two billion by 1, so the warning is given while the figure stays
        // in place.
        QTest::newRow("over two billion")
            << QStringList{"||a|2,000,000,001", "||NGK||||NGK"} << "" << false << none
            << QStringList{"2,000,000,001||2,000,000,001", "2,000,000,001||2,000,000,001"} << QStringList{kTwoBillion};
        // 2,147,483,647 + 1 wraps to -2,147,483,648: sums are kept in 32-bit signed integers.
        QTest::newRow("sums wrap at 32 bits")
            << QStringList{"||a|2,147,483,647", "||b|1", "||NGK||||NGK"} << "" << false << none
            << QStringList{"2,147,483,647||2,147,483,647", "1||-2,147,483,648", "-2,147,483,648||-2,147,483,648"}
            << QStringList{};
    }
    void fullRun() {
        QFETCH(QStringList, rows);
        QFETCH(QString, options);
        QFETCH(bool, goukei);
        QFETCH(AggregateView, view);
        QFETCH(QStringList, figures);
        QFETCH(QStringList, messages);
        StateFixture b(rows);
        b.setOptions(options);
        b.s.useGoukei = goukei;
        b.s.aggregateView = view;
        // Arguments after the sender: kamoku mode off, partial run off.
        QVERIFY(!NoteKeisan(b.s, Sender::None, false, false));
        QCOMPARE(b.allFigures(), figures);
        QCOMPARE(b.prompter.texts(), messages);
        // A second run finds nothing to change (the description search view reads balances below
        // its rows, which the first run has only just written).
        QVERIFY(!NoteKeisan(b.s, Sender::None, false, false));
        if (b.s.aggregateView != AggregateView::TSerch)
            QCOMPARE(b.allFigures(), figures);
        // Row 0 of totals must hold the same income, expense and balance as the last sheet row.
        const int m = b.s.maxl;
        for (int c = Col::Inkin; c <= Col::Zan; ++c)
            QCOMPARE(b.s.totals.at(0, c), b.s.sheet.at(m, c));
    }

    // Without a grand total row, the run appends one at row 3 with its text, code and number, and
    // 700 + 300 = 1,000; the second run must not append another.
    void appendsTheGrandTotalRowOnce() {
        StateFixture b({"|前年度繰越||||700|NKR", "||a|300"});
        QVERIFY(!NoteKeisan(b.s, Sender::None, false, false));
        QCOMPARE(b.s.maxl, 3);
        QCOMPARE(b.s.sheet.rowCount(), 4);
        QCOMPARE(b.s.sheet.at(3, Col::Tekiyou), QStringLiteral("***** 合   計 *****"));
        QCOMPARE(b.s.sheet.at(3, Col::Code), QStringLiteral("NGK"));
        QCOMPARE(b.s.sheet.at(3, Col::No), QStringLiteral("3"));
        QCOMPARE(b.s.statusMax, QStringLiteral("Max:3"));
        QCOMPARE(b.figures(3), QStringLiteral("300||1,000"));
        QVERIFY(!NoteKeisan(b.s, Sender::None, false, false));
        QCOMPARE(b.s.maxl, 3);
        QCOMPARE(b.s.sheet.rowCount(), 4);
    }

    // Kamoku mode inserts a subtotal after each kamoku group (A: 100 and 30, B: 50), moving the
    // grand total from row 4 to row 6; no balances are shown in this mode.
    void kamokuModeInsertsGroupSubtotals() {
        StateFixture b({"|A|x|100", "|A|y||30", "|B|z|50", "||***** 合   計 *****||||NGK"});
        QVERIFY(!NoteKeisan(b.s, Sender::None, true, false));
        QCOMPARE(b.s.maxl, 6);
        QCOMPARE(b.s.sheet.rowCount(), 7);
        QStringList codes, texts;
        for (int r = 1; r <= b.s.maxl; ++r) {
            codes << b.s.sheet.at(r, Col::Code);
            texts << b.s.sheet.at(r, Col::Tekiyou);
        }
        QCOMPARE(codes, (QStringList{"", "", "KSK", "", "KSK", "NGK"}));
        QCOMPARE(texts.at(2), QStringLiteral("*** 小計 ***"));
        QCOMPARE(texts.at(4), QStringLiteral("*** 小計 ***"));
        QCOMPARE(b.allFigures(), (QStringList{"100||", "|30|", "100|30|", "50||", "50||", "150|30|"}));
        QCOMPARE(b.s.sheet.at(6, Col::No), QStringLiteral("6"));
    }

    // A row inserted at 2 is blank apart from a space in its code column; the rows below move down
    // and are renumbered.
    void insertSheetRowMovesAndRenumbers() {
        StateFixture b({"||a|1", "||b|2", "||NGK||||NGK"});
        QVERIFY(insertSheetRow(b.s, 2));
        QCOMPARE(b.s.maxl, 4);
        QCOMPARE(b.s.sheet.rowCount(), 5);
        QStringList rows;
        for (int r = 1; r <= b.s.maxl; ++r)
            rows << QStringList(b.s.sheet.row(r).begin(), b.s.sheet.row(r).end()).join(u'|');
        QCOMPARE(rows, (QStringList{"1|||a|1||||", "2||||||| |", "3|||b|2||||", "4|||NGK||||NGK|"}));
        // Row 0 can never be an insert position, nor can a row past maxl, e.g. 5 when maxl is 4.
        QVERIFY(!insertSheetRow(b.s, 0)); // the title row stays first
        QVERIFY(!insertSheetRow(b.s, 5));
        QCOMPARE(b.s.maxl, 4);
    }

    // 9,998 A rows plus B and the grand total fill 10,000 rows, so the A group's subtotal has no
    // room: the run stops with a message and returns true.
    void kamokuModeStopsWhenTheSheetIsFull() {
        QStringList rows;
        for (int i = 0; i < 9998; ++i)
            rows << "|A|x|1";
        rows << "|B|y|1"
             << "||NGK||||NGK";
        StateFixture b(rows);
        QVERIFY(NoteKeisan(b.s, Sender::None, true, false));
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("最大行に達しました。これ以上行を増やせません。")});
        QCOMPARE(b.s.maxl, 10000);
        QCOMPARE(b.s.sheet.at(9999, Col::Kamoku), QStringLiteral("B")); // not overwritten
    }

    // A partial run after an amount edit ends with the same sheet as a full run: the edited row's
    // balance and the grand totals by hand, every other cell compared with the full run.
    void partialRunEqualsFullRun_data() {
        // row is the edited row, income and expense its new amounts, balance its expected balance
        // and total the expected grand total figures.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("total");
        // Row 3 goes from 2,000 to 2,500: 10,000 + 1,000 + 2,500 = 13,500; totals 3,400 + 500 =
        // 3,900 and 12,900 + 500 = 13,400.
        QTest::newRow("entry in the first month") << kTwoMonths << 3 << "2,500"
                                                  << ""
                                                  << "13,500"
                                                  << "3,900|500|13,400";
        // A 1,000 expense in row 8: 12,500 + 400 - 1,000 = 11,900, total expense 500 + 1,000 =
        // 1,500.
        QTest::newRow("entry in the second month") << kTwoMonths << 8 << "400"
                                                   << "1,000"
                                                   << "11,900"
                                                   << "3,400|1,500|11,900";
        // The balance is 0 after b, so c's new 15 gives 70 + 15 = 85 and the partial run must not
        // skip the zero row.
        QTest::newRow("below a zero balance")
            << QStringList{"|前年度繰越||||1,000|NKR", "||a||1,000", "||b|70", "||c|5", "||NGK||||NGK"} << 4 << "15"
            << ""
            << "85"
            << "85|1,000|85";
        // Editing row 1 from 100 to 300 gives 300, and the totals become 300 + 5 = 305.
        QTest::newRow("first row") << QStringList{"||a|100", "||b|5", "||NGK||||NGK"} << 1 << "300"
                                   << ""
                                   << "300"
                                   << "305||305";
        // The opening row's balance cell holds the balance before its own expense.
        QTest::newRow("below an opening row with its own expense")
            << QStringList{"|前年度繰越|||200|10,000|NKR", "||a|500", "||b||100", "||NGK||||NGK"} << 2 << "600"
            << ""
            << "10,400"
            << "600|300|10,300";
        // A subtotal shows the last balance shown above it, here not the running balance of 0.
        QTest::newRow("below a subtotal after a zero balance")
            << QStringList{"||a|1,000", "||b||1,000", "|小計|||||SK", "||c|50", "||NGK||||NGK"} << 4 << "60"
            << ""
            << "60"
            << "1,060|1,000|60";
        // A cumulative total shows the sum of the month-end balances since the previous one.
        QTest::newRow("below a cumulative total of two month totals") << QStringList{"||a|100",
                                                                                     "|*** 月次計   ***|||||TGK",
                                                                                     "||b|50",
                                                                                     "|*** 月次計   ***|||||TGK",
                                                                                     "|*** 月次累計 ***|||||TRK",
                                                                                     "||c|10",
                                                                                     "||NGK||||NGK"}
                                                                      << 6 << "20"
                                                                      << ""
                                                                      << "170"
                                                                      << "170||170";
        // The totals leave computed and carry rows out, whatever is typed into them.
        QTest::newRow("amount typed into a subtotal row")
            << QStringList{"||a|100", "|小計|||||SK", "||b|5", "||NGK||||NGK"} << 2 << "999"
            << ""
            << "100"
            << "105||105";
        // The 70 typed as the carry row's expense is not counted, so c's balance stays 1,200 + 10
        // = 1,210.
        QTest::newRow("amount typed into a month carry row")
            << QStringList{"|前月繰越||||1,000|TKR", "||a|200", "|前月繰越|||||TKR", "||c|10", "||NGK||||NGK"} << 3
            << ""
            << "70"
            << "1,200"
            << "210||1,210";
    }
    void partialRunEqualsFullRun() {
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(QString, income);
        QFETCH(QString, expense);
        QFETCH(QString, balance);
        QFETCH(QString, total);
        StateFixture partial(rows), full(rows);
        // Month totals are on only for books that contain a month total row.
        partial.s.useGoukei = full.s.useGoukei = rows.contains("|*** 月次計   ***|||||TGK");
        QVERIFY(!NoteKeisan(partial.s, Sender::None, false, false));
        // nyukin and syukin are the changes from the amounts just computed, e.g. 2,500 - 2,000 =
        // 500; they are taken before the new texts overwrite the cells.
        partial.s.nyukin = amountOfText(income) - amountOfText(partial.s.sheet.at(row, Col::Inkin));
        partial.s.syukin = amountOfText(expense) - amountOfText(partial.s.sheet.at(row, Col::Outkin));
        partial.s.sheet.set(row, Col::Inkin, income);
        partial.s.sheet.set(row, Col::Outkin, expense);
        partial.s.lno = row;
        // ExtGrid1 with the partial flag makes the run start from row lno and apply these deltas.
        QVERIFY(!NoteKeisan(partial.s, Sender::ExtGrid1, false, true));
        QCOMPARE(partial.s.sheet.at(row, Col::Zan), balance);
        QCOMPARE(partial.figures(partial.s.maxl), total);

        full.s.sheet.set(row, Col::Inkin, income);
        full.s.sheet.set(row, Col::Outkin, expense);
        QVERIFY(!NoteKeisan(full.s, Sender::None, false, false));
        // Every cell must then match a full recalculation of the same edit.
        QCOMPARE(partial.allCells(), full.allCells());
        for (int c = Col::Inkin; c <= Col::Zan; ++c)
            QCOMPARE(partial.s.totals.at(0, c), full.s.totals.at(0, c));
    }

    // A partial run on a book without its grand total row has no totals to move: it sums the book.
    void partialRunAppendsTheGrandTotals() {
        // A title row and three rows, plus an appended grand total at row 4, give five rows;
        // summing the book gives 300, 50 and 1,000 + 300 - 50 = 1,250.
        StateFixture b({"|前年度繰越||||1,000|NKR", "||a|300", "||b||50"});
        b.s.lno = 2;
        b.s.nyukin = 300;
        QVERIFY(!NoteKeisan(b.s, Sender::ExtGrid1, false, true));
        QCOMPARE(b.s.sheet.rowCount(), 5);
        QCOMPARE(b.s.sheet.at(4, Col::Code), QStringLiteral("NGK"));
        QCOMPARE(b.figures(4), QStringLiteral("300|50|1,250"));
    }

    // Runs that leave the sheet as it is: the cursor on the grand total row, the kamoku-sorted view.
    void doesNothing_data() {
        QTest::addColumn<int>("lno");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("cursor on the grand total row") << 3 << false;
        QTest::newRow("sorted by kamoku") << 1 << true;
    }
    void doesNothing() {
        QFETCH(int, lno);
        QFETCH(bool, sorted);
        // The stored balances and grand total figures are deliberately wrong, so any recalculation
        // would change a cell.
        StateFixture b({"||a|100||5", "||b|50||5", "||NGK|1||1|NGK"});
        b.s.lno = lno;
        if (sorted)
            b.s.sortView = SortView::KamokuSort;
        const QStringList before = b.allCells();
        // A full run from FileSave1 and a partial run from ExtGrid1 must both leave the cells
        // untouched.
        QVERIFY(!NoteKeisan(b.s, Sender::FileSave1, false, false));
        QVERIFY(!NoteKeisan(b.s, Sender::ExtGrid1, false, true));
        QCOMPARE(b.allCells(), before);
    }

    void reportsARowItCannotReach() {
        StateFixture b({"||a|100", "||b|50"});
        // The run stops on row 3 with a message and returns true, while rows 1 and 2 are already
        // computed: 100, then 150.
        b.s.maxl = 3; // one row more than the sheet holds
        QVERIFY(NoteKeisan(b.s, Sender::None, false, false));
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("3 行目が異常です。計算を中止しました。")});
        QCOMPARE(b.figures(2), QStringLiteral("50||150")); // rows before it are done
    }

    // The grand totals go into the last row; a last row beyond the sheet fails the run, also when
    // a total row above it ended the walk.
    void reportsALastRowItCannotReach() {
        // The grand total row in row 2 ends the walk, but the totals are bound for row 3, which
        // does not exist; nothing is appended.
        StateFixture b({"||a|100", "||NGK||||NGK"});
        b.s.maxl = 3;
        QVERIFY(NoteKeisan(b.s, Sender::None, false, false));
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("3 行目が異常です。計算を中止しました。")});
        QCOMPARE(b.s.sheet.rowCount(), 3);
    }

    // kflag 1 groups thousands and ct pads to a width on the left. Plain text wider than ct keeps
    // only its rightmost ct characters, while grouped text is kept whole; "0" gives an empty
    // result and "-" is returned unchanged.
    void strRightK_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ct");
        QTest::addColumn<int>("kflag");
        QTest::addColumn<QString>("result");
        QTest::newRow("grouped") << "1234" << 5 << 1 << "1,234";
        QTest::newRow("plain, right-aligned") << "1234" << 5 << 0 << " 1234";
        QTest::newRow("grouped wider than the field") << "123456" << 5 << 1 << "123,456";
        QTest::newRow("plain wider than the field") << "123456" << 5 << 0 << "23456";
        QTest::newRow("already grouped") << "1,234" << 7 << 1 << "  1,234";
        QTest::newRow("no width") << "42" << 0 << 0 << "42";
        QTest::newRow("dash") << "-" << 5 << 1 << "-";
        QTest::newRow("zero") << "0" << 5 << 1 << "";
        QTest::newRow("empty") << "" << 5 << 0 << "";
    }
    void strRightK() {
        QFETCH(QString, text);
        QFETCH(int, ct);
        QFETCH(int, kflag);
        QFETCH(QString, result);
        QCOMPARE(StrRightK(text, ct, kflag, 0), result);
    }

private:
    // Commas are removed before toInt, so "2,500" gives 2500, and text that is not a number gives
    // 0.
    static int amountOfText(const QString& t) { return QString(t).remove(u',').toInt(); }
};

CASHBOOK_TEST(TestRecalc)
#include "tst_recalc.moc"
