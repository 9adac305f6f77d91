/*
 * Handles keyboard and input-method input for TExtGrid. Each key goes first to the owner through
 * the keyDown signal. With the grid's own editor, the key then passes through m_edit's
 * KeyDownBefore, the view's cursor move or extendBlock, KeyDownAfter, and KeyPress for each typed
 * character; every call that changes m_edit runs inside a BusyScope on m_busy. Committed
 * input-method text is fed into m_edit character by character. The pre-edit text is kept in
 * m_preedit for painting, and commitComposition writes it into the cell being left when the
 * current cell changes. m_rangeAnchor and m_extending let Shift with a movement key grow a block
 * from the cell where it started, and the column's IME mode is applied on each cell change.
 */
#include "grid/textgrid.h"

#include "grid/busyscope.h"
#include "grid/keys.h"
#include "grid/sheettablemodel.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace {

// Maps a Qt key code to the editor's EditKey. keys::isEnter is checked before the switch, so every
// key it accepts becomes Enter. Tab and Backtab both become Tab, and any key not listed becomes
// Other.
EditKey editKeyOf(int key) {
    if (keys::isEnter(key))
        return EditKey::Enter;
    switch (key) {
    case Qt::Key_Left:
        return EditKey::Left;
    case Qt::Key_Right:
        return EditKey::Right;
    case Qt::Key_Up:
        return EditKey::Up;
    case Qt::Key_Down:
        return EditKey::Down;
    case Qt::Key_Backspace:
        return EditKey::Backspace;
    case Qt::Key_Delete:
        return EditKey::Delete;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return EditKey::Tab;
    case Qt::Key_PageUp:
        return EditKey::PageUp;
    case Qt::Key_PageDown:
        return EditKey::PageDown;
    case Qt::Key_Home:
        return EditKey::Home;
    case Qt::Key_End:
        return EditKey::End;
    case Qt::Key_Insert:
        return EditKey::Insert;
    default:
        return EditKey::Other;
    }
}

} // namespace

// ---- input method ----

void TExtGrid::setImeMode(TImeMode mode) {
    // imeKeep leaves m_ime as it is, so the call only applies the stored mode again.
    // currentChanged relies on this for columns that never had a mode set.
    if (mode != TImeMode::imeKeep)
        m_ime = mode;
    // Only imeClose switches input methods off for the widget; imeOpen, imeLatin and any other
    // mode leave them on.
    setAttribute(Qt::WA_InputMethodEnabled, m_ime != TImeMode::imeClose);
    // The input method is asked to query ImEnabled and ImHints again only while the grid has
    // focus, because only then is the grid its target.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

// Negative columns are ignored. Missing slots are filled with imeKeep: with two entries and col 4,
// entries 2 and 3 become imeKeep and entry 4 gets the mode.
void TExtGrid::setColumnIme(int col, TImeMode mode) {
    if (col < 0)
        return;
    while (m_columnIme.size() <= col)
        m_columnIme.append(TImeMode::imeKeep);
    m_columnIme[col] = mode;
}

// A composition still open when the cell changes goes into the cell being left; the input
// method is reset and its late echo of the same text is dropped.
void TExtGrid::commitComposition() {
    // With no composition open there is nothing to commit, and m_dropEcho is left alone.
    if (m_preedit.isEmpty())
        return;
    const QString pending = m_preedit;
    // The copy is fed after m_preedit is cleared and composing is switched off, so m_edit receives
    // the text as ordinary typed characters.
    m_preedit.clear();
    m_edit.setComposing(false);
    {
        BusyScope busy(m_busy);
        for (const QChar c : pending)
            m_edit.KeyPress(c);
    }
    // After the reset the input method may still commit the same text. The next inputMethodEvent
    // compares its commit string with this and discards an exact match.
    m_dropEcho = pending;
    QGuiApplication::inputMethod()->reset();
}

void TExtGrid::inputMethodEvent(QInputMethodEvent* event) {
    // With the standard editor, or with no current cell, the event is handled as the plain view
    // would handle it.
    if (!ownEditor() || !currentIndex().isValid()) {
        QTableView::inputMethodEvent(event);
        return;
    }
    QString commit = event->commitString();
    // Only an exact repeat is dropped, and m_dropEcho is cleared on every event, so only the first
    // event after a reset is checked. With pending "abc", a commit of "abc" is discarded, while
    // "abcd" is typed whole.
    if (!m_dropEcho.isEmpty() && commit == m_dropEcho)
        commit.clear();
    m_dropEcho.clear();
    {
        BusyScope busy(m_busy);
        // Committed text takes the same KeyPress path as typed keys, one character at a time.
        for (const QChar c : commit)
            m_edit.KeyPress(c);
    }
    // The pre-edit text never goes into m_edit. It stays in m_preedit, where paintEditCell draws
    // it, and setComposing only tells m_edit that a composition is open.
    m_preedit = event->preeditString();
    m_edit.setComposing(!m_preedit.isEmpty());
    event->accept();
    refreshCaret();
}

QVariant TExtGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Without the own editor, every query is answered by QTableView.
    if (!ownEditor())
        return QTableView::inputMethodQuery(query);
    switch (query) {
    case Qt::ImEnabled:
        return m_ime != TImeMode::imeClose;
    case Qt::ImCursorRectangle: {
        // The caret point inside the current cell allows for the width of the open composition. It
        // is moved by the viewport's position into widget coordinates and given a width of 1 and
        // the editor font's height. An empty cell rectangle yields an empty rectangle.
        const QRect cellRect = currentCellViewportRect();
        if (cellRect.isEmpty())
            return QRect();
        const QPoint caret = m_edit.CaretPoint(cellRect, cellRect.height(), composedWidth());
        return QRect(caret + viewport()->pos(), QSize(1, m_edit.fontInfo().FFontHeight));
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        // The cursor and the anchor are both FLeftCount, so the input method never sees a
        // selection here.
        return m_edit.state().FLeftCount;
    case Qt::ImSurroundingText:
        // The surrounding text is the current cell's text as cell() returns it; with no current
        // cell it is empty.
        return currentIndex().isValid() ? cell(Row(), Col()) : QString();
    case Qt::ImHints:
        // A numeric cell prefers numbers whatever the column's mode. Otherwise imeLatin asks for
        // Latin input and every other mode gives no hint.
        if (m_edit.state().NumCellType)
            return int(Qt::ImhPreferNumbers);
        return int(m_ime == TImeMode::imeLatin ? Qt::ImhPreferLatin : Qt::ImhNone);
    default:
        return QTableView::inputMethodQuery(query);
    }
}

// ---- keys ----

// A key in Qt's standard editor: the owner sees it first (what the owner writes into the cell
// reaches the open editor through the model). True when the owner handled the key: the editor
// does not see it.
bool TExtGrid::editorKeyDown(QKeyEvent* event) {
    // m_viewKey is set while keyPressEvent passes a key on to QTableView. A key the view then
    // forwards to the editor it opens has already gone to the owner, so it is not sent again here.
    if (m_viewKey || !m_model || !currentIndex().isValid())
        return false;
    // handled starts false, and a keyDown handler sets it to true to take the key.
    GridKey gridKey{event->key(), event->modifiers(), event->text(), false};
    emit keyDown(&gridKey);
    return gridKey.handled;
}

// True when focus sits on a widget inside the grid other than the grid itself, which in
// standard-editor mode is the open editor.
bool TExtGrid::standardEditorHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return !ownEditor() && focus && focus != this && isAncestorOf(focus);
}

void TExtGrid::keyPressEvent(QKeyEvent* event) {
    GridKey gridKey{event->key(), event->modifiers(), event->text(), false};
    // This path serves standard-editor mode, and also the own editor when there is no model or no
    // current cell.
    if (!ownEditor() || !m_model || !currentIndex().isValid()) {
        // A key the standard editor passed on has been seen by the owner already.
        if (!standardEditorHasFocus())
            emit keyDown(&gridKey);
        // A key the owner took goes no further; otherwise the view handles it, for example by
        // moving the cursor or opening the editor.
        if (!gridKey.handled) {
            // A typed key opening the editor is sent on to it: it is the same key.
            m_viewKey = true;
            // m_viewKey stays set only for this call, so editorKeyDown ignores the key the view
            // forwards.
            QTableView::keyPressEvent(event);
            m_viewKey = false;
        }
        return;
    }
    const EditKey key = editKeyOf(event->key());
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // KeyDownBefore can switch insert mode, for example on Insert, and the change is reported
    // through insertModeChanged.
    const bool wasInsert = m_edit.insertMode();
    {
        BusyScope busy(m_busy);
        m_edit.KeyDownBefore(key, shift);
    }
    if (wasInsert != m_edit.insertMode())
        emit insertModeChanged(m_edit.insertMode());
    // A persistent index keeps naming the same cell even if the owner's keyDown handler changes
    // the model's rows.
    const QPersistentModelIndex before = currentIndex();
    emit keyDown(&gridKey);
    // The view moves the cursor only when all of these hold: the owner left the key, it is a grid
    // movement key, the editor does not keep it for itself, and extendBlock did not take it as a
    // Shift move.
    if (!gridKey.handled && keys::isGridMove(event->key()) && !m_edit.KeepsKey(key, shift) && !extendBlock(event))
        QTableView::keyPressEvent(event);
    // moved tells KeyDownAfter whether the key ended in a different cell.
    const bool moved = QModelIndex(before) != currentIndex();
    {
        BusyScope busy(m_busy);
        m_edit.KeyDownAfter(key, shift, moved);
        // Ctrl, Alt and Meta combinations type nothing. Text is fed after the move, so it lands in
        // the cell that is now current.
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && currentIndex().isValid())
            for (const QChar c : event->text())
                m_edit.KeyPress(c);
    }
    // Keys the grid has no use for (Esc, function keys, Ctrl combinations) go on to the window,
    // so a dialog still closes on Esc; Enter stays here.
    const bool typed = !event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Escape maps to Other, but its text is non-empty with no modifiers, so it counts as typed;
    // the explicit check in the next line is what lets it reach the window. Ctrl+C is neither
    // typed, an edit key nor a move, so it is left unaccepted.
    const bool used = typed || (key != EditKey::Other && key != EditKey::None) || keys::isGridMove(event->key());
    event->setAccepted(used && event->key() != Qt::Key_Escape);
    refreshCaret();
}

// Translates a movement key into the view's CursorAction. For any other key it returns false and
// leaves *action untouched, which makes extendBlock decline Tab and typed keys.
bool TExtGrid::cursorActionOf(int key, CursorAction* action) {
    switch (key) {
    case Qt::Key_Left:
        *action = MoveLeft;
        return true;
    case Qt::Key_Right:
        *action = MoveRight;
        return true;
    case Qt::Key_Up:
        *action = MoveUp;
        return true;
    case Qt::Key_Down:
        *action = MoveDown;
        return true;
    case Qt::Key_PageUp:
        *action = MovePageUp;
        return true;
    case Qt::Key_PageDown:
        *action = MovePageDown;
        return true;
    case Qt::Key_Home:
        *action = MoveHome;
        return true;
    case Qt::Key_End:
        *action = MoveEnd;
        return true;
    default:
        return false;
    }
}

// Shift with a movement key grows the block from the cell where it started, however that cell
// became current.
bool TExtGrid::extendBlock(QKeyEvent* event) {
    CursorAction action{};
    // Without Shift, or for a key that is not a movement key, the key is left for the normal path.
    if (!event->modifiers().testFlag(Qt::ShiftModifier) || !cursorActionOf(event->key(), &action))
        return false;
    const QModelIndex current = currentIndex();
    const QModelIndex next = moveCursor(action, event->modifiers());
    // Returning true at an edge, or when moveCursor refuses a cell, keeps the view from also
    // moving the cursor on its own.
    if (!next.isValid() || next == current)
        return true;
    // m_rangeAnchor follows every cell change not made here, so a cell reached by mouse, Enter or
    // a plain arrow also starts a block.
    const QModelIndex anchor = m_rangeAnchor.isValid() ? QModelIndex(m_rangeAnchor) : current;
    // m_extending stops currentChanged from moving the anchor to next. NoUpdate changes the
    // current cell without touching the selection, which is set whole below.
    m_extending = true;
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    m_extending = false;
    // The block is the rectangle spanned by the anchor and the new cell: anchor (5,2) and next
    // (3,4) select rows 3 to 5 and columns 2 to 4, replacing the previous block.
    const QModelIndex topLeft =
        model()->index(std::min(anchor.row(), next.row()), std::min(anchor.column(), next.column()));
    const QModelIndex bottomRight =
        model()->index(std::max(anchor.row(), next.row()), std::max(anchor.column(), next.column()));
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    scrollTo(next);
    return true;
}

QModelIndex TExtGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Whatever move QTableView works out is checked against allowedCell. A target it rejects
    // leaves the cursor on the current cell; invalid or unchanged results, or a grid without a
    // model, pass through as they are.
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    if (!next.isValid() || next == current || !m_model)
        return next;
    return allowedCell(sheetRowOf(next), sheetColOf(next)) ? next : current;
}

void TExtGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The composition is written into the cell being left before the view records the new current
    // cell.
    if (ownEditor())
        commitComposition();
    QTableView::currentChanged(current, previous);
    m_dragInCell = false;
    // A change made by extendBlock keeps the block's start; every other change makes the new cell
    // the anchor.
    if (!m_extending)
        m_rangeAnchor = current;
    if (!current.isValid() || !m_model)
        return;
    const int row = sheetRowOf(current);
    const int col = sheetColOf(current);
    // EnterCell is skipped when m_edit already holds the cell, so its edit state there is kept.
    if (ownEditor() && !m_edit.HoldsCell(row, col)) {
        BusyScope busy(m_busy);
        m_edit.EnterCell(row, col);
    }
    // The item view switches the attribute on its own; ours wins.
    setImeMode(m_columnIme.value(col, TImeMode::imeKeep));
    refreshCaret();
    // selectCell is emitted last, once the editor has entered the new cell and the caret has been
    // refreshed.
    emit selectCell(row, col);
}
