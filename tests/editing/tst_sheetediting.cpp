/*
 * Calls the sheet-editing functions directly on the state, without any widget, to check cursor
 * moves, row addition, text checks, amount commits, recalculation, input-method state, pickers,
 * column copy and view commands. BlankBook stands in for the grid: at() goes through enterCell,
 * which commits the cell being left, and key() goes through sheetKeyPress. Results are read back
 * from the state's cursor (kno, lno), sheet cells, totals and flags, and from the prompter's
 * recorded messages. Pickers and dates are answered from a queue that the test fills before the
 * call that shows them.
 */
#include "core/amounttext.h"
#include "core/mainstate.h"
#include "core/recalc.h"
#include "core/rows.h"
#include "editing/rows.h"
#include "editing/sheetediting.h"

#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QFontMetrics>
#include <QTest>

using namespace sheetedit;

namespace {

// A book of `entries` blank entry rows (1..entries) and the grand total row below them, with the
// pickers' lists.
struct BlankBook : StateFixture {
    // With the default 5 entries, maxl is 6 and holds the grand total row; the test rows below
    // rely on these numbers.
    explicit BlankBook(int entries = 5) : StateFixture(QDateTime(QDate(2026, 5, 3), QTime(10, 0))) {
        loadBlankBook(entries);
        s.sheet.set(s.maxl, Col::Tekiyou, QStringLiteral("***** 合   計 *****"));
        s.kamokuPicker.items = QStringList{"現金", "交通費", "会費"};
        s.tekiyouPicker.items = QStringList{"電車代", "会費収入"};
        // Each tekiyou item pairs with the entry at the same index here: 電車代 brings the kamoku
        // 交通費, and 会費収入 brings none.
        s.tekiyouPicker.thirds = QStringList{"交通費", ""};
    }
    void at(int row, int col) { enterCell(s, row, col); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { sheetKeyPress(s, k, m); }
    // The point is (column, row), in the same order as the expected points in the data rows.
    QPoint cell() const { return QPoint(s.kno, s.lno); }
};

} // namespace

class SheetEditingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a start cell, the cell Enter must reach and the resulting maxl. Only Enter on
    // the row just above the grand total adds a row, raising maxl from 6 to 7.
    void enterRight_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QPoint>("to"); // (col, row)
        QTest::addColumn<int>("maxl");
        QTest::newRow("kamoku to tekiyou") << 3 << Col::Kamoku << QPoint(Col::Tekiyou, 3) << 6;
        QTest::newRow("income to expense") << 3 << Col::Inkin << QPoint(Col::Outkin, 3) << 6;
        QTest::newRow("expense to the next row") << 3 << Col::Outkin << QPoint(Col::Ymd, 4) << 6;
        QTest::newRow("row 1 expense to the opening balance") << 1 << Col::Outkin << QPoint(Col::Zan, 1) << 6;
        QTest::newRow("opening balance to row 2") << 1 << Col::Zan << QPoint(Col::Ymd, 2) << 6;
        QTest::newRow("above the grand total adds a row first") << 5 << Col::Outkin << QPoint(Col::Ymd, 6) << 7;
        QTest::newRow("grand total row stays") << 6 << Col::Outkin << QPoint(Col::Ymd, 6) << 6;
    }
    void enterRight() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QPoint, to);
        QFETCH(int, maxl);
        BlankBook b;
        b.at(row, col);
        b.key(Qt::Key_Return);
        QCOMPARE(b.cell(), to);
        QCOMPARE(b.s.maxl, maxl);
        // Whatever maxl becomes, the sheet holds rows 0 to maxl, and the last one keeps the NGK
        // code.
        QCOMPARE(b.s.sheet.rowCount(), maxl + 1);
        QCOMPARE(b.s.sheet.at(maxl, Col::Code), QStringLiteral("NGK"));
    }

    // In the Down direction, Key_Enter moves down a row. On the grand total row a row is added,
    // giving maxl 7 with the cursor on row 7. In the Stop direction, Enter leaves the cursor where
    // it is.
    void enterDownAndStop() {
        BlankBook b;
        EnterRightClick(b.s, EnterDirection::Down);
        b.at(2, 3);
        b.key(Qt::Key_Enter);
        QCOMPARE(b.cell(), QPoint(3, 3));
        b.at(6, 3); // the grand total row: a row is added and the cursor stays inside the sheet
        b.key(Qt::Key_Return);
        QCOMPARE(b.s.maxl, 7);
        QCOMPARE(b.cell(), QPoint(3, 7));
        EnterRightClick(b.s, EnterDirection::Stop);
        b.at(2, 3);
        b.key(Qt::Key_Return);
        QCOMPARE(b.cell(), QPoint(3, 2));
    }

    // Column 1 is the date column; an empty date keeps the cursor there and clears the row's
    // Seireki value.
    void enterOnEmptyDateStays() {
        BlankBook b;
        b.s.sheet.set(3, Col::Seireki, QStringLiteral("20260503"));
        b.at(3, 1);
        b.key(Qt::Key_Return);
        QCOMPARE(b.cell(), QPoint(1, 3));
        QCOMPARE(b.s.sheet.at(3, Col::Seireki), QString());
    }

    // Right wraps from the balance and from the expense to column 1 of the same row, except that
    // on row 1 the expense moves right into the opening balance. Left and Up stop at the sheet's
    // edges.
    void arrows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right from the balance to column 1") << 5 << Col::Zan << Qt::Key_Right << QPoint(Col::Ymd, 5);
        QTest::newRow("right from the expense to column 1") << 5 << Col::Outkin << Qt::Key_Right << QPoint(Col::Ymd, 5);
        QTest::newRow("row 1 right into the opening balance")
            << 1 << Col::Outkin << Qt::Key_Right << QPoint(Col::Zan, 1);
        QTest::newRow("row 1 right from the opening balance") << 1 << Col::Zan << Qt::Key_Right << QPoint(Col::Ymd, 1);
        QTest::newRow("right in the entry columns") << 5 << Col::Tekiyou << Qt::Key_Right << QPoint(Col::Inkin, 5);
        QTest::newRow("left stops at column 1") << 5 << Col::Ymd << Qt::Key_Left << QPoint(Col::Ymd, 5);
        QTest::newRow("up stops at row 1") << 1 << Col::Kamoku << Qt::Key_Up << QPoint(Col::Kamoku, 1);
        QTest::newRow("down") << 2 << Col::Kamoku << Qt::Key_Down << QPoint(Col::Kamoku, 3);
        QTest::newRow("tab") << 2 << Col::Kamoku << Qt::Key_Tab << QPoint(Col::Tekiyou, 2);
    }
    void arrows() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(Qt::Key, key);
        QFETCH(QPoint, to);
        BlankBook b;
        b.at(row, col);
        b.key(key);
        QCOMPARE(b.cell(), to);
    }

    void downOnTheLastRowAddsARow() {
        BlankBook b;
        b.at(6, 2);
        // A Shift+Down is handed back to the grid and adds no row. A plain Down on the last row
        // adds one.
        QCOMPARE(sheetKeyPress(b.s, Qt::Key_Down, Qt::ShiftModifier), KeyOutcome::PassToGrid);
        QCOMPARE(b.s.maxl, 6);
        b.key(Qt::Key_Down);
        QCOMPARE(b.s.maxl, 7);
        QCOMPARE(b.s.sheet.at(7, Col::Code), QStringLiteral("NGK"));
        // The old total row becomes an ordinary entry with a blank code and number 6. The status
        // text and the modified flag follow the new maxl.
        QCOMPARE(b.s.sheet.at(6, Col::Code), QStringLiteral(" "));
        QCOMPARE(b.s.sheet.at(6, Col::No), QStringLiteral("6"));
        QCOMPARE(b.s.statusMax, QStringLiteral("Max:7"));
        QVERIFY(b.s.sheetModified);
    }

    void rowLimit() {
        BlankBook b;
        // At kMaxSheetRow, adding a row fails, shows the limit message and leaves maxl unchanged.
        b.s.maxl = kMaxSheetRow;
        QVERIFY(!rows::AddLineClick(b.s));
        QCOMPARE(b.prompter.texts(), QStringList{"最大行に達しました。これ以上行を増やせません。"});
        QCOMPARE(b.s.maxl, kMaxSheetRow);
    }

    // A typed list number, in ASCII or full-width digits, is replaced by that list item. Zero,
    // numbers beyond the list, circled or superscript digits and plain text are kept. The tekiyou
    // list has only two items, so 3 stays as it is.
    void numberLookUp_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("kamoku 3") << Col::Kamoku << "3"
                                  << "会費";
        QTest::newRow("kamoku 0 stays") << Col::Kamoku << "0"
                                        << "0";
        QTest::newRow("kamoku beyond the list stays") << Col::Kamoku << "99"
                                                      << "99";
        QTest::newRow("kamoku full-width digit") << Col::Kamoku << "３"
                                                 << "会費";
        QTest::newRow("kamoku text stays") << Col::Kamoku << "雑費"
                                           << "雑費";
        QTest::newRow("tekiyou full-width digit") << Col::Tekiyou << "２"
                                                  << "会費収入";
        QTest::newRow("tekiyou beyond the list stays") << Col::Tekiyou << "3"
                                                       << "3";
        QTest::newRow("tekiyou circled digit stays") << Col::Tekiyou << "②"
                                                     << "②";
        QTest::newRow("kamoku superscript digit stays") << Col::Kamoku << "²"
                                                        << "²";
    }
    void numberLookUp() {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        BlankBook b;
        b.at(2, col);
        // The text is written straight into the cell after entering it, as typing would, so that
        // Enter commits it.
        b.s.sheet.set(2, col, typed);
        b.key(Qt::Key_Return);
        QCOMPARE(b.s.sheet.at(2, col), result);
    }

    // Dates accept digits and dots, and lose letters. Amounts keep separators and a sign, but a
    // lone minus, zero or a value beyond 32 bits is cleared. Tekiyou is not checked. The return
    // value equals what is stored, and the sheet is marked modified in every case.
    void editTextCheck_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("date digits") << Col::Ymd << "0503"
                                     << "0503";
        QTest::newRow("date with dots unchecked") << Col::Ymd << "08.0"
                                                  << "08.0";
        QTest::newRow("date leading zeros") << Col::Ymd << "000"
                                            << "000";
        QTest::newRow("date letters") << Col::Ymd << "a"
                                      << "";
        QTest::newRow("amount with separators") << Col::Inkin << "12,000"
                                                << "12,000";
        QTest::newRow("amount lone minus") << Col::Outkin << "-"
                                           << "";
        QTest::newRow("amount zero") << Col::Inkin << "0"
                                     << "";
        QTest::newRow("amount beyond 32 bits") << Col::Inkin << "3,000,000,000"
                                               << "";
        QTest::newRow("negative amount") << Col::Outkin << "-500"
                                         << "-500";
        QTest::newRow("tekiyou unchecked") << Col::Tekiyou << "0"
                                           << "0";
    }
    void editTextCheck() {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        BlankBook b;
        b.s.sheet.set(2, col, text);
        QCOMPARE(ExtGrid1SetEditText(b.s, col, 2, text), kept);
        QCOMPARE(b.s.sheet.at(2, col), kept);
        QVERIFY(b.s.sheetModified);
    }

    // The change since the cell was entered goes to the recalculation, by Enter or by leaving.
    void amountCommit() {
        BlankBook b;
        b.s.sheet.set(2, Col::Inkin, QStringLiteral("1,000"));
        b.at(2, Col::Inkin);
        b.s.sheet.set(2, Col::Inkin, QStringLiteral("3,000"));
        b.key(Qt::Key_Return);
        QCOMPARE(b.s.nyukin, 2000);
        QCOMPARE(b.s.syukin, 0);
        QCOMPARE(b.cell(), QPoint(Col::Outkin, 2));
        b.s.sheet.set(2, Col::Outkin, QStringLiteral("700"));
        // Leaving by Up commits the 700 expense just as Enter would, and moves the cursor to row
        // 1.
        b.key(Qt::Key_Up); // left without Enter: still committed
        QCOMPARE(b.s.syukin, 700);
        QCOMPARE(b.cell(), QPoint(Col::Outkin, 1));
    }

    // A commit recomputes the balances below the row and the grand totals at once.
    void commitUpdatesBalancesAndTotals() {
        BlankBook b;
        const auto put = [&b](int row, int col, const char* text) { b.s.sheet.set(row, col, QString::fromUtf8(text)); };
        put(1, Col::Tekiyou, "前年度繰越");
        put(1, Col::Code, "NKR");
        put(1, Col::Zan, "10,000");
        put(2, Col::Outkin, "1,000");
        put(3, Col::Inkin, "500");
        QVERIFY(!NoteKeisan(b.s, Sender::None, false, false));
        QCOMPARE(b.s.sheet.at(3, Col::Zan), QStringLiteral("9,500"));
        const QString incomeBefore = b.s.sheet.at(b.s.maxl, Col::Inkin);

        b.at(2, Col::Inkin);
        put(2, Col::Inkin, "2,000");
        // Row 2 income becomes 2,000, so row 2's balance is 10,000 + 2,000 − 1,000 = 11,000 and
        // row 3's is 11,500. The sheet total row and totals row 0 both show 11,500.
        b.key(Qt::Key_Return);
        QCOMPARE(b.s.sheet.at(2, Col::Zan), QStringLiteral("11,000"));
        QCOMPARE(b.s.sheet.at(3, Col::Zan), QStringLiteral("11,500"));
        QCOMPARE(amountOf(b.s.sheet.at(b.s.maxl, Col::Inkin)), amountOf(incomeBefore) + 2000);
        QCOMPARE(b.s.sheet.at(b.s.maxl, Col::Zan), QStringLiteral("11,500"));
        QCOMPARE(b.s.totals.at(0, Col::Zan), QStringLiteral("11,500"));

        // The opening balance changed by Enter adds nothing to the income total.
        const QString incomeNow = b.s.sheet.at(b.s.maxl, Col::Inkin);
        b.at(1, Col::Zan);
        put(1, Col::Zan, "20,000");
        // Raising the opening balance by 10,000 moves row 3 to 21,500 but leaves the income total
        // as it was. Enter then goes on to the date of row 2.
        b.key(Qt::Key_Return);
        QCOMPARE(b.cell(), QPoint(Col::Ymd, 2));
        QCOMPARE(b.s.sheet.at(b.s.maxl, Col::Inkin), incomeNow);
        QCOMPARE(b.s.sheet.at(3, Col::Zan), QStringLiteral("21,500"));
    }

    // Income typed on row 1 becomes the opening balance.
    void openingIncomeIsTheOpeningBalance() {
        BlankBook b;
        b.at(1, Col::Inkin);
        b.s.sheet.set(1, Col::Inkin, QStringLiteral("50,000"));
        b.key(Qt::Key_Return);
        QCOMPARE(b.s.sheet.at(1, Col::Zan), QStringLiteral("50,000"));
    }

    // With option 6 set to '1', Enter regroups 1234567 into thousands.
    void standardModeGroupsThousands() {
        BlankBook b;
        b.s.com.setOption(6, u'1');
        b.at(3, Col::Outkin);
        b.s.sheet.set(3, Col::Outkin, QStringLiteral("1234567"));
        b.key(Qt::Key_Return);
        QCOMPARE(b.s.sheet.at(3, Col::Outkin), QStringLiteral("1,234,567"));
    }

    // An income typed into the opening row while the carry amount is not shown is removed, by
    // Enter or by leaving the cell, before it reaches the opening balance or the totals.
    void carryNotShown_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("leaving the cell") << false;
    }
    // With option 9 set to '1' and code TKR on row 1, income typed there is refused with a message
    // and cleared. The opening balance and the totals keep only the 10,000.
    void carryNotShown() {
        QFETCH(bool, byEnter);
        BlankBook b;
        b.s.com.setOption(9, u'1');
        b.s.sheet.set(1, Col::Code, QStringLiteral("TKR"));
        b.s.sheet.set(1, Col::Zan, QStringLiteral("10,000"));
        QVERIFY(!NoteKeisan(b.s, Sender::None, false, false));
        b.at(1, Col::Inkin);
        b.s.sheet.set(1, Col::Inkin, QStringLiteral("100"));
        if (byEnter)
            b.key(Qt::Key_Return);
        else
            b.at(2, Col::Inkin);
        QCOMPARE(b.prompter.texts(), QStringList{"現在の設定では入力できません。\r「設定．．．オプション．．．設定１．"
                                                 "．．前月繰越金額」を自動表示に変更して下さい。"});
        QCOMPARE(b.s.sheet.at(1, Col::Inkin), QString());
        QCOMPARE(b.s.sheet.at(1, Col::Zan), QStringLiteral("10,000"));
        QCOMPARE(b.s.totals.at(0, Col::Inkin), QString());
        QCOMPARE(b.s.totals.at(0, Col::Zan), QStringLiteral("10,000"));
    }

    // Examples with 30 rows a page: rows 30 and 59 end a page, while rows 1 and 31 do not. Rows 1
    // to 30 are page 1 and row 31 is page 2. Entering row 31 updates PageText.
    void pageMarks() {
        QVERIFY(isPageEndRow(30, 30));
        QVERIFY(isPageEndRow(59, 30));
        QVERIFY(!isPageEndRow(31, 30));
        QVERIFY(!isPageEndRow(1, 30));
        QVERIFY(isPageEndRow(25, 25));
        QCOMPARE(pageOfRow(1, 30), 1);
        QCOMPARE(pageOfRow(30, 30), 1);
        QCOMPARE(pageOfRow(31, 30), 2);
        BlankBook b(40);
        b.s.pageRows = 30;
        b.at(31, 2);
        QCOMPARE(b.s.PageText, QStringLiteral(" Page:2"));
    }

    // The decimal message appears only on the first keypad period.
    void decimalMessageOncePerRun() {
        BlankBook b;
        b.at(2, Col::Inkin);
        b.key(Qt::Key_Period, Qt::KeypadModifier);
        b.key(Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(b.prompter.texts(), QStringList{"金額に小数点が必要な場合は「現金出納帳Pavo」をご利用下さい"});
    }

    // The kamoku cell never switches the input method off: "半角入力を優先" only closes it.
    void inputMethodPerColumn_data() {
        QTest::addColumn<QChar>("option");
        QTest::addColumn<ImeState>("before");
        QTest::addColumn<ImeState>("kamoku");
        QTest::newRow("half-width first") << QChar(u'0') << ImeState::Open << ImeState::Closed;
        QTest::newRow("full-width first") << QChar(u'1') << ImeState::Off << ImeState::Open;
        QTest::newRow("as last time") << QChar(u'2') << ImeState::Open << ImeState::Open;
        QTest::newRow("as last time, from an amount") << QChar(u'2') << ImeState::Off << ImeState::Closed;
    }
    void inputMethodPerColumn() {
        QFETCH(QChar, option);
        QFETCH(ImeState, before);
        QFETCH(ImeState, kamoku);
        BlankBook b;
        b.s.com.setOption(18, option);
        b.at(2, Col::Tekiyou);
        QCOMPARE(b.s.ime, ImeState::Open);
        b.s.ime = before;
        b.at(2, Col::Kamoku);
        QCOMPARE(b.s.ime, kamoku);
        b.at(2, Col::Inkin);
        QCOMPARE(b.s.ime, ImeState::Off);
        b.at(2, Col::Ymd);
        QCOMPARE(b.s.ime, ImeState::Off);
    }

    // The option chooses whether a single click, a double click or nothing opens the kamoku list.
    // One answer, item 2, is queued whenever a list should open.
    void listOpening_data() {
        QTest::addColumn<QChar>("option");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("double click") << QChar(u'0') << false << true;
        QTest::newRow("single click") << QChar(u'1') << true << false;
        QTest::newRow("never") << QChar(u'2') << false << false;
    }
    void listOpening() {
        QFETCH(QChar, option);
        QFETCH(bool, byClick);
        QFETCH(bool, byDoubleClick);
        BlankBook b;
        b.s.com.setOption(3, option);
        if (byClick || byDoubleClick)
            b.prompter.pickKamoku(2);
        b.at(3, Col::Kamoku);
        // A press followed by a release on the same cell counts as a single click.
        ExtGrid1MouseDown(b.s, Qt::LeftButton, 3, Col::Kamoku);
        ExtGrid1MouseUp(b.s, Qt::LeftButton);
        QCOMPARE(b.prompter.pickersShown().size(), byClick ? 1 : 0);
        ExtGrid1DblClick(b.s);
        QCOMPARE(b.prompter.pickersShown().size(), (byClick || byDoubleClick) ? 1 : 0);
        QCOMPARE(b.s.sheet.at(3, Col::Kamoku), (byClick || byDoubleClick) ? QStringLiteral("交通費") : QString());
        // Checks that every queued answer was taken, so the picker was shown exactly when
        // expected.
        QVERIFY(b.prompter.allAnswersUsed());
    }

    // A right press opens the pop-up menu, whose cut and copy must still see the selected cell.
    void rightPressKeepsTheCellSelected() {
        BlankBook b;
        b.at(3, Col::Kamoku);
        b.s.SelectCellOk = true;
        b.s.selectOn = false;
        ExtGrid1MouseDown(b.s, Qt::RightButton, 3, Col::Kamoku);
        QVERIFY(b.s.SelectCellOk);
        ExtGrid1MouseDown(b.s, Qt::LeftButton, 3, Col::Kamoku);
        QVERIFY(!b.s.SelectCellOk);
    }

    void tekiyouPickerBringsItsKamoku() {
        BlankBook b;
        b.at(2, Col::Tekiyou);
        // Answers queued in order: item 1 brings its paired kamoku 交通費, item 2 brings none and so
        // keeps the row's kamoku, and 0 cancels.
        b.prompter.pickTekiyou(1);
        b.prompter.pickTekiyou(2);
        b.prompter.pickTekiyou(0);
        TekiyouClick(b.s);
        QCOMPARE(b.s.sheet.at(2, Col::Kamoku), QStringLiteral("交通費"));
        QCOMPARE(b.s.sheet.at(2, Col::Tekiyou), QStringLiteral("電車代"));
        TekiyouClick(b.s); // a tekiyou without kamoku keeps the row's kamoku
        QCOMPARE(b.s.sheet.at(2, Col::Kamoku), QStringLiteral("交通費"));
        QCOMPARE(b.s.sheet.at(2, Col::Tekiyou), QStringLiteral("会費収入"));
        TekiyouClick(b.s); // cancelled
        QCOMPARE(b.s.sheet.at(2, Col::Tekiyou), QStringLiteral("会費収入"));
    }

    void datePicker() {
        BlankBook b;
        b.at(2, Col::Ymd);
        // The first value of a picked date lands in the date cell as 08.05.03 and the second in
        // Seireki. The empty pair is the cancelled second showing.
        b.prompter.pickDate("080503", "20260503");
        b.prompter.pickDate("", "");
        CalenderClick(b.s);
        QVERIFY(b.s.calenderJumpToday); // the first showing of the run goes to today
        QVERIFY(!b.s.calenderStart);
        QCOMPARE(b.s.sheet.at(2, Col::Ymd), QStringLiteral("08.05.03"));
        QCOMPARE(b.s.sheet.at(2, Col::Seireki), QStringLiteral("20260503"));
        QVERIFY(b.s.Calymd.isEmpty());
        b.s.calenderJumpToday = false;
        CalenderClick(b.s); // cancelled: nothing changes
        QVERIFY(!b.s.calenderJumpToday);
        QCOMPARE(b.s.sheet.at(2, Col::Seireki), QStringLiteral("20260503"));
    }

    void columnCopy() {
        BlankBook b(8);
        b.s.sheet.set(1, Col::Tekiyou, QStringLiteral("会費"));
        b.at(1, Col::Tekiyou);
        ColCopyClick(b.s);
        // While copy is on, the indicator shows its label; after Escape it is replaced by 14
        // spaces.
        QCOMPARE(b.s.ColCopyText, QStringLiteral(" 列の連続複写"));
        for (int i = 0; i < 5; ++i)
            b.key(Qt::Key_Down);
        for (int r = 2; r <= 6; ++r)
            QCOMPARE(b.s.sheet.at(r, Col::Tekiyou), QStringLiteral("会費"));
        b.key(Qt::Key_Escape);
        QCOMPARE(b.s.ColCopyText, QString(14, u' '));
        b.key(Qt::Key_Down);
        QCOMPARE(b.s.sheet.at(7, Col::Tekiyou), QString());
    }

    void rowNumberPressSelectsRows() {
        BlankBook b;
        b.at(2, Col::Inkin);
        // A press in column 0 of entry row 4 starts a row selection from row 4 and moves the
        // cursor to column 1. The grand total row starts none.
        const MousePress press = ExtGrid1MouseDown(b.s, Qt::LeftButton, 4, 0);
        QVERIFY(press.selectRows);
        QCOMPARE(press.rowsFrom, 4);
        QCOMPARE(b.cell(), QPoint(1, 4));
        QVERIFY(!ExtGrid1MouseDown(b.s, Qt::LeftButton, 6, 0).selectRows); // the grand total row
    }

    void viewCommands() {
        BlankBook b;
        b.at(3, 2);
        // The two jumps go to the grand total row (6) and to row 1, keeping the column.
        eeJumpClick(b.s);
        QCOMPARE(b.cell(), QPoint(2, 6));
        ffJumpClick(b.s);
        QCOMPARE(b.cell(), QPoint(2, 1));
        b.s.sheetModified = false;
        // The first toggle hides the mark column (width −1, stored −1, option 20 '1') and warns
        // once. The second shows it again at width 60 without a new message. The Seireki toggle
        // hides that column with its own warning, and the grid style is stored in option 19.
        markShowClick(b.s);
        QCOMPARE(b.prompter.texts(),
                 QStringList{"初心者の方はマークを表示してご利用下さい。トラブルを防ぐことができます。"});
        QCOMPARE(b.s.sheet.colWidth(Col::Code), -1);
        QCOMPARE(b.s.com.markWd, -1);
        QCOMPARE(b.s.com.option(20), QChar(u'1'));
        markShowClick(b.s);
        QCOMPARE(b.prompter.texts().size(), 1);
        QCOMPARE(b.s.sheet.colWidth(Col::Code), 60);
        QCOMPARE(b.s.com.option(20), QChar(u'0'));
        seirekiShowClick(b.s);
        QCOMPARE(b.prompter.texts().last(),
                 QStringLiteral("初心者の方は西暦符号を表示してご利用下さい。トラブルを防ぐことができます。"));
        QCOMPARE(b.s.com.seirekiWd, -1);
        GridStyleBoxChange(b.s, 2);
        QCOMPARE(b.s.com.option(19), QChar(u'2'));
        QVERIFY(b.s.sheetModified);
    }

    // A resized amount column never ends narrower than its widest figure; its cells are regrouped
    // and the width is stored.
    void columnWidth() {
        BlankBook b;
        b.s.sheet.set(2, Col::Inkin, QStringLiteral("1,234,567"));
        b.s.sheet.set(3, Col::Inkin, QStringLiteral("1234"));
        b.s.sheet.setColWidth(Col::Inkin, 20);
        QCOMPARE(ColumWidthCheck(b.s), Col::Inkin);
        const QFontMetrics metrics(b.s.sheet.font());
        const int figure = metrics.horizontalAdvance(QStringLiteral("1,234,567"));
        ColumnWidthChanged(b.s, Col::Inkin, 2, 8.0, true);
        QCOMPARE(b.s.sheet.at(3, Col::Inkin), QStringLiteral("1,234"));
        QCOMPARE(b.s.sheet.colWidth(Col::Inkin), figure + 8);
        QCOMPARE(b.s.com.inkinWd, figure + 8);
    }

    void insertIndicator() {
        BlankBook b;
        // The flag passed with Insert decides the indicator: false shows 上書 and true shows 挿入.
        sheetKeyPress(b.s, Qt::Key_Insert, Qt::NoModifier, false);
        QCOMPARE(b.s.insertModeText, QStringLiteral(" 上書"));
        sheetKeyPress(b.s, Qt::Key_Insert, Qt::NoModifier, true);
        QCOMPARE(b.s.insertModeText, QStringLiteral(" 挿入"));
    }
};

CASHBOOK_TEST(SheetEditingTest)
#include "tst_sheetediting.moc"
