/*
 * Applies the cash book sheet's editing rules to MainState alone: sheetKeyPress runs
 * ExtGrid1KeyDown and then gridMove, enterCell commits and then runs the cell entry, and the mouse
 * handlers, pickers and view commands change the same state. s.lno and s.kno hold the current
 * cell. s.ffNyukin and s.ffSyukin hold the amount an income or expense cell had when it was
 * entered. KeyOrMouse subtracts that amount from the cell's current value and passes the change to
 * NoteKeisan in s.nyukin and s.syukin. So the commit has to run while lno and kno still name the
 * cell being left, and before the cell entry records a new entry amount.
 */
#include "editing/sheetediting.h"

#include "core/amounttext.h"
#include "core/dates.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "core/wrapint.h"
#include "editing/editmessages.h"
#include "editing/rows.h"
#include "grid/keys.h"

#include <QFontMetrics>

#include <cmath>

namespace sheetedit {

namespace {

// gridMove's Right and Tab stop at this column, and ColumWidthCheck scans up to it.
constexpr int kLastCol = Col::Seireki;
constexpr int kEnterKey = 13; // the key code the date completion expects for Enter

bool isAmountCol(int col) {
    return col == Col::Inkin || col == Col::Outkin;
}
int lastRow(const MainState& s) {
    return s.sheet.rowCount() - 1;
}

// The decimal key of the numeric keypad (a full stop or, on some layouts, a comma).
bool isKeypadDecimal(int key, Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
}

// A typed number, full-width digits included; 0 when the text is no number. Only the full-width
// forms of ASCII are narrowed: a circled or superscript digit is text a user meant to keep.
int typedNumber(const QString& text) {
    QString narrow = text;
    for (QChar& c : narrow) {
        // Subtracting 0xFEE0 maps the full-width block onto ASCII 0x21-0x7E: full-width "１"
        // (U+FF11) becomes "1" (0x31). The ideographic space becomes a plain space so that
        // trimmed() removes it.
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFEE0);
        else if (c.unicode() == 0x3000)
            c = u' ';
    }
    bool ok = false;
    // Empty, mixed or overflowing text fails toInt and gives 0, which the pickers' n >= 1 check
    // rejects.
    const int n = narrow.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// An income in the opening row while the carry amount is set not to be shown: refused.
bool carryIncomeRefused(const MainState& s) {
    // This holds only while the cursor is on row 1's income cell, so a check made after lno or kno
    // has moved no longer sees the cell.
    return s.com.optionIs(Opt::CarryAmount, u'1') && s.lno == 1 && s.kno == Col::Inkin &&
           !s.sheet.at(1, Col::Inkin).isEmpty();
}

// Removes such an income before it is committed, so it never reaches the opening balance or the
// totals.
void removeCarryIncome(MainState& s) {
    if (!carryIncomeRefused(s))
        return;
    s.prompter.information(editmsg::carryNotShown);
    s.sheet.set(1, Col::Inkin, QString());
}

// Enter in the Right direction. On row 1 the expense cell leads to the opening balance; the date
// through income columns step one column right.
void enterRight(MainState& s) {
    if (s.lno == 1 && s.kno == Col::Outkin) {
        enterCell(s, 1, Col::Zan);
        return;
    }
    if (s.kno >= Col::Ymd && s.kno <= Col::Inkin) {
        enterCell(s, s.lno, s.kno + 1);
        return;
    }
    if (s.kno < Col::Outkin)
        return;
    // Leaving the opening balance recalculates with both changes zeroed.
    if (s.lno == 1 && s.kno == Col::Zan) {
        // The opening balance changes no total: the changes of the last amount commit must not
        // be added to the grand totals a second time.
        s.nyukin = 0;
        s.syukin = 0;
        NoteKeisan(s, Sender::ExtGrid1, false, true);
    }
    // On the row above the last one, a row is added first so that the next entry row exists. The
    // target row is capped at maxl - 1.
    if (s.lno == s.sheet.rowCount() - 2)
        rows::AddLineClick(s);
    const int row = s.lno < s.maxl - 1 ? s.lno + 1 : s.lno;
    enterCell(s, row, Col::Ymd);
}

void enterDown(MainState& s) {
    // On the last row a row is added before stepping down; min() keeps the target inside the sheet
    // if none was added.
    if (s.lno == lastRow(s))
        rows::AddLineClick(s);
    enterCell(s, std::min(s.lno + 1, lastRow(s)), s.kno);
}

// Steps of the key handler for Enter, Tab and the arrows; false ends the handler.
bool navigationKey(MainState& s, int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers & Qt::ShiftModifier;
    if (key == Qt::Key_Right && s.kno >= Col::Outkin && (s.lno != 1 || s.kno == Col::Zan)) {
        // Right never walks into the balance, code and era-sign columns (but for row 1's
        // opening balance): the grid's own move then lands in column 1.
        commitPendingAmount(s);
        s.kno = 0;
        return false;
    }
    // Shift+Enter does nothing here, and sheetKeyPress still reports every Enter as handled.
    if (keys::isEnter(key) && shift)
        return false;
    if ((keys::isEnter(key) || key == Qt::Key_Tab) && isAmountCol(s.kno))
        KeyOrMouse(s);
    if (!keys::isEnter(key))
        return true;
    if (s.kno == Col::Ymd) {
        // An empty date also clears the era-sign cell, and the cursor stays.
        if (s.sheet.at(s.lno, Col::Ymd).isEmpty()) {
            s.sheet.set(s.lno, Col::Seireki, QString());
            return false;
        }
        FinishDateCell(s, kEnterKey, s.lno);
    } else if (s.kno == Col::Kamoku) {
        SerchKamoku(s);
    } else if (s.kno == Col::Tekiyou) {
        SerchTekiyou(s);
    }
    // Right returns false, so ExtGrid1KeyDown skips otherKey and keeps the old oldlno/oldkno. Down
    // and Stop go on to those steps.
    switch (s.enterDirection) {
    case EnterDirection::Right:
        enterRight(s);
        return false;
    case EnterDirection::Down:
        enterDown(s);
        return true;
    case EnterDirection::Stop:
        return true;
    }
    return true;
}

// The grid's own move for Tab and the unshifted arrows.
void gridMove(MainState& s, int key) {
    int row = s.lno;
    int col = s.kno;
    switch (key) {
    case Qt::Key_Left:
        col = std::max(Col::Ymd, col - 1);
        break;
    case Qt::Key_Right:
        col = std::min(kLastCol, col + 1);
        break;
    case Qt::Key_Up:
        // Up stops at row 1 and never reaches the header row.
        row = std::max(1, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(lastRow(s), row + 1);
        break;
    case Qt::Key_Tab:
        // Tab wraps to the next row's date cell. On the last cell of the last row it stays put.
        if (col < kLastCol) {
            ++col;
        } else if (row < lastRow(s)) {
            ++row;
            col = Col::Ymd;
        }
        break;
    default:
        return;
    }
    // A move blocked at an edge runs neither the commit nor the cell entry again.
    if (row != s.lno || col != s.kno)
        enterCell(s, row, col);
}

void otherKey(MainState& s, int key, Qt::KeyboardModifiers modifiers, bool insertMode) {
    if (key == Qt::Key_Insert)
        s.insertModeText = insertMode ? StatusText::InsertOn : StatusText::InsertOff;
    // The keypad decimal message is shown once (dotMsg), for income and the columns after it.
    if (isKeypadDecimal(key, modifiers) && s.kno >= Col::Inkin && !s.dotMsg) {
        s.prompter.information(editmsg::decimalPoint);
        s.dotMsg = true;
    }
    if (key == Qt::Key_Escape) {
        if (s.colCopyOn) {
            s.colCopyOn = false;
            s.ColCopyText = editmsg::colCopyOff;
        }
        // Escape resets the text to copy to the current cell's own text.
        s.ColText = s.sheet.at(s.lno, s.kno);
    }
}

// Japanese is typed into the descriptions and kamoku only. The kamoku cell keeps the input method
// available in every setting: "半角入力を優先" only closes it, and the user may open it.
void setInputMethod(MainState& s, int col) {
    if (col == Col::Tekiyou) {
        s.ime = ImeState::Open;
    } else if (col == Col::Kamoku) {
        // An option value of '0' closes the input method and '1' opens it. Any other value turns
        // Off into Closed and leaves an open method open.
        if (s.com.optionIs(Opt::KamokuInput, u'0'))
            s.ime = ImeState::Closed;
        else if (s.com.optionIs(Opt::KamokuInput, u'1'))
            s.ime = ImeState::Open;
        else if (s.ime == ImeState::Off)
            s.ime = ImeState::Closed;
    } else {
        s.ime = ImeState::Off;
    }
}

// Shows or hides the code or era-sign column and stores the choice.
void setColumnShown(MainState& s, int col, bool shown, int width) {
    int& stored = storedColWidth(s.com, col);
    const int option = col == Col::Code ? 20 : 21;
    // A width of -1 hides the column. The option stores '0' for shown and '1' for hidden.
    s.sheet.setColWidth(col, shown ? width : -1);
    stored = shown ? width : -1;
    s.com.setOption(option, shown ? u'0' : u'1');
    s.sheetModified = true;
}

} // namespace

// Row 1 is the opening row, and each page holds pageRows - 1 rows from row 2. With pageRows 31,
// rows 2-31 give (r-2)/30 = 0, so page 1, and row 32 is on page 2. isPageEndRow is true for row
// 31, since 30 % 30 == 0.
int pageOfRow(int row, int pageRows) {
    return (row - 2) / (pageRows - 1) + 1;
}

bool isPageEndRow(int row, int pageRows) {
    return row > 1 && pageRows > 1 && (row - 1) % (pageRows - 1) == 0;
}

bool ExtGrid1KeyDown(MainState& s, int key, Qt::KeyboardModifiers modifiers, bool insertMode) {
    // Any key, like a mouse move, resets the idle counter.
    s.TimeOver = 0;
    if (key != Qt::Key_Control)
        s.SelectCellOk = false;
    if (keys::isEntryStep(key) && !navigationKey(s, key, modifiers))
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    // The return value is ignored by sheetKeyPress. If AddLineClick added a row, gridMove's Down
    // then steps into it, because lastRow has grown.
    if (key == Qt::Key_Down && s.lno == lastRow(s)) {
        if (!shift)
            rows::AddLineClick(s);
        return false;
    }
    otherKey(s, key, modifiers, insertMode);
    s.oldkno = s.kno;
    s.oldlno = s.lno;
    return true;
}

KeyOutcome sheetKeyPress(MainState& s, int key, Qt::KeyboardModifiers modifiers, bool insertMode) {
    // The result is ignored: gridMove runs even when a step ended the key-down rules.
    ExtGrid1KeyDown(s, key, modifiers, insertMode);
    if (keys::isEnter(key))
        return KeyOutcome::Handled;
    const bool arrow = keys::isArrow(key);
    if (arrow && (modifiers & Qt::ShiftModifier))
        return KeyOutcome::PassToGrid;
    if (arrow || key == Qt::Key_Tab) {
        gridMove(s, key);
        return KeyOutcome::Handled;
    }
    return KeyOutcome::PassToGrid;
}

void enterCell(MainState& s, int row, int col) {
    commitPendingAmount(s);
    ExtGrid1SelectCell(s, col, row);
}

void commitPendingAmount(MainState& s) {
    // A cursor outside rows 1..lastRow (row 0, for instance) commits nothing.
    if (s.lno < 1 || s.lno > lastRow(s))
        return;
    // Only a changed amount is committed, so leaving an untouched cell adds nothing to the totals.
    // A refused carry income is always passed on so that it is removed.
    if (s.kno == Col::Inkin && (amountOf(s.sheet.at(s.lno, Col::Inkin)) != s.ffNyukin || carryIncomeRefused(s)))
        KeyOrMouse(s);
    else if (s.kno == Col::Outkin && amountOf(s.sheet.at(s.lno, Col::Outkin)) != s.ffSyukin)
        KeyOrMouse(s);
}

void ExtGrid1SelectCell(MainState& s, int col, int row) {
    // This has to come before lno and kno change, because the carry check reads the cell being
    // left.
    removeCarryIncome(s);
    s.lno = row;
    s.kno = col;
    s.SelectCellOk = true;
    s.selectOn = true;
    if (!s.start)
        setInputMethod(s, col);
    // The entry amount is the base of the next commit's change.
    if (col == Col::Inkin)
        s.ffNyukin = amountOf(s.sheet.at(row, col));
    else if (col == Col::Outkin)
        s.ffSyukin = amountOf(s.sheet.at(row, col));
    s.PopOn = true;
    s.PageText = QStringLiteral(" Page:") + QString::number(pageOfRow(row, s.pageRows));
    // With column copy on, every cell entered takes the copied text and marks the sheet modified.
    if (s.colCopyOn) {
        s.sheet.set(row, col, s.ColText);
        s.sheetModified = true;
    }
}

QString ExtGrid1SetEditText(MainState& s, int col, int row, const QString& text) {
    s.sheetModified = true;
    // Partial dates (containing a dot, or one to three zeros) are kept so the user can go on
    // typing them.
    if (col == Col::Ymd && (text.contains(u'.') || text == QStringLiteral("0") || text == QStringLiteral("00") ||
                            text == QStringLiteral("000")))
        return text;
    if (col != Col::Ymd && !isAmountCol(col))
        return text;
    bool ok = false;
    // In the date and amount columns, zero or a non-number empties the cell. For example, "0"
    // typed as an income is cleared and "" is returned.
    const int value = CommaCut(text).toInt(&ok);
    if (ok && value != 0)
        return text;
    s.sheet.set(row, col, QString());
    return QString();
}

void KeyOrMouse(MainState& s) {
    // The changes are zeroed first, so a commit from any other column recalculates with no change.
    s.nyukin = 0;
    s.syukin = 0;
    removeCarryIncome(s);
    if (s.kno == Col::Inkin) {
        const int v = amountOf(s.sheet.at(s.lno, Col::Inkin));
        // With 1000 at entry and 1500 now, nyukin becomes 500 and ffNyukin becomes 1500, so a
        // second commit of the same cell adds 0.
        s.nyukin = wrap::sub(v, s.ffNyukin);
        s.ffNyukin = v;
        if (s.lno == 1 && v != 0)
            s.sheet.set(1, Col::Zan, amountText(v)); // the opening row's balance is its income
    } else if (s.kno == Col::Outkin) {
        const int v = amountOf(s.sheet.at(s.lno, Col::Outkin));
        s.syukin = wrap::sub(v, s.ffSyukin);
        s.ffSyukin = v;
    }
    NoteKeisan(s, Sender::ExtGrid1, false, true);
    // The standard input mode's editor adds no thousands separators itself.
    if (s.com.optionIs(Opt::InputMode, u'1') && isAmountCol(s.kno))
        s.sheet.set(s.lno, s.kno, ShowNumGrid(s.sheet.at(s.lno, s.kno), true));
}

void SerchKamoku(MainState& s) {
    // For example, "３" typed with a list of at least three rows becomes item 3. A larger number or
    // plain text is left in the cell.
    const int n = typedNumber(s.sheet.at(s.lno, Col::Kamoku));
    if (n >= 1 && n <= s.kamokuPicker.rows())
        s.sheet.set(s.lno, Col::Kamoku, s.kamokuPicker.item(n));
}

void SerchTekiyou(MainState& s) {
    const int n = typedNumber(s.sheet.at(s.lno, Col::Tekiyou));
    if (n >= 1 && n <= s.tekiyouPicker.rows())
        s.sheet.set(s.lno, Col::Tekiyou, s.tekiyouPicker.item(n));
}

MousePress ExtGrid1MouseDown(MainState& s, Qt::MouseButton button, int row, int col) {
    MousePress press;
    // The right button only opens the pop-up menu: the cell selection and the commit stay as they are.
    if (button == Qt::RightButton)
        return press;
    // The pending amount is committed before the press can move the cursor.
    if (isAmountCol(s.kno))
        KeyOrMouse(s);
    if (col > 0) {
        if (!s.selectOn)
            s.SelectCellOk = false;
        s.selectOn = false;
    }
    s.oldkno = s.kno;
    s.oldlno = s.lno;
    // A press on the row-number column of rows 1..maxl-1 enters that row's date cell and asks the
    // controller to select rows from there.
    if (col == 0 && row >= 1 && row <= s.maxl - 1) {
        enterCell(s, row, Col::Ymd);
        press.selectRows = true;
        press.rowsFrom = row;
    }
    return press;
}

void ExtGrid1MouseUp(MainState& s, Qt::MouseButton button) {
    // ListPopup option '1' opens the list on a single click; ExtGrid1DblClick opens it on a double
    // click only for '0'.
    if (button != Qt::RightButton && s.com.optionIs(Opt::ListPopup, u'1'))
        ListPopup(s);
}

int ColumWidthCheck(const MainState& s) {
    for (int c = Col::Ymd; c <= kLastCol; ++c) {
        if (s.sheet.colWidth(c) != storedColWidth(s.com, c))
            return c;
    }
    return 0;
}

void ExtGrid1DblClick(MainState& s) {
    s.selectOn = true;
    if (s.com.optionIs(Opt::ListPopup, u'0'))
        ListPopup(s);
}

void ExtGrid1MouseMove(MainState& s) {
    s.TimeOver = 0;
}

void ListPopup(MainState& s) {
    switch (s.kno) {
    case Col::Ymd:
        CalenderClick(s);
        break;
    case Col::Kamoku:
        KamokuClick(s);
        break;
    case Col::Tekiyou:
        TekiyouClick(s);
        break;
    default:
        break;
    }
}

void KamokuClick(MainState& s) {
    // KamokuItem is cleared first, so an empty value afterwards means the picker chose nothing and
    // the cell is left as it was.
    s.KamokuItem.clear();
    s.prompter.showKamokuPicker(s);
    if (!s.KamokuItem.isEmpty()) {
        s.sheet.set(s.lno, Col::Kamoku, s.KamokuItem);
        s.sheetModified = true;
    }
}

void TekiyouClick(MainState& s) {
    s.KamokuItem.clear();
    s.prompter.showTekiyouPicker(s);
    if (!s.KamokuItem.isEmpty()) {
        // The selected description's third field, when it is not empty, also fills the kamoku
        // cell.
        const QString kamoku = s.tekiyouPicker.third(s.tekiyouPicker.selected);
        if (!kamoku.isEmpty())
            s.sheet.set(s.lno, Col::Kamoku, kamoku);
        s.sheet.set(s.lno, Col::Tekiyou, s.KamokuItem);
        s.sheetModified = true;
    }
}

void CalenderClick(MainState& s) {
    // Only the first opening jumps the calendar to today.
    if (s.calenderStart) {
        s.calenderJumpToday = true;
        s.calenderStart = false;
    }
    if (s.prompter.showDatePicker(s) == ModalResult::mrCancel)
        return;
    QString year;
    s.sheet.set(s.lno, Col::Ymd, CutPiriod(s, kEnterKey, s.lno, year));
    s.sheet.set(s.lno, Col::Seireki, s.CalSeireki);
    s.Calymd.clear();
    FinishDateCell(s, kEnterKey, s.lno);
}

void EnterRightClick(MainState& s, EnterDirection direction) {
    s.enterDirection = direction;
}

void ffJumpClick(MainState& s) {
    enterCell(s, 1, s.kno);
}

void eeJumpClick(MainState& s) {
    enterCell(s, s.maxl, s.kno);
}

void GridStyleBoxChange(MainState& s, int index) {
    // Indexes 0-2 are stored as '0'-'2', and any other index is ignored.
    if (index < 0 || index > 2)
        return;
    s.com.setOption(Opt::GridStyle, QChar(u'0' + index));
    s.sheetModified = true;
}

void markShowClick(MainState& s) {
    // The message is shown when the column is being hidden, since the flag is read before it is
    // toggled.
    if (s.showMarkChecked)
        s.prompter.information(editmsg::markBeginner);
    s.showMarkChecked = !s.showMarkChecked;
    setColumnShown(s, Col::Code, s.showMarkChecked, 60);
}

void seirekiShowClick(MainState& s) {
    if (s.showSeirekiChecked)
        s.prompter.information(editmsg::seirekiBeginner);
    s.showSeirekiChecked = !s.showSeirekiChecked;
    setColumnShown(s, Col::Seireki, s.showSeirekiChecked, 90);
}

void ColCopyClick(MainState& s) {
    s.colCopyOn = !s.colCopyOn;
    s.ColCopyText = s.colCopyOn ? editmsg::colCopyOn : editmsg::colCopyOff;
    s.ColText = s.sheet.at(s.lno, s.kno);
}

namespace {

int widestText(const MainState& s, int c) {
    const QFontMetrics metrics(s.sheet.font());
    int widest = 0;
    // Starts at row 1, so the header row never sets the width.
    for (int r = 1; r < s.sheet.rowCount(); ++r) {
        QString text = s.sheet.at(r, c);
        // Ideographic spaces count as two spaces, and leading spaces are skipped so that
        // indentation does not widen the column.
        text.replace(QChar(0x3000), QStringLiteral("  "));
        qsizetype lead = 0;
        while (lead < text.size() && text.at(lead) == u' ')
            ++lead;
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(lead)));
    }
    return widest;
}

} // namespace

void ColumnWidthChanged(MainState& s, int c, int q, double digitWidth, bool numeric) {
    // A hidden column (width -1) skips the widening and reformatting but still gets the steps
    // below.
    if (s.sheet.colWidth(c) >= 1) {
        const int w = widestText(s, c);
        // An amount column never becomes too narrow for its widest figure.
        if (numeric && q * digitWidth < w)
            s.sheet.setColWidth(c, int(std::lround(w + digitWidth)));
        SetKoumokuInit(s);
        if (numeric) {
            // Amounts are rewritten with separators from row 1 down.
            for (int r = 1; r < s.sheet.rowCount(); ++r)
                s.sheet.set(r, c, ShowNumGrid(s.sheet.at(r, c), true));
        }
    }
    CopyWidthsToTotals(s);
    DrawTitle(s, false);
    SetKoumokuInit(s);
    NoteKeisan(s, Sender::ExtGrid1, false, false);
}

} // namespace sheetedit
