/*
 * Checks SheetTableModel, the Qt item model over a Sheet, with QAbstractItemModelTester attached
 * so that every change is also checked for model consistency. By default sheet row 0 and sheet
 * column 0 become the horizontal and vertical header texts, and the rest become model cells. So
 * model index (0, 2) reads sheet row 1 at column Col::Tekiyou, while indexOf takes sheet
 * coordinates. Writes reach the Sheet and emit dataChanged for cells, or headerDataChanged for the
 * fixed row or column.
 */
#include "grid/sheettablemodel.h"
#include "tests/support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Four rows: a title row, a carried-forward line, and two rows with only a few cells filled.
Sheet smallSheet() {
    Sheet sheet;
    sheet.setRowCount(4);
    sheet.set(0, Col::Tekiyou, QStringLiteral("摘要"));
    sheet.set(1, Col::No, QStringLiteral("1"));
    sheet.set(1, Col::Tekiyou, QStringLiteral("前年より繰越"));
    sheet.set(2, Col::Inkin, QStringLiteral("10,000"));
    return sheet;
}

} // namespace

class TestSheetTableModel : public QObject {
    Q_OBJECT

private slots:
    void fixedCellsAreHeaders() {
        Sheet sheet = smallSheet();
        SheetTableModel model(&sheet);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The four sheet rows minus the title row give 3 model rows.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 8);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("摘要"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("前年より繰越"));
        QCOMPARE(model.data(model.indexOf(2, Col::Inkin)).toString(), QStringLiteral("10,000"));
    }

    void writesReachTheSheetAndTheViews() {
        Sheet sheet = smallSheet();
        SheetTableModel model(&sheet);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        QVERIFY(model.setData(model.indexOf(3, Col::Kamoku), QStringLiteral("食費")));
        QCOMPARE(sheet.at(3, Col::Kamoku), QStringLiteral("食費"));
        QCOMPARE(data.size(), 1);
        model.setCell(0, Col::Inkin, QStringLiteral("入金"));
        model.setCell(2, Col::No, QStringLiteral("2"));
        QCOMPARE(headers.size(), 2);
        model.setCell(2, Col::No, QStringLiteral("2")); // unchanged: no signal
        QCOMPARE(headers.size(), 2);
    }

    void rowsFollowTheSheet() {
        Sheet sheet = smallSheet();
        SheetTableModel model(&sheet);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model row count follows the sheet's, one less for the title row: 10 gives 9 and 2
        // gives 1.
        model.setSheetRowCount(10);
        QCOMPARE(model.rowCount(), 9);
        model.setSheetRowCount(2);
        QCOMPARE(model.rowCount(), 1);
        // A range past the last column and a full reset must both leave the tester satisfied.
        model.cellsChanged(0, 99);
        model.resetSheet();
    }

    void withoutFixedRowOrColumn() {
        Sheet sheet = smallSheet();
        // Seven columns, with zero for the last two arguments. Every sheet row and column is then
        // a model cell, so index (0, Tekiyou) reads the sheet's title text and no header text
        // exists.
        SheetTableModel model(&sheet, 7, 0, 0);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.data(model.index(0, Col::Tekiyou)).toString(), QStringLiteral("摘要"));
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    }
};

CASHBOOK_TEST(TestSheetTableModel)
#include "tst_sheettablemodel.moc"
