/*
 * Tests the main window as a whole: menus and tool buttons, shortcuts, the year and era boxes,
 * enabling and check marks, the idle backup timer, the close question, window placement, clipboard
 * row commands, help and data items, and the options dialog. Each test builds a Program. It writes
 * a SmallBook data folder into a temporary directory, applies its constructor arguments and an
 * optional callback to the settings, writes them, and shows TForm1 over a scripted prompter, a
 * fake platform and a fixed clock. Tests either set MainState directly and call redraw to push it
 * into the widgets, or drive commands through keys, clicks, triggered actions or runCommand.
 */
#include "app/form1.h"
#include "core/codec.h"
#include "core/settingsfile.h"
#include "dialogs/cashinitdlg.h"
#include "dialogs/radiogroup.h"
#include "grid/textgrid.h"
#include "tests/app/smallbook.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The program started on a small book in a temporary data folder.
struct Program {
    QTemporaryDir tmp;
    FakePlatform platform;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
    QString book;
    std::unique_ptr<TForm1> form;

    // backup goes into option 4 and method into option 5, the idle-backup settings that
    // idleTimerBacksUp varies. withBook false leaves the settings without a book path. The
    // callback runs after these, so it can override any of them.
    explicit Program(QChar backup = u'0', QChar method = u'0', int bakTime = 20, bool withBook = true,
                     const std::function<void(ComRec&)>& settings = {}) {
        platform.program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(platform.program);
        // A single kamoku is enough here; none of these tests use the kamoku numbering.
        const SmallBook data(tmp.path(), {"1,x,1"});
        book = data.book;
        ComRec com = data.settings(withBook);
        com.setOption(4, backup);
        com.setOption(5, method);
        com.bakTime = bakTime;
        if (settings)
            settings(com);
        QVERIFY(data.writeSettings(com));

        form = std::make_unique<TForm1>(prompter, platform, clock);
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
    }
    // Some tests reset the form themselves, so the pointer may already be empty here. Otherwise
    // the modified flag and oldVersion are cleared before closing, so closing does not stop at the
    // save question.
    ~Program() {
        if (form) {
            form->state().sheetModified = false;
            form->state().oldVersion.clear();
            form->close();
        }
        qunsetenv("CASHBOOK_DATA_DIR");
    }

    MainState& s() { return form->state(); }
    TExtGrid* sheet() { return form->findChild<TExtGrid*>(QStringLiteral("ExtGrid1")); }
    QAction* action(const char* name) { return form->action(QString::fromLatin1(name)); }
    // The automatic backup of 会計.csv is looked for in CashBox/AutoBak under the extension .cs~.
    QString autoBak() const { return tmp.filePath(QStringLiteral("data/CashBox/AutoBak/会計.cs~")); }
    // A press on a row number: the whole row selected, as the row commands take it.
    void selectRowByNumber(int row) {
        // The vertical header's sections start at the first data row, so grid row r is section r −
        // 1. The press is a few pixels inside that section.
        auto* header = sheet()->verticalHeader();
        const QPoint at(5, header->sectionViewportPosition(row - 1) + 3);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    // "number|tekiyou|expense|balance" of every row the grid shows.
    QStringList rowsShown() {
        QStringList rows;
        // Starts at 1 to skip the header row and runs through the grand-total row.
        for (int r = 1; r < sheet()->RowCount(); ++r)
            rows << QStringList{sheet()->cell(r, Col::No), sheet()->cell(r, Col::Tekiyou),
                                sheet()->cell(r, Col::Outkin), sheet()->cell(r, Col::Zan)}
                        .join(u'|');
        return rows;
    }
    // "income|expense|balance" of the totals bar.
    QString totalsShown() {
        auto* totals = form->findChild<TExtGrid*>(QStringLiteral("ExtGrid2"));
        return QStringList{totals->cell(1, Col::Inkin), totals->cell(1, Col::Outkin), totals->cell(1, Col::Zan)}.join(
            u'|');
    }
    // Calls the timer slot directly, once per tick, so the tests never wait in real time.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            form->Timer1Timer();
    }
};

QStringList captionsOf(QMenu* menu) {
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheLastBook() {
        Program p;
        // The title carries the full path of the book named in the stored settings.
        QCOMPARE(p.form->windowTitle(), QStringLiteral("64bit版・現金出納帳（") + p.book + QStringLiteral("）"));
        QCOMPARE(p.sheet()->cell(2, Col::Tekiyou), QStringLiteral("スーパー"));
        // Max:3 counts the opening balance, the expense and the grand-total row.
        QCOMPARE(p.form->findChild<QLabel*>(QStringLiteral("MaxText"))->text(), QStringLiteral("Max:3"));
        auto* totals = p.form->findChild<TExtGrid*>(QStringLiteral("ExtGrid2"));
        QCOMPARE(totals->cell(1, Col::Outkin), QStringLiteral("1,200"));
        QCOMPARE(totals->cell(1, Col::Zan), QStringLiteral("8,800"));
        // The totals bar only displays figures and is not enabled for input.
        QVERIFY(!totals->isEnabled());
        QVERIFY(p.form->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->isVisible());
        QVERIFY(!p.form->findChild<QToolBar*>(QStringLiteral("ToolBar2"))->isVisible());
        QCOMPARE(p.form->findChild<QLabel*>(QStringLiteral("InsertText"))->text(), QStringLiteral(" 挿入"));
        // With settings from an earlier run, the start shows no message at all.
        QVERIFY(p.prompter.texts().isEmpty());
    }

    void menusInOrder() {
        Program p;
        QStringList titles;
        for (QAction* a : p.form->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "データ(&D)", "設定(&S)", "ヘルプ(&H)"}));
        const QList<QAction*> menus = p.form->menuBar()->actions();
        // Index 3 of the menu bar is the data menu and index 5 the help menu, following the title
        // order checked just above.
        QCOMPARE(captionsOf(menus.at(3)->menu()),
                 (QStringList{"元に戻す(&R)", "科目別並べ替え(&K)", "年月日順並べ替え(&T)", "-", "元に戻す(&U)",
                              "科目別集計(&S)", "摘要別集計(&Y)", "年月日別集計(&D)", "摘要検索集計(&P)", "科目集計表",
                              "-", "科目の検索・置換(&C)", "摘要の検索・置換(&R)", "全ての検索・置換(&A)"}));
        QCOMPARE(captionsOf(menus.at(5)->menu()),
                 (QStringList{"目次とキーワード(&C)", "困った時の小さなヘルプ", "-", "ユーザーサポート",
                              "最新版のダウンロード", "アンインストールについて", "Readme.txtを読む", "-",
                              "バージョン情報(&A)..."}));
        auto* popup = p.form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QCOMPARE(captionsOf(popup), (QStringList{"元に戻す(&U)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "-",
                                                 "行の挿入", "行の追加"}));
    }

    void toolButtonHints() {
        Program p;
        QStringList hints;
        for (QAction* a : p.form->findChild<QToolBar*>(QStringLiteral("ToolBar1"))->actions())
            if (!a->toolTip().isEmpty() && !a->objectName().isEmpty())
                hints << a->toolTip();
        QCOMPARE(hints,
                 (QStringList{"新規ファイルの作成", "ファイルを開く", "画面のファイルを保存", "印刷", "印刷プレビュー",
                              "切り取り", "コピー", "貼り付け", "元に戻す", "先頭行へジャンプ", "最終行へジャンプ",
                              "初期画面に戻る", "Enterで右移動", "Enterで下移動", "Enterで移動しない"}));
    }

    // Every menu item, pop-up item and tool button reaches a command; a handler without one would
    // answer with the warning beep, never a silent dead click.
    void everyControlHasACommand() {
        Program p;
        // unwiredHandlers lists any handler a control reaches that has no command; an empty list
        // means every control is wired.
        QCOMPARE(p.form->unwiredHandlers(), QStringList());
        const int beeps = p.platform.beeps;
        // An unknown handler name must cost exactly one beep on the fake platform.
        p.form->runCommand(QStringLiteral("NotYetWrittenClick"), QStringLiteral("SomeItem"));
        QCOMPARE(p.platform.beeps, beeps + 1);
    }

    // Every shortcut of the menus reaches its command from the sheet.
    void shortcutsReachTheirCommands_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("column");
        // Each row gives a key sequence, the handler and item names commandRun must report, and
        // the column kno is set to. Ctrl+K and Ctrl+T get their list's column. Some handlers are
        // shared: Ctrl+D reaches EditCut1Execute through DeleteLine, Ctrl+R and Ctrl+H both reach
        // TekiyouRepClick, and F7 to F9 all reach EnterRightClick.
        const struct {
            const char* keys;
            const char* handler;
            const char* item;
            int column;
        } rows[] = {
            {"Ctrl+N", "FileNew1Execute", "FileNewItem", Col::Ymd},
            {"Ctrl+O", "FileOpen1Execute", "FileOpenItem", Col::Ymd},
            {"Ctrl+S", "FileSave1Execute", "FileSaveItem", Col::Ymd},
            {"Ctrl+Z", "EditUndo1Execute", "Undo1", Col::Ymd},
            {"Ctrl+X", "EditCut1Execute", "CutItem", Col::Ymd},
            {"Ctrl+C", "EditCopy1Execute", "CopyItem", Col::Ymd},
            {"Ctrl+V", "EditPaste1Execute", "PasteItem", Col::Ymd},
            {"Ctrl+I", "InsertLineClick", "InsertLine", Col::Ymd},
            {"Ctrl+A", "AddLineClick", "AddLine", Col::Ymd},
            {"Ctrl+D", "EditCut1Execute", "DeleteLine", Col::Ymd},
            {"Ctrl+E", "ShyoukeiClick", "Shyoukei", Col::Ymd},
            {"Ctrl+W", "ColCopyClick", "ColCopy", Col::Ymd},
            {"Ctrl+K", "KamokuClick", "Kamoku", Col::Kamoku},
            {"Ctrl+T", "TekiyouClick", "Tekiyou", Col::Tekiyou},
            {"Ctrl+B", "ShowStartClick", "ShowStart", Col::Ymd},
            {"Ctrl+U", "EditUndo1Execute", "Undo3", Col::Ymd},
            {"Ctrl+L", "KamokuSortClick", "KamokuSort", Col::Ymd},
            {"Ctrl+M", "ymdSortClick", "ymdSort", Col::Ymd},
            {"Ctrl+R", "TekiyouRepClick", "KamokuRep", Col::Ymd},
            {"Ctrl+H", "TekiyouRepClick", "TekiyouRep", Col::Ymd},
            {"F7", "EnterRightClick", "EnterRight", Col::Ymd},
            {"F8", "EnterRightClick", "EnterDown", Col::Ymd},
            {"F9", "EnterRightClick", "EnterStop", Col::Ymd},
        };
        for (const auto& r : rows)
            QTest::newRow(r.keys) << QKeySequence(QString::fromLatin1(r.keys)) << QString::fromLatin1(r.handler)
                                  << QString::fromLatin1(r.item) << r.column;
    }
    void shortcutsReachTheirCommands() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, handler);
        QFETCH(QString, item);
        QFETCH(int, column);
        Program p;
        // Everything that can be enabled is: an undo step, a selected cell, text to paste, the
        // list's column.
        p.s().UndoListOld = takeRows(p.s().sheet, 1, p.s().maxl);
        p.platform.clipboard = QStringLiteral("x\r\n");
        p.s().SelectCellOk = true;
        p.s().kno = column;
        // Undo3 is the undo of the sorted view, so its row is given a date-sorted view to undo.
        if (item == QStringLiteral("Undo3"))
            p.s().sortView = SortView::ymdSort;
        // redraw pushes the state just set into the actions' enabled and checked flags before the
        // key is sent.
        p.form->redraw();
        // Commands that open a dialog get a scripted answer that turns it down, so the command
        // returns at once and every queued answer is consumed.
        if (handler == QStringLiteral("FileOpen1Execute"))
            p.prompter.choosePath(QString());
        if (handler == QStringLiteral("FileSave1Execute"))
            p.prompter.answer(ModalResult::mrCancel);
        if (handler == QStringLiteral("KamokuClick"))
            p.prompter.pickKamoku(0);
        if (handler == QStringLiteral("ymdSortClick"))
            p.prompter.answer(ModalResult::mrCancel);
        if (handler == QStringLiteral("TekiyouRepClick"))
            p.prompter.answerReplace(std::nullopt);
        if (handler == QStringLiteral("TekiyouClick"))
            p.prompter.pickTekiyou(0);
        // commandRun carries the handler name and the item name; only its first emission is
        // checked.
        QSignalSpy spy(p.form.get(), &TForm1::commandRun);
        p.sheet()->setFocus();
        QTest::keySequence(p.sheet(), keys);
        QVERIFY2(!spy.isEmpty(), qPrintable(keys.toString()));
        QCOMPARE(spy.first().at(0).toString(), handler);
        QCOMPARE(spy.first().at(1).toString(), item);
        // Every queued answer was taken, which shows the command went as far as its dialog.
        QVERIFY(p.prompter.allAnswersUsed());
    }

    // The year box takes digits and nothing else, four at most.
    void yearBoxTakesDigitsOnly() {
        Program p;
        auto* yearBox = p.form->findChild<QLineEdit*>(QStringLiteral("yearBox"));
        QVERIFY(yearBox);
        p.s().yearBoxMaxLength = 4; // Western display
        p.form->redraw();
        yearBox->setFocus();
        yearBox->clear();
        // The non-digits are dropped and the fifth digit 5 is refused by the length limit of 4:
        // "+1,2-a3.45" gives "1234".
        QTest::keyClicks(yearBox, QStringLiteral("+1,2-a3.45"));
        QCOMPARE(yearBox->text(), QStringLiteral("1234"));
    }

    // What is typed in the year box and chosen in the era box is the year and era of the next dates.
    void yearAndEraBoxesReachTheState() {
        Program p;
        auto* yearBox = p.form->findChild<QLineEdit*>(QStringLiteral("yearBox"));
        auto* gengouBox = p.form->findChild<QComboBox*>(QStringLiteral("gengouBox"));
        p.s().gengouBoxEnabled = true;
        p.s().yearBoxMaxLength = 2;
        p.form->redraw();
        QVERIFY(gengouBox->isEnabled());
        QCOMPARE(yearBox->maxLength(), 2);

        yearBox->setFocus();
        yearBox->clear();
        // A single 7 is stored as "07" once the focus leaves for the sheet, padded to the
        // two-digit length.
        QTest::keyClicks(yearBox, QStringLiteral("7"));
        p.sheet()->setFocus();
        QCOMPARE(p.s().yearBox, QStringLiteral("07"));
        QCOMPARE(yearBox->text(), QStringLiteral("07"));

        // The modified flag is cleared first, so the check below shows that Enter in the year box
        // sets it.
        p.s().sheetModified = false;
        yearBox->setFocus();
        yearBox->clear();
        QTest::keyClicks(yearBox, QStringLiteral("8"));
        // Enter commits the year and hands the focus back to the sheet.
        QTest::keyClick(yearBox, Qt::Key_Return);
        QCOMPARE(p.s().yearBox, QStringLiteral("08"));
        QVERIFY(p.s().sheetModified);
        QVERIFY(p.sheet()->hasFocus());

        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
        // choice would emit it.
        gengouBox->setCurrentIndex(0);
        emit gengouBox->activated(0);
        QCOMPARE(p.s().gengouBox, EraBox::Heisei);
        QCOMPARE(gengouBox->currentIndex(), 0);

        // Western display: four digits, no era.
        p.s().gengouBoxEnabled = false;
        p.s().yearBoxMaxLength = 4;
        p.form->redraw();
        QVERIFY(!gengouBox->isEnabled());
        QCOMPARE(yearBox->maxLength(), 4);
    }

    void enterDirectionKeys() {
        Program p;
        // At start the right-moving direction is checked in both the menu and its tool button.
        QVERIFY(p.action("EnterRight")->isChecked());
        QVERIFY(p.action("EnterRightBtn")->isChecked());
        p.sheet()->setFocus();
        const std::pair<Qt::Key, const char*> steps[] = {
            {Qt::Key_F8, "EnterDown"}, {Qt::Key_F9, "EnterStop"}, {Qt::Key_F7, "EnterRight"}};
        // After each key, exactly one pair is checked: the menu action of that name and its "Btn"
        // tool-button twin. All others must be off.
        for (const auto& [key, name] : steps) {
            QTest::keyClick(p.sheet(), key);
            for (const char* other : {"EnterRight", "EnterDown", "EnterStop"}) {
                const bool on = qstrcmp(other, name) == 0;
                QCOMPARE(p.action(other)->isChecked(), on);
                QCOMPARE(p.form->action(QString::fromLatin1(other) + QStringLiteral("Btn"))->isChecked(), on);
            }
        }
    }

    // The sheet shows the font colour and the table style of the settings; the style box changes it.
    void sheetColourAndStyle() {
        Program p(u'0', u'0', 20, true, [](ComRec& com) {
            // The low byte of FoColor becomes the red channel: 0x0000C0 is expected to show as
            // QColor(0xC0, 0, 0).
            com.FoColor = 0x0000C0; // a dark red
            // Option 19 holds the style box index as a digit: '0' shows the classic style, and
            // picking index 2 stores '2' and draws gradients.
            com.setOption(19, u'0');
        });
        QCOMPARE(p.sheet()->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
        QCOMPARE(p.sheet()->DrawingStyle(), TGridStyle::gdsClassic);
        auto* box = p.form->findChild<QComboBox*>(QStringLiteral("GridStyleBox"));
        box->setCurrentIndex(2);
        p.form->runCommand(QStringLiteral("GridStyleBoxChange"), box->objectName());
        QCOMPARE(p.sheet()->DrawingStyle(), TGridStyle::gdsGradient);
        QCOMPARE(p.s().com.option(19), QChar(u'2'));
    }

    // 列の連続複写 shows its check mark while column copy is on; Esc in the sheet ends both.
    void columnCopyCheckMark() {
        Program p;
        p.sheet()->setFocus();
        QVERIFY(!p.action("ColCopy")->isChecked());
        // Ctrl+W in the sheet switches column copy on; the menu's check mark must follow the
        // state.
        QTest::keyClick(p.sheet(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(p.s().colCopyOn);
        QVERIFY(p.action("ColCopy")->isChecked());
        QTest::keyClick(p.sheet(), Qt::Key_Escape);
        QVERIFY(!p.s().colCopyOn);
        QVERIFY(!p.action("ColCopy")->isChecked());
    }

    void historyHiddenUntilFilled() {
        // Starting without a book path offers a new file, with this one message, and leaves every
        // history slot hidden.
        Program p(u'0', u'0', 20, false);
        for (const char* name : {"OldOpen1", "OldOpen2", "OldOpen3", "OldOpen4"})
            QVERIFY2(!p.action(name)->isVisible(), name);
        QCOMPARE(p.prompter.texts(), QStringList{QStringLiteral("ファイルを新規に作成します。")});
        // Opening a book fills the first slot.
        p.s().sheetModified = false;
        p.prompter.choosePath(p.book);
        QTest::keyClick(p.sheet(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(p.action("OldOpen1")->isVisible());
        // The first slot now shows the book just opened; the other three stay hidden.
        QVERIFY(p.action("OldOpen1")->text().endsWith(QStringLiteral("会計.csv")));
        for (const char* name : {"OldOpen2", "OldOpen3", "OldOpen4"})
            QVERIFY2(!p.action(name)->isVisible(), name);
    }

    void radioGroupsAreIndependent() {
        Program p;
        // The sort items and the aggregate items form two separate exclusive groups. Checking
        // KamokuSort clears Undo3 and ymdSort but leaves Undo4 checked, and checking TSerch leaves
        // KamokuSort alone.
        QVERIFY(p.action("Undo3")->isChecked());
        QVERIFY(p.action("Undo4")->isChecked());
        p.action("KamokuSort")->setChecked(true);
        QVERIFY(!p.action("Undo3")->isChecked());
        QVERIFY(!p.action("ymdSort")->isChecked());
        QVERIFY(p.action("Undo4")->isChecked());
        p.action("TSerch")->setChecked(true);
        QVERIFY(!p.action("Undo4")->isChecked());
        QVERIFY(p.action("KamokuSort")->isChecked());

        // The check marks follow the views of the open book.
        p.s().sortView = SortView::ymdSort;
        // KamokuAll is an aggregate view, so besides setting the check marks it disables the sort
        // and search items.
        p.s().aggregateView = AggregateView::KamokuAll;
        p.form->redraw();
        QVERIFY(p.action("ymdSort")->isChecked());
        QVERIFY(p.action("KamokuAll")->isChecked());
        QVERIFY(!p.action("KamokuSort")->isChecked());
        QVERIFY(!p.action("TSerch")->isChecked());
        // Sorting is offered only in the plain view.
        QVERIFY(!p.action("KamokuSort")->isEnabled());
        QVERIFY(!p.action("KamokuSerch")->isEnabled());
    }

    void enablingFollowsTheClosingMode() {
        Program p;
        // With option 10 at '0', nKurikosi is on and tukiGoukei and Mtransfer are off; '1' turns
        // all three around. The undo items start disabled, as no step exists yet.
        QVERIFY(p.action("nKurikosi")->isEnabled());
        QVERIFY(!p.action("tukiGoukei")->isEnabled());
        QVERIFY(!p.action("Mtransfer")->isEnabled());
        QVERIFY(!p.action("Undo1")->isEnabled());
        QVERIFY(!p.action("UndoButton")->isEnabled());
        p.s().com.setOption(10, u'1');
        p.form->redraw();
        QVERIFY(!p.action("nKurikosi")->isEnabled());
        QVERIFY(p.action("tukiGoukei")->isEnabled());
        QVERIFY(p.action("Mtransfer")->isEnabled());
    }

    // Cut and copy are offered once a cell is entered and withdrawn by typing, in every place.
    void cutAndCopyFollowCellEntry() {
        Program p;
        const char* const names[] = {"CutItem", "CopyItem", "Cut1", "Copy1", "Cut1Button", "Copy1Button"};
        p.sheet()->setFocus();
        // Moving with Down enters a cell, which enables cut and copy in the menu, the pop-up and
        // the tool bar.
        QTest::keyClick(p.sheet(), Qt::Key_Down);
        QCoreApplication::processEvents();
        for (const char* name : names)
            QVERIFY2(p.action(name)->isEnabled(), name);
        // The key goes to whichever widget holds the focus, as typing may have moved it from the
        // sheet. Starting an edit withdraws cut and copy again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCoreApplication::processEvents();
        for (const char* name : names)
            QVERIFY2(!p.action(name)->isEnabled(), name);
    }

    void idleTimerBacksUp_data() {
        QTest::addColumn<QChar>("method");
        QTest::addColumn<int>("bakTime");
        QTest::addColumn<int>("due");
        // Due counts ticks; one tick stands for one second. Method '1' with bakTime 30 is due
        // after 30 ticks of no activity. Method '0' with bakTime 1 minute is due after 60.
        QTest::newRow("seconds after the last operation") << QChar(u'1') << 30 << 30;
        QTest::newRow("every bakTime minutes") << QChar(u'0') << 1 << 60;
    }
    void idleTimerBacksUp() {
        QFETCH(QChar, method);
        QFETCH(int, bakTime);
        QFETCH(int, due);
        // Backup is switched on with the given method, and the book is marked modified.
        Program p(u'1', method, bakTime);
        p.s().sheetModified = true;
        // With method '1' and 30 seconds, 25 ticks pass, the key resets the count, 29 more leave
        // no file, and the 30th writes it.
        p.ticks(due - 5);
        // A key in the sheet is activity: the count starts again.
        QTest::keyClick(p.sheet(), Qt::Key_Down);
        QCOMPARE(p.s().TimeOver, 0);
        p.ticks(due - 1);
        QVERIFY(!QFileInfo::exists(p.autoBak()));
        p.ticks(1);
        QVERIFY(QFileInfo::exists(p.autoBak()));
        // The backup leaves the modified flag, the window and the prompter untouched; it is no
        // save and shows nothing.
        QVERIFY(p.s().sheetModified);
        QVERIFY(p.form->isVisible());
        QVERIFY(p.prompter.texts().isEmpty());
    }

    // The backup's recalculation counts an amount still being typed; entering it then adds nothing.
    void backupDuringAnAmountEdit() {
        Program p(u'1', u'1', 30);
        p.sheet()->setFocus();
        p.sheet()->setCurrentCell(2, Col::Outkin);
        // Each key is activity that restarts the count, so the 30 ticks that follow begin after
        // the last digit.
        for (const char c : {'2', '0', '0', '0'})
            QTest::keyClick(p.sheet(), c);
        p.ticks(30);
        QVERIFY(QFileInfo::exists(p.autoBak()));
        QTest::keyClick(p.sheet(), Qt::Key_Return);
        // The balance is 10,000 − 2,000 = 8,000. The totals in MainState have no header row, so
        // their row 0 is the totals bar's row 1.
        QCOMPARE(p.s().sheet.at(2, Col::Zan), QStringLiteral("8,000"));
        QCOMPARE(p.s().totals.at(0, Col::Outkin), QStringLiteral("2,000"));
    }

    void closeQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // Yes saves and closes, No closes without saving, and Cancel keeps the window open and the
        // book unchanged.
        QTest::newRow("yes") << int(ModalResult::mrYes) << true << true;
        QTest::newRow("no") << int(ModalResult::mrNo) << true << false;
        QTest::newRow("cancel") << int(ModalResult::mrCancel) << false << false;
    }
    void closeQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        Program p;
        // An edit only in memory: the book file contains コンビニ only if the save really ran.
        p.s().sheet.set(2, Col::Tekiyou, QStringLiteral("コンビニ"));
        p.s().sheetModified = true;
        p.prompter.answer(answer);
        p.action("FileExitItem")->trigger();
        QCOMPARE(p.prompter.texts(), QStringList{QStringLiteral("内容が変更されています。保存しますか？")});
        QCOMPARE(!p.form->isVisible(), closed);
        QCOMPARE(codec::readLines(p.book).lines.join(u'\n').contains(QStringLiteral("コンビニ")), saved);
        // A save clears the modified flag; without a save it stays set.
        QCOMPARE(p.s().sheetModified, !saved);
    }

    // The stored size is the whole window's, frame included: the next start must not grow it.
    void keepsItsPlaceAcrossStarts() {
        Program p;
        p.form->move(60, 80); // inside the offscreen screen of 800 × 600
        p.form->resize(700, 400);
        QCoreApplication::processEvents();
        // The frame geometry, not the client geometry, is what must come back unchanged.
        const QRect before = p.form->frameGeometry();
        // Closing stores the placement in the settings file. A second window on the same prompter,
        // platform and clock then reads it at start.
        QVERIFY(p.form->close());
        TForm1 again(p.prompter, p.platform, p.clock);
        again.show();
        QApplication::setActiveWindow(&again);
        QVERIFY(QTest::qWaitForWindowActive(&again));
        QCoreApplication::processEvents();
        QCOMPARE(again.frameGeometry(), before);
    }

    // Ending the program (a session's end) may destroy the window while it is shown.
    void destroyedWhileShown() {
        Program p;
        QVERIFY(p.form->isVisible());
        // Resetting the pointer destroys the visible window without closing it first; the
        // destructor then finds the pointer empty.
        p.form.reset();
    }

    // Row 2 copied whole through the system clipboard and pasted at row 2: two expense rows.
    void wholeRowCopyAndPaste() {
        Program p;
        // Copy and paste then go through the real application clipboard instead of the fake one.
        p.platform.systemClipboard = true;
        p.selectRowByNumber(2);
        QTest::keySequence(p.sheet(), QKeySequence(QStringLiteral("Ctrl+C")));
        // A whole row is copied as tab-separated cells from the date to the Western date, with
        // amounts as shown and CRLF at the end.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("08.05.01\t食費\tスーパー\t\t1,200\t8,800\t \t20260501\r\n"));
        QVERIFY(p.action("PasteItem")->isEnabled());
        QTest::keySequence(p.sheet(), QKeySequence(QStringLiteral("Ctrl+V")));
        // The copy goes in at row 2, pushing the original down. Both rows take 1,200, so the
        // balances run 8,800 and 7,600, and the total expense becomes 2,400.
        QCOMPARE(p.rowsShown(), (QStringList{"1|前年度繰越||10,000", "2|スーパー|1,200|8,800", "3|スーパー|1,200|7,600",
                                             "4|***** 合   計 *****|2,400|7,600"}));
        QCOMPARE(p.totalsShown(), QStringLiteral("|2,400|7,600"));
        QCOMPARE(p.form->findChild<QLabel*>(QStringLiteral("MaxText"))->text(), QStringLiteral("Max:4"));
    }

    // A whole row cut and Ctrl+Z: the row, the numbers and the totals come back.
    void cutThenUndo() {
        Program p;
        p.platform.systemClipboard = true;
        p.selectRowByNumber(2);
        // Cutting row 2 leaves the opening balance and the total, whose balance goes back to
        // 10,000.
        QTest::keySequence(p.sheet(), QKeySequence(QStringLiteral("Ctrl+X")));
        QCOMPARE(p.rowsShown(), (QStringList{"1|前年度繰越||10,000", "2|***** 合   計 *****||10,000"}));
        QCOMPARE(p.totalsShown(), QStringLiteral("||10,000"));
        QVERIFY(p.action("Undo1")->isEnabled());
        QTest::keySequence(p.sheet(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(p.rowsShown(),
                 (QStringList{"1|前年度繰越||10,000", "2|スーパー|1,200|8,800", "3|***** 合   計 *****|1,200|8,800"}));
        QCOMPARE(p.totalsShown(), QStringLiteral("|1,200|8,800"));
        QCOMPARE(p.form->findChild<QLabel*>(QStringLiteral("MaxText"))->text(), QStringLiteral("Max:3"));
        // One cut gave one undo step, so after a single undo there is nothing left to undo.
        QVERIFY(!p.action("Undo1")->isEnabled());
    }

    // The File menu's data items and the Help menu reach their commands.
    void dataAndHelpItems_data() {
        QTest::addColumn<QString>("item");
        // The seen list is built in a fixed order: texts first, then help topics, file dialog
        // titles, the about box and the guide. Its first entry must start with the expected value.
        QTest::addColumn<QString>("shown"); // the start of the first text shown, or "help N", "guide", "about"
        QTest::newRow("目次とキーワード") << "HelpOn"
                                          << "help 10004";
        QTest::newRow("ユーザーサポート") << "Saport"
                                          << "help 10001";
        QTest::newRow("アンインストールについて") << "UnInstall"
                                                  << "help 10084";
        QTest::newRow("困った時の小さなヘルプ") << "miniHelp"
                                                << "guide";
        QTest::newRow("バージョン情報") << "HelpAboutItem"
                                        << "about";
        QTest::newRow("Readme.txtを読む") << "Readmetxt1"
                                          << "「";
        QTest::newRow("ファイル履歴のクリア") << "oldFileClear"
                                              << "ファイルの履歴が消えます。";
        QTest::newRow("バックアップ（引越）") << "DataBackupLumo"
                                              << "使用中の全データを外部メディアに保存します。";
        QTest::newRow("復元（引越）") << "DataRestorLumo"
                                      << "外付けメディアの出納帳データをハードディスクに戻します。";
        QTest::newRow("削除") << "Delete1"
                              << "削除出納帳一覧";
    }
    void dataAndHelpItems() {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        Program p;
        p.prompter.clear();
        // Every row gets a refusing answer and an empty path queued, so whatever the item asks, it
        // returns without changing the book. Rows that open the guide or the about box get their
        // own answers.
        p.prompter.answer(ModalResult::mrCancel); // any question is turned down
        p.prompter.choosePath(QString());
        if (shown == QLatin1String("guide"))
            p.prompter.showGuide(true);
        if (shown == QLatin1String("about"))
            p.prompter.chooseAboutDownload(false);
        p.form->action(item)->trigger();
        QStringList seen = p.prompter.texts();
        for (const HelpRequest& h : p.prompter.helpShown())
            seen << QStringLiteral("help %1").arg(h.topic);
        for (const FileDialogRequest& d : p.prompter.dialogs())
            seen << d.title;
        if (!p.prompter.aboutRequests().empty())
            seen << QStringLiteral("about");
        // The guide leaves no text behind, so opening it is recognised by the sender that was
        // recorded.
        if (p.s().senderStr == QLatin1String("miniHelp")) // the guide opened from the menu
            seen << QStringLiteral("guide");
        QVERIFY2(!seen.isEmpty() && seen.first().startsWith(shown), qPrintable(seen.join(u'|')));
        QVERIFY(p.form->isVisible());
        QVERIFY(!p.action("Download")->isEnabled()); // no download page configured
    }

    // A history item opens its book again.
    void historyItemOpensItsBook() {
        Program p;
        p.s().sheet.set(1, Col::Tekiyou, QStringLiteral("書き換え"));
        p.s().sheetModified = true;
        // The changed book raises the save question. No drops the change, so the book comes back
        // from the file as written.
        p.prompter.answer(ModalResult::mrNo);
        p.action("OldOpen1")->trigger();
        // The first history slot holds the book the program started on, so triggering it reopens
        // that book.
        QCOMPARE(p.s().com.PathName, p.book);
        QCOMPARE(p.s().sheet.at(1, Col::Tekiyou), QStringLiteral("前年度繰越"));
        QVERIFY(!p.s().sheetModified);
    }

    void firstRunClosesAtTheFirstTick() {
        Program p;
        // gSetup marks the run just after installation, and the first tick then shows the closing
        // message and closes the window.
        p.s().gSetup = true;
        p.form->Timer1Timer();
        QCOMPARE(p.prompter.texts(), QStringList{QStringLiteral("　インストールは終了しました。一旦、終了します。")});
        QVERIFY(!p.form->isVisible());
    }

    // The options in the real dialog: Western dates and monthly closing apply to the open book at
    // once, and the settings file holds them after closing.
    void optionsApplyAtOnce() {
        Program p;
        // The scripted answer builds the real options dialog from the request, clicks two radio
        // buttons and OK, and hands back the dialog's own result.
        p.prompter.answerOptions([](const OptionsRequest& request) {
            TCashInitDlg dialog(request);
            dialog.findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->button(0)->click();
            dialog.findChild<RadioGroup*>(QStringLiteral("RadioGroup11"))->button(1)->click();
            dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
            return dialog.optionsResult();
        });
        p.action("IinitAll")->trigger();
        // The two-digit dates of the book now appear in full: 08.04.01 is expected as 2026.04.01,
        // and row 1's code NKR as TKR.
        QCOMPARE(p.sheet()->cell(1, Col::Ymd), QStringLiteral("2026.04.01"));
        QCOMPARE(p.sheet()->cell(2, Col::Ymd), QStringLiteral("2026.05.01"));
        QCOMPARE(p.sheet()->cell(1, Col::Code), QStringLiteral("TKR"));
        auto* year = p.form->findChild<QLineEdit*>(QStringLiteral("yearBox"));
        QCOMPARE(year->text(), QStringLiteral("2026"));
        QCOMPARE(year->maxLength(), 4);
        QVERIFY(!p.form->findChild<QComboBox*>(QStringLiteral("gengouBox"))->isEnabled());
        QVERIFY(p.action("tukiGoukei")->isEnabled());
        QVERIFY(p.action("Mtransfer")->isEnabled());
        QVERIFY(!p.action("nKurikosi")->isEnabled());

        // No declines saving the book at close; only the settings file is checked.
        p.prompter.answer(ModalResult::mrNo); // not saving the book
        QVERIFY(p.form->close());
        p.form.reset();
        // The settings file is read only after the window has closed and been destroyed, and entry
        // 13 of its lines is compared whole.
        const QStringList lines = codec::readLines(CashComPath(p.tmp.filePath(QStringLiteral("data")))).lines;
        QCOMPARE(lines.at(13), QStringLiteral("01000000010000200020000000000"));
    }
};

CASHBOOK_TEST(TestForm1)
#include "tst_form1.moc"
