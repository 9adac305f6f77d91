/*
 * Checks the main window's view commands on a small book with one entry: the kamoku sort and the
 * date range, each undone back to the book, and replace-all typed into the real dialog. Program
 * builds the window over a temporary book. rowsShown reads the tekiyou, expense and balance
 * columns of each row below the title row. TypingPrompter runs the real TReplaceDlg and records
 * the sheet's current cell each time a question is asked.
 */
#include "app/form1.h"
#include "editing/replacedlg.h"
#include "grid/textgrid.h"
#include "tests/app/smallbook.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// The replace dialog is the real one, typed into; each question notes the cell the sheet shows.
class TypingPrompter : public ScriptedPrompter {
public:
    // Runs after the dialog's event loop has started.
    std::function<void(TReplaceDlg&)> type;
    TExtGrid* grid = nullptr;
    // Each entry is "row,col".
    QStringList cellsAtQuestions;

protected:
    // A zero-delay singleShot queues the typing so it runs inside exec's loop. The lambda holds
    // dialog by reference, which stays valid because exec returns before dialog goes out of scope.
    // A rejected dialog gives an empty result.
    std::optional<ReplaceResult> execReplaceDlg(const ReplaceRequest& request) override {
        TReplaceDlg dialog(request, [this](const QString& text) { information(text); });
        QTimer::singleShot(0, &dialog, [this, &dialog] { type(dialog); });
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.result();
    }
    // grid is set only at the end of the Program constructor, so questions asked before that are
    // not recorded.
    int execMsgDlg(const QString& text, MsgType t, int buttons, MsgDefault d) override {
        if (grid)
            cellsAtQuestions << QStringLiteral("%1,%2").arg(grid->Row()).arg(grid->Col());
        return ScriptedPrompter::execMsgDlg(text, t, buttons, d);
    }
};

struct Program {
    QTemporaryDir tmp;
    FakePlatform platform;
    TypingPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
    std::unique_ptr<TForm1> form;

    Program() {
        platform.program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(platform.program);
        const SmallBook data(tmp.path(), {"1,x,1"});
        QVERIFY(data.writeSettings(data.settings()));
        form = std::make_unique<TForm1>(prompter, platform, clock);
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
        prompter.grid = form->sheetGrid();
    }
    ~Program() {
        form->state().sheetModified = false;
        form->close();
        qunsetenv("CASHBOOK_DATA_DIR");
    }
    // "tekiyou|expense|balance" of the rows the sheet grid shows.
    QStringList rowsShown() const {
        QStringList rows;
        TExtGrid* grid = form->sheetGrid();
        // Starts at 1 because row 0 is the title row.
        for (int r = 1; r < grid->RowCount(); ++r)
            rows << QStringList{grid->cell(r, Col::Tekiyou), grid->cell(r, Col::Outkin), grid->cell(r, Col::Zan)}.join(
                u'|');
        return rows;
    }
    bool checked(const char* item) const { return form->action(QString::fromLatin1(item))->isChecked(); }
};

// A carry-over of 10,000, less one expense of 1,200, leaves 8,800, and the totals row follows.
const QStringList kBookShown{"前年度繰越||10,000", "スーパー|1,200|8,800", "***** 合   計 *****|1,200|8,800"};

} // namespace

class ViewsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The kamoku-sorted view and Ctrl+U back to the book.
    void kamokuSortAndUndo() {
        Program p;
        // The sorted view has a subtotal row and empty balances, and the date sort is disabled
        // while it is shown.
        p.form->runCommand(QStringLiteral("KamokuSortClick"), QStringLiteral("KamokuSort"));
        QCOMPARE(p.rowsShown(), (QStringList{"スーパー|1,200|", "*** 小計 ***|1,200|", "***** 合   計 *****|1,200|"}));
        QVERIFY(p.checked("KamokuSort"));
        QVERIFY(!p.form->action(QStringLiteral("ymdSort"))->isEnabled());
        p.form->runCommand(QStringLiteral("EditUndo1Execute"), QStringLiteral("Undo3"));
        QCOMPARE(p.rowsShown(), kBookShown);
        QVERIFY(p.checked("Undo3"));
    }

    // A date range view (era display) and the undo button of the title bar's row.
    void dateRangeAndUndo() {
        Program p;
        // The range view leaves out the carry-over, so the balance starts at zero: 0 − 1,200 gives
        // −1,200.
        p.prompter.answerSerchYmd(SerchYmdResult{QStringLiteral("080501"), QStringLiteral("080531")});
        p.form->runCommand(QStringLiteral("ymdSerchClick"), QStringLiteral("ymdSerch"));
        QCOMPARE(p.rowsShown(), (QStringList{"スーパー|1,200|-1,200", "***** 合   計 *****|1,200|-1,200"}));
        QVERIFY(p.checked("ymdSerch"));
        QVERIFY(!p.form->action(QStringLiteral("KamokuAll"))->isEnabled());
        p.form->runCommand(QStringLiteral("EditUndo1Execute"), QStringLiteral("Undo4"));
        QCOMPARE(p.rowsShown(), kBookShown);
        QVERIFY(p.checked("Undo4"));
        // The second toolbar is hidden again once the book is back.
        QVERIFY(!p.form->findChild<QToolBar*>(QStringLiteral("ToolBar2"))->isVisible());
    }

    // The replace dialog typed into and closed with Enter; the question shows the hit's cell; the
    // balances follow the replaced amount.
    void replaceTyped() {
        Program p;
        // Types 1,2 as the search text and 1,3 as the replacement, turns on FromTop with Space,
        // then presses Return in the replacement box to close the dialog.
        p.prompter.type = [](TReplaceDlg& dialog) {
            QTest::keyClicks(dialog.ComboBox1->lineEdit(), QStringLiteral("1,2"));
            QTest::keyClicks(dialog.ComboBox2->lineEdit(), QStringLiteral("1,3"));
            dialog.FromTop->setFocus();
            QTest::keyClick(dialog.FromTop, Qt::Key_Space);
            QTest::keyClick(dialog.ComboBox2->lineEdit(), Qt::Key_Return);
        };
        // Answers the confirmation question with mrAll.
        p.prompter.answer(ModalResult::mrAll);
        p.form->runCommand(QStringLiteral("AllReplaceClick"), QStringLiteral("AllReplace"));
        // The question was asked with the cursor on the hit, row 2, column 5.
        QCOMPARE(p.prompter.cellsAtQuestions, QStringList{QStringLiteral("2,5")});
        // 1,200 becomes 1,300, and the balance follows: 10,000 − 1,300 gives 8,700.
        QCOMPARE(p.rowsShown(),
                 (QStringList{"前年度繰越||10,000", "スーパー|1,300|8,700", "***** 合   計 *****|1,300|8,700"}));
        // replaceItem is set back to None once the command ends.
        QCOMPARE(p.form->state().replaceItem, Sender::None);
    }
};

CASHBOOK_TEST(ViewsWindowTest)
#include "tst_views.moc"
