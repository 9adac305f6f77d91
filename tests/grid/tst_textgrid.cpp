/*
 * Drives TExtGrid, the cash-book grid widget, through key clicks, mouse events, input-method
 * events and grabs, then checks the sheet cells, the edit state, the emitted signals and the
 * painted pixels. Each test builds its own GridFixture: a Sheet with a title row and row numbers,
 * a SheetTableModel over it, and a shown, focused grid. Its amount columns 4 to 6 are numeric,
 * signed and grouped. Edits are read back from the Sheet, beeps from the FakePlatform, and drawn
 * text from inkColumns, which counts dark pixel columns inside a cell.
 */
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testregistry.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A small cash book in the grid: columns 4 to 6 are amounts, 3 is the description.
struct GridFixture {
    Sheet sheet;
    // Records beeps; tests read its count to see that a key was refused.
    FakePlatform platform;
    // Members are destroyed in reverse order, so the grid goes first, then the model, then the
    // sheet and platform they point to.
    std::unique_ptr<SheetTableModel> model;
    std::unique_ptr<TExtGrid> grid;

    explicit GridFixture(int rows = 6) {
        sheet.setRowCount(rows);
        // The loop reads one title per column up to Col::Count, so this list must have at least
        // that many entries.
        const QStringList titles{"No", "日付", "科目", "摘要", "入金", "出金", "残高", "ｺｰﾄﾞ", "西暦符号"};
        for (int c = 0; c < Col::Count; ++c)
            sheet.set(0, c, titles[c]);
        for (int r = 1; r < rows; ++r)
            sheet.set(r, Col::No, QString::number(r));
        model = std::make_unique<SheetTableModel>(&sheet);
        grid = std::make_unique<TExtGrid>();
        grid->setObjectName("ExtGrid1");
        grid->setPlatform(&platform);
        // As in ColumnRules, the item at zero-based position i sets column i + 1. Columns 4 to 6
        // thus become numeric amounts that take a minus and thousands commas.
        grid->setColNumList("0,0,0,1,1,1,0,0");
        grid->setColMinusList("0,0,0,1,1,1");
        grid->setColCommaList("0,0,0,1,1,1");
        grid->setSheetModel(model.get());
        grid->resize(800, 300);
        // The grid is shown, activated and focused because the edit text is drawn only while the
        // grid has focus.
        grid->show();
        grid->activateWindow();
        grid->setFocus();
    }

    void type(const QString& keys) {
        // toLatin1 gives 0 for characters outside Latin-1, so only ASCII keys are typed here;
        // other text goes through inputMethod.
        for (const QChar c : keys)
            QTest::keyClick(grid.get(), c.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(grid.get(), k, mods); }
    // A click at x pixels from the left edge of a cell.
    void click(int row, int col, int x) {
        // CellRect is in the grid's coordinates, while mouse events go to the viewport, hence the
        // subtraction of the viewport's offset.
        const QRect r = grid->CellRect(row, col);
        const QPoint pos = QPoint(r.left() + x, r.center().y()) - grid->viewport()->pos();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, pos);
    }
    void inputMethod(const QString& preedit, const QString& commit = {}) {
        // This is a preedit with no attributes; an empty preedit with a commit string ends the
        // composition and inserts the committed text.
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(grid.get(), &event);
    }
    QString cell(int row, int col) const { return sheet.at(row, col); }
    // Columns of pixels between x0 and x1 (from the cell's left edge) in which a cell's inside
    // shows text: pixels darker than the grid lines and the current cell's frame.
    int inkColumns(int row, int col, int x0, int x1) {
        const QRect r = grid->CellRect(row, col);
        const QImage image = grid->grab(r).toImage();
        int columns = 0;
        // The 3-pixel inset on every side keeps the grid lines and the current cell's frame out of
        // the count. A pixel counts as ink when its brightest channel is under 110. For a cell 80
        // pixels wide and x1 = 1000, x runs from 3 to 76.
        for (int x = std::max(x0, 3); x < std::min(x1, r.width() - 3); ++x) {
            bool ink = false;
            for (int y = 3; y < r.height() - 3 && !ink; ++y) {
                const QColor c = image.pixelColor(x, y);
                ink = std::max({c.red(), c.green(), c.blue()}) < 110;
            }
            columns += ink;
        }
        return columns;
    }
};

} // namespace

class TestTextGrid : public QObject {
    Q_OBJECT

private slots:
    // Each digit regroups the whole amount, so the comma appears with the fourth digit: 1000 shows
    // as 1,000 and 10000 as 10,000. ShowText gives the same grouped text, and the grid reports
    // itself modified.
    void amountsGroupWhileTyping() {
        GridFixture f;
        f.grid->setCurrentCell(1, Col::Inkin);
        QStringList shown;
        for (const char c : {'1', '0', '0', '0', '0'}) {
            QTest::keyClick(f.grid.get(), c);
            shown << f.cell(1, Col::Inkin);
        }
        QCOMPARE(shown, (QStringList{"1", "10", "100", "1,000", "10,000"}));
        QCOMPARE(f.grid->ShowText(), QString("10,000"));
        QVERIFY(f.grid->Modified());
    }

    // On a signed amount, a second minus typed after the digits removes the sign again: -5
    // followed by a minus gives 5.
    void minusThenDigits() {
        GridFixture f;
        f.grid->setCurrentCell(2, Col::Outkin);
        f.type("-5");
        QCOMPARE(f.cell(2, Col::Outkin), QString("-5"));
        f.type("-");
        QCOMPARE(f.cell(2, Col::Outkin), QString("5"));
    }

    // The owner empties an amount that does not read as a number; a lone minus is still typed on.
    void loneMinusSurvivesTheOwnersCheck() {
        GridFixture f;
        // The owner's check: CommaCut strips the commas, and any text whose integer is 0 or cannot
        // be parsed is cleared. A lone minus cannot be parsed, so it is cleared.
        QObject::connect(f.grid.get(), &TExtGrid::editTextSet, [&f](int row, int col, const QString& text) {
            bool ok = false;
            if (TExtGrid::CommaCut(text).toInt(&ok) == 0 || !ok)
                f.grid->setCell(row, col, QString());
        });
        f.grid->setCurrentCell(1, Col::Inkin);
        f.type("-");
        // The owner has emptied the cell, yet the next digit still gives -5, so the sign is held
        // in the grid's edit state apart from the cell text.
        QCOMPARE(f.cell(1, Col::Inkin), QString());
        f.grid->grab(); // a paint in between must not lose the sign
        f.type("5");
        QCOMPARE(f.cell(1, Col::Inkin), QString("-5"));
    }

    // No decimals are set for this column, so a full stop is refused with one beep. The text stays
    // 12 and editTextSet is not emitted.
    void fullStopInAnAmountBeeps() {
        GridFixture f;
        f.grid->setCurrentCell(1, Col::Inkin);
        f.type("12");
        QSignalSpy edits(f.grid.get(), &TExtGrid::editTextSet);
        f.type(".");
        QCOMPARE(f.platform.beeps, 1);
        QCOMPARE(f.cell(1, Col::Inkin), QString("12"));
        QCOMPARE(f.grid->ShowText(), QString("12"));
        QCOMPARE(edits.size(), 0);
    }

    void backspaceDeleteAndInsert() {
        GridFixture f;
        // Entering the cell selects all of abcd. Left drops the selection and leaves the caret
        // before d, so Backspace removes c and Delete then removes d. Insert switches to overwrite
        // and is reported once with false. Left then moves the caret before b, and X replaces b,
        // giving aX.
        f.sheet.set(1, Col::Tekiyou, "abcd");
        f.grid->setCurrentCell(1, Col::Tekiyou);
        QCOMPARE(f.grid->editState().mSelectStr, QString("abcd"));
        f.key(Qt::Key_Left);
        QCOMPARE(f.grid->Col(), Col::Tekiyou);
        f.key(Qt::Key_Backspace);
        QCOMPARE(f.cell(1, Col::Tekiyou), QString("abd"));
        f.key(Qt::Key_Delete);
        QCOMPARE(f.cell(1, Col::Tekiyou), QString("ab"));
        QSignalSpy mode(f.grid.get(), &TExtGrid::insertModeChanged);
        f.key(Qt::Key_Insert);
        QCOMPARE(mode.size(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), false);
        QVERIFY(!f.grid->mInsertMode());
        f.key(Qt::Key_Left);
        f.type("X");
        QCOMPARE(f.cell(1, Col::Tekiyou), QString("aX"));
        f.key(Qt::Key_Insert);
        QVERIFY(f.grid->mInsertMode());
    }

    // Backspace on 1,234 removes the last digit, and the comma goes when the text is regrouped,
    // giving 123; a Delete then leaves 12.
    void backspaceInAnAmount() {
        GridFixture f;
        f.sheet.set(1, Col::Inkin, "1,234");
        f.grid->setCurrentCell(1, Col::Inkin);
        f.key(Qt::Key_Backspace);
        QCOMPARE(f.cell(1, Col::Inkin), QString("123"));
        f.key(Qt::Key_Delete);
        QCOMPARE(f.cell(1, Col::Inkin), QString("12"));
    }

    void arrowsWalkThroughTextThenLeave() {
        GridFixture f;
        f.sheet.set(1, Col::Tekiyou, "ab");
        f.grid->setCurrentCell(1, Col::Tekiyou);
        f.key(Qt::Key_Right); // caret at the end: Right leaves
        QCOMPARE(f.grid->Col(), Col::Inkin);
        f.key(Qt::Key_Left); // back in at the end, all selected
        QCOMPARE(f.grid->Col(), Col::Tekiyou);
        // LeftCount counts the characters to the left of the caret: 2 at the end of ab, 0 at its
        // start, and 1 after one Right.
        QCOMPARE(f.grid->LeftCount(), 2);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Left);
        QCOMPARE(f.grid->Col(), Col::Tekiyou);
        QCOMPARE(f.grid->LeftCount(), 0);
        f.key(Qt::Key_Right);
        QCOMPARE(f.grid->Col(), Col::Tekiyou);
        QCOMPARE(f.grid->LeftCount(), 1);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Left); // from the start Left leaves
        QCOMPARE(f.grid->Col(), Col::Kamoku);
        // Down moves whole rows whatever the caret position: two presses from row 1 reach row 3.
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Down);
        QCOMPARE(f.grid->Row(), 3);
        f.key(Qt::Key_Up);
        QCOMPARE(f.grid->Row(), 2);
    }

    void shiftArrows() {
        GridFixture f;
        f.sheet.set(1, Col::Tekiyou, "abcd");
        // Without all-select, entering a cell leaves the caret at the end with nothing selected,
        // so two shift-Lefts select the last two characters.
        f.grid->setCellAllSelect(false);
        f.grid->setCurrentCell(1, Col::Tekiyou);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(f.grid->editState().mSelectStr, QString("cd"));
        QCOMPARE(f.grid->Col(), Col::Tekiyou);
        // Selection is a QRect of columns by rows; selecting characters keeps it to the current
        // cell, at column 3 of row 1.
        QCOMPARE(f.grid->Selection(), QRect(QPoint(3, 1), QPoint(3, 1)));
        f.grid->setCurrentCell(1, Col::Inkin);
        // In the empty amount cell, shift-arrows extend the block of cells: from (4, 1), Down and
        // then Right reach (5, 2).
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        f.key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.grid->Selection(), QRect(QPoint(4, 1), QPoint(5, 2)));
    }

    void firstClickSelectsSecondPlacesTheCaret() {
        GridFixture f;
        f.sheet.set(2, Col::Tekiyou, "abcdef");
        // x is the pixel offset of the boundary after abc, counted from the cell's left edge and
        // past the text margin.
        const int x = EditModel::TextLeftMargin + f.grid->fontMetrics().horizontalAdvance("abc");
        f.click(2, Col::Tekiyou, x);
        QCOMPARE(f.grid->Row(), 2);
        QCOMPARE(f.grid->Col(), Col::Tekiyou);
        QCOMPARE(f.grid->editState().mSelectStr, QString("abcdef"));
        // A second click in the current cell drops the selection and sets the caret at that
        // boundary, three characters in, where typed text is inserted.
        f.click(2, Col::Tekiyou, x);
        QCOMPARE(f.grid->editState().mSelectStr, QString());
        QCOMPARE(f.grid->LeftCount(), 3);
        f.type("X");
        QCOMPARE(f.cell(2, Col::Tekiyou), QString("abcXdef"));
    }

    // The arrows walk the caret through a text before they leave the cell; a click leaves it at once.
    void aClickLeavesATextAfterArrows() {
        GridFixture f;
        f.sheet.set(1, Col::Tekiyou, "abc");
        f.grid->setCurrentCell(1, Col::Tekiyou);
        f.key(Qt::Key_Left); // caret between "ab" and "c"
        f.click(2, Col::Kamoku, 10);
        QCOMPARE(QPoint(f.grid->Col(), f.grid->Row()), QPoint(Col::Kamoku, 2));
        f.grid->setCurrentCell(1, Col::Tekiyou);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Right); // caret between "a" and "bc"
        f.click(3, Col::Inkin, 10);
        QCOMPARE(QPoint(f.grid->Col(), f.grid->Row()), QPoint(Col::Inkin, 3));
    }

    // Cash books repeat their kamoku: the first click in another cell with the same text selects it too.
    void firstClickSelectsInACellWithTheSameText() {
        GridFixture f;
        f.sheet.set(2, Col::Kamoku, "交通費");
        f.sheet.set(4, Col::Kamoku, "交通費");
        f.click(2, Col::Kamoku, 10);
        // This cell holds the same text as the one clicked before, and the click still selects all
        // of it; only a further click in the same cell places the caret.
        f.click(4, Col::Kamoku, 10);
        QCOMPARE(f.grid->Row(), 4);
        QCOMPARE(f.grid->editState().mSelectStr, QString("交通費"));
        f.click(4, Col::Kamoku, 10);
        QCOMPARE(f.grid->editState().mSelectStr, QString());
    }

    void draggingInTheCellSelectsCharacters() {
        GridFixture f;
        f.sheet.set(2, Col::Tekiyou, "abcdef");
        f.grid->setCurrentCell(2, Col::Tekiyou);
        const QRect r = f.grid->CellRect(2, Col::Tekiyou).translated(-f.grid->viewport()->pos());
        const QFontMetrics fm = f.grid->fontMetrics();
        const int left = r.left() + EditModel::TextLeftMargin;
        f.click(2, Col::Tekiyou, EditModel::TextLeftMargin + fm.horizontalAdvance("a")); // caret after "a"
        // The press starts at the caret after a. The move carries LeftButton in its held buttons,
        // so it reads as a drag to the point after abcd and selects bcd. The cell block stays the
        // single cell (3, 2).
        QTest::mousePress(f.grid->viewport(), Qt::LeftButton, {},
                          QPoint(left + fm.horizontalAdvance("a"), r.center().y()));
        QMouseEvent move(QEvent::MouseMove, QPointF(left + fm.horizontalAdvance("abcd"), r.center().y()),
                         f.grid->viewport()->mapToGlobal(QPointF(left + fm.horizontalAdvance("abcd"), r.center().y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.grid->viewport(), &move);
        QCOMPARE(f.grid->editState().mSelectStr, QString("bcd"));
        QCOMPARE(f.grid->Selection(), QRect(QPoint(3, 2), QPoint(3, 2)));
    }

    void inputMethodComposition() {
        GridFixture f;
        f.grid->setCurrentCell(1, Col::Tekiyou);
        // The preedit is kept apart from the sheet: the cell stays empty and jpInp stays set until
        // the commit.
        f.inputMethod("しょくひ");
        QCOMPARE(f.grid->preeditText(), QString("しょくひ"));
        QVERIFY(f.grid->editState().jpInp);
        QCOMPARE(f.cell(1, Col::Tekiyou), QString());
        // Qt::ImCursorRectangle is compared directly with CellRect, so both are in the grid's
        // coordinates.
        const QRect caret = f.grid->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(f.grid->CellRect(1, Col::Tekiyou).contains(caret.topLeft()), "composition window at the caret");
        f.grid->grab(); // the preedit is drawn in the cell
        // An empty preedit with a commit writes 食費 to the cell and clears both the preedit and
        // jpInp.
        f.inputMethod({}, "食費");
        QCOMPARE(f.cell(1, Col::Tekiyou), QString("食費"));
        QVERIFY(!f.grid->editState().jpInp);
        QCOMPARE(f.grid->preeditText(), QString());
    }

    // The composition stands where it will go: at the right end of an amount, which moves left to
    // make room, and between the two parts of a text, which keeps what follows in view.
    void compositionIsDrawnInTheCell() {
        GridFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.grid.get()));
        QVERIFY(f.grid->hasFocus()); // the edit text is drawn only in a focused grid
        const QFontMetrics fm = f.grid->fontMetrics();
        f.grid->setCurrentCell(1, Col::Inkin);
        f.inputMethod("１２３");
        const int composed = fm.horizontalAdvance("１２３");
        // The test asks for more ink columns than a third of the composition's pixel width, found
        // anywhere in the empty amount cell.
        QVERIFY2(f.inkColumns(1, Col::Inkin, 0, 1000) > composed / 3, "composition in an empty amount cell");

        f.sheet.set(2, Col::Tekiyou, "ab");
        f.grid->setCurrentCell(2, Col::Tekiyou);
        f.key(Qt::Key_Left); // caret between "a" and "b"
        f.inputMethod("しょくひ");
        // end is the pixel offset of the composition's right edge when it follows a; the b after
        // the caret must show just past it.
        const int end = EditModel::TextLeftMargin + fm.horizontalAdvance("aしょくひ");
        QVERIFY2(f.inkColumns(2, Col::Tekiyou, end + 2, end + 2 + fm.horizontalAdvance("b")) > 0,
                 "the text after the caret follows the composition");
    }

    void fullWidthNumbersInAmountCells() {
        GridFixture f;
        f.grid->setCurrentCell(1, Col::Inkin);
        // Full-width digits are mapped to ASCII and grouped just as typed digits are. The
        // full-width minus adds the sign, and the full-width point beeps as the ASCII one does.
        f.inputMethod({}, "１２３４");
        QCOMPARE(f.cell(1, Col::Inkin), QString("1,234"));
        f.inputMethod({}, "－");
        QCOMPARE(f.cell(1, Col::Inkin), QString("-1,234"));
        f.inputMethod({}, "．");
        QCOMPARE(f.platform.beeps, 1);
    }

    void compositionGoesWithTheCellItWasTypedIn() {
        GridFixture f;
        f.grid->setCurrentCell(1, Col::Tekiyou);
        f.inputMethod("こうつうひ");
        // Moving to another cell while composing writes the preedit into the cell where it was
        // typed.
        f.grid->setCurrentCell(2, Col::Tekiyou);
        QCOMPARE(f.cell(1, Col::Tekiyou), QString("こうつうひ"));
        f.inputMethod({}, "こうつうひ"); // the input method's late echo
        // The echo repeating the text just written is dropped rather than written to the new cell,
        // while a different commit such as 雑費 goes in.
        QCOMPARE(f.cell(2, Col::Tekiyou), QString());
        f.inputMethod({}, "雑費");
        QCOMPARE(f.cell(2, Col::Tekiyou), QString("雑費"));
    }

    void inputMethodPerColumn() {
        GridFixture f;
        // One mode is set per column: imeOpen enables the input method with no hints, and imeClose
        // turns the widget attribute off.
        f.grid->setColumnIme(Col::Tekiyou, TImeMode::imeOpen);
        f.grid->setColumnIme(Col::Kamoku, TImeMode::imeLatin);
        f.grid->setColumnIme(Col::Inkin, TImeMode::imeClose);
        f.grid->setCurrentCell(1, Col::Tekiyou);
        QVERIFY(f.grid->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(f.grid->inputMethodQuery(Qt::ImEnabled).toBool());
        QCOMPARE(f.grid->inputMethodQuery(Qt::ImHints).toInt(), int(Qt::ImhNone));
        // Latin input first, but the input method stays at hand
        f.grid->setCurrentCell(1, Col::Kamoku);
        QVERIFY(f.grid->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(f.grid->inputMethodQuery(Qt::ImHints).toInt(), int(Qt::ImhPreferLatin));
        f.grid->setCurrentCell(1, Col::Inkin);
        QVERIFY(!f.grid->testAttribute(Qt::WA_InputMethodEnabled));
        f.grid->setCurrentCell(1, Col::Zan); // a column without a rule keeps the state
        QVERIFY(!f.grid->testAttribute(Qt::WA_InputMethodEnabled));
    }

    void ownerHooks() {
        GridFixture f;
        // selectCell is emitted once per change of the current cell, carrying row and column. The
        // filter refuses Col::Seireki, and a keyDown handler that sets handled stops the grid's
        // own move.
        QSignalSpy selected(f.grid.get(), &TExtGrid::selectCell);
        QObject::connect(f.grid.get(), &TExtGrid::keyDown, [](GridKey* key) {
            if (key->key == Qt::Key_Down && key->modifiers.testFlag(Qt::ControlModifier))
                key->handled = true;
        });
        f.grid->setSelectCellFilter([](int, int col) { return col != Col::Seireki; });
        f.grid->setCurrentCell(1, Col::Code);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0), (QList<QVariant>{1, Col::Code}));
        f.key(Qt::Key_Right); // refused by the owner
        QCOMPARE(f.grid->Col(), Col::Code);
        f.key(Qt::Key_Down, Qt::ControlModifier); // handled by the owner
        QCOMPARE(f.grid->Row(), 1);
        f.key(Qt::Key_Down);
        QCOMPARE(f.grid->Row(), 2);
    }

    void unusedKeysGoToTheWindow_data() {
        // Each row gives a key, its modifiers, and whether the grid accepts the press; an
        // unaccepted press propagates to the parent widgets.
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        // All columns must be added before the first newRow.
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Esc") << Qt::Key_Escape << none << false;
        QTest::newRow("F7") << Qt::Key_F7 << none << false;
        QTest::newRow("Ctrl+K") << Qt::Key_K << ctrl << false;
        QTest::newRow("Enter") << Qt::Key_Return << none << true;
        QTest::newRow("letter") << Qt::Key_A << none << true;
    }
    void unusedKeysGoToTheWindow() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, accepted);
        GridFixture f;
        f.grid->setCurrentCell(1, Col::Tekiyou);
        // Only keys that type a character carry text: a for Key_A and a carriage return for
        // Return.
        const QString text = key == Qt::Key_A ? "a" : key == Qt::Key_Return ? "\r" : QString();
        // The event is sent directly so that its accepted flag can be read once the grid has
        // handled it.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(f.grid.get(), &event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void standardEditorMode() {
        GridFixture f;
        // In stStringGrid mode, editing goes through a child QLineEdit instead of the grid's own
        // caret.
        f.grid->setColumnMode(TColumnMode::stStringGrid);
        f.grid->setCurrentCell(1, Col::Tekiyou);
        QSignalSpy edits(f.grid.get(), &TExtGrid::editTextSet);
        f.type("a"); // the first key opens the editor with its character
        auto* editor = f.grid->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "bc");
        QCOMPARE(editor->text(), QString("abc"));
        // editTextSet is emitted once per character, and the third emission carries abc as its
        // third argument; Return then commits the text to the sheet.
        QCOMPARE(edits.size(), 3);
        QCOMPARE(edits.at(2).at(2).toString(), QString("abc"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f.cell(1, Col::Tekiyou), QString("abc"));
        QVERIFY(f.grid->Modified());
    }

    void columnWidths() {
        GridFixture f;
        QSignalSpy resized(f.grid.get(), &TExtGrid::columnResized);
        // A width of -1 hides the column and is stored in the sheet as well. The grid's column
        // index is one less than the sheet column, because column No is the vertical header.
        f.grid->setColWidths(Col::Code, -1);
        QVERIFY(f.grid->isColumnHidden(Col::Code - 1));
        QCOMPARE(f.sheet.colWidth(Col::Code), -1);
        QVERIFY(f.grid->CellRect(1, Col::Code).isEmpty());
        f.grid->setColWidths(Col::Code, 60);
        QCOMPARE(f.grid->columnWidth(Col::Code - 1), 60);
        // Widths set in code emit no columnResized. Only a resized header section emits it, and
        // that also writes the width back to the sheet.
        QCOMPARE(resized.size(), 0);
        f.grid->horizontalHeader()->resizeSection(Col::Tekiyou - 1, 150); // as a drag of the border does
        QCOMPARE(f.sheet.colWidth(Col::Tekiyou), 150);
        QCOMPARE(resized.size(), 1);
        // The width of column No sizes the vertical header.
        f.grid->setColWidths(Col::No, 50);
        QCOMPARE(f.grid->verticalHeader()->width(), 50);
    }

    // Each 表のスタイル draws the titles its own way: flat, as the desktop's headers, shaded.
    void drawingStyles() {
        GridFixture f;
        const QRect title = f.grid->CellRect(0, Col::Tekiyou);
        QList<QImage> looks;
        for (TGridStyle style : {TGridStyle::gdsClassic, TGridStyle::gdsThemed, TGridStyle::gdsGradient}) {
            f.grid->setDrawingStyle(style);
            looks << f.grid->grab(title).toImage();
        }
        const QImage& classic = looks[0];
        const QImage& gradient = looks[2];
        const int x = 4; // clear of the centred title
        // The classic title is flat, with equal pixels at the top and bottom, while the gradient
        // is lighter at the top than near the bottom; all three grabs differ from one another.
        QCOMPARE(classic.pixelColor(x, 3), classic.pixelColor(x, title.height() - 4));
        QVERIFY(gradient.pixelColor(x, 3).lightness() > gradient.pixelColor(x, title.height() - 4).lightness());
        QVERIFY(looks[0] != looks[1]);
        QVERIFY(looks[1] != looks[2]);
        QVERIFY(looks[0] != looks[2]);
    }

    void aRebuiltSheetKeepsItsWidths() {
        GridFixture f;
        f.grid->setCurrentCell(3, Col::Tekiyou);
        f.sheet.setColWidth(Col::Seireki, -1);
        f.sheet.setColWidth(Col::Kamoku, 120);
        // Cutting the sheet to two rows and resetting the model reapplies the sheet's stored
        // widths, and the current cell ends at column Col::Ymd of row 1.
        f.sheet.setRowCount(2);
        f.model->resetSheet();
        QVERIFY(f.grid->isColumnHidden(Col::Seireki - 1));
        QCOMPARE(f.grid->columnWidth(Col::Kamoku - 1), 120);
        QCOMPARE(QPoint(f.grid->Col(), f.grid->Row()), QPoint(Col::Ymd, 1));
    }

    void doubleAndRightClicks() {
        GridFixture f;
        QSignalSpy doubled(f.grid.get(), &TExtGrid::cellDoubleClicked);
        QSignalSpy pressed(f.grid.get(), &TExtGrid::cellMousePressed);
        const QPoint at = f.grid->CellRect(2, Col::Kamoku).center() - f.grid->viewport()->pos();
        // A double click emits cellDoubleClicked with the sheet row and column. A right press
        // emits cellMousePressed, with the row as its second argument.
        QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(doubled.size(), 1);
        QCOMPARE(doubled.at(0), (QList<QVariant>{2, Col::Kamoku}));
        const QPoint other = f.grid->CellRect(4, Col::Inkin).center() - f.grid->viewport()->pos();
        QTest::mousePress(f.grid->viewport(), Qt::RightButton, {}, other);
        QCOMPARE(pressed.last().at(1).toInt(), 4);
        QCOMPARE(f.grid->Row(), 2); // a right press does not move the current cell
    }

    void cellsAndPoints() {
        GridFixture f;
        int row = -1;
        int col = -1;
        // MouseToCell takes grid coordinates as CellRect gives them, and it resolves the title row
        // and the No column as well as body cells.
        QVERIFY(f.grid->MouseToCell(f.grid->CellRect(2, Col::Tekiyou).center(), &row, &col));
        QCOMPARE(QPoint(col, row), QPoint(Col::Tekiyou, 2));
        QVERIFY(f.grid->MouseToCell(f.grid->CellRect(0, Col::Inkin).center(), &row, &col));
        QCOMPARE(QPoint(col, row), QPoint(Col::Inkin, 0));
        QVERIFY(f.grid->MouseToCell(f.grid->CellRect(3, Col::No).center(), &row, &col));
        QCOMPARE(QPoint(col, row), QPoint(Col::No, 3));
    }

    void fixedColumnPressesReachTheOwner() {
        GridFixture f;
        QSignalSpy pressed(f.grid.get(), &TExtGrid::cellMousePressed);
        const QRect r = f.grid->CellRect(3, Col::No);
        // The press goes to the vertical header's viewport, so the point is moved from grid
        // coordinates by the header's offset.
        QTest::mousePress(f.grid->verticalHeader()->viewport(), Qt::LeftButton, {},
                          r.center() - f.grid->verticalHeader()->geometry().topLeft());
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(1).toInt(), 3);
        QCOMPARE(pressed.at(0).at(2).toInt(), Col::No);
        QCOMPARE(f.grid->Row(), 1); // the owner decides what a press on a row number selects
    }

    // Painting follows the visible rows: a long book draws no more cells than a short one.
    void paintsOnlyVisibleRows() {
        // Each count uses a fresh fixture and counts drawCell emissions over one full grab.
        auto countDrawn = [](int rows) {
            GridFixture f(rows);
            int drawn = 0;
            QObject::connect(f.grid.get(), &TExtGrid::drawCell,
                             [&drawn](QPainter*, int, int, const QRect&) { ++drawn; });
            f.grid->grab();
            return drawn;
        };
        const int shortBook = countDrawn(40);
        const int longBook = countDrawn(9999);
        QVERIFY(shortBook > 0);
        // A 40-row book and a 9999-row book must give exactly the same count.
        QCOMPARE(longBook, shortBook);
    }

    void scrollingHidesTheCaret() {
        GridFixture f(200);
        f.grid->setCurrentCell(2, Col::Tekiyou);
        // HideCell marks the current cell as off screen: it turns on when the top row scrolls past
        // it and turns off once it is back in view.
        QVERIFY(!f.grid->editState().HideCell);
        f.grid->setTopRow(100);
        QCOMPARE(f.grid->TopRow(), 100);
        QVERIFY(f.grid->editState().HideCell);
        f.grid->setTopRow(1);
        QVERIFY(!f.grid->editState().HideCell);
    }

    void numberTextsFollowTheColumn() {
        GridFixture f;
        f.grid->setColShowZero("0,0,0,1");
        f.grid->setColDotList("0,0,0,0,2");
        bool err = false;
        // Column 4 is grouped, so 10000 gives 10,000, and its show-zero item is 1, so 0 stays 0.
        // Column 6 has no show-zero flag and shows nothing for 0. Column 5 has two decimals, so
        // 1234.5 becomes 1,234.50. Text that is not a number gives an empty string and sets err.
        QCOMPARE(f.grid->ShowNumGrid(4, "10000", true, &err), QString("10,000"));
        QCOMPARE(f.grid->ShowNumGrid(4, "0", true), QString("0"));
        QCOMPARE(f.grid->ShowNumGrid(6, "0", true), QString());
        QCOMPARE(f.grid->ShowNumGrid(5, "1234.5", true), QString("1,234.50"));
        QCOMPARE(f.grid->ShowNumGrid(4, "abc", true, &err), QString());
        QVERIFY(err);
        // CommaCut drops the space and the commas. mSetTitleWidht returns the 40-character title
        // unchanged and pads the short 摘要 with leading spaces.
        QCOMPARE(TExtGrid::CommaCut(" 10,000"), QString("10000"));
        const QString wide(40, u'W');
        QCOMPARE(f.grid->mSetTitleWidht(Col::Inkin, wide), wide);
        QVERIFY(f.grid->mSetTitleWidht(Col::Tekiyou, "摘要").startsWith(' '));
    }

    void fixedCellsAreDrawnWithTheHook() {
        GridFixture f;
        QSet<QPair<int, int>> drawn;
        QObject::connect(f.grid.get(), &TExtGrid::drawCell, [&drawn](QPainter*, int row, int col, const QRect&) {
            drawn.insert({row, col});
        });
        f.grid->grab();
        // drawCell is emitted for the corner cell, the title cells, the row-number cells and the
        // body cells alike.
        QVERIFY(drawn.contains({0, 0}));
        QVERIFY(drawn.contains({0, Col::Tekiyou}));
        QVERIFY(drawn.contains({4, 0}));
        QVERIFY(drawn.contains({4, Col::Inkin}));
    }

    // A disabled grid (the totals bar) only shows figures: no cell is marked as current, and the
    // fixed column reads as well as the cells.
    void aDisabledGridIsPlainAndReadable() {
        GridFixture f;
        f.grid->setCurrentCell(2, Col::Kamoku);
        f.grid->setEnabled(false);
        const QRect r = f.grid->CellRect(2, Col::Kamoku);
        const QImage image = f.grid->grab(r).toImage();
        // This is the current cell's frame colour. Not one pixel of it may appear once the grid is
        // disabled, and the row number must still show as dark ink.
        const QColor frame(0x20, 0x4A, 0x87);
        int framed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                framed += image.pixelColor(x, y) == frame;
        QCOMPARE(framed, 0);
        QVERIFY2(f.inkColumns(2, Col::No, 0, 100) > 0, "the row number is drawn in a dark colour");
    }

    // Only the corner button is drawn as the fixed corner cell; the scroll bars draw themselves.
    void scrollBarsKeepTheirOwnLook() {
        GridFixture f(200);
        // Shrinking the 200-row grid makes both scroll bars show.
        f.grid->resize(300, 200);
        int corners = 0;
        QObject::connect(f.grid.get(), &TExtGrid::drawCell,
                         [&corners](QPainter*, int row, int col, const QRect&) { corners += row == 0 && col == 0; });
        // Grabbing each bar paints it, and no drawCell for cell (0, 0) may follow.
        for (QScrollBar* bar : {f.grid->verticalScrollBar(), f.grid->horizontalScrollBar()}) {
            QVERIFY(bar->isVisible());
            bar->grab();
        }
        QCOMPARE(corners, 0);
    }
};

CASHBOOK_TEST(TestTextGrid)
#include "tst_textgrid.moc"
