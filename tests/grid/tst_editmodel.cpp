/*
 * Drives EditModel, the in-cell editor, through a fake EditHost that keeps a 3 by 7 grid of texts
 * and the column widths in plain arrays and counts beeps, edit changes and owner notifications.
 * Each test sets the column rules, enters a cell with EnterCell, and feeds keys through play or
 * calls the mouse and key methods directly. It then checks the host's cell text, the model's state
 * and any width change. A key is two calls, KeyDownBefore then KeyDownAfter, made around the
 * grid's own handling; typed characters go through KeyPress. Widths are predictable because every
 * ASCII character measures 8 pixels and any other 16.
 */
#include "grid/editmodel.h"
#include "tests/support/testregistry.h"

#include <QTest>

#include <functional>
#include <numeric>

namespace {

// A grid of 3 rows and 7 columns; every character is 8 pixels wide (16 for a double-byte one).
class FakeHost : public EditHost {
public:
    // Indexed [row][col]; row 1 is the row most tests edit.
    QString cells[3][7];
    int widths[7] = {40, 90, 90, 230, 90, 90, 90};
    int view = 100000; // pixels the columns may take together
    int beeps = 0;
    int changes = 0;
    QStringList notified;

    QString cellText(int row, int col) const override { return cells[row][col]; }
    void setCellText(int row, int col, const QString& text) override { cells[row][col] = text; }
    int colCount() const override { return 7; }
    int colWidth(int col) const override { return widths[col]; }
    void setColWidth(int col, int width) override { widths[col] = width; }
    // Only columns 1 to 6 are summed and the result never drops below zero; with the starting
    // widths they use 680 pixels, leaving 99320.
    int spareWidth() const override { return std::max(0, view - std::accumulate(widths + 1, widths + 7, 0)); }
    // "1,234" gives 40 here; the tests' expected text widths add 2 to this, as in 104 + 2 for
    // thirteen characters.
    int textWidth(const QString& text) const override {
        int w = 0;
        for (const QChar c : text)
            w += c.unicode() < 0x80 ? 8 : 16;
        return w;
    }
    std::function<void(int row, int col)> ownerCheck; // may rewrite the cell, as the sheet's owner does

    void beep() override { ++beeps; }
    void editChanged() override { ++changes; }
    // The text is recorded before ownerCheck runs, so a rewrite by the check reaches the model
    // only through the cell text.
    void notifyEditText(int row, int col, const QString& text) override {
        notified << text;
        if (ownerCheck)
            ownerCheck(row, col);
    }
};

// Columns as the cash book sets them: 3 text, 4 amount (minus, grouping), 5 two decimals,
// 6 numeric without minus or grouping.
void setCashRules(EditModel& model) {
    // Each list holds one entry per column from column 1; column 4's length of 11 counts its
    // grouping commas, as "123,456,789" fills it.
    model.rules().setColNumList("0,0,0,1,1,1");
    model.rules().setColMinusList("0,0,0,1,0,0");
    model.rules().setColCommaList("0,0,0,1,0,0");
    model.rules().setColDotList("0,0,0,0,2,0");
    model.rules().setColLenList("10,10,32,11,8,11");
}

// Keys as text: plain characters are typed; <BS> <DEL> <INS> <L> <R> <SL> <SR> <ENTER> are keys.
void play(EditModel& model, const QString& keys) {
    // Each entry gives a name, its key and whether shift is held; <SL> and <SR> are Left and Right
    // with shift.
    static const QList<QPair<QString, QPair<EditKey, bool>>> named = {
        {"<BS>", {EditKey::Backspace, false}}, {"<DEL>", {EditKey::Delete, false}},
        {"<INS>", {EditKey::Insert, false}},   {"<L>", {EditKey::Left, false}},
        {"<R>", {EditKey::Right, false}},      {"<SL>", {EditKey::Left, true}},
        {"<SR>", {EditKey::Right, true}},      {"<ENTER>", {EditKey::Enter, false}},
    };
    // Names are tried at the current position; a '<' that starts no name goes to KeyPress like any
    // other character.
    for (qsizetype i = 0; i < keys.size();) {
        bool matched = false;
        for (const auto& [name, key] : named) {
            if (keys.mid(i, name.size()) == name) {
                model.KeyDownBefore(key.first, key.second);
                model.KeyDownAfter(key.first, key.second, false);
                i += name.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            model.KeyPress(keys.at(i++));
    }
}

} // namespace

class TestEditModel : public QObject {
    Q_OBJECT

private slots:
    // start is the cell text before EnterCell, cell the host text after the keys, shown what the
    // model displays and beeps the number of refused characters.
    void typing_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        // clang-format off
        // amounts
        QTest::newRow("zero stays hidden") << 4 << "" << "0" << "" << "0" << 0;
        // A lone zero is displayed while typing but not written to the cell; a following digit
        // replaces it.
        QTest::newRow("zero then five") << 4 << "" << "05" << "5" << "5" << 0;
        QTest::newRow("leading zeros go") << 4 << "" << "0012" << "12" << "12" << 0;
        QTest::newRow("grouped while typing") << 4 << "" << "10000" << "10,000" << "10,000" << 0;
        QTest::newRow("minus then five") << 4 << "" << "-5" << "-5" << "-5" << 0;
        QTest::newRow("five then minus") << 4 << "" << "5-" << "-5" << "-5" << 0;
        // A minus typed anywhere toggles the sign without a beep: "5-" gives -5 and a second minus
        // gives 5 again.
        QTest::newRow("second minus") << 4 << "" << "5--" << "5" << "5" << 0;
        QTest::newRow("lone minus") << 4 << "" << "-" << "-" << "-" << 0;
        QTest::newRow("full stop refused") << 4 << "" << "12." << "12" << "12" << 1;
        QTest::newRow("letter refused") << 4 << "" << "1a" << "1" << "1" << 1;
        QTest::newRow("full-width digits") << 4 << "" << "１２－" << "-12" << "-12" << 0;
        QTest::newRow("typing replaces the amount") << 4 << "1,234" << "5" << "5" << "5" << 0;
        QTest::newRow("backspace amount") << 4 << "1,234" << "<BS>" << "123" << "123" << 0;
        QTest::newRow("delete amount") << 4 << "10,000" << "<DEL>" << "1,000" << "1,000" << 0;
        QTest::newRow("backspace to empty") << 4 << "5" << "<BS><BS>" << "" << "" << 0;
        QTest::newRow("minus not allowed") << 6 << "" << "-7" << "7" << "7" << 1;
        QTest::newRow("no grouping column") << 6 << "" << "12345" << "12345" << "12345" << 0;
        // an amount holds a 32-bit number: a digit beyond it is refused
        QTest::newRow("largest amount") << 4 << "" << "2147483647" << "2,147,483,647" << "2,147,483,647" << 0;
        // 2147483647 is the largest 32-bit int; appending the 8 would pass it, so that digit beeps
        // and the first nine stay.
        QTest::newRow("digit past the largest amount") << 4 << "" << "2147483648" << "214,748,364" << "214,748,364"
                                                       << 1;
        // The first ten digits fit; the eleventh and twelfth would each overflow, so each beeps.
        QTest::newRow("eleventh and twelfth digit") << 4 << "" << "123456789012" << "1,234,567,890"
                                                    << "1,234,567,890" << 2;
        QTest::newRow("smallest amount") << 4 << "" << "-2147483648" << "-2,147,483,648" << "-2,147,483,648" << 0;
        // A minus after -2147483648 would need +2147483648, which does not fit, so it beeps and
        // the value stays.
        QTest::newRow("minus off the smallest amount") << 4 << "" << "-2147483648-" << "-2,147,483,648"
                                                       << "-2,147,483,648" << 1;
        // Column 6 also holds a 32-bit number: nine 9s fit and the tenth and eleventh each beep.
        QTest::newRow("beyond 32 bits, no grouping") << 6 << "" << "99999999999" << "999999999" << "999999999" << 2;
        // decimals
        QTest::newRow("decimals") << 5 << "" << "1.5" << "1.5" << "1.5" << 0;
        // A trailing point stays in the display but is not written to the cell until a digit
        // follows.
        QTest::newRow("point waits for a digit") << 5 << "" << "1." << "1" << "1." << 0;
        QTest::newRow("third decimal refused") << 5 << "" << "1.257" << "1.25" << "1.25" << 1;
        QTest::newRow("second point refused") << 5 << "" << "1.." << "1" << "1." << 1;
        QTest::newRow("point first") << 5 << "" << ".5" << "0.5" << "0.5" << 0;
        QTest::newRow("backspace drops the point") << 5 << "1.5" << "<BS>" << "1" << "1" << 0;
        QTest::newRow("backspace after a typed point") << 5 << "" << "1.<BS>" << "1" << "1" << 0;
        // Enter pads column 5 to its two decimals.
        QTest::newRow("enter completes") << 5 << "" << "1<ENTER>" << "1.00" << "1.00" << 0;
        QTest::newRow("enter completes one") << 5 << "" << "1.5<ENTER>" << "1.50" << "1.50" << 0;
        QTest::newRow("enter after point") << 5 << "" << "1.<ENTER>" << "1.00" << "1.00" << 0;
        // Column 5 has length 8, so the ninth digit beeps.
        QTest::newRow("length limit with decimals") << 5 << "" << "123456789" << "12345678" << "12345678" << 1;
        // text
        QTest::newRow("all selected is replaced") << 3 << "abc" << "x" << "x" << "x" << 0;
        QTest::newRow("insert inside") << 3 << "abc" << "<L>x" << "abxc" << "abxc" << 0;
        // <INS> switches to overwrite; two Lefts from the end put the caret before b, which x
        // replaces.
        QTest::newRow("overwrite") << 3 << "abc" << "<INS><L><L>x" << "axc" << "axc" << 0;
        // In overwrite mode a character past the end is appended: from position 0, x and y replace
        // a and b and z is added.
        QTest::newRow("overwrite at end appends") << 3 << "ab" << "<INS><L><L><L>xyz" << "xyz" << "xyz" << 0;
        QTest::newRow("backspace inside") << 3 << "abc" << "<L><BS>" << "ac" << "ac" << 0;
        QTest::newRow("delete inside") << 3 << "abc" << "<L><L><DEL>" << "ac" << "ac" << 0;
        QTest::newRow("delete the whole selection") << 3 << "abc" << "<DEL>" << "" << "" << 0;
        // Left then Right brings the caret back to the end, where Delete removes nothing.
        QTest::newRow("delete at the end") << 3 << "abc" << "<L><R><DEL>" << "abc" << "abc" << 0;
        // Three Lefts put the caret after "xab" and two shifted Lefts select its "ab", which
        // Delete removes.
        QTest::newRow("delete the selection") << 3 << "xabyab" << "<L><L><L><SL><SL><DEL>" << "xyab" << "xyab" << 0;
        QTest::newRow("delete the later selection") << 3 << "xabyab" << "<L><L><SR><SR><DEL>" << "xaby" << "xaby"
                                                    << 0;
        QTest::newRow("type over part") << 3 << "abcd" << "<L><SL><SL>X" << "aXd" << "aXd" << 0;
        // A typed character replaces a selection whole, in overwrite mode too.
        QTest::newRow("type over part, overwrite") << 3 << "abcd" << "<INS><L><SL><SL>X" << "aXd" << "aXd" << 0;
        QTest::newRow("digits are text here") << 3 << "" << "-1.5" << "-1.5" << "-1.5" << 0;
        // Control characters such as 0x02 and 0x7f are dropped without a beep.
        QTest::newRow("controls ignored") << 3 << "" << QString("a\x02\x7f" "b") << "ab" << "ab" << 0;
        QTest::newRow("japanese") << 3 << "" << "食費" << "食費" << "食費" << 0;
        // clang-format on
    }
    void typing() {
        QFETCH(int, col);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][col] = start;
        model.EnterCell(1, col);
        play(model, keys);
        QCOMPARE(host.cells[1][col], cell);
        // Numeric cells are checked by their formatted edit text, text cells by what is drawn.
        QCOMPARE(model.state().NumCellType ? model.FormatEditText() : model.DrawnText(), shown);
        QCOMPARE(host.beeps, beeps);
    }

    // After "12" in the amount column, a full stop and a letter each beep but change neither the
    // cell, the editor's text nor the owner's notifications.
    void refusedKeysChangeNothing() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        model.EnterCell(1, 4);
        play(model, "12");
        const int notified = int(host.notified.size());
        play(model, ".x");
        QCOMPARE(host.beeps, 2);
        QCOMPARE(host.cells[1][4], QString("12"));
        QCOMPARE(model.state().FCellText, QString("12"));
        QCOMPARE(host.notified.size(), notified);
    }

    void everyEditNotifiesTheOwner() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        model.EnterCell(1, 4);
        play(model, "10000<BS>-");
        // Each accepted key notifies the owner with the formatted text, so five digits, a
        // Backspace and a minus give seven notifications and seven editChanged calls.
        QCOMPARE(host.notified, (QStringList{"1", "10", "100", "1,000", "10,000", "1,000", "-1,000"}));
        QCOMPARE(host.changes, 7);
        QVERIFY(model.Modified());
    }

    void fullColumnGrows() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][4] = "123,456,789"; // 11 characters in a column of length 11
        model.EnterCell(1, 4);
        model.MousePress(0); // the first click on a new text selects it; this drops it
        model.MousePress(0);
        const int before = host.widths[4];
        play(model, "1");
        QCOMPARE(host.beeps, 0);
        QCOMPARE(host.cells[1][4], QString("1,234,567,891"));
        // "1,234,567,891" is 13 characters: 104 + 2 pixels, one digit and the right margin
        QCOMPARE(host.widths[4], 106 + 8 + 8);
        QVERIFY(host.widths[4] > before);
    }

    // A full text cell grows as far as the columns stay in view; past that its text moves left
    // under the caret.
    void fullTextCellGrows_data() {
        QTest::addColumn<int>("spare");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shift");
        // "abcde" measures 42: the column takes it, one digit and the right margin
        QTest::newRow("room enough") << 1000 << "abcde" << 42 + 8 + 8 << 0;
        QTest::newRow("room for ten pixels") << 10 << "abcde" << 50 << 0;
        // the caret would stand at 6 + 82 - 2 = 86; the last place for it is 3 pixels inside the
        // cell's right edge, 49 - 3 = 46
        QTest::newRow("a longer text in the widened cell") << 10 << "abcdefghij" << 50 << -40;
        // 6 + 42 - 2 = 46 against 39 - 3 = 36
        QTest::newRow("no room") << 0 << "abcde" << 40 << -10;
    }
    void fullTextCellGrows() {
        QFETCH(int, spare);
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(int, shift);
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.widths[3] = 40; // room for five characters
        host.view = std::accumulate(host.widths + 1, host.widths + 7, spare);
        model.EnterCell(1, 3);
        play(model, "abcd");
        QCOMPARE(host.widths[3], 40);
        // The first four characters fit the 40 pixels set above, so the width is checked before
        // the rest is typed.
        play(model, typed.mid(4));
        QCOMPARE(host.widths[3], width);
        QCOMPARE(host.cells[1][3], typed);
        const QRect cellRect(0, 0, host.widths[3], 24);
        QCOMPARE(model.TextShift(cellRect), shift);
        // Whatever the shift, the caret must stay at least 3 pixels inside the cell's right edge.
        QVERIFY(model.CaretPoint(cellRect, 24).x() <= cellRect.right() - 3);
    }

    void arrowsWalkThroughText() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][3] = "ab";
        model.EnterCell(1, 3);
        // CanLeaveCell is false while the caret can still move in the key's direction and true
        // once it stands at the edge.
        model.KeyDownBefore(EditKey::Left, false);
        QVERIFY(!model.CanLeaveCell()); // caret at the end: Left walks first
        model.KeyDownAfter(EditKey::Left, false, false);
        model.KeyDownBefore(EditKey::Left, false);
        model.KeyDownAfter(EditKey::Left, false, false);
        // With the caret at 0, Left may leave the cell while Right may not.
        QCOMPARE(model.LeftCount(), 0);
        model.KeyDownBefore(EditKey::Left, false);
        QVERIFY(model.CanLeaveCell());
        model.KeyDownBefore(EditKey::Right, false);
        QVERIFY(!model.CanLeaveCell());
        host.cells[1][4] = "5";
        model.EnterCell(1, 4);
        model.KeyDownBefore(EditKey::Right, false);
        QVERIFY(model.CanLeaveCell()); // numeric cells never hold the arrows
    }

    void entryPlacesTheCaret_data() {
        QTest::addColumn<EditKey>("key");
        QTest::addColumn<bool>("allSelect");
        QTest::addColumn<int>("leftCount");
        QTest::addColumn<QString>("selected");
        QTest::newRow("from the left") << EditKey::Right << true << 0 << "";
        QTest::newRow("from the right") << EditKey::Left << true << 5 << "hello";
        QTest::newRow("from above keeps the column") << EditKey::Down << true << 2 << "";
        QTest::newRow("from the right, no select") << EditKey::Left << false << 5 << "";
    }
    // The key that left the upper cell goes to KeyDownBefore before EnterCell and to KeyDownAfter
    // after it with the last flag true. Arriving by Right puts the caret at 0, and by Left at the
    // end, with the text selected when CellAllSelect is on. Arriving by Down keeps the caret
    // position of 2 from the cell above.
    void entryPlacesTheCaret() {
        QFETCH(EditKey, key);
        QFETCH(bool, allSelect);
        QFETCH(int, leftCount);
        QFETCH(QString, selected);
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        model.CellAllSelect = allSelect;
        host.cells[0][3] = "abcdef";
        host.cells[1][3] = "hello";
        model.EnterCell(0, 3);
        play(model, "<L><L><L><L>"); // caret after "ab"
        QCOMPARE(model.LeftCount(), 2);
        model.KeyDownBefore(key, false);
        model.EnterCell(1, 3);
        model.KeyDownAfter(key, false, true);
        QCOMPARE(model.LeftCount(), leftCount);
        QCOMPARE(model.state().mSelectStr, selected);
    }

    void clicksSelectThenPlaceTheCaret() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][3] = "abcdef";
        // BeginMousePress comes before EnterCell, as a click on a new cell delivers it; that first
        // press selects all, a second press on the same cell places the caret.
        model.BeginMousePress(20);
        model.EnterCell(1, 3);
        model.MousePress(20);
        QCOMPARE(model.state().mSelectStr, QString("abcdef"));
        model.BeginMousePress(20);
        model.MousePress(20); // 20 pixels lie nearest the boundary after "ab" (16) ... "abc" (24)
        QCOMPARE(model.state().mSelectStr, QString());
        QCOMPARE(model.LeftCount(), 2);
        model.MouseDrag(41); // drag to after "abcde"
        QCOMPARE(model.state().mSelectStr, QString("cde"));
        play(model, "X");
        // X replaces the dragged selection "cde".
        QCOMPARE(host.cells[1][3], QString("abXf"));
    }

    void clickWithoutCaretTakePos() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        // With CaretTakePos and CellAllSelect both off, a click at 4 pixels neither selects nor
        // moves the caret, which stays at the end, 6.
        model.CaretTakePos = false;
        model.CellAllSelect = false;
        host.cells[1][3] = "abcdef";
        model.BeginMousePress(4);
        model.EnterCell(1, 3);
        model.MousePress(4);
        QCOMPARE(model.LeftCount(), 6);
        QCOMPARE(model.state().mSelectStr, QString());
    }

    void backspaceAtTheEndSelectsTheRestAgain() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][3] = "abc";
        model.EnterCell(1, 3);
        // With the whole text selected, Backspace removes the last character and selects what
        // remains.
        play(model, "<BS>");
        QCOMPARE(host.cells[1][3], QString("ab"));
        QCOMPARE(model.state().mSelectStr, QString("ab"));
    }

    void shiftArrowsSelectCharacters() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        model.CellAllSelect = false;
        host.cells[1][3] = "abcd";
        model.EnterCell(1, 3);
        // KeepsKey tells whether a key is handled inside the cell: shifted Left is, shifted Up is
        // not.
        QVERIFY(model.KeepsKey(EditKey::Left, true));
        QVERIFY(!model.KeepsKey(EditKey::Up, true));
        // From the end, two shifted Lefts select "cd", a shifted Right shrinks that to "d" and a
        // plain Left clears the selection.
        play(model, "<SL><SL>");
        QCOMPARE(model.state().mSelectStr, QString("cd"));
        play(model, "<SR>");
        QCOMPARE(model.state().mSelectStr, QString("d"));
        play(model, "<L>");
        QCOMPARE(model.state().mSelectStr, QString());
    }

    void paintKeepsNumbersBeingTyped() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        model.EnterCell(1, 4);
        play(model, "-");
        host.cells[1][4].clear(); // the owner empties a lone minus
        // SyncWithCell reloads the editor from the host; a lone minus the owner emptied is still
        // kept, so the next 5 gives -5, but after a refused value is emptied the editor's text is
        // empty too.
        model.SyncWithCell();
        play(model, "5");
        QCOMPARE(host.cells[1][4], QString("-5"));
        play(model, "0");
        host.cells[1][4].clear(); // and a value it refuses
        model.SyncWithCell();
        QCOMPARE(model.state().FCellText, QString());
    }

    // The owner empties a date that does not read as a number; what the user typed before must not
    // linger unseen in the editor and spoil the next keys.
    void theEditorFollowsTheOwnersRewrite() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        // Empties column 1 whenever its text does not read as an integer.
        host.ownerCheck = [&host](int row, int col) {
            bool ok = false;
            host.cells[row][col].toInt(&ok);
            if (col == 1 && !ok)
                host.cells[row][col].clear();
        };
        host.cells[1][1] = "12";
        model.EnterCell(1, 1);
        play(model, "<L>a"); // "1a2" is emptied
        QCOMPARE(host.cells[1][1], QString());
        play(model, "7");
        QCOMPARE(host.cells[1][1], QString("7"));
        QCOMPARE(model.LeftCount(), 1);
        // "7x" is emptied by the check, so Backspace acts on an empty text and 8 stands alone.
        play(model, "x<BS>8");
        QCOMPARE(host.cells[1][1], QString("8"));
    }

    void enterTheFirstPaint() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][3] = "abc";
        model.EnterCell(1, 3);
        // gStartShow is false right after entering; SyncWithCell then takes the rewritten text and
        // selects all of it.
        QVERIFY(!model.state().gStartShow);
        host.cells[1][3] = "xyz"; // rewritten under the editor: the old selection is gone
        model.SyncWithCell();
        QCOMPARE(model.state().mSelectStr, QString("xyz"));
    }

    void clearAndModified() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][3] = "abc";
        model.EnterCell(1, 3);
        QVERIFY(!model.Modified());
        play(model, "x");
        QVERIFY(model.Modified());
        // Clear empties the host cell and the shown text and resets Modified.
        model.Clear();
        QCOMPARE(host.cells[1][3], QString());
        QVERIFY(!model.Modified());
        QCOMPARE(model.ShowText(), QString());
    }

    void leftCountIsClamped_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("above") << 200 << 125;
        QTest::newRow("below") << -3 << 0;
        QTest::newRow("inside") << 7 << 7;
    }
    void leftCountIsClamped() {
        QFETCH(int, value);
        QFETCH(int, stored);
        FakeHost host;
        EditModel model(host);
        // setLeftCount keeps the caret position within 0 to 125.
        model.setLeftCount(value);
        QCOMPARE(model.LeftCount(), stored);
    }

    void pasteSetsTheEditText() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        host.cells[1][3] = "abc";
        model.EnterCell(1, 3);
        const QString before = model.state().FCellText;
        // An empty paste changes nothing, and a paste replaces only the editor's text, never the
        // host cell.
        model.PasteFromClipboard("");
        QCOMPARE(model.state().FCellText, before);
        model.PasteFromClipboard("zz");
        QCOMPARE(model.state().FCellText, QString("zz"));
        QCOMPARE(host.cells[1][3], QString("abc"));
    }

    void columnLengths() {
        FakeHost host;
        EditModel model(host);
        model.rules().setColNumList("0,0,0,1");
        // A column with a length gets room for length + 1 characters of 8 pixels, plus 2 and an
        // 8-pixel margin; column 4 has no length listed, so its length comes from its current
        // width.
        model.rules().setColLenList("10");
        host.widths[5] = -1;
        model.ApplyColLengths();
        QCOMPARE(host.widths[1], 11 * 8 + 2 + 8); // length 10: eleven zeros and the margin
        QCOMPARE(host.widths[4], 12 * 8 + 2 + 8); // 90 / 8 = 11 digits fit: twelve zeros
        QCOMPARE(model.rules().length(4), 12);
        QCOMPARE(model.rules().length(3), 0); // text columns keep length 0
        QCOMPARE(host.widths[5], -1);         // a hidden column stays hidden
    }

    void chengeWidthSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("newWidth");
        // 93 pixels less the 10 of margins leave room for 10 characters; the result is 9, the
        // width snaps to (9 + 1) * 8 + 10 = 90 and the length becomes 10. A hidden column returns
        // 0 and keeps -1.
        QTest::newRow("snaps down") << 93 << 9 << 10 * 8 + 2 + 8;
        QTest::newRow("exact") << 90 << 9 << 90;
        QTest::newRow("hidden") << -1 << 0 << -1;
    }
    void chengeWidthSize() {
        QFETCH(int, width);
        QFETCH(int, result);
        QFETCH(int, newWidth);
        FakeHost host;
        EditModel model(host);
        model.rules().setColLenList("0,0,0,11");
        host.widths[4] = width;
        QCOMPARE(model.ChengeWidthSize(4), result);
        QCOMPARE(host.widths[4], newWidth);
        if (width > 0)
            QCOMPARE(model.rules().length(4), result + 1);
    }

    void caretPlacement() {
        FakeHost host;
        EditModel model(host);
        setCashRules(model);
        EditFontInfo font;
        font.FFontHeight = 16;
        // The text and caret are 16 pixels high and start 4 pixels below the cell top, 24 + 4 =
        // 28.
        model.setFontInfo(font);
        const QRect cellRect(100, 24, 90, 24);
        host.cells[1][4] = "1,234";
        model.EnterCell(1, 4);
        // numbers stand right: "1,234" measures 42, the text ends one pixel inside the cell
        QCOMPARE(model.EditTextRect(cellRect, 24), QRect(189 - 42 - 1, 28, 42, 16));
        QCOMPARE(model.CaretPoint(cellRect, 24), QPoint(146 + 42 - 2, 28));
        host.cells[1][3] = "";
        model.EnterCell(1, 3);
        // In an empty text cell the caret stands 5 pixels inside the left edge, at 105.
        QCOMPARE(model.CaretPoint(cellRect, 24), QPoint(105, 28));
        play(model, "ab");
        QCOMPARE(model.CaretPoint(cellRect, 24), QPoint(106 + 18 - 2, 28));
        // a text longer than the cell: the caret at its end stays inside the cell, clear of the frame
        host.cells[2][3] = QString(20, u'x');
        // With CellAllSelect off, the caret enters at the end of twenty x's, past the 90-pixel
        // cell, and is held at 189 - 3.
        model.CellAllSelect = false;
        model.EnterCell(2, 3);
        QCOMPARE(model.CaretPoint(cellRect, 24), QPoint(cellRect.right() - 3, 28));
    }
};

// Registers the class with CASHBOOK_TEST; the moc include supplies the Q_OBJECT code for this
// .cpp-defined class.
CASHBOOK_TEST(TestEditModel)
#include "tst_editmodel.moc"
