/*
 * Checks the four total-row commands of the totalrows namespace, each a plain function taking
 * MainState. A data-driven test runs each command on a fixture book with given options, today's
 * date and cursor row. It compares the sheet with the expected result, checks where the cursor
 * lands and that one undo restores book.csv. Further tests cover the refusal on a dated row and
 * month rows with no date above. They also cover the row limit, where each command stops with a
 * message and leaves the sheet and the last undo step as they were.
 */
#include "core/mainstate.h"
#include "core/rows.h"
#include "editing/totalrows.h"
#include "editing/undo.h"

#include "tests/support/bookfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

using namespace totalrows;

namespace {

// Paths of fixtures under the totalrows test data folder.
QString fixture(const char* name) {
    return QStringLiteral(CASHBOOK_TEST_DATA "/totalrows/") + QLatin1String(name);
}

using Command = void (*)(MainState&);

using statefixture::cells;

} // namespace

// Registering the function-pointer type lets it be a QTest data column, so one test body serves
// every command.
Q_DECLARE_METATYPE(Command)

class TotalRowsTest : public QObject {
    Q_OBJECT

private slots:
    // Each command inserts its rows at the cursor, the recalculation fills their figures, and one
    // undo takes them out again.
    void commands_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<Command>("command");
        // options is the key=value list handed to setOptions, today fixes the date the book sees,
        // and row is the cursor row before the command.
        QTest::addColumn<QString>("options");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("cursor"); // (column, row) after the command
        const QDate may20(2024, 5, 20);
        QTest::newRow("小計行の挿入 on row 8")
            << fixture("subtotal-row8") << Command(ShyoukeiClick) << "1=0" << may20 << 8 << QPoint(2, 8);
        QTest::newRow("前年度繰越 on 15 April")
            << fixture("zennen-april15") << Command(nKurikosiClick) << "1=0" << QDate(2024, 4, 15) << 1 << QPoint(6, 1);
        QTest::newRow("前月繰越 on 1 March") << fixture("zengetsu-march1") << Command(MtransferClick) << "1=0,10=1"
                                             << QDate(2024, 3, 1) << 5 << QPoint(6, 5);
        // The three month-total rows differ only in their fixture's dates and in option 1; each
        // inserts two rows, so the cursor moves from row 3 down to row 4.
        QTest::newRow("月の合計・累計 after 2024.02.10")
            << fixture("month-2024") << Command(tukiGoukeiClick) << "1=0,10=1" << may20 << 3 << QPoint(2, 4);
        QTest::newRow("月の合計・累計 after 2023.02.10")
            << fixture("month-2023") << Command(tukiGoukeiClick) << "1=0,10=1" << may20 << 3 << QPoint(2, 4);
        QTest::newRow("月の合計・累計 after era 06.02.10")
            << fixture("month-era") << Command(tukiGoukeiClick) << "1=1,10=1" << may20 << 3 << QPoint(2, 4);
    }
    void commands() {
        QFETCH(QString, folder);
        QFETCH(Command, command);
        QFETCH(QString, options);
        QFETCH(QDate, today);
        QFETCH(int, row);
        QFETCH(QPoint, cursor);
        FixtureBook b(folder, today);
        b.setOptions(options);
        b.s.lno = row;
        // Every command starts in the Kamoku column; the expected cursor is compared as (kno,
        // lno), column first.
        b.s.kno = Col::Kamoku;
        command(b.s);
        QCOMPARE(b.differencesFrom(), QString());
        QCOMPARE(QPoint(b.s.kno, b.s.lno), cursor);
        QVERIFY(b.s.sheetModified);
        // A successful command shows no prompt.
        QVERIFY(b.prompter.texts().isEmpty());
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
    }

    // Row 2 of month-2024 holds a date, so tukiGoukeiClick refuses: the sheet still equals
    // book.csv, one message is shown and no undo step is recorded.
    void monthTotalsRefusedOnADatedRow() {
        FixtureBook b(fixture("month-2024"));
        b.setOptions(QStringLiteral("1=0,10=1"));
        b.s.lno = 2;
        tukiGoukeiClick(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        QCOMPARE(b.prompter.texts(),
                 QStringList{QStringLiteral("現在行では実行できません。\r月末の空白行にカーソルを移動してください。")});
        QVERIFY(b.s.UndoListOld.isEmpty());
    }

    // Without a dated row above, both month rows get an empty date.
    void monthTotalsWithoutADate() {
        FixtureBook b(fixture("month-2024"));
        b.setOptions(QStringLiteral("1=0,10=1"));
        // Clearing both date columns of rows 1 and 2 leaves no dated row above the cursor at row
        // 3.
        for (int c : {Col::Ymd, Col::Seireki}) {
            b.s.sheet.set(1, c, QString());
            b.s.sheet.set(2, c, QString());
        }
        b.s.lno = 3;
        tukiGoukeiClick(b.s);
        QCOMPARE(b.s.sheet.at(3, Col::Code), QStringLiteral("TGK"));
        QCOMPARE(b.s.sheet.at(4, Col::Code), QStringLiteral("TRK"));
        // Concatenating the two dates checks that both are empty in one compare.
        QCOMPARE(b.s.sheet.at(3, Col::Ymd) + b.s.sheet.at(4, Col::Ymd), QString());
    }

    // At the row limit each command stops after the limit message: the cursor row keeps its
    // texts and the undo step of the last change stays.
    void rowLimit_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("maxl");
        QTest::newRow("小計行の挿入") << Command(ShyoukeiClick) << kMaxSheetRow;
        QTest::newRow("前年度繰越") << Command(nKurikosiClick) << kMaxSheetRow;
        QTest::newRow("前月繰越") << Command(MtransferClick) << kMaxSheetRow;
        // The month totals insert two rows, so their case sets maxl one row below the limit, where
        // one more row is still free but two are not.
        QTest::newRow("月の合計・累計 needs two rows") << Command(tukiGoukeiClick) << kMaxSheetRow - 1;
    }
    void rowLimit() {
        QFETCH(Command, command);
        QFETCH(int, maxl);
        FixtureBook b(fixture("month-2024"));
        // The sheet is grown to maxl + 1 rows, rows 3 to maxl are blanked with SpaceLine and the
        // last row gets code NGK, putting maxl at the command's limit.
        b.s.sheet.setRowCount(maxl + 1);
        for (int r = 3; r <= maxl; ++r)
            SpaceLine(b.s, r);
        b.s.sheet.set(maxl, Col::Code, QStringLiteral("NGK"));
        b.s.maxl = maxl;
        b.s.lno = 3;
        // A prior undo step over rows 2 to maxl; after the refused command its firstRow is still
        // 2, so the command neither replaced nor dropped it.
        b.s.UndoListOld = takeRows(b.s.sheet, 2, maxl);
        const QStringList before = cells(b.s);
        command(b.s);
        // The snapshot from cells taken before the call shows that no cell changed, including the
        // cursor row.
        QCOMPARE(cells(b.s), before);
        QCOMPARE(b.prompter.texts(), QStringList{QStringLiteral("最大行に達しました。これ以上行を増やせません。")});
        QCOMPARE(b.s.UndoListOld.firstRow, 2);
    }
};

CASHBOOK_TEST(TotalRowsTest)
#include "tst_totalrows.moc"
