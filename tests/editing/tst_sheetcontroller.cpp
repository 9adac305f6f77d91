/*
 * Drives the real sheet grid widget with QTest key and mouse events and checks both what the grid
 * shows and what reaches the shared state `s`. SheetFixture builds a blank book on a StateFixture
 * with a fixed clock, opens the SheetGrid view on it and gives the grid focus, so every simulated
 * key lands where a user's would. Keys go through focused(), which picks a visible line editor
 * when one is open and the grid otherwise. Cursor checks use cursor(), which returns (column, row)
 * so they compare directly with the state's kno and lno. Mouse events go to the grid's viewport at
 * positions from cellCentre().
 */
#include "core/mainstate.h"
#include "core/sheetmodel.h"
#include "editing/rowcommands.h"
#include "editing/sheetcontroller.h"
#include "editing/sheetediting.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include "tests/editing/sheetgrid.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// The sheet grid of a small book wired to the state as the main window wires it.
struct SheetFixture : StateFixture {
    SheetGrid view;
    // A reference to the view's own pointer, so `grid` always names whatever grid the view
    // currently holds.
    std::unique_ptr<TExtGrid>& grid = view.grid;

    // The fixed clock keeps date handling the same on every run. With the default 5 entries, the
    // rows are header row 0, entry rows 1 to 5 and the grand total on row 6.
    explicit SheetFixture(int entries = 5) : StateFixture(QDateTime(QDate(2026, 5, 3), QTime(10, 0))) {
        loadBlankBook(entries);
        // kamokuByNumber relies on this order: typing "3" picks 会費, and the double-click case of
        // listOpening picks answer 1, 現金.
        s.kamokuPicker.items = QStringList{"現金", "交通費", "会費"};
        view.open(s, platform, 400);
        // Without window activation and focus, QTest key clicks would not reach the grid's key
        // handler.
        grid->activateWindow();
        grid->setFocus();
    }
    void at(int row, int col) { grid->setCurrentCell(row, col); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focused(), Qt::Key(k), m); }
    // Keys go where the focus is: the grid, or the line editor of the standard input mode.
    void type(const QString& text) {
        // Each character is sent as its Latin-1 key, so only ASCII text can be typed this way.
        for (const QChar c : text)
            QTest::keyClick(focused(), c.toLatin1());
    }
    QWidget* focused() const {
        // An editor closed a moment ago may linger hidden until it is deleted.
        for (QLineEdit* editor : grid->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return grid.get();
    }
    QPoint cursor() const { return QPoint(grid->Col(), grid->Row()); }
    // CellRect is in the grid's coordinates, while the mouse events are sent to the viewport, so
    // the viewport's offset is subtracted.
    QPoint cellCentre(int row, int col) const { return grid->CellRect(row, col).center() - grid->viewport()->pos(); }
};

} // namespace

class SheetControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Enter on the expense column wraps to the date column of the next row. The state's lno and
    // kno follow the grid cursor.
    void enterMovesRight() {
        SheetFixture f;
        f.at(3, Col::Outkin);
        f.key(Qt::Key_Return);
        QCOMPARE(f.cursor(), QPoint(Col::Ymd, 4));
        QCOMPARE(f.s.lno, 4);
        QCOMPARE(f.s.kno, Col::Ymd);
    }

    // On the row above the grand total Enter first adds a row, then moves into it.
    void enterAddsARowAboveTheTotal() {
        SheetFixture f;
        f.at(5, Col::Outkin);
        f.key(Qt::Key_Return);
        // Rows 0 to 7: the inserted row pushes the grand total from row 6 to row 7. That row keeps
        // the NGK code, and the new row 6 gets its number.
        QCOMPARE(f.grid->RowCount(), 8);
        QCOMPARE(f.cursor(), QPoint(Col::Ymd, 6));
        QCOMPARE(f.s.sheet.at(7, Col::Code), QStringLiteral("NGK"));
        QCOMPARE(f.grid->cell(6, Col::No), QStringLiteral("6"));
    }

    // A row with a Seireki value but an empty date keeps the cursor on its date cell and has the
    // Seireki value cleared.
    void enterOnAnEmptyDateStays() {
        SheetFixture f;
        f.s.sheet.set(3, Col::Seireki, QStringLiteral("20260503"));
        f.at(3, Col::Ymd);
        f.key(Qt::Key_Return);
        QCOMPARE(f.cursor(), QPoint(Col::Ymd, 3));
        QCOMPARE(f.s.sheet.at(3, Col::Seireki), QString());
    }

    // Right from the balance wraps to the date of the same row. On row 1, Right from the expense
    // goes to the opening balance instead.
    void rightArrowRule() {
        SheetFixture f;
        f.at(5, Col::Zan);
        f.key(Qt::Key_Right);
        QCOMPARE(f.cursor(), QPoint(Col::Ymd, 5));
        f.at(1, Col::Outkin);
        f.key(Qt::Key_Right);
        QCOMPARE(f.cursor(), QPoint(Col::Zan, 1));
    }

    void kamokuByNumber() {
        SheetFixture f;
        f.at(2, Col::Kamoku);
        f.type("3");
        f.key(Qt::Key_Return);
        QCOMPARE(f.s.sheet.at(2, Col::Kamoku), QStringLiteral("会費"));
        QCOMPARE(f.cursor(), QPoint(Col::Tekiyou, 2));
        f.at(3, Col::Kamoku);
        // 99 lies beyond the three-item list, so the typed text is kept as it is.
        f.type("99");
        f.key(Qt::Key_Return);
        QCOMPARE(f.s.sheet.at(3, Col::Kamoku), QStringLiteral("99"));
    }

    // With 科目セル = 半角入力を優先 the kamoku cell still takes Japanese once the user opens the input
    // method; dates and amounts take none.
    void inputMethodInTheSheet() {
        SheetFixture f;
        // On the kamoku cell the input method stays enabled but only hints Latin input. On amounts
        // and dates it is disabled.
        f.s.com.setOption(18, u'0');
        f.at(2, Col::Kamoku);
        QVERIFY(f.grid->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(f.grid->inputMethodQuery(Qt::ImHints).toInt(), int(Qt::ImhPreferLatin));
        f.at(2, Col::Inkin);
        QVERIFY(!f.grid->testAttribute(Qt::WA_InputMethodEnabled));
        f.at(2, Col::Ymd);
        QVERIFY(!f.grid->testAttribute(Qt::WA_InputMethodEnabled));
    }

    // With option 6 set to '1' and the string-grid column mode, Enter regroups the typed digits
    // and passes the full 12,000 to the state's income.
    void standardModeGroupsOnEnter() {
        SheetFixture f;
        f.s.com.setOption(6, u'1');
        f.grid->setColumnMode(TColumnMode::stStringGrid);
        f.at(3, Col::Inkin);
        f.type("12000");
        f.key(Qt::Key_Return);
        QCOMPARE(f.s.sheet.at(3, Col::Inkin), QStringLiteral("12,000"));
        QCOMPARE(f.s.nyukin, 12000);
    }

    // In the standard input mode the keys typed into Qt's line editor reach the sheet's key
    // handler as the grid's own keys do.
    void standardModeEditorKeys() {
        SheetFixture f;
        f.s.com.setOption(6, u'1');
        f.grid->setColumnMode(TColumnMode::stStringGrid);
        f.at(3, Col::Inkin);
        // The first key opens Qt's line editor, so from here on focused() returns the editor
        // rather than the grid.
        f.type("1"); // opens the editor
        QVERIFY(f.focused() != f.grid.get());
        // TimeOver falls back to 0 only if the editor's keys reach the sheet's key handler, which
        // is what this step proves.
        f.s.TimeOver = 30;
        f.type("2000");
        QCOMPARE(f.s.TimeOver, 0);
        // Tab commits the editor's text with grouping and moves on to the expense column.
        f.key(Qt::Key_Tab);
        QCOMPARE(f.s.sheet.at(3, Col::Inkin), QStringLiteral("12,000"));
        QCOMPARE(f.cursor(), QPoint(Col::Outkin, 3));

        f.type("5");
        f.key(Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(f.prompter.texts(), QStringList{"金額に小数点が必要な場合は「現金出納帳Pavo」をご利用下さい"});

        // Column copy is switched on and a key opens the editor; Escape from inside the editor
        // must still switch the copy off.
        f.at(2, Col::Tekiyou);
        sheetedit::ColCopyClick(f.s);
        f.type("a");
        QVERIFY(f.focused() != f.grid.get());
        f.key(Qt::Key_Escape);
        QVERIFY(!f.s.colCopyOn);
    }

    // A row command changes the rows outside the grid's events: the grid shows the longer book at
    // once, the same rows in view and the cursor where the state has it.
    void rowCommandKeepsTheRowsInView() {
        // 70 entries make a book long enough to scroll. The insert at row 25 brings the header to
        // 72 sections, while the top row and the cursor stay put.
        SheetFixture f(70); // rows 0 to 71
        f.grid->setTopRow(20);
        f.at(25, Col::Kamoku);
        QVERIFY(rows::InsertLineClick(f.s, Sender::InsertLine));
        // The command changed the rows outside the grid's own events, so the view is brought up to
        // date explicitly. Both refresh and the fuller reload must keep the scroll position and
        // the cursor.
        f.view.controller->refresh();
        QCOMPARE(f.grid->verticalHeader()->count(), 72); // rows 1 to 72
        QCOMPARE(f.grid->TopRow(), 20);
        QCOMPARE(f.cursor(), QPoint(Col::Kamoku, 25));
        f.view.controller->reload();
        QCOMPARE(f.grid->TopRow(), 20);
        QCOMPARE(f.cursor(), QPoint(Col::Kamoku, 25));
    }

    // With 30 rows a page, rows 30 and 59 end a page and row 31 does not. Each row is scrolled
    // into view before the grab, and a pixel near the bottom-left of its column-0 cell must be
    // light gray exactly on page-end rows.
    void pageMarks() {
        SheetFixture f(70);
        f.s.pageRows = 30;
        f.at(31, Col::Kamoku);
        QCOMPARE(f.s.PageText, QStringLiteral(" Page:2"));
        for (int row : {30, 59, 31}) {
            f.grid->setTopRow(std::max(1, row - 3));
            const QImage image = f.grid->grab().toImage();
            const QRect r = f.grid->CellRect(row, 0);
            QVERIFY(r.isValid());
            const QColor pixel = image.pixelColor(r.left() + 2, r.bottom() - 2);
            QCOMPARE(pixel == QColor(Qt::lightGray), row != 31);
        }
    }

    // Option 3 decides what opens the kamoku list. The two columns are the number of pickers
    // expected after a click and after the following double-click.
    void listOpening_data() {
        QTest::addColumn<QChar>("option");
        QTest::addColumn<int>("afterClick");
        QTest::addColumn<int>("afterDoubleClick");
        QTest::newRow("シングルクリック") << QChar(u'1') << 1 << 1;
        QTest::newRow("ダブルクリック") << QChar(u'0') << 0 << 1;
        QTest::newRow("使用しない") << QChar(u'2') << 0 << 0;
    }
    void listOpening() {
        QFETCH(QChar, option);
        QFETCH(int, afterClick);
        QFETCH(int, afterDoubleClick);
        SheetFixture f;
        f.s.com.setOption(3, option);
        // An answer is queued only when a picker is expected, so an unexpected picker would find
        // no answer.
        for (int i = 0; i < afterDoubleClick; ++i)
            f.prompter.pickKamoku(1);
        f.at(2, Col::Tekiyou);
        // The cursor starts on a different cell, so the click first moves to row 3 before any list
        // opens.
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cellCentre(3, Col::Kamoku));
        QCOMPARE(f.prompter.pickersShown().size(), afterClick);
        QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, f.cellCentre(3, Col::Kamoku));
        QCOMPARE(f.prompter.pickersShown().size(), afterDoubleClick);
        QCOMPARE(f.s.sheet.at(3, Col::Kamoku), afterDoubleClick ? QStringLiteral("現金") : QString());
    }

    // Three keypad periods, in two cells, yield the decimal message only once.
    void decimalMessageOnce() {
        SheetFixture f;
        f.at(2, Col::Inkin);
        f.key(Qt::Key_Period, Qt::KeypadModifier);
        f.key(Qt::Key_Period, Qt::KeypadModifier);
        f.at(3, Col::Outkin);
        f.key(Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(f.prompter.texts(), QStringList{"金額に小数点が必要な場合は「現金出納帳Pavo」をご利用下さい"});
    }

    // While column copy is on, each Down copies the description above into the row below. After
    // Escape, a Down copies nothing.
    void columnCopy() {
        SheetFixture f(8);
        f.s.sheet.set(1, Col::Tekiyou, QStringLiteral("会費"));
        f.at(1, Col::Tekiyou);
        sheetedit::ColCopyClick(f.s);
        for (int i = 0; i < 5; ++i)
            f.key(Qt::Key_Down);
        QCOMPARE(f.cursor(), QPoint(Col::Tekiyou, 6));
        for (int r = 2; r <= 6; ++r)
            QCOMPARE(f.grid->cell(r, Col::Tekiyou), QStringLiteral("会費"));
        f.key(Qt::Key_Escape);
        f.key(Qt::Key_Down);
        QCOMPARE(f.grid->cell(7, Col::Tekiyou), QString());
    }

    // A long description widens its column only while the amounts stay in view, and the next
    // click does not take the widened column for a width the user chose.
    void longTekiyou() {
        SheetFixture f;
        // Sets the stored column widths, so `stored` holds the width the user chose.
        SetKoumokuInit(f.s);
        const int stored = f.s.com.tekiyouWd;
        f.at(2, Col::Tekiyou);
        f.type(QString(80, u'x'));
        QCOMPARE(f.s.sheet.at(2, Col::Tekiyou), QString(80, u'x'));
        const QHeaderView* header = f.grid->horizontalHeader();
        // The right edge of the column just before Zan must stay inside the viewport even though
        // the long text widened the description column.
        QVERIFY(header->sectionViewportPosition(Col::Zan - 1) + header->sectionSize(Col::Zan - 1) <=
                f.grid->viewport()->width());
        QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.cellCentre(3, Col::Kamoku));
        QCOMPARE(f.s.com.tekiyouWd, stored);
    }

    // Header sections start at row 1, so section 2 is row 3 and section 4 is row 5. The press and
    // drag select rows 3 to 5.
    void rowNumbersSelectWholeRows() {
        SheetFixture f(8);
        f.at(2, Col::Kamoku);
        auto* header = f.grid->verticalHeader();
        const int y3 = header->sectionViewportPosition(2) + 3;
        const int y5 = header->sectionViewportPosition(4) + 3;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(5, y3));
        QTest::mouseMove(header->viewport(), QPoint(5, y5));
        // This move is sent directly with the left button in its buttons, so the header sees a
        // drag while the button is held.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, y5), header->viewport()->mapToGlobal(QPointF(5, y5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(5, y5));
        QCOMPARE(f.grid->Selection(), QRect(QPoint(Col::Ymd, 3), QPoint(Col::Seireki, 5)));
        QCOMPARE(f.cursor(), QPoint(Col::Ymd, 5));
    }
};

CASHBOOK_TEST(SheetControllerTest)
#include "tst_sheetcontroller.moc"
