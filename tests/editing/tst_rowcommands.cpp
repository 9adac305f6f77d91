#include "core/mainstate.h"
#include "core/rows.h"
#include "core/sheetmodel.h"
#include "editing/rowcommands.h"
#include "editing/rows.h"
#include "editing/undo.h"

#include "tests/support/bookfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

QString fixture(const char* name) {
    return QStringLiteral(CASHBOOK_TEST_DATA "/rows/") + QLatin1String(name);
}

// Selects a block with the cursor on its bottom-left cell, as a drag on the row numbers leaves it.
void select(MainState& s, const QRect& block) {
    s.selection = block;
    s.lno = block.bottom();
    s.kno = block.left();
}

using statefixture::cells;

// A book of maxl rows: blank entries and the grand total row.
void fillBlank(MainState& s, int maxl) {
    s.sheet.setRowCount(maxl + 1);
    for (int r = 1; r <= maxl; ++r) {
        SpaceLine(s, r);
        s.sheet.set(r, Col::No, QString::number(r));
    }
    s.sheet.set(maxl, Col::Code, QStringLiteral("NGK"));
    s.maxl = maxl;
}

const QString kRows3To4 = QStringLiteral("2024.04.10\t消耗品費\tコピー用紙\t\t800\t12,200\t \t20240410\r\n"
                                         "2024.04.15\t通信費\t切手代\t\t420\t11,780\t \t20240415\r\n");

} // namespace

class RowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // A blank row at the cursor or above the grand total; the menu's insert can be undone.
    void insertAndAdd_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("insert");
        QTest::newRow("insert on row 5 of 10") << fixture("insert-row5") << true;
        QTest::newRow("add moves the grand total from 10 to 11") << fixture("add-row") << false;
    }
    void insertAndAdd() {
        QFETCH(QString, folder);
        QFETCH(bool, insert);
        FixtureBook b(folder);
        b.s.lno = 5;
        b.s.kno = Col::Tekiyou;
        QVERIFY(insert ? rows::InsertLineClick(b.s, Sender::InsertLine) : rows::AddLineClick(b.s));
        QCOMPARE(b.differencesFrom(), QString());
        QCOMPARE(b.s.statusMax, QStringLiteral("Max:11"));
        QVERIFY(b.s.sheetModified);
        QCOMPARE(b.s.UndoListOld.isEmpty(), !insert);
        undo::EditUndo1Execute(b.s);
        if (insert)
            QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
    }

    // Whole rows leave and the rows below close the gap; a block of cells is emptied. The grand
    // total row always stays, the clipboard holds what was cut and one undo brings it back.
    void cut_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QRect>("block");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("line1");
        QTest::newRow("whole rows 3-4") << fixture("cut-rows3-4") << wholeRows(3, 4) << kRows3To4 << true;
        QTest::newRow("whole rows down to the grand total")
            << fixture("cut-to-total") << wholeRows(8, 10)
            << QStringLiteral("2024.05.15\t印刷費\t会報印刷\t\t1,500\t10,720\t \t20240515\r\n"
                              "2024.05.25\t雑収入\t預金利息\t5\t\t10,725\t \t20240525\r\n"
                              "\t\t***** 合   計 *****\t6,005\t5,280\t10,725\tNGK\t\r\n")
            << true;
        QTest::newRow("kamoku and tekiyou of rows 3-4")
            << fixture("cut-block") << QRect(QPoint(Col::Kamoku, 3), QPoint(Col::Tekiyou, 4))
            << QStringLiteral("消耗品費\tコピー用紙\r\n通信費\t切手代\r\n") << false;
    }
    void cut() {
        QFETCH(QString, folder);
        QFETCH(QRect, block);
        QFETCH(QString, clipboard);
        QFETCH(bool, line1);
        FixtureBook b(folder);
        select(b.s, block);
        b.s.SelectCellOk = true;
        rows::EditCut1Execute(b.s, Sender::EditCut1);
        QCOMPARE(b.differencesFrom(), QString());
        QCOMPARE(b.platform.clipboard, clipboard);
        QCOMPARE(b.s.line1, line1);
        QVERIFY(!b.s.SelectCellOk);
        QVERIFY(b.s.lno < b.s.maxl);
        QCOMPARE(b.s.statusMax, QStringLiteral("Max:%1").arg(b.s.maxl));
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
    }

    void deleteTakesTheCursorRow() {
        FixtureBook b(fixture("cut-rows3-4"));
        b.s.lno = 4;
        b.s.kno = Col::Kamoku;
        rows::EditCut1Execute(b.s, Sender::DeleteLine);
        b.s.lno = 3;
        rows::EditCut1Execute(b.s, Sender::DeleteLine);
        QCOMPARE(b.differencesFrom(), QString());
        // The deleted row is on the clipboard as a whole row: a paste brings it back.
        QCOMPARE(b.platform.clipboard, kRows3To4.section(QStringLiteral("\r\n"), 0, 0) + QStringLiteral("\r\n"));
        QVERIFY(b.s.line1);
        // The snapshot of the last delete holds the rows from 3 down.
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.s.maxl, 9);
        QCOMPARE(b.s.sheet.at(3, Col::Tekiyou), QStringLiteral("コピー用紙"));
        QCOMPARE(b.s.sheet.at(4, Col::Tekiyou), QStringLiteral("電車代"));
    }

    // Row 1 is the opening carry row: deleting or cutting it is refused with the message.
    void openingCarryRowStays_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Sender>("sender");
        QTest::addColumn<QRect>("block");
        QTest::addColumn<int>("cursorRow");
        QTest::newRow("delete on NKR") << RowCode::NKR << Sender::DeleteLine << wholeRows(1, 1) << 1;
        QTest::newRow("delete on TKRX") << RowCode::TKRX << Sender::DeleteLine << wholeRows(1, 1) << 1;
        QTest::newRow("cut of a cell of row 1") << RowCode::NKR << Sender::EditCut1 << QRect(2, 1, 1, 1) << 1;
        QTest::newRow("rows dragged down from row 1") << RowCode::TKR << Sender::Cut1 << wholeRows(1, 3) << 3;
    }
    void openingCarryRowStays() {
        QFETCH(QString, code);
        QFETCH(Sender, sender);
        QFETCH(QRect, block);
        QFETCH(int, cursorRow);
        FixtureBook b(fixture("cut-rows3-4"));
        b.s.sheet.set(1, Col::Code, code);
        const QStringList before = cells(b.s);
        b.s.selection = block;
        b.s.lno = cursorRow;
        b.s.kno = block.left();
        rows::EditCut1Execute(b.s, sender);
        QCOMPARE(cells(b.s), before);
        QCOMPARE(b.prompter.texts(),
                 QStringList{QStringLiteral("１行目の繰越行を削除すると計算不良となります。削除できません。\r\r"
                                            "真っ白な出納帳を作るには《ファイル．．．新規作成》を選んで下さい。")});
        QVERIFY(b.s.UndoListOld.isEmpty());
        QVERIFY(b.platform.clipboard.isEmpty());
    }

    // Copy the block, put the cursor on the target and paste: whole rows are inserted from the
    // date column (the first line over every row of the selection), other blocks written in place.
    void paste_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QRect>("copied");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<int>("cursorRow");
        QTest::newRow("two whole rows at row 7")
            << fixture("paste-two-at7") << wholeRows(2, 3) << QRect(1, 7, 1, 1) << 8;
        QTest::newRow("one whole row over rows 7-9")
            << fixture("paste-one-over-three") << wholeRows(2, 2) << QRect(QPoint(1, 7), QPoint(1, 9)) << 9;
        QTest::newRow("2 x 2 block in column 8")
            << fixture("paste-block-col8") << QRect(QPoint(2, 2), QPoint(3, 3)) << QRect(8, 5, 1, 1) << 5;
        QTest::newRow("a copied grand total row is not pasted")
            << fixture("paste-without-total") << wholeRows(8, 10) << QRect(1, 3, 1, 1) << 4;
    }
    void paste() {
        QFETCH(QString, folder);
        QFETCH(QRect, copied);
        QFETCH(QRect, target);
        QFETCH(int, cursorRow);
        FixtureBook b(folder);
        select(b.s, copied);
        rows::EditCopy1Execute(b.s, Sender::Copy1Button);
        b.s.selection = target;
        b.s.lno = target.top();
        b.s.kno = target.left();
        rows::EditPaste1Execute(b.s);
        QCOMPARE(b.differencesFrom(), QString());
        QCOMPARE(b.s.lno, cursorRow);
        QVERIFY(b.prompter.texts().isEmpty());
        // The paste is one undo step.
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
    }

    // Texts from other programs: a last line without a line end still counts, LF or CR alone end
    // lines too, and nothing lands beyond column 8 or in the grand total row.
    void pastedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");           // (column, row)
        QTest::addColumn<QStringList>("written"); // "row,col=text"
        QTest::newRow("no final line end")
            << "a\tb\r\nc\td" << QPoint(2, 3) << QStringList{"3,2=a", "3,3=b", "4,2=c", "4,3=d"};
        QTest::newRow("LF line ends") << "a\nc\n" << QPoint(3, 5) << QStringList{"5,3=a", "6,3=c"};
        QTest::newRow("into the last entry row only") << "x\ny\nz" << QPoint(2, 8) << QStringList{"8,2=x", "9,2=y"};
        QTest::newRow("cells beyond column 8 dropped") << "p\tq\tr" << QPoint(7, 2) << QStringList{"2,7=p", "2,8=q"};
    }
    void pastedText() {
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        QFETCH(QStringList, written);
        FixtureBook b(fixture("cut-rows3-4"));
        QStringList want = cells(b.s);
        for (const QString& w : written) {
            const int row = w.section(u',', 0, 0).toInt();
            const int col = w.section(u',', 1).section(u'=', 0, 0).toInt();
            QStringList row0 = want[row - 1].split(u'|');
            row0[col] = w.section(u'=', 1);
            want[row - 1] = row0.join(u'|');
        }
        b.platform.clipboard = text;
        b.s.lno = at.y();
        b.s.kno = at.x();
        rows::EditPaste1Execute(b.s);
        QCOMPARE(cells(b.s), want);
    }

    void wholeRowsArePastedFromTheDateColumn() {
        FixtureBook b(fixture("cut-rows3-4"));
        b.s.line1 = true;
        b.platform.clipboard = kRows3To4;
        b.s.lno = 5;
        b.s.kno = Col::Tekiyou;
        const QStringList before = cells(b.s);
        rows::EditPaste1Execute(b.s);
        QCOMPARE(cells(b.s), before);
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("年月日のセル（桁）を指定して下さい。")});
    }

    // Copy by the tool button takes no snapshot; by the menu (Ctrl+C) and the pop-up it does.
    void copySnapshot_data() {
        QTest::addColumn<Sender>("sender");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("tool button") << Sender::Copy1Button << false;
        QTest::newRow("Ctrl+C") << Sender::EditCopy1 << true;
        QTest::newRow("pop-up") << Sender::Copy1 << true;
    }
    void copySnapshot() {
        QFETCH(Sender, sender);
        QFETCH(bool, snapshot);
        FixtureBook b(fixture("cut-rows3-4"));
        select(b.s, wholeRows(3, 4));
        rows::EditCopy1Execute(b.s, sender);
        QCOMPARE(b.platform.clipboard, kRows3To4);
        QCOMPARE(b.s.UndoListOld.isEmpty(), !snapshot);
        QCOMPARE(b.s.UndoListOld.rows.size(), snapshot ? std::size_t(10) : std::size_t(0));
    }

    // One undo per snapshot: a second undo changes nothing.
    void secondUndoDoesNothing() {
        FixtureBook b(fixture("cut-rows3-4"));
        select(b.s, wholeRows(3, 4));
        rows::EditCut1Execute(b.s, Sender::EditCut1);
        undo::EditUndo1Execute(b.s);
        QVERIFY(b.s.UndoListOld.isEmpty());
        b.s.sheet.set(2, Col::Tekiyou, QStringLiteral("typed"));
        const QStringList before = cells(b.s);
        undo::EditUndo1Execute(b.s);
        QCOMPARE(cells(b.s), before);
    }

    // Undo returns to the plain view and to the book's path of the snapshot.
    void undoTakesViewAndPathBack() {
        FixtureBook b(fixture("cut-rows3-4"));
        b.s.tempPathName = QStringLiteral("/books/会計.csv");
        b.s.lno = 3;
        rows::InsertLineClick(b.s, Sender::InsertLine);
        b.s.tempPathName = QStringLiteral("/books/会計2.csv");
        b.s.sortView = SortView::ymdSort;
        b.s.secondToolBarVisible = true;
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        QCOMPARE(b.s.sortView, SortView::Undo3);
        QCOMPARE(b.s.aggregateView, AggregateView::Undo4);
        QVERIFY(!b.s.secondToolBarVisible);
        QCOMPARE(b.s.tempPathName, QStringLiteral("/books/会計.csv"));
        QCOMPARE(b.s.com.PathName, QStringLiteral("/books/会計.csv"));
        QVERIFY(b.s.caption.endsWith(QStringLiteral("（/books/会計.csv）")));
        QVERIFY(!b.s.commands.undo);
    }

    // 初期画面に戻る: the book as loaded, after the save question; one undo brings the edits back.
    void showStart() {
        FixtureBook b(fixture("insert-row5"));
        b.s.UndoListStart = takeRows(b.s.sheet, 1, b.s.maxl);
        b.s.lno = 5;
        rows::InsertLineClick(b.s, Sender::Insert1);
        b.prompter.answer(ModalResult::mrNo);
        undo::ShowStartClick(b.s);
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("内容が変更されています。保存しますか？")});
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(), QString());
    }

    // At the row limit nothing is inserted; a whole-row paste stops there and keeps what it pasted.
    void rowLimit() {
        FixtureBook b(fixture("cut-rows3-4"));
        fillBlank(b.s, kMaxSheetRow);
        b.s.lno = 5;
        QVERIFY(!rows::InsertLineClick(b.s, Sender::InsertLine));
        QCOMPARE(b.s.maxl, kMaxSheetRow);
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("最大行に達しました。これ以上行を増やせません。")});
        QVERIFY(b.s.UndoListOld.isEmpty());

        fillBlank(b.s, kMaxSheetRow - 1);
        b.s.line1 = true;
        b.platform.clipboard = kRows3To4 + kRows3To4;
        b.s.kno = Col::Ymd;
        rows::EditPaste1Execute(b.s);
        QCOMPARE(b.s.maxl, kMaxSheetRow);
        QCOMPARE(b.s.sheet.at(5, Col::Tekiyou), QStringLiteral("コピー用紙"));
        QCOMPARE(b.s.sheet.at(6, Col::Tekiyou), QString());
    }
};

CASHBOOK_TEST(RowCommandsTest)
#include "tst_rowcommands.moc"
