/*
 * Exercises ListEditor without a window. Each test fills its grid through setRows or a list file,
 * sets row, col and selection directly, calls a command, then checks rows, messages, the
 * clipboard, files and the state the editor writes back. ListDesk supplies the state, plus a
 * scripted prompter whose queued answers and chosen paths answer the message boxes and file
 * dialogs in order. It also supplies a platform object that holds the clipboard, the beep count
 * and the removable drives. The cases cover opening, the close query with its trimming and 表示
 * check, copy and paste, undo, saving, opening another list, Enter and Down moves, and the 999-row
 * limit.
 */
#include "lists/listeditor.h"
#include "lists/listmessages.h"

#include "tests/lists/listdesk.h"
#include "tests/support/testregistry.h"

#include <QFile>

using listfiles::ListKind;
using namespace listedit;

namespace {

// Pads a list of "name|third" rows with blank "|" rows up to `count`. A longer list comes back
// unchanged, so numbered({}, n) is n blank rows.
QStringList numbered(const QStringList& rows, int count) {
    QStringList all = rows;
    while (all.size() < count)
        all << QStringLiteral("|");
    return all;
}

// Rows and a selection in one go: rows "name|third", the block from (left, top) to (right, bottom).
void select(ListEditor& e, int left, int top, int right, int bottom) {
    // Only the editor's fields are set, with points given as (column, row). The current cell goes
    // to the block's top-left, which is where row commands such as InsertLine act.
    e.selection = QRect(QPoint(left, top), QPoint(right, bottom));
    e.row = top;
    e.col = left;
}

} // namespace

// Each slot makes its own ListDesk, so files, answers and clipboard never carry over between
// cases.
class ListEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opening_data() {
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows");
        QTest::newRow("the settings' list") << true << true << "科目リストの作成（Kamoku.kmd）" << QStringList() << 5;
        // With no name in either the settings or the note, the editor falls back to Kamoku.kmd in
        // the code folder.
        QTest::newRow("no list named: the default, stored into the note")
            << false << true << "科目リストの作成（Kamoku.kmd）" << QStringList() << 5;
        // A missing file reports kamokuFileBad and keeps the 14 empty rows of a new list.
        QTest::newRow("a missing list keeps the empty rows")
            << true << false << "科目リストの作成（Kamoku.kmd）" << QStringList{listmsg::kamokuFileBad} << 14;
    }
    void opening() {
        QFETCH(bool, named);
        QFETCH(bool, exists);
        QFETCH(QString, caption);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        ListDesk d;
        if (exists)
            d.writeList("Kamoku.kmd", {"1,現金,1", "2,預金,0", "\"    3\",交通費,1", "4,会費,1", "5,雑費,1"});
        if (!named) {
            d.s.com.KamokuName.clear();
            d.s.NoteRec[0].useKamoku.clear();
        }
        ListEditor e(d.s, ListKind::Kamoku);
        e.FormCreate();
        QCOMPARE(e.caption(), caption);
        QCOMPARE(d.prompter.texts(), messages);
        QCOMPARE(e.rows(), rows);
        QCOMPARE(e.maxText(), QStringLiteral("Max:%1").arg(rows));
        // In every case the note ends up naming the file in native separators.
        QCOMPARE(d.s.NoteRec[0].useKamoku, QDir::toNativeSeparators(d.code("Kamoku.kmd")));
        // The quoted, padded "    3" from the file is loaded trimmed to "3". Without a file, row 3
        // keeps the padded number the blank rows are given.
        QCOMPARE(e.grid().at(3, 0), exists ? QStringLiteral("3") : QStringLiteral("    3"));
        // Opening, even with an error message, leaves the list unchanged.
        QVERIFY(!e.gModified);
    }

    // A new list of 14 rows is too short to be trimmed: its blank rows fail the 表示 check until
    // they are cut, then Yes asks for the new list's name and saves the five rows.
    void newListClosesWithYesOnceTheBlankRowsGo() {
        ListDesk d;
        d.writeList("Kamoku.kmd", {"1,現金,1"});
        ListEditor e(d.s, ListKind::Kamoku);
        e.FormCreate();
        // FileNew clears the settings' list name, so saving later has to ask for one; until then
        // the caption shows NewFile.kmd.
        QVERIFY(e.FileNew());
        QCOMPARE(e.caption(), QStringLiteral("科目リストの作成（NewFile.kmd)"));
        QCOMPARE(e.rows(), 14);
        QVERIFY(d.s.com.KamokuName.isEmpty());
        for (int r = 1; r <= 5; ++r) {
            e.grid().set(r, kNameCol, QStringLiteral("科目%1").arg(r));
            e.grid().set(r, kThirdCol, QStringLiteral("1"));
        }
        e.CellEdited();
        d.prompter.answer(ModalResult::mrYes);
        // Row 6 is the first blank row, and its empty 表示 is neither 1 nor 0, so Yes is refused
        // with that row named. Fourteen rows are too few to be trimmed, so the blank rows stay.
        QVERIFY(!e.FormCloseQuery());
        QCOMPARE(d.prompter.texts().last(),
                 QStringLiteral("6行目の「表示」が間違っています\r1 または 0 を入力して下さい。"));
        QCOMPARE(e.rows(), 14);

        // Rows 6 to 14 across both columns are whole rows, so Cut removes them and 5 are left.
        select(e, kNameCol, 6, kThirdCol, 14);
        e.Cut();
        QCOMPARE(e.rows(), 5);
        d.prompter.answer(ModalResult::mrYes);
        d.prompter.choosePath(d.code("新しい.kmd"));
        QVERIFY(e.FormCloseQuery());
        // The new rows carry the editor's own padded numbers, written quoted in the number field.
        QCOMPARE(d.readList(d.code("新しい.kmd")),
                 QStringList({"\"    1\",科目1,1", "\"    2\",科目2,1", "\"    3\",科目3,1", "\"    4\",科目4,1",
                              "\"    5\",科目5,1"}));
        // The chosen file becomes the settings' kamoku list.
        QCOMPARE(d.s.com.KamokuName, d.code("新しい.kmd"));
        QVERIFY(d.prompter.allAnswersUsed());
    }

    void closing_data() {
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rowsAfter");
        // Nineteen named rows; each case takes a slice of them and pads it with blank rows to its
        // length.
        const QStringList named19 = numbered({}, 0) + QStringList(19, QStringLiteral("現金|1"));
        // 25 rows are trimmed back to the 19 named ones; 20 rows with 18 named end at 18; 19 rows
        // with 16 named stay at 19. Trimming applies at 20 rows and not at 19.
        QTest::newRow("25 rows, 6 blank at the end: trimmed to 19")
            << ListKind::Kamoku << numbered(named19, 25) << int(ModalResult::mrNo) << true << "" << 19;
        QTest::newRow("20 rows are trimmed too")
            << ListKind::Kamoku << numbered(named19.mid(0, 18), 20) << int(ModalResult::mrNo) << true << "" << 18;
        QTest::newRow("19 rows are not trimmed")
            << ListKind::Kamoku << numbered(named19.mid(0, 16), 19) << int(ModalResult::mrNo) << true << "" << 19;
        // 22 blank rows are trimmed, but one row is kept.
        QTest::newRow("an all-blank long list keeps one row")
            << ListKind::Kamoku << numbered({}, 22) << int(ModalResult::mrNo) << true << "" << 1;
        QTest::newRow("Cancel keeps the window")
            << ListKind::Kamoku << fiveKamoku() << int(ModalResult::mrCancel) << false << "" << 5;
        // Yes runs the 表示 check, and the 2 in row 2 is refused with a message naming that row.
        QTest::newRow("a 表示 other than 1 or 0 keeps the window")
            << ListKind::Kamoku << QStringList{"現金|1", "預金|2"} << int(ModalResult::mrYes) << false
            << "2行目の「表示」が間違っています\r1 または 0 を入力して下さい。" << 2;
        // The tekiyou question comes as Information with a beep, the kamoku one as Confirmation
        // without a beep. Its empty third cell is not checked.
        QTest::newRow("the tekiyou list has no 表示 to check")
            << ListKind::Tekiyou << QStringList{"電車代|交通費", "会費収入|"} << int(ModalResult::mrYes) << true << ""
            << 2;
    }
    void closing() {
        QFETCH(ListKind, kind);
        QFETCH(QStringList, rows);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QString, message);
        QFETCH(int, rowsAfter);
        ListDesk d;
        ListEditor e(d.s, kind);
        // There is no FormCreate here, so the file checked at the end is the path the settings
        // were given by ListDesk.
        setRows(e, rows);
        e.CellEdited();
        d.prompter.answer(answer);
        QCOMPARE(e.FormCloseQuery(), closes);
        // The first message is always the save question; any later one is the 表示 error.
        const ScriptedPrompter::Shown& question = d.prompter.shown().front();
        QCOMPARE(question.text, QStringLiteral("内容が変更されています。\r\n保存しますか？"));
        QCOMPARE(question.type, kind == ListKind::Kamoku ? MsgType::Confirmation : MsgType::Information);
        QCOMPARE(d.platform.beeps, kind == ListKind::Kamoku ? 0 : 1);
        QCOMPARE(d.prompter.texts().size() > 1 ? d.prompter.texts().last() : QString(), message);
        QCOMPARE(e.rows(), rowsAfter);
        const QString file = kind == ListKind::Kamoku ? d.s.com.KamokuName : d.s.com.TekiyouName;
        // A file is written only when Yes was answered and the close went through. No closes
        // without writing.
        QCOMPARE(QFile::exists(file), closes && answer == ModalResult::mrYes);
    }

    void unchangedListClosesWithoutAQuestion() {
        ListDesk d;
        d.writeList("Kamoku.kmd", {"1,現金,1"});
        ListEditor e(d.s, ListKind::Kamoku);
        e.FormCreate();
        // With no edit, the close asks nothing, whatever row is current.
        e.row = 1;
        e.topRow = 1;
        QVERIFY(e.FormCloseQuery());
        QVERIFY(d.prompter.shown().empty());
    }

    void copyAndPaste_data() {
        QTest::addColumn<QRect>("copied"); // an empty rect: the clipboard holds `clipboard`
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        const QRect none;
        // Whole rows 3 to 4, copied with both columns and pasted with row 1 current, go in above
        // it: 7 rows, renumbered.
        QTest::newRow("whole rows 3-4 pasted at row 1 are inserted above it")
            << QRect(QPoint(1, 3), QPoint(2, 4)) << "" << QRect(1, 1, 1, 1)
            << QStringList{"交通費|1", "会費|1", "現金|1", "預金|0", "交通費|1", "会費|1", "雑費|1"} << "";
        // Whole rows need a name cell as the target; in the 表示 column the paste is refused and
        // nothing changes.
        QTest::newRow("whole rows pasted into the 表示 column are refused")
            << QRect(QPoint(1, 3), QPoint(2, 4)) << "" << QRect(2, 1, 1, 1) << fiveKamoku()
            << "科目のセルを指定して下さい。";
        // A block of names from rows 1 to 2, pasted at row 4, overwrites the names of rows 4 and
        // 5; their 表示 stays 1.
        QTest::newRow("cells copied here overwrite")
            << QRect(QPoint(1, 1), QPoint(1, 2)) << "" << QRect(1, 4, 1, 1)
            << QStringList{"現金|1", "預金|0", "交通費|1", "現金|1", "預金|1"} << "";
        // Lines are split at CRLF. The unterminated second line still pastes, and its single field
        // fills only the name, so row 3 keeps its 表示 of 1.
        QTest::newRow("a last line without a line end is kept")
            << none << "通信費\t1\r\n旅費" << QRect(1, 2, 1, 1)
            << QStringList{"現金|1", "通信費|1", "旅費|1", "会費|1", "雑費|1"} << "";
        // Pasted in 表示 at row 1, the first field goes there and the other two find no column.
        QTest::newRow("fields beyond the last column are dropped")
            << none << "0\t9\t9" << QRect(2, 1, 1, 1) << QStringList{"現金|0", "預金|0", "交通費|1", "会費|1", "雑費|1"}
            << "";
        // Three LF-ended lines from row 4 overwrite rows 4 and 5 and add a sixth row, whose 表示
        // stays empty.
        QTest::newRow("lines past the end add rows")
            << none << "a\nb\nc\n"
            << QRect(1, 4, 1, 1) << QStringList{"現金|1", "預金|0", "交通費|1", "a|1", "b|1", "c|"} << "";
        QTest::newRow("an empty clipboard pastes nothing") << none << "" << QRect(1, 1, 1, 1) << fiveKamoku() << "";
    }
    void copyAndPaste() {
        QFETCH(QRect, copied);
        QFETCH(QString, clipboard);
        QFETCH(QRect, target);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        ListDesk d;
        ListEditor e(d.s, ListKind::Kamoku);
        setRows(e, fiveKamoku());
        d.platform.clipboard = clipboard;
        // A null QRect means no copy is made, so Paste reads the clipboard text set just above.
        if (!copied.isNull()) {
            select(e, copied.left(), copied.top(), copied.right(), copied.bottom());
            e.Copy();
        }
        select(e, target.left(), target.top(), target.right(), target.bottom());
        e.Paste();
        QCOMPARE(rowsOf(e), rows);
        QCOMPARE(d.prompter.texts().value(0), message);
        for (int r = 1; r <= e.rows(); ++r)
            QCOMPARE(e.grid().at(r, 0).trimmed(), QString::number(r));
        // The list counts as changed only when a paste went in: no refusal message and a non-empty
        // clipboard.
        QCOMPARE(e.gModified, message.isEmpty() && !d.platform.clipboard.isEmpty());
    }

    void copyText() {
        ListDesk d;
        ListEditor e(d.s, ListKind::Kamoku);
        setRows(e, fiveKamoku());
        select(e, 1, 2, 2, 3);
        e.Copy();
        // Copy joins fields with a tab and ends every line, the last included, with CRLF. A block
        // over both columns sets line1, and a one-column block clears it.
        QCOMPARE(d.platform.clipboard, QStringLiteral("預金\t0\r\n交通費\t1\r\n"));
        QVERIFY(e.line1);
        select(e, 2, 2, 2, 2);
        e.Copy();
        QCOMPARE(d.platform.clipboard, QStringLiteral("0\r\n"));
        QVERIFY(!e.line1);
    }

    // Every row command records the list before and after it: undo goes back, a second undo
    // brings back the state the command left, a third goes back again.
    void undoAlternates_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("行の挿入") << "insert" << QStringList{"現金|1", "|", "預金|0", "交通費|1", "会費|1", "雑費|1"};
        // AddLine appends a blank row at the end, whatever the current row is.
        QTest::newRow("行の追加") << "add" << fiveKamoku() + QStringList{"|"};
        QTest::newRow("切り取り") << "cut" << QStringList{"現金|1", "会費|1", "雑費|1"};
        // One two-field line pasted over the whole-row block 2 to 3 overwrites row 2 in place, and
        // the count stays 5.
        QTest::newRow("貼り付け") << "paste" << QStringList{"現金|1", "X|Y", "交通費|1", "会費|1", "雑費|1"};
    }
    void undoAlternates() {
        QFETCH(QString, command);
        QFETCH(QStringList, after);
        ListDesk d;
        ListEditor e(d.s, ListKind::Kamoku);
        setRows(e, fiveKamoku());
        // A fresh editor has nothing to undo.
        QVERIFY(!e.canUndo());
        select(e, 1, 2, 2, 3);
        d.platform.clipboard = QStringLiteral("X\tY\r\n");
        if (command == "insert")
            e.InsertLine();
        else if (command == "add")
            e.AddLine();
        else if (command == "cut")
            e.Cut();
        else
            e.Paste();
        QCOMPARE(rowsOf(e), after);
        QVERIFY(e.canUndo());
        // Typing after the command is not recorded, so the first Undo returns to the list as it
        // was before the command and drops the typed cell.
        e.grid().set(1, kNameCol, QStringLiteral("typed after the command"));
        e.Undo();
        QCOMPARE(rowsOf(e), fiveKamoku());
        e.Undo();
        QCOMPARE(rowsOf(e), after);
        e.Undo();
        QCOMPARE(rowsOf(e), fiveKamoku());
        // Undo leaves the list marked changed.
        QVERIFY(e.gModified);
    }

    void saving_data() {
        QTest::addColumn<QString>("chosen"); // below the data root; empty: 上書き保存 without a dialog
        QTest::addColumn<bool>("removable");
        QTest::addColumn<QString>("listAfter");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("written");
        // Overwriting saves back to Kamoku.kmd without any file dialog.
        QTest::newRow("上書き保存") << "" << false << "CashCode/Kamoku.kmd"
                                    << "科目リストの作成（Kamoku.kmd）" << true;
        // Saving as another file below CashCode moves both the settings' list and the code folder
        // to it.
        QTest::newRow("save as: the file becomes the list") << "CashCode/別.kmd" << false << "CashCode/別.kmd"
                                                            << "科目リストの作成（別.kmd）" << true;
        // The file on the removable drive is written, but the settings keep Kamoku.kmd and the
        // caption does not change.
        QTest::newRow("save as on removable media: the note keeps its list")
            << "usb/写し.kmd" << true << "CashCode/Kamoku.kmd"
            << "科目リストの作成（Kamoku.kmd）" << true;
        // The folder does not exist, so the write fails. The list name and caption still move to
        // x.kmd, and the list stays changed.
        QTest::newRow("a failed write keeps the list changed") << "missing/x.kmd" << false << "missing/x.kmd"
                                                               << "科目リストの作成（x.kmd）" << false;
    }
    void saving() {
        QFETCH(QString, chosen);
        QFETCH(bool, removable);
        QFETCH(QString, listAfter);
        QFETCH(QString, caption);
        QFETCH(bool, written);
        ListDesk d;
        d.writeList("Kamoku.kmd", {"1,現金,1"});
        // The usb folder exists in every case; only `removable` marks it as removable for the
        // platform.
        QDir(d.tmp.path()).mkpath(QStringLiteral("usb"));
        if (removable)
            d.platform.removable = {d.tmp.filePath(QStringLiteral("usb"))};
        ListEditor e(d.s, ListKind::Kamoku);
        e.FormCreate();
        e.grid().set(1, kNameCol, QStringLiteral("預金"));
        e.CellEdited();
        // An empty `chosen` saves in place; otherwise the scripted dialog returns that path.
        const QString target = chosen.isEmpty() ? d.code("Kamoku.kmd") : d.tmp.filePath(chosen);
        if (!chosen.isEmpty())
            d.prompter.choosePath(target);
        const SaveResult result = e.FileSave(!chosen.isEmpty());
        QCOMPARE(result, written ? SaveResult::Saved : SaveResult::Failed);
        // The number field is written as the loaded cell holds it, unpadded, unlike the padded
        // numbers of a new list.
        QCOMPARE(d.readList(target), written ? QStringList{"1,預金,1"} : QStringList());
        QCOMPARE(QDir::cleanPath(d.s.com.KamokuName), QDir::cleanPath(d.tmp.filePath(listAfter)));
        QCOMPARE(QDir::cleanPath(d.s.com.CodeDir), QFileInfo(d.tmp.filePath(listAfter)).path());
        // The note's own list is left as it was by every save; only the settings follow the file.
        QCOMPARE(d.s.NoteRec[0].useKamoku, d.code("Kamoku.kmd"));
        QCOMPARE(e.caption(), caption);
        QCOMPARE(e.gModified, !written);
        if (!written) {
            QVERIFY(d.prompter.texts().last().startsWith(QStringLiteral("「x.kmd」を書き込めませんでした。")));
            // Closing asks again and stays open while the list cannot be written.
            d.prompter.answer(ModalResult::mrYes);
            // Yes on closing tries the save again, fails again and keeps the window.
            QVERIFY(!e.FormCloseQuery());
            QVERIFY(e.gModified);
        }
        if (!chosen.isEmpty()) {
            // The save dialog's filter pairs names and patterns with '|'. It starts at the code
            // folder with the current file's name.
            const FileDialogRequest& request = d.prompter.dialogs().front();
            QCOMPARE(request.filter, QStringLiteral("現金出納帳(*.kmd)|*.kmd|すべてのﾌｧｲﾙ(*.*)|*.*"));
            QCOMPARE(request.defaultExt, QStringLiteral("kmd"));
            QCOMPARE(request.fileName, QStringLiteral("Kamoku.kmd"));
            QCOMPARE(QDir::cleanPath(request.initialDir), d.code(QString()));
        }
    }

    void openingAnotherList_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer"); // to the save question; 0: the list is unchanged
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("listAfter");
        // An unchanged list opens the chosen file without a question.
        QTest::newRow("an unchanged list") << "CashCode/別.kmd" << 0 << QStringList() << "CashCode/別.kmd";
        // A changed list asks first; No drops the edits and the other file opens.
        QTest::newRow("a changed list, not saved")
            << "CashCode/別.kmd" << int(ModalResult::mrNo) << QStringList{listmsg::saveQuestion} << "CashCode/別.kmd";
        // A .tkd file chosen in the kamoku editor is refused with a message, and Kamoku.kmd and
        // its row stay.
        QTest::newRow("not a kamoku list")
            << "CashCode/別.tkd" << 0 << QStringList{"現金出納帳以外が指定されました。"} << "CashCode/Kamoku.kmd";
    }
    void openingAnotherList() {
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QString, listAfter);
        ListDesk d;
        d.writeList("Kamoku.kmd", {"1,現金,1"});
        d.writeList("別.kmd", {"1,会費,1", "2,雑費,0"});
        d.writeList("別.tkd", {"1,電車代,交通費"});
        ListEditor e(d.s, ListKind::Kamoku);
        e.FormCreate();
        if (answer != 0) {
            e.CellEdited();
            d.prompter.answer(answer);
        }
        d.prompter.choosePath(d.tmp.filePath(chosen));
        e.FileOpen();
        QCOMPARE(d.prompter.texts(), messages);
        QCOMPARE(QDir::cleanPath(d.s.com.KamokuName), QDir::cleanPath(d.tmp.filePath(listAfter)));
        // The rows are those of the opened file or, after a refusal, the one row of Kamoku.kmd.
        QCOMPARE(rowsOf(e), listAfter.endsWith("別.kmd") ? QStringList({"会費|1", "雑費|0"}) : QStringList{"現金|1"});
        // The open dialog offers only the .kmd entry, without the all-files pair of the save
        // dialog.
        QCOMPARE(d.prompter.dialogs().front().filter, QStringLiteral("現金出納帳(*.kmd)|*.kmd"));
    }

    // Saving on closing makes the picker read the list again, so the sheet's number look-up
    // knows the new kamoku.
    void closingAfterASaveReloadsThePicker() {
        ListDesk d;
        d.writeList("Kamoku.kmd", {"1,現金,1"});
        ListEditor e(d.s, ListKind::Kamoku);
        e.FormCreate();
        // A second row is added, filled and saved without a dialog, so the close has nothing left
        // to ask.
        e.AddLine();
        e.grid().set(2, kNameCol, QStringLiteral("通信費"));
        e.grid().set(2, kThirdCol, QStringLiteral("1"));
        QCOMPARE(e.FileSave(false), SaveResult::Saved);
        e.row = 2;
        e.topRow = 1;
        QVERIFY(e.FormCloseQuery());
        // Closing reloads kamokuPicker from the saved file and records row 2 as the selected row.
        QCOMPARE(d.s.kamokuPicker.items, QStringList({"現金", "通信費"}));
        QCOMPARE(d.s.kamokuEditor.selected, 2);
    }

    void enterAndDown_data() {
        QTest::addColumn<EnterDirection>("direction");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPoint>("from"); // (column, row)
        QTest::addColumn<int>("rows");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("rowsAfter");
        const EnterDirection right = EnterDirection::Right;
        const EnterDirection down = EnterDirection::Down;
        QTest::newRow("right: name to 表示") << right << "enter" << QPoint(1, 2) << 5 << QPoint(2, 2) << 5;
        QTest::newRow("right: 表示 to the next name") << right << "enter" << QPoint(2, 2) << 5 << QPoint(1, 3) << 5;
        // Enter on the last row's 表示, moving right, adds row 6 and goes to its name.
        QTest::newRow("right on the last row adds one") << right << "enter" << QPoint(2, 5) << 5 << QPoint(1, 6) << 6;
        // At 999 rows no row is added; Enter goes back to the name of the same row.
        QTest::newRow("right on row 999 stays in it")
            << right << "enter" << QPoint(2, 999) << 999 << QPoint(1, 999) << 999;
        QTest::newRow("down") << down << "enter" << QPoint(2, 2) << 5 << QPoint(2, 3) << 5;
        QTest::newRow("down on the last row adds one") << down << "enter" << QPoint(1, 5) << 5 << QPoint(1, 6) << 6;
        // Stop leaves the current cell where it is.
        QTest::newRow("stop") << EnterDirection::Stop << "enter" << QPoint(2, 5) << 5 << QPoint(2, 5) << 5;
        // Down on the last row adds a row whatever the Enter direction. Shift+Down does not, and
        // DownKey returns true in both cases.
        QTest::newRow("Down on the last row adds one") << right << "down" << QPoint(2, 5) << 5 << QPoint(2, 6) << 6;
        QTest::newRow("Shift+Down on the last row does not")
            << right << "shift+down" << QPoint(2, 5) << 5 << QPoint(2, 5) << 5;
    }
    void enterAndDown() {
        QFETCH(EnterDirection, direction);
        QFETCH(QString, key);
        QFETCH(QPoint, from);
        QFETCH(int, rows);
        QFETCH(QPoint, to);
        QFETCH(int, rowsAfter);
        ListDesk d;
        ListEditor e(d.s, ListKind::Kamoku);
        // setRows makes the grid one row longer than `rows` to hold the header; numbered() fills
        // it with blank rows.
        setRows(e, numbered({}, rows));
        e.enterDirection = direction;
        select(e, from.x(), from.y(), from.x(), from.y());
        if (key == "enter")
            e.EnterKey();
        else
            QVERIFY(e.DownKey(key == "shift+down"));
        QCOMPARE(QPoint(e.col, e.row), to);
        QCOMPARE(e.rows(), rowsAfter);
        // The last row, new or not, carries the number text the editor itself gives.
        QCOMPARE(e.grid().at(rowsAfter, 0), listfiles::rowNumberText(rowsAfter));
        // No message is shown, even at the 999-row limit.
        QVERIFY(d.prompter.shown().empty());
    }

    void rowLimit() {
        ListDesk d;
        ListEditor e(d.s, ListKind::Kamoku);
        setRows(e, numbered({}, 999));
        e.row = 3;
        // At 999 rows, InsertLine and AddLine each refuse with the same message.
        e.InsertLine();
        e.AddLine();
        QCOMPARE(e.rows(), 999);
        QCOMPARE(d.prompter.texts(), QStringList(2, QStringLiteral("これ以上行を増やせません。")));
        // Cells still paste into the rows there are.
        d.platform.clipboard = QStringLiteral("通信費\t1\r\n");
        // Row 999's name cell is the paste target; the paste fills it without adding a row.
        select(e, 1, 999, 1, 999);
        e.Paste();
        QCOMPARE(e.grid().at(999, kNameCol), QStringLiteral("通信費"));
    }

    void cutKeepsARow() {
        ListDesk d;
        ListEditor e(d.s, ListKind::Kamoku);
        setRows(e, {"現金|1"});
        // A single row with no selection set is left by Cut.
        e.Cut();
        QCOMPARE(rowsOf(e), QStringList{"現金|1"}); // a single row is not cut
        setRows(e, {"現金|1", "預金|0"});
        select(e, 1, 1, 2, 2);
        // With both rows selected, Cut leaves one blank row and puts the rows on the clipboard in
        // the Copy format.
        e.Cut();
        QCOMPARE(rowsOf(e), QStringList{"|"});
        QCOMPARE(d.platform.clipboard, QStringLiteral("現金\t1\r\n預金\t0\r\n"));
    }
};

CASHBOOK_TEST(ListEditorTest)
#include "tst_listeditor.moc"
