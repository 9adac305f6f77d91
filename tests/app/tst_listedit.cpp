/*
 * Checks that the Settings menu commands reach the rest of the program: a kamoku added in the list
 * editor reaches Kamoku.kmd, the picker and the sheet, and new column titles redraw the sheet's
 * title row. SettingsDesk builds the main window over a temporary small book with five kamoku.
 * SettingsPrompter stands in for the modal windows, so a test drives the real list editor while
 * the menu command is still waiting for it. The drive callback has to close the editor, because
 * execListEditor checks afterwards that the editor is hidden.
 */
#include "app/entrywindows.h"
#include "app/form1.h"
#include "core/codec.h"
#include "grid/textgrid.h"
#include "lists/listeditform.h"
#include "lists/listpickers.h"
#include "tests/app/smallbook.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The Settings menu's windows as the program shows them, without blocking: the list editor is
// the real window, driven by the test while the menu command waits for it; the column titles
// dialog answers with `titles`.
class SettingsPrompter : public ScriptedPrompter {
public:
    QWidget* parent = nullptr;
    std::function<void(TListEditForm&)> drive;
    std::optional<std::array<QString, 7>> titles;

    // The editor is shown rather than executed, so control comes back here and drive can send keys
    // while the menu command waits; the wait for activation makes sure those keys reach the
    // editor.
    void execListEditor(MainState& s, listfiles::ListKind kind) override {
        TListEditForm form(s, kind, parent);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        drive(form);
        QVERIFY(!form.isVisible());
    }
    // Returns nullopt when titles was never set.
    std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>&) override { return titles; }
};

// The program on the small book with the pickers of the start; four of the five kamoku shown.
struct SettingsDesk {
    QTemporaryDir tmp;
    FakePlatform platform;
    SettingsPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
    SmallBook data{tmp.path(), {"1,現金,1", "2,預金,0", "3,交通費,1", "4,会費,1", "5,雑費,1"}};
    std::unique_ptr<TForm1> form;

    SettingsDesk() {
        platform.program = tmp.filePath(QStringLiteral("program"));
        // The tekiyou file is written before TForm1 is built, so it is already on disk when the
        // window starts.
        QVERIFY(codec::writeLines(data.root + QStringLiteral("/CashCode/Tekiyou.tkd"), {"1,電車代,交通費"}).ok());
        QVERIFY(data.writeSettings(data.settings()));
        form = std::make_unique<TForm1>(prompter, platform, clock);
        // Makes the main window the parent of every editor that execListEditor opens.
        prompter.parent = form.get();
        createEntryWindows(*form);
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ~SettingsDesk() {
        // columnTitlesRedrawTheTitleRow leaves sheetModified set, and this clears it before the
        // window is closed.
        form->state().sheetModified = false;
        form->close();
        qunsetenv("CASHBOOK_DATA_DIR");
    }
    TExtGrid* sheet() { return form->findChild<TExtGrid*>(QStringLiteral("ExtGrid1")); }
};

} // namespace

class TestListEdit : public QObject {
    Q_OBJECT

private slots:
    // A kamoku typed into the list editor and saved is offered by the picker at once, and its
    // number is known to the sheet.
    void kamokuAddedInTheEditorReachesThePickerAndTheSheet() {
        SettingsDesk d;
        // Trace: from row 5, column 1, Down opens a new row, and the input method commit types
        // 通信費, which key clicks cannot send. Return moves on so that 1 fills the last field,
        // Ctrl+S saves and Escape closes the editor.
        d.prompter.drive = [](TListEditForm& editor) {
            TExtGrid* grid = editor.findChild<TExtGrid*>(QStringLiteral("ExtGrid1"));
            grid->setFocus();
            grid->setCurrentCell(5, 1);
            QTest::keyClick(grid, Qt::Key_Down);
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("通信費"));
            QCoreApplication::sendEvent(grid, &commit);
            QTest::keyClick(grid, Qt::Key_Return);
            QTest::keyClick(grid, Qt::Key_1);
            QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(grid, Qt::Key_Escape);
        };
        // Set to a nonzero value so the next check shows that the command resets it.
        d.form->state().TimeOver = 7;
        d.form->action(QStringLiteral("MakeKamoku"))->trigger();
        QCOMPARE(d.form->state().TimeOver, 0);
        // The new kamoku gets number 6, written right-aligned in five characters inside quotes,
        // while the five earlier lines keep their plain form.
        QCOMPARE(codec::readLines(d.data.root + QStringLiteral("/CashCode/Kamoku.kmd")).lines,
                 QStringList({"1,現金,1", "2,預金,0", "3,交通費,1", "4,会費,1", "5,雑費,1", "\"    6\",通信費,1"}));

        auto* picker = d.form->findChild<TKamokuForm*>();
        picker->show();
        auto* rows = picker->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        // The new kamoku is the picker's fifth row, at index 4.
        QCOMPARE(rows->rowCount(), 5);
        QCOMPARE(rows->item(4, 1)->text(), QStringLiteral("通信費"));
        picker->reject();

        d.sheet()->setFocus();
        d.sheet()->setCurrentCell(2, Col::Kamoku);
        // Typing 5 gives 通信費, which is in the picker's fifth row, and not 雑費, which has number 5
        // in the file.
        QTest::keyClick(d.sheet(), Qt::Key_5);
        QTest::keyClick(d.sheet(), Qt::Key_Return);
        QCOMPARE(d.sheet()->cell(2, Col::Kamoku), QStringLiteral("通信費"));
        // No message window appeared at any point in the run.
        QCOMPARE(d.prompter.texts(), QStringList());
    }

    // Only the kamoku title is replaced. The title row is row 0, and its cell is trimmed before
    // the compare. The change also marks the sheet as modified.
    void columnTitlesRedrawTheTitleRow() {
        SettingsDesk d;
        std::array<QString, 7> titles = d.form->state().fileTitles;
        titles[Col::Kamoku] = QStringLiteral("費目");
        d.prompter.titles = titles;
        d.form->action(QStringLiteral("SetKoumoku"))->trigger();
        QCOMPARE(d.sheet()->cell(0, Col::Kamoku).trimmed(), QStringLiteral("費目"));
        QVERIFY(d.form->state().sheetModified);
    }
};

CASHBOOK_TEST(TestListEdit)
#include "tst_listedit.moc"
