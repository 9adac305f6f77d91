/*
 * Drives the list editor window through its actions, keys, presses on the row-number header and
 * input-method commits, then checks the rows box, the grid and the action states that follow.
 * FormDesk writes two small lists under the data root, opens a TListEditForm on one of them and
 * waits for it to be exposed. Every helper then finds widgets by object name, such as ExtGrid1,
 * Copy1 or InsertText, on that live window. Data-driven slots replay their steps or kinds against
 * a fresh desk. The last slots build the note-registry dialog on the fixture's state and the
 * column-titles dialog on a fixed array of titles.
 */
#include "grid/textgrid.h"
#include "lists/koumokudlg.h"
#include "lists/listeditform.h"
#include "lists/titledlg.h"

#include "tests/lists/listdesk.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using listfiles::ListKind;

namespace {

// An editor window on the five-kamoku list (the tekiyou window on a two-row list), shown.
struct FormDesk : ListDesk {
    // Held here so that open() can replace the window with a new one on the same state, as the Esc
    // case does to check the remembered row.
    std::unique_ptr<TListEditForm> form;

    // Both lists are written before any window opens, so either kind finds its file: five kamoku
    // rows or two tekiyou rows, each with a plain, unpadded number field.
    explicit FormDesk(ListKind kind = ListKind::Kamoku) {
        writeList("Kamoku.kmd", {"1,現金,1", "2,預金,0", "3,交通費,1", "4,会費,1", "5,雑費,1"});
        writeList("Tekiyou.tkd", {"1,電車代,交通費", "2,会費収入,会費"});
        open(kind);
    }
    // Waiting for exposure means the mouse helpers take their cell rectangles from a laid-out
    // window.
    void open(ListKind kind) {
        form = std::make_unique<TListEditForm>(s, kind);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Looked up on each call rather than kept, so after open() it always refers to the grid of the
    // window now in `form`.
    TExtGrid* grid() const { return form->findChild<TExtGrid*>(QStringLiteral("ExtGrid1")); }
    ListEditor& editor() { return form->editor(); }
    QString maxText() const {
        // The rows box has a different object name in the two windows: MaxText when the form is
        // named Form2, StaticText1 otherwise.
        const char* name = form->objectName() == QStringLiteral("Form2") ? "MaxText" : "StaticText1";
        return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // The name must be the object name of one of the form's actions, such as AddLine or Undo1.
    void trigger(const QString& action) { form->findChild<QAction*>(action)->trigger(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(grid(), k, mods); }
    // A press on the number cell of a row, and a drag from there to another row.
    QPoint numberCell(int row) const {
        // Maps the centre of the row's column-0 cell from grid coordinates into the vertical
        // header's viewport, which is where the number presses land.
        QHeaderView* numbers = grid()->verticalHeader();
        return numbers->viewport()->mapFrom(grid(), grid()->CellRect(row, 0).center());
    }
    void pressNumber(int row) {
        QTest::mousePress(grid()->verticalHeader()->viewport(), Qt::LeftButton, {}, numberCell(row));
    }
    void dragNumberTo(int row) {
        // A move with the left button held, sent straight to the header viewport, turns the press
        // from pressNumber into a drag; the release on the same row ends the selection there.
        QMouseEvent move(QEvent::MouseMove, numberCell(row),
                         grid()->verticalHeader()->viewport()->mapToGlobal(numberCell(row)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid()->verticalHeader()->viewport(), &move);
        QTest::mouseRelease(grid()->verticalHeader()->viewport(), Qt::LeftButton, {}, numberCell(row));
    }
};

} // namespace

// Each slot builds its own desk and window, so nothing carries from one case to the next.
class ListEditFormTest : public QObject {
    Q_OBJECT

private slots:
    // The rows box follows every command, whichever way it came.
    void maxAfterEveryCommand_data() {
        // `steps` uses several forms: "number N" and "drag N" press and drag on the header, "cell
        // N" makes column 1 of row N current, "Down" and "Enter" are keys, and any other word is
        // the object name of an action.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("rows");
        QTest::newRow("行の追加") << QStringList{"AddLine"} << 6;
        QTest::newRow("行の挿入") << QStringList{"InsertLine"} << 6;
        // Cutting rows 2 to 3 leaves 3 rows. The first Undo1 brings back 5, and the second brings
        // back the cut state, so the case ends at 3.
        QTest::newRow("rows 2-3 cut, undone, redone")
            << QStringList{"number 2", "drag 3", "Cut1", "Undo1", "Undo1"} << 3;
        // Row 2 is selected whole by the number press, copied, and pasted with that row still
        // selected, which inserts it: 5 rows become 6.
        QTest::newRow("a row copied and pasted") << QStringList{"number 2", "Copy1", "Paste1"} << 6;
        // A new list starts with 14 rows, whatever the window held before.
        QTest::newRow("新規作成") << QStringList{"FileNew"} << 14;
        QTest::newRow("Down on the last row") << QStringList{"cell 5", "Down"} << 6;
        // Enter first moves from the name to 表示 on row 5, and the second Enter goes past the last
        // row, which adds row 6.
        QTest::newRow("Enter in the 表示 of the last row") << QStringList{"cell 5", "Enter", "Enter"} << 6;
    }
    void maxAfterEveryCommand() {
        QFETCH(QStringList, steps);
        QFETCH(int, rows);
        FormDesk d;
        // The five rows of the written file are shown before any step runs.
        QCOMPARE(d.maxText(), QStringLiteral("Max:5"));
        for (const QString& step : steps) {
            if (step.startsWith("number "))
                d.pressNumber(step.mid(7).toInt());
            else if (step.startsWith("drag "))
                d.dragNumberTo(step.mid(5).toInt());
            else if (step.startsWith("cell "))
                d.grid()->setCurrentCell(step.mid(5).toInt(), 1);
            else if (step == "Down")
                d.key(Qt::Key_Down);
            else if (step == "Enter")
                d.key(Qt::Key_Return);
            else
                d.trigger(step);
            // Checked after each step, not only at the end. The grid's row count is one more than
            // the editor's because row 0 is the header.
            QCOMPARE(d.maxText(), QStringLiteral("Max:%1").arg(d.editor().rows()));
            QCOMPARE(d.grid()->RowCount(), d.editor().rows() + 1);
        }
        QCOMPARE(d.editor().rows(), rows);
        // Most cases leave the list changed, so the flag is cleared to end each case with the
        // editor unchanged.
        d.editor().gModified = false;
    }

    // Typing marks the list changed and takes cut and copy away until a cell is entered again;
    // Insert switches the indicator.
    void typingAndKeys() {
        FormDesk d;
        // Entering a cell enables copy before anything is typed.
        d.grid()->setCurrentCell(2, 1);
        QVERIFY(d.form->findChild<QAction*>("Copy1")->isEnabled());
        // The committed composition and the key that follows both go into the cell, so the check
        // only needs the committed text to appear in it.
        commitText(d.grid(), QStringLiteral("通帳"));
        d.key(Qt::Key_1);
        QVERIFY(d.editor().gModified);
        QVERIFY(!d.form->findChild<QAction*>("Copy1")->isEnabled());
        QVERIFY(d.editor().grid().at(2, 1).contains(QStringLiteral("通帳")));
        // Moving to another cell enters it again, which brings copy back.
        d.key(Qt::Key_Up);
        QVERIFY(d.form->findChild<QAction*>("Copy1")->isEnabled());
        // Insert toggles between insert and overwrite; one press from the opening mode makes the
        // label read 上書.
        d.key(Qt::Key_Insert);
        QCOMPARE(d.form->findChild<QLabel*>("InsertText")->text(), QStringLiteral("上書"));
        d.editor().gModified = false;
    }

    void dragOnTheNumbersSelectsWholeRows() {
        FormDesk d;
        d.pressNumber(2);
        d.dragNumberTo(4);
        // From (column 1, row 2) to (column 2, row 4): both data columns of rows 2 to 4, with the
        // number column left out.
        QCOMPARE(d.grid()->Selection(), QRect(QPoint(1, 2), QPoint(2, 4)));
        QVERIFY(d.form->findChild<QAction*>("Cut1")->isEnabled());
        // A press alone on a number selects that whole row.
        d.pressNumber(5); // the last row too
        QCOMPARE(d.grid()->Selection(), QRect(QPoint(1, 5), QPoint(2, 5)));
        // A right press keeps the rows for the pop-up menu's cut and copy.
        const QPoint cell = d.grid()->CellRect(3, 1).center() - d.grid()->viewport()->pos();
        QTest::mousePress(d.grid()->viewport(), Qt::RightButton, {}, cell);
        QCOMPARE(d.grid()->Selection(), QRect(QPoint(1, 5), QPoint(2, 5)));
        QVERIFY(d.form->findChild<QAction*>("Cut1")->isEnabled());
    }

    void inputMethodPerColumn_data() {
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("open");
        // Only the 表示 flag of the kamoku list closes the input method; both tekiyou columns take
        // Japanese text.
        QTest::newRow("kamoku name") << ListKind::Kamoku << listedit::kNameCol << true;
        QTest::newRow("表示 flag") << ListKind::Kamoku << listedit::kThirdCol << false;
        QTest::newRow("tekiyou") << ListKind::Tekiyou << listedit::kNameCol << true;
        QTest::newRow("the tekiyou's kamoku") << ListKind::Tekiyou << listedit::kThirdCol << true;
    }
    void inputMethodPerColumn() {
        QFETCH(ListKind, kind);
        QFETCH(int, col);
        QFETCH(bool, open);
        FormDesk d{kind};
        // The cell is first put in the other column, so the check follows a real move into `col`.
        d.grid()->setCurrentCell(1, col == listedit::kNameCol ? listedit::kThirdCol : listedit::kNameCol);
        d.grid()->setCurrentCell(1, col);
        QCOMPARE(d.grid()->imeMode() == TImeMode::imeOpen, open);
    }

    // The twins: captions, titles, shortcuts and the names of their boxes.
    void twins_data() {
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("newKey");
        QTest::newRow("kamoku") << ListKind::Kamoku << "科目リストの作成（Kamoku.kmd）"
                                << "表示"
                                << "Ctrl+N";
        QTest::newRow("tekiyou") << ListKind::Tekiyou << "摘要リストの作成（Tekiyou.tkd）"
                                 << "  科目名"
                                 << "";
    }
    void twins() {
        QFETCH(ListKind, kind);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, newKey);
        FormDesk d{kind};
        QCOMPARE(d.form->windowTitle(), caption);
        // Row 0 is the header; its column 2 carries the third column's title, which differs
        // between the two kinds.
        QCOMPARE(d.grid()->cell(0, 2), title);
        // Only the kamoku window binds Ctrl+N to a new list, while AddLine is Ctrl+A in both.
        QCOMPARE(d.form->findChild<QAction*>("FileNew")->shortcut().toString(), newKey);
        QCOMPARE(d.form->findChild<QAction*>("AddLine")->shortcut().toString(), QStringLiteral("Ctrl+A"));
        QCOMPARE(d.maxText(), QStringLiteral("Max:%1").arg(d.editor().rows()));
        // The number column shows the widest row number whole.
        QVERIFY(d.grid()->ColWidths(0) >= d.grid()->fontMetrics().horizontalAdvance(listfiles::rowNumberText(999)) + 6);
    }

    // Esc asks about a changed list; Cancel keeps the window, No closes it, and the rows stay
    // remembered for the next opening.
    void escClosesAndRemembersTheRow() {
        FormDesk d;
        // Row 4 is current and the list is marked changed, so Esc has to ask.
        d.grid()->setCurrentCell(4, 1);
        d.editor().CellEdited();
        // Answers are consumed in order: Cancel for the first Esc, then No for the second.
        d.prompter.answer(ModalResult::mrCancel);
        d.key(Qt::Key_Escape);
        QVERIFY(d.form->isVisible());
        d.prompter.answer(ModalResult::mrNo);
        d.key(Qt::Key_Escape);
        QVERIFY(!d.form->isVisible());
        // Closing without saving still records the current row in the state's kamoku editor entry,
        // and the next window opens on that row.
        QCOMPARE(d.s.kamokuEditor.selected, 4);
        d.open(ListKind::Kamoku);
        QCOMPARE(d.grid()->Row(), 4);
        // Both queued answers were used, so each Esc asked exactly once.
        QVERIFY(d.prompter.allAnswersUsed());
    }

    void standardInputMode() {
        ListDesk d;
        // With extended editing off, the grid runs in string-grid mode and the insert indicator is
        // hidden. The form is never shown, so visibility is judged relative to the form.
        d.s.extendedEditing = false;
        TListEditForm form(d.s, ListKind::Kamoku);
        QCOMPARE(form.findChild<TExtGrid*>()->ColumnMode(), TColumnMode::stStringGrid);
        QVERIFY(!form.findChild<QLabel*>("InsertText")->isVisibleTo(&form));
    }

    // The note registry shows the chosen note in its boxes and stores what is typed there.
    void titleDlg() {
        ListDesk d;
        d.s.NoteRec[1].TitleName = QStringLiteral("サークル会計");
        TTitleDlg dialog(d.s);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ノート名の設定"));
        // Grid row 2 shows NoteRec[1], so registry rows run one ahead of the note index.
        QCOMPARE(dialog.ExtGrid1->cell(2, 1), QStringLiteral("サークル会計"));
        QCOMPARE(dialog.Edits[3]->text(), QStringLiteral("摘  要"));
        dialog.ExtGrid1->setCurrentCell(2, 1);
        QCOMPARE(dialog.registry().row(), 2);
        dialog.Edits[2]->setFocus();
        // The committed text is stored when focus leaves the box, and it lands after the existing
        // 科目, giving 科目費目.
        commitText(dialog.Edits[2], QStringLiteral("費目"));
        dialog.ExtGrid1->setFocus();
        QCOMPARE(d.s.NoteRec[1].kamokuTxt, QStringLiteral("科目費目"));
        QCOMPARE(dialog.Panel2->text(), QStringLiteral("挿入"));
    }

    void koumokuDlg() {
        // The seven column titles in order. Index 2 is the kamoku column and index 3 is 摘要 with
        // its two spaces.
        const std::array<QString, 7> titles{"No", "年月日", "科目", "摘  要", "収入金額", "支出金額", "差引残高"};
        TKoumokuDlg dialog(titles);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("項目の設定"));
        QCOMPARE(dialog.Edits[3]->text(), QStringLiteral("摘  要"));
        // Clearing one box gives an empty title at that index; the other titles come back as they
        // were passed in.
        dialog.Edits[2]->clear();
        QCOMPARE(dialog.titles()[2], QString());
        QCOMPARE(dialog.titles()[6], QStringLiteral("差引残高"));
    }
};

CASHBOOK_TEST(ListEditFormTest)
#include "tst_listeditform.moc"
