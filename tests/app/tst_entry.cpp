/*
 * Drives the main window with real key clicks, input-method commits, header drags and named
 * commands, and checks the sheet, the totals bar and MainState. Each test builds a Desk. It writes
 * a SmallBook data folder and a one-line Tekiyou list into a temporary directory and stores
 * settings that name the book. It then builds TForm1 over a scripted prompter, a fake platform and
 * a fixed clock, creates the entry windows and shows it. Any answer a command will ask for is
 * queued on the prompter before the command runs, and allAnswersUsed then shows that each was
 * taken.
 */
#include "app/entrywindows.h"
#include "app/form1.h"
#include "core/bookfile.h"
#include "core/codec.h"
#include "core/settingsfile.h"
#include "grid/textgrid.h"
#include "lists/listpickers.h"
#include "tests/app/smallbook.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The program on a small book, with the pickers created as at start-up; the kamoku list has
// four kamoku, one of them hidden.
struct Desk {
    // Holds both the data folder and the program folder. The form is declared after it, so the
    // form is destroyed before the folder is removed.
    QTemporaryDir tmp;
    FakePlatform platform;
    ScriptedPrompter prompter;
    // A fixed "now" keeps anything the program takes from the clock the same on every run.
    FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
    QString root;
    std::unique_ptr<TForm1> form;

    Desk() {
        // The program folder sits inside the test's own temporary folder, beside the data folder
        // that SmallBook creates.
        platform.program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(platform.program);
        // Kamoku lines read "number,name,flag". The flag-0 line 預金 is the hidden one, so the
        // picker numbers the shown kamoku 1 現金, 2 交通費, 3 会費, 4 雑費. The tests below rely on this:
        // typing 2 gives 交通費.
        const SmallBook data(tmp.path(), {"1,現金,1", "2,預金,0", "3,交通費,1", "4,会費,1", "5,雑費,1"});
        root = data.root;
        // Written before the form is built, so the pickers created at start-up can load this one
        // description.
        QVERIFY(codec::writeLines(root + QStringLiteral("/CashCode/Tekiyou.tkd"), {"1,電車代,交通費"}).ok());
        QVERIFY(data.writeSettings(data.settings()));
        // The entry windows are created on the form before it is shown, as at start-up.
        form = std::make_unique<TForm1>(prompter, platform, clock);
        createEntryWindows(*form);
        form->show();
        // The window must be active and the queued start-up events processed before simulated keys
        // can reach the sheet's focus.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
    }
    ~Desk() {
        // Clearing the modified flag and oldVersion before closing keeps the test's edits from
        // leading to the save question.
        form->state().sheetModified = false;
        form->state().oldVersion.clear();
        form->close();
        qunsetenv("CASHBOOK_DATA_DIR");
    }
    MainState& s() { return form->state(); }
    TExtGrid* sheet() { return form->findChild<TExtGrid*>(QStringLiteral("ExtGrid1")); }
    TExtGrid* totals() { return form->findChild<TExtGrid*>(QStringLiteral("ExtGrid2")); }
    // Gives the sheet the focus before moving the cell, so the key clicks that follow go to the
    // sheet.
    void at(int row, int col) {
        sheet()->setFocus();
        sheet()->setCurrentCell(row, col);
    }
    void keys(const QString& text) {
        // Each character is sent as its Latin-1 key, so only ASCII digits and letters belong here.
        // Japanese text goes through compose instead.
        for (const QChar c : text)
            QTest::keyClick(sheet(), c.toLatin1());
    }
    void enter() { QTest::keyClick(sheet(), Qt::Key_Return); }
    // An input-method commit delivers text that no single key can produce, such as 電車代, in one
    // event, just as a committed IME composition would.
    void compose(const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(sheet(), &commit);
    }
    // Gives x as the column and y as the row, so QPoint(Col::Ymd, 3) means the date cell of row 3.
    QPoint cursor() { return QPoint(sheet()->Col(), sheet()->Row()); }
};

} // namespace

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    // Enter on the row above the grand total adds a row and moves into it; the amount commit
    // renews the balances and the totals bar at once.
    void amountCommitAndNewRow() {
        Desk d;
        // Row 2 holds the expense of 1,200 and sits just above the grand total in row 3. Typing
        // 2000 over it gives the balance 10,000 − 2,000 = 8,000.
        d.at(2, Col::Outkin);
        d.keys("2000");
        d.enter();
        QCOMPARE(d.sheet()->cell(2, Col::Zan), QStringLiteral("8,000"));
        QCOMPARE(d.totals()->cell(1, Col::Outkin), QStringLiteral("2,000"));
        QCOMPARE(d.totals()->cell(1, Col::Zan), QStringLiteral("8,000"));
        // With the default right-moving Enter, the commit in the last amount column goes on to the
        // date of the newly added row 3.
        QCOMPARE(d.cursor(), QPoint(Col::Ymd, 3));
        // RowCount includes the header row 0: rows 1 and 2, the new row 3 and the grand total
        // pushed down to row 4 make five.
        QCOMPARE(d.sheet()->RowCount(), 5);
        // The grand-total row carries the code NGK, so finding NGK at row 4 shows the new row went
        // in above it.
        QCOMPARE(d.s().sheet.at(4, Col::Code), QStringLiteral("NGK"));
        QVERIFY(d.s().sheetModified);
    }

    // An amount typed and saved before the cell was left is in the totals once.
    void amountSavedBeforeLeavingTheCell() {
        Desk d;
        d.at(2, Col::Outkin);
        d.keys("2000");
        // Saving over the existing file asks a question first; mrOk is queued as its answer.
        d.prompter.answer(ModalResult::mrOk); // replace the file
        d.form->runCommand(QStringLiteral("FileSave1Execute"), QStringLiteral("FileSaveItem"));
        QVERIFY(!d.s().sheetModified);
        QCOMPARE(d.totals()->cell(1, Col::Outkin), QStringLiteral("2,000"));
        // Leaving the cell is where a typed amount is normally committed. The save has already
        // counted it, so the totals must still read 2,000 afterwards.
        QTest::keyClick(d.sheet(), Qt::Key_Up);
        QCOMPARE(d.totals()->cell(1, Col::Outkin), QStringLiteral("2,000"));
        QCOMPARE(d.sheet()->cell(2, Col::Zan), QStringLiteral("8,000"));
    }

    // An amount typed and followed by a window command (a key, a tool button, Cancel at the close
    // question) before Enter is in the totals once.
    void commandBeforeEnteringAnAmount_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("F8") << "F8";
        QTest::newRow("Ctrl+W") << "Ctrl+W";
        QTest::newRow("tool button") << "EnterStopBtn";
        QTest::newRow("Cancel at the close question") << "close";
    }
    // Each row types 2000 into row 2's expense and, before Enter, runs a command by a key
    // sequence, by a tool button found by objectName, or by closing.
    void commandBeforeEnteringAnAmount() {
        QFETCH(QString, command);
        Desk d;
        d.at(2, Col::Outkin);
        d.keys("2000");
        if (command == QStringLiteral("close")) {
            // Cancel at the save question keeps the window open, so close returns false, and the
            // edit must still have been committed by then.
            d.prompter.answer(ModalResult::mrCancel);
            QVERIFY(!d.form->close());
        } else if (auto* button = d.form->findChild<QToolButton*>(command)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::keySequence(d.sheet(), QKeySequence(command));
        }
        // The command has already committed the amount. The Enter that follows must not count it a
        // second time, so the totals stay at 2,000 and the balance at 8,000.
        QCOMPARE(d.totals()->cell(1, Col::Outkin), QStringLiteral("2,000"));
        d.sheet()->setFocus();
        d.enter();
        QCOMPARE(d.totals()->cell(1, Col::Outkin), QStringLiteral("2,000"));
        QCOMPARE(d.s().sheet.at(2, Col::Zan), QStringLiteral("8,000"));
        // For the close row, this shows the save question really was asked and answered.
        QVERIFY(d.prompter.allAnswersUsed());
    }

    // A border dragged narrower than an amount column's widest figure: the column is drawn as wide
    // as the figure needs at once, the width is stored and the totals bar takes it.
    void draggedAmountColumn() {
        Desk d;
        QHeaderView* header = d.sheet()->horizontalHeader();
        // Header sections are the grid column index minus one. Resizing the section does not by
        // itself trigger the width check; the mouse release on the header that follows does.
        header->resizeSection(Col::Outkin - 1, 12); // as a drag of the border does
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {},
                            QPoint(header->sectionViewportPosition(Col::Outkin - 1) + 6, 5));
        const int width = d.s().sheet.colWidth(Col::Outkin);
        // The stored width must end up wider than the 12 pixels dragged, wide enough for the
        // column's widest figure.
        QVERIFY(width > 12);
        QCOMPARE(d.s().com.outkinWd, width);
        // The sheet's section Col − 1 and the totals bar's column Col are compared, matching how
        // each grid is indexed here.
        QCOMPARE(d.sheet()->columnWidth(Col::Outkin - 1), width);
        QCOMPARE(d.totals()->columnWidth(Col::Outkin), width);
        // the totals stand under their columns
        for (int c = Col::No; c <= Col::Zan; ++c) {
            // Both cell rectangles are mapped into form coordinates, so their left edges can be
            // compared even though the two grids sit at different places.
            const QRect above = d.sheet()->CellRect(1, c).translated(d.sheet()->mapTo(d.form.get(), QPoint()));
            const QRect below = d.totals()->CellRect(1, c).translated(d.totals()->mapTo(d.form.get(), QPoint()));
            QCOMPARE(below.left(), above.left());
        }
    }

    // A long description widens its column as it is typed; the totals bar follows.
    void longTekiyouWidensTheTotalsToo() {
        Desk d;
        // A wider window leaves room beside the columns, so the description column has space to
        // widen into.
        d.form->resize(1200, 500); // room beside the columns
        QCoreApplication::processEvents();
        d.at(2, Col::Tekiyou);
        const int before = d.sheet()->columnWidth(Col::Tekiyou - 1);
        // Forty characters are committed while the cell is being typed in. The column must widen
        // during typing, without waiting for the cell to be left.
        d.compose(QString(40, QChar(u'費')));
        QVERIFY(d.sheet()->columnWidth(Col::Tekiyou - 1) > before);
        QCOMPARE(d.totals()->columnWidth(Col::Tekiyou), d.sheet()->columnWidth(Col::Tekiyou - 1));
    }

    // The picker loaded at start-up numbers only the kamoku it shows.
    void kamokuByNumberFromThePicker() {
        Desk d;
        // The picker's title names the file it loaded, which shows the kamoku list was read at
        // start-up.
        QCOMPARE(d.form->findChild<TKamokuForm*>()->windowTitle(), QStringLiteral("科目リスト（Kamoku.kmd）"));
        d.at(2, Col::Kamoku);
        // Typing 2 picks 交通費, not 預金: the hidden kamoku is not counted when numbering.
        d.keys("2");
        d.enter();
        QCOMPARE(d.sheet()->cell(2, Col::Kamoku), QStringLiteral("交通費"));
        QCOMPARE(d.cursor(), QPoint(Col::Tekiyou, 2));
    }

    void menuCommands() {
        Desk d;
        d.at(2, Col::Kamoku);
        // The scripted prompter answers the kamoku picker with choice 4; the kamoku cell is then
        // expected to read 雑費.
        d.prompter.pickKamoku(4);
        // runCommand takes the handler name and the name of the item that sent it. One handler
        // serves several items, as EnterRightClick does here with EnterDownBtn, which selects the
        // Down direction.
        d.form->runCommand(QStringLiteral("KamokuClick"), QStringLiteral("Kamoku"));
        QCOMPARE(d.sheet()->cell(2, Col::Kamoku), QStringLiteral("雑費"));
        d.form->runCommand(QStringLiteral("ffJumpClick"), QStringLiteral("TopBtn"));
        // The jump to the top keeps the kamoku column and goes to row 1. The jump to the bottom
        // goes to row 3, the last row of this three-row book.
        QCOMPARE(d.cursor(), QPoint(Col::Kamoku, 1));
        d.form->runCommand(QStringLiteral("eeJumpClick"), QStringLiteral("BottomBtn"));
        QCOMPARE(d.cursor(), QPoint(Col::Kamoku, 3));
        d.form->runCommand(QStringLiteral("EnterRightClick"), QStringLiteral("EnterDownBtn"));
        QCOMPARE(d.s().enterDirection, EnterDirection::Down);
        d.form->runCommand(QStringLiteral("markShowClick"), QStringLiteral("markShow"));
        QCOMPARE(d.prompter.texts().last(),
                 QStringLiteral("初心者の方はマークを表示してご利用下さい。トラブルを防ぐことができます。"));
        // The mark command shows its advice text and hides the code column, whose header section
        // is Col::Code − 1.
        QVERIFY(d.sheet()->isColumnHidden(Col::Code - 1));
    }

    // From a new book: four entries typed with real keys, saved and loaded again identically.
    void typedSessionFromANewBook() {
        Desk d;
        // A new book starts empty, so the first row gets an opening income of 50000.
        d.form->runCommand(QStringLiteral("FileNew1Execute"), QStringLiteral("FileNewItem"));
        d.at(1, Col::Inkin);
        d.keys("50000");
        // The first Enter commits the income. The next two carry the cursor on to the date of row
        // 2, as the QCOMPARE below checks.
        d.enter();
        d.enter();
        d.enter();
        QCOMPARE(d.cursor(), QPoint(Col::Ymd, 2));
        // One entry is typed field by field: date digits, a kamoku number, a composed description,
        // then income and expense, each followed by Enter. An empty string sends no keys, leaving
        // that amount blank.
        const auto entry = [&d](const char* date, const char* kamokuNo, const QString& tekiyou, const char* in,
                                const char* out) {
            d.keys(date);
            d.enter();
            d.keys(kamokuNo);
            d.enter();
            d.compose(tekiyou);
            d.enter();
            d.keys(in);
            d.enter();
            d.keys(out);
            d.enter();
        };
        entry("0510", "2", QStringLiteral("電車代"), "", "1200");
        entry("0515", "3", QStringLiteral("会費収入"), "3000", "");
        entry("0520", "4", QStringLiteral("文具"), "", "800");
        entry("0525", "3", QStringLiteral("寄付"), "10000", "");
        // Balances run 50,000 − 1,200 = 48,800, + 3,000 = 51,800, − 800 = 51,000, + 10,000 =
        // 61,000. Kamoku numbers 2, 3, 4 and 3 map to the shown list.
        const QStringList balances{"48,800", "51,800", "51,000", "61,000"};
        const QStringList kamoku{"交通費", "会費", "雑費", "会費"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d.sheet()->cell(i + 2, Col::Zan), balances[i]);
            QCOMPARE(d.sheet()->cell(i + 2, Col::Kamoku), kamoku[i]);
            // The Western-date column gets 2026 and the typed month and day: 20260510, 20260515,
            // 20260520, 20260525, i.e. 10 + 5·i.
            QCOMPARE(d.sheet()->cell(i + 2, Col::Seireki), QStringLiteral("202605%1").arg(10 + 5 * i));
        }
        QCOMPARE(d.totals()->cell(1, Col::Zan), QStringLiteral("61,000"));

        const QString path = d.root + QStringLiteral("/CashBox/町内会.csv");
        // Save As asks for a path; the queued path is a new file in CashBox.
        d.prompter.choosePath(path);
        d.form->runCommand(QStringLiteral("FileSave1Execute"), QStringLiteral("FileSaveAsItem"));
        QVERIFY(!d.s().sheetModified);
        const Sheet typed = d.s().sheet;
        // The grid after saving is kept as a copy, so it can be compared cell by cell with the
        // book loaded again from the same path.
        const int maxl = d.s().maxl;

        d.prompter.choosePath(path);
        d.form->runCommand(QStringLiteral("FileOpen1Execute"), QStringLiteral("FileOpenItem"));
        QCOMPARE(d.s().maxl, maxl);
        // Every row up to maxl is compared, from the date column to the last column; the No column
        // is left out.
        for (int r = 1; r <= maxl; ++r)
            for (int c = Col::Ymd; c < Col::Count; ++c)
                QCOMPARE(d.s().sheet.at(r, c), typed.at(r, c));
        QVERIFY(d.prompter.allAnswersUsed());
    }
};

CASHBOOK_TEST(TestEntry)
#include "tst_entry.moc"
