#pragma once

#include "grid/columnrules.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <limits>

// Keys the in-cell editor reacts to; everything else is Other.
enum class EditKey {
    None,
    Other,
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Delete,
    Enter,
    Tab,
    PageUp,
    PageDown,
    Home,
    End,
    Insert
};

// What the editor needs from the grid it edits: the cells, the column widths, text measuring in
// the grid's font, the beep, and the notifications the grid passes on to its owner.
class EditHost {
public:
    virtual ~EditHost() = default;
    virtual QString cellText(int row, int col) const = 0;
    virtual void setCellText(int row, int col, const QString& text) = 0;
    virtual int colCount() const = 0;
    virtual int colWidth(int col) const = 0;
    virtual void setColWidth(int col, int width) = 0;
    // Pixels by which the columns may still grow together while all of them stay in view.
    virtual int spareWidth() const { return std::numeric_limits<int>::max() / 2; }
    // Pixel width of a text drawn in the grid's font.
    virtual int textWidth(const QString& text) const = 0;
    virtual void beep() = 0;
    // After every insertion, deletion, sign or decimal change.
    virtual void editChanged() {}
    // After the editor wrote a new text into a cell; the owner may check or change it there.
    virtual void notifyEditText(int row, int col, const QString& text) {
        Q_UNUSED(row);
        Q_UNUSED(col);
        Q_UNUSED(text);
    }
};

// Font facts of the grid, recomputed when its font changes.
struct EditFontInfo {
    double mFontWidth = 8.0; // average digit width, four decimals
    int FFontHeight = 16;
    int RMRG = 8; // right margin of a column
    int SpaceWidth = 4;
};

// The edit state of the current cell. Text cells keep their text split at the caret; numeric
// cells keep the whole number text without grouping commas, the caret always at its end.
struct EditState {
    int row = -1;
    int col = -1;
    bool NumCellType = false;
    QString FCellText; // text: left of the caret; numeric: the number text
    QString RightStr;  // text: right of the caret; numeric: empty
    QString FShowText; // what the cell shows
    int FLeftCount = 0;
    QString mSelectStr; // selected text, empty for none
    int selFrom = 0;    // the selection as characters [selFrom, selTo) of the cell text
    int selTo = 0;
    bool mInsertMode = true;
    QString CellStr; // the cell's text when it was entered
    EditKey MasterKey = EditKey::None;
    bool enteredByClick = false;
    int msx = 0;        // x of the last click, from the left edge of the cell's text
    QString ffCell;     // text of the cell that was last clicked
    bool jpInp = false; // an input method composition is in progress
    bool HideCell = false;
    bool gStartShow = true;
    bool focusOut = true;
    bool modified = false;
};

// The grid's own in-cell editor as plain string logic over an EditHost.
class EditModel {
public:
    static constexpr int TextLeftMargin = 6;

    explicit EditModel(EditHost& host) : m_host(host) {}

    ColumnRules& rules() { return m_rules; }
    const ColumnRules& rules() const { return m_rules; }
    const EditState& state() const { return m_state; }
    const EditFontInfo& fontInfo() const { return m_font; }
    void setFontInfo(const EditFontInfo& info) { m_font = info; }

    bool CaretTakePos = true;
    bool CellAllSelect = true;

    int LeftCount() const { return m_state.FLeftCount; }
    void setLeftCount(int count);
    bool Modified() const { return m_state.modified; }
    void markModified() { m_state.modified = true; }
    const QString& ShowText() const { return m_state.FShowText; }
    bool insertMode() const { return m_state.mInsertMode; }
    void setInsertMode(bool on) { m_state.mInsertMode = on; }
    void setFocused(bool focused) { m_state.focusOut = !focused; }
    void setComposing(bool composing) { m_state.jpInp = composing; }
    void setHideCell(bool hidden) { m_state.HideCell = hidden; }
    // Set again by the owner when a new book is shown: the next paint loads the cell afresh.
    void setStartShow(bool on) { m_state.gStartShow = on; }

    // Whether the current cell may be left now: a text cell is left by Left or Right only from its
    // start or its end, so the arrows first walk the caret through the text.
    bool CanLeaveCell() const;
    // Runs the entry rules on a cell that has become current.
    void EnterCell(int row, int col);
    // Enters the current cell again, the caret where it stands.
    void UpdateCell();
    // True when (row, col) is the cell being edited and it still shows what the editor holds: the
    // grid coming back to it after a rebuild keeps the caret and the selection instead of entering
    // it afresh.
    bool HoldsCell(int row, int col) const;

    void InsertTypedChar(QChar c);
    void InsertDecimalPoint();
    void ToggleMinusSign();
    void DeleteLastChar();
    void Clear();
    void PasteFromClipboard(const QString& text);

    // A typed character, after the grid's own handling; always consumed.
    void KeyPress(QChar c);
    // Before the owner and the grid's navigation see the key.
    void KeyDownBefore(EditKey key, bool shift);
    // True when the editor keeps the key for itself and the grid must not move.
    bool KeepsKey(EditKey key, bool shift) const;
    // After the grid's navigation; cellChanged when it moved to another cell.
    void KeyDownAfter(EditKey key, bool shift, bool cellChanged);

    // A mouse press in a cell, x from the left edge of the cell's text: call BeginMousePress before
    // the grid makes the cell current, MousePress after.
    void BeginMousePress(int x);
    void MousePress(int x);
    void MouseDrag(int x);

    // Brings the edit state in line with the cell before it is drawn.
    void SyncWithCell();
    // The text drawn in the current cell.
    QString DrawnText() const;

    void ApplyColLengths();
    int ChengeWidthSize(int col);

    // Measuring and placing, in pixels of the grid's font.
    int MeasureText(const QString& text) const;
    QString FormatNumText(const QString& t) const;
    QString NormaliseNumText(const QString& t) const;
    int FormattedWidth(const QString& text) const { return MeasureText(FormatNumText(text)); }
    int LeftPartWidth() const { return MeasureText(FormatNumText(m_state.FCellText)); }
    int EditTextWidth() const { return MeasureText(FormatEditText()); }
    QString FormatEditText() const { return FormatNumText(m_state.FCellText); }
    QRect EditTextRect(const QRect& cell, int rowHeight) const;
    // How far the edit text is drawn moved right (negative: left) while a composition `composed`
    // pixels wide stands at the caret: a number moves left to make room for it; a text longer than
    // its cell moves left so that the caret and the composition stay inside the cell.
    int TextShift(const QRect& cell, int composed = 0) const;
    QPoint CaretPoint(const QRect& cell, int rowHeight, int composed = 0) const;
    // Pixel range of the selection inside EditTextRect (text cells), empty when none.
    QRect SelectionRect(const QRect& cell, int rowHeight, int composed = 0) const;
    // The character boundary nearest to x, x counted from the left edge of the text.
    int BoundaryAt(const QString& text, int x) const;

private:
    bool numeric() const { return m_state.NumCellType; }
    QString cell() const;
    void writeCell(const QString& text);
    void setSplit(const QString& text, int leftCount);
    // Puts the caret at `end` and selects the characters between `anchor` and it.
    void selectTo(const QString& text, int anchor, int end);
    void selectAll();
    void dropSelection();
    bool hasSelection() const { return !m_state.mSelectStr.isEmpty(); }
    void removeSelectedText();
    void showNumber();
    QString numberForCell() const;
    bool refuseByLength(QChar c);
    void completeDecimals();
    void backspace();
    void deleteKey();
    void moveCaret(int delta);
    void extendSelection(int delta);
    void changed();
    void notifyOwner();

    enum class EntryCaret { AtLeftCount, AtStart, AtEnd };

    EditHost& m_host;
    ColumnRules m_rules;
    EditFontInfo m_font;
    EditState m_state;
    EntryCaret m_entryCaret = EntryCaret::AtEnd;
    int m_selAnchor = -1;
    int m_dragAnchor = 0;
    QPoint m_ffPlace{-1, -1}; // column and row of the cell that was last clicked
};
