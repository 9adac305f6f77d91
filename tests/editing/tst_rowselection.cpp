#include "editing/rowcommands.h"

#include "tests/editing/sheetgrid.h"
#include "tests/support/bookfixture.h"
#include "tests/support/testregistry.h"

#include <QHeaderView>
#include <QTest>

namespace {

// The grid over a fixture book, as the window shows it.
struct GridBook {
    FixtureBook book{QStringLiteral(CASHBOOK_TEST_DATA "/rows/cut-rows3-4")};
    MainState& s = book.s;
    SheetGrid view;

    GridBook() {
        view.open(s, book.platform, 400);
        view.grid->setFocus();
    }
    TExtGrid& grid() { return *view.grid; }
    void dragRowNumbers(int from, int to) {
        QHeaderView* header = grid().verticalHeader();
        const QPoint a(5, header->sectionViewportPosition(from - 1) + 3);
        const QPoint b(5, header->sectionViewportPosition(to - 1) + 3);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, a);
        QMouseEvent move(QEvent::MouseMove, QPointF(b), header->viewport()->mapToGlobal(QPointF(b)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, b);
    }
};

} // namespace

// The block the row commands act on is the grid's selection, kept in the state in sheet positions.
class RowSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void gridSelectionReachesTheState() {
        GridBook g;
        g.dragRowNumbers(3, 5);
        QCOMPARE(g.s.selection, wholeRows(3, 5));
        // A plain arrow leaves the current cell alone; Shift and an arrow grow a block from it.
        QTest::keyClick(&g.grid(), Qt::Key_Down);
        QCOMPARE(g.s.selection, QRect(Col::Ymd, 6, 1, 1));
        QTest::keyClick(&g.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&g.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(g.s.selection, QRect(QPoint(Col::Ymd, 6), QPoint(Col::Ymd, 8)));
    }

    // A redraw rebuilds the grid's model: the block comes back from the state.
    void blockSurvivesARedraw() {
        GridBook g;
        g.dragRowNumbers(3, 4);
        g.view.controller->reload();
        QCOMPARE(g.grid().Selection(), wholeRows(3, 4));
    }

    // After a cut the grid shows the shorter book and the current cell alone.
    void cutReachesTheGrid() {
        GridBook g;
        g.dragRowNumbers(3, 4);
        rows::EditCut1Execute(g.s, Sender::EditCut1);
        g.view.controller->refresh();
        QCOMPARE(g.grid().RowCount(), 9);
        QCOMPARE(g.grid().cell(3, Col::Tekiyou), QStringLiteral("電車代"));
        QCOMPARE(g.grid().Selection(), QRect(Col::Ymd, 4, 1, 1));
        QCOMPARE(g.book.differencesFrom(), QString());
    }
};

CASHBOOK_TEST(RowSelectionTest)
#include "tst_rowselection.moc"
