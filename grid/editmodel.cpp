#include "grid/editmodel.h"

#include "core/amounttext.h"
#include "grid/numtext.h"

#include <cmath>
#include <cstdlib>

namespace {

// Length in the file's code page: a double-byte character counts 2, half-width kana 1.
int ansiLength(const QString& text) {
    int length = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        length += (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F) || c.isLowSurrogate()) ? 1 : 2;
    }
    return length;
}

// Characters of a text that the editor may hold: no control characters (they would break the
// cash book's CSV lines).
bool isTypable(QChar c) {
    return c.unicode() >= 32 && c.unicode() != 127;
}

// Steps back or forward over one character, a surrogate pair counting as one.
int stepFrom(const QString& text, int pos, int delta) {
    int next = pos + delta;
    if (next > 0 && next < text.size() && text.at(next).isLowSurrogate())
        next += delta;
    return std::clamp(next, 0, int(text.size()));
}

bool readsAsZeroSoFar(const QString& t) {
    for (const QChar c : t)
        if (c != u'-' && c != u'0' && c != u'.')
            return false;
    return true;
}

} // namespace

void EditModel::setLeftCount(int count) {
    m_state.FLeftCount = std::clamp(count, 0, 125);
}

QString EditModel::cell() const {
    if (m_state.row < 0 || m_state.col < 0)
        return {};
    return m_host.cellText(m_state.row, m_state.col);
}

void EditModel::writeCell(const QString& text) {
    if (m_state.row < 0 || m_state.col < 0)
        return;
    if (text != cell())
        m_state.modified = true;
    m_host.setCellText(m_state.row, m_state.col, text);
}

void EditModel::changed() {
    m_host.editChanged();
    if (m_state.row >= 0)
        notifyOwner();
}

// Hands the new cell text to the owner, who may check and rewrite it there. A text the owner
// rewrote is taken up again, the caret kept as far as the new text reaches, so nothing the user can
// no longer see stays in the editor; amounts follow at the next paint, which keeps a lone "-".
void EditModel::notifyOwner() {
    m_host.notifyEditText(m_state.row, m_state.col, cell());
    if (numeric())
        return;
    const QString now = cell();
    if (now == m_state.FCellText + m_state.RightStr)
        return;
    dropSelection();
    setSplit(now, m_state.FLeftCount);
}

int EditModel::MeasureText(const QString& text) const {
    return text.isEmpty() ? 0 : m_host.textWidth(text) + 2;
}

QString EditModel::FormatNumText(const QString& t) const {
    return ::FormatNumText(t, numeric(), m_rules.groupsThousands(m_state.col));
}

QString EditModel::NormaliseNumText(const QString& t) const {
    return ::NormaliseNumText(t, numeric());
}

QString EditModel::numberForCell() const {
    return ShowNumGrid(m_state.FShowText, false, nullptr, m_rules.decimals(m_state.col),
                       m_rules.showsZero(m_state.col));
}

void EditModel::showNumber() {
    m_state.FShowText = FormatNumText(m_state.FCellText);
    m_state.FLeftCount = int(m_state.FCellText.size());
}

void EditModel::setSplit(const QString& text, int leftCount) {
    const int k = std::clamp(leftCount, 0, int(text.size()));
    m_state.FCellText = text.left(k);
    m_state.RightStr = text.mid(k);
    m_state.FShowText = text;
    m_state.FLeftCount = k;
}

void EditModel::selectAll() {
    const QString text = cell();
    m_state.mSelectStr = text;
    m_state.selFrom = 0;
    m_state.selTo = int(text.size());
    m_selAnchor = -1;
}

void EditModel::dropSelection() {
    m_state.mSelectStr.clear();
    m_state.selFrom = m_state.selTo = 0;
    m_selAnchor = -1;
}

bool EditModel::CanLeaveCell() const {
    if (m_state.row < 0 || numeric())
        return true;
    if (m_state.MasterKey == EditKey::Right && !m_state.RightStr.isEmpty())
        return false;
    if (m_state.MasterKey == EditKey::Left && !m_state.FCellText.isEmpty())
        return false;
    return true;
}

void EditModel::EnterCell(int row, int col) {
    m_state.row = row;
    m_state.col = col;
    m_state.gStartShow = false;
    m_state.NumCellType = m_rules.isNumeric(col);
    const QString text = cell();
    dropSelection();
    if (numeric()) {
        m_state.FCellText = CommaCut(text);
        m_state.RightStr.clear();
        showNumber();
        if (!text.isEmpty())
            selectAll();
    } else if (text.isEmpty()) {
        setSplit(text, 0);
    } else {
        int k = int(text.size());
        if (CaretTakePos && m_state.enteredByClick)
            k = BoundaryAt(text, m_state.msx);
        else if (CaretTakePos && m_entryCaret == EntryCaret::AtStart)
            k = 0;
        else if (CaretTakePos && m_entryCaret == EntryCaret::AtLeftCount)
            k = std::min(m_state.FLeftCount, int(text.size()));
        setSplit(text, k);
        if (CellAllSelect && m_state.RightStr.isEmpty())
            selectAll();
    }
    m_state.CellStr = text;
    m_entryCaret = EntryCaret::AtEnd;
}

void EditModel::UpdateCell() {
    m_entryCaret = EntryCaret::AtLeftCount;
    EnterCell(m_state.row, m_state.col);
}

bool EditModel::HoldsCell(int row, int col) const {
    if (row != m_state.row || col != m_state.col || m_state.gStartShow)
        return false;
    return cell() == (numeric() ? numberForCell() : m_state.FCellText + m_state.RightStr);
}

void EditModel::Clear() {
    m_state.FCellText.clear();
    m_state.RightStr.clear();
    m_state.FShowText.clear();
    m_state.FLeftCount = 0;
    dropSelection();
    writeCell(QString());
    m_state.modified = false;
}

void EditModel::PasteFromClipboard(const QString& text) {
    if (!text.isEmpty())
        m_state.FCellText = text;
}

// Typing over a selection replaces the selected characters only; in a numeric cell the selection
// is always the whole number.
void EditModel::removeSelectedText() {
    if (numeric()) {
        Clear();
        return;
    }
    QString text = m_state.FCellText + m_state.RightStr;
    const int from = m_state.selFrom;
    text.remove(from, m_state.selTo - from);
    dropSelection();
    setSplit(text, from);
}

bool EditModel::refuseByLength(QChar c) {
    const int col = m_state.col;
    // A whole amount is as long as its 32-bit number: a digit beyond it is refused, not widened for.
    if (numeric() && m_rules.decimals(col) <= 0 && !FitsAmount(NormaliseNumText(m_state.FCellText + c)))
        return true;
    const int length = m_rules.length(col);
    int limit = length == 0 ? 35000 : length;
    if (!m_state.mInsertMode && !m_state.RightStr.isEmpty())
        ++limit;
    int current = 0;
    if (numeric()) {
        current = int(m_state.FShowText.size());
    } else {
        current = ansiLength(cell());
        const double room = (m_host.colWidth(col) - LeftPartWidth()) / m_font.mFontWidth;
        limit = current + int(std::floor(room));
    }
    int after = current;
    int typedDecimals = 0;
    if (numeric() && m_state.FCellText.contains(u'.')) {
        const int plain = int(QString(m_state.FShowText).remove(u',').size());
        after = plain + 1;
        typedDecimals = plain - int(m_state.FCellText.indexOf(u'.') + 1);
    }
    if (numeric() && m_state.FCellText.contains(u'-') && after > 0)
        --after;
    if (m_rules.decimals(col) > 0) {
        const bool hasPoint = m_state.FCellText.contains(u'.');
        if ((hasPoint && (limit < after || typedDecimals >= m_rules.decimals(col))) || (!hasPoint && after >= limit))
            return true;
    } else if (after >= limit) {
        // Columns without decimals never refuse a character: they grow to fit it. A text column
        // grows only as far as the columns after it stay in view (a long description must not
        // push the amounts off the screen); beyond that its text moves left under the caret.
        int width = FormattedWidth(m_state.FCellText + c) + int(m_font.mFontWidth) + m_font.RMRG;
        if (!numeric())
            width = std::min(width, m_host.colWidth(col) + m_host.spareWidth());
        if (width > m_host.colWidth(col))
            m_host.setColWidth(col, width);
    }
    return false;
}

void EditModel::InsertTypedChar(QChar c) {
    if (!isTypable(c))
        return;
    // A character typed over a selection takes the selection's place, in overwrite mode too.
    const bool replacing = hasSelection();
    if (replacing)
        removeSelectedText();
    if (refuseByLength(c)) {
        m_host.beep();
        return;
    }
    m_state.FCellText = NormaliseNumText(m_state.FCellText + c);
    if (numeric()) {
        showNumber();
        writeCell(numberForCell());
    } else {
        if (!m_state.mInsertMode && !replacing && !m_state.RightStr.isEmpty())
            m_state.RightStr.remove(0, stepFrom(m_state.RightStr, 0, 1));
        m_state.FShowText = m_state.FCellText + m_state.RightStr;
        m_state.FLeftCount = int(m_state.FCellText.size());
        writeCell(m_state.FShowText);
    }
    changed();
}

void EditModel::InsertDecimalPoint() {
    if (m_rules.decimals(m_state.col) <= 0) {
        m_host.beep();
        return;
    }
    if (hasSelection())
        Clear();
    if (m_state.FCellText.contains(u'.')) {
        m_host.beep();
        return;
    }
    // The cell itself follows at the next digit or at Enter.
    m_state.FCellText = NormaliseNumText(m_state.FCellText + u'.');
    showNumber();
    m_host.editChanged();
}

void EditModel::ToggleMinusSign() {
    if (!m_rules.allowsMinus(m_state.col)) {
        m_host.beep();
        return;
    }
    if (hasSelection())
        Clear();
    QString toggled = m_state.FCellText;
    if (toggled.contains(u'-'))
        toggled.remove(u'-');
    else
        toggled.prepend(u'-');
    if (!FitsAmount(toggled)) {
        m_host.beep(); // the smallest amount has no positive counterpart
        return;
    }
    m_state.FCellText = toggled;
    showNumber();
    writeCell(numberForCell());
    changed();
}

void EditModel::DeleteLastChar() {
    if (numeric()) {
        QString t = CommaCut(cell());
        // A point typed last is not in the cell yet: it is what goes first.
        if (m_state.FCellText.endsWith(u'.') && t == m_state.FCellText.chopped(1))
            t = m_state.FCellText;
        if (!t.isEmpty()) {
            t.chop(1);
            if (t.endsWith(u'.'))
                t.chop(1);
        }
        m_state.FCellText = t;
        showNumber();
        writeCell(t.isEmpty() ? QString() : numberForCell());
    } else if (m_state.FCellText.isEmpty() && m_state.RightStr.isEmpty()) {
        writeCell(QString());
    } else {
        m_state.FShowText = m_state.FCellText + m_state.RightStr;
        writeCell(m_state.FShowText);
    }
    changed();
}

void EditModel::KeyPress(QChar c) {
    const char16_t code = c.unicode();
    if (code < 32 || code == 127)
        return; // NUL, Ctrl+A, Ctrl+C, Backspace, Tab, Enter, Ctrl+V, Ctrl+X, Esc and the other controls
    if (m_state.row < 0)
        return;
    if (numeric()) {
        const QChar n = mapFullWidthNumChar(c);
        if (n == u'-')
            ToggleMinusSign();
        else if (n == u'.')
            InsertDecimalPoint();
        else if (n >= u'0' && n <= u'9')
            InsertTypedChar(n);
        else
            m_host.beep();
    } else {
        InsertTypedChar(c);
    }
    if (cell() != m_state.CellStr)
        m_state.modified = true;
}

void EditModel::completeDecimals() {
    const int decimals = m_rules.decimals(m_state.col);
    QString& t = m_state.FCellText;
    if (!numeric() || decimals <= 0 || t.isEmpty() || t == QLatin1String("-"))
        return;
    const qsizetype dot = t.indexOf(u'.');
    const int typed = dot < 0 ? -1 : int(t.size() - dot - 1);
    if (dot < 0)
        t += u'.';
    if (typed < decimals)
        t += QString(decimals - std::max(typed, 0), u'0');
    showNumber();
    writeCell(numberForCell());
    notifyOwner();
}

void EditModel::KeyDownBefore(EditKey key, bool shift) {
    Q_UNUSED(shift);
    m_state.MasterKey = key;
    m_state.enteredByClick = false;
    m_state.msx = 0;
    if (key != EditKey::Other && key != EditKey::Insert && key != EditKey::Tab)
        m_state.jpInp = false;
    // A cell entered from the right gets the caret at its end, from the left at its start, from
    // above or below at the same place; any other entry at the end, as the option "カーソル右端" says.
    m_entryCaret = key == EditKey::Right                        ? EntryCaret::AtStart
                   : key == EditKey::Up || key == EditKey::Down ? EntryCaret::AtLeftCount
                                                                : EntryCaret::AtEnd;
    if (key == EditKey::Insert)
        m_state.mInsertMode = !m_state.mInsertMode;
    if (key == EditKey::Enter)
        completeDecimals();
}

bool EditModel::KeepsKey(EditKey key, bool shift) const {
    return shift && !numeric() && (key == EditKey::Left || key == EditKey::Right);
}

void EditModel::moveCaret(int delta) {
    const QString text = m_state.FCellText + m_state.RightStr;
    dropSelection();
    setSplit(text, stepFrom(text, int(m_state.FCellText.size()), delta));
}

void EditModel::extendSelection(int delta) {
    const QString text = m_state.FCellText + m_state.RightStr;
    const int caret = int(m_state.FCellText.size());
    if (m_selAnchor < 0)
        m_selAnchor = hasSelection() ? (caret == m_state.selTo ? m_state.selFrom : m_state.selTo) : caret;
    const int anchor = m_selAnchor;
    selectTo(text, anchor, stepFrom(text, caret, delta));
}

void EditModel::selectTo(const QString& text, int anchor, int end) {
    setSplit(text, end);
    m_state.selFrom = std::min(anchor, end);
    m_state.selTo = std::max(anchor, end);
    m_state.mSelectStr = text.mid(m_state.selFrom, m_state.selTo - m_state.selFrom);
    if (m_state.mSelectStr.isEmpty())
        m_state.selFrom = m_state.selTo = 0;
    m_selAnchor = anchor;
}

void EditModel::backspace() {
    if (m_state.FCellText.isEmpty())
        return;
    m_state.FCellText.chop(m_state.FCellText.size() - stepFrom(m_state.FCellText, int(m_state.FCellText.size()), -1));
    m_state.FShowText = m_state.FCellText + m_state.RightStr;
    m_state.FLeftCount = int(m_state.FCellText.size());
    writeCell(m_state.FShowText);
    notifyOwner();
    m_host.editChanged();
    // A selection that no longer stands in the text is taken again from the cell.
    SyncWithCell();
}

void EditModel::deleteKey() {
    if (hasSelection()) {
        removeSelectedText();
    } else if (!m_state.RightStr.isEmpty()) {
        m_state.RightStr.remove(0, stepFrom(m_state.RightStr, 0, 1));
        m_state.FShowText = m_state.FCellText + m_state.RightStr;
    } else {
        return;
    }
    writeCell(m_state.FShowText);
    m_state.modified = true;
    notifyOwner();
    m_host.editChanged();
}

void EditModel::KeyDownAfter(EditKey key, bool shift, bool cellChanged) {
    if (m_state.row < 0)
        return;
    const bool num = numeric();
    switch (key) {
    case EditKey::Left:
    case EditKey::Right:
        if (num) {
            m_state.FCellText = CommaCut(cell());
            showNumber();
        } else if (shift) {
            extendSelection(key == EditKey::Left ? -1 : 1);
        } else if (!cellChanged) {
            moveCaret(key == EditKey::Left ? -1 : 1);
        }
        break;
    case EditKey::Up:
    case EditKey::Down:
        if (num) {
            m_state.FCellText = CommaCut(cell());
            showNumber();
        }
        break;
    case EditKey::Backspace:
    case EditKey::Delete:
        if (num) {
            dropSelection();
            DeleteLastChar();
        } else if (key == EditKey::Backspace) {
            backspace();
        } else {
            deleteKey();
        }
        break;
    case EditKey::PageUp:
    case EditKey::PageDown:
    case EditKey::Home:
    case EditKey::End:
        dropSelection();
        break;
    default:
        break;
    }
}

int EditModel::BoundaryAt(const QString& text, int x) const {
    int best = 0;
    int bestDistance = std::abs(x);
    for (int k = 1; k <= text.size(); ++k) {
        if (k < text.size() && text.at(k).isLowSurrogate())
            continue;
        const int distance = std::abs(m_host.textWidth(text.left(k)) - x);
        if (distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

void EditModel::BeginMousePress(int x) {
    m_state.MasterKey = EditKey::None;
    m_state.enteredByClick = true;
    m_state.msx = x;
    m_state.jpInp = false;
    m_entryCaret = EntryCaret::AtEnd;
}

void EditModel::MousePress(int x) {
    if (m_state.row < 0)
        return;
    const QString text = cell();
    if (numeric()) {
        m_state.FCellText = CommaCut(text);
        showNumber();
    } else {
        dropSelection();
        setSplit(text, CaretTakePos ? BoundaryAt(text, x) : int(text.size()));
        m_dragAnchor = m_state.FLeftCount;
    }
    // The first click in a cell selects its text, the second places the caret. The cell is told
    // by its place as well as its text: neighbouring rows often hold the same kamoku.
    const QPoint at(m_state.col, m_state.row);
    if (CellAllSelect) {
        if (text != m_state.ffCell || at != m_ffPlace)
            selectAll();
        else
            dropSelection();
    }
    m_state.ffCell = text;
    m_ffPlace = at;
    m_state.enteredByClick = false;
}

void EditModel::MouseDrag(int x) {
    if (m_state.row < 0 || numeric())
        return;
    const QString text = m_state.FCellText + m_state.RightStr;
    selectTo(text, m_dragAnchor, BoundaryAt(text, x));
}

void EditModel::SyncWithCell() {
    if (m_state.row < 0)
        return;
    if (m_state.gStartShow) {
        m_entryCaret = EntryCaret::AtEnd;
        EnterCell(m_state.row, m_state.col);
    }
    const QString text = cell();
    if (hasSelection() && text.mid(m_state.selFrom, m_state.selTo - m_state.selFrom) != m_state.mSelectStr)
        UpdateCell();
    // Someone else emptied the cell: the edit text goes too, unless it is a number still being
    // typed that shows as empty ("-", "0", "0.").
    if (numeric() && text.isEmpty() && !readsAsZeroSoFar(m_state.FCellText)) {
        m_state.FCellText.clear();
        showNumber();
    }
}

QString EditModel::DrawnText() const {
    return numeric() ? FormatEditText() : cell();
}

QRect EditModel::EditTextRect(const QRect& cellRect, int rowHeight) const {
    const int top = cellRect.top() + (rowHeight - m_font.FFontHeight) / 2;
    if (numeric()) {
        const int width = EditTextWidth();
        return QRect(cellRect.right() - width - 1, top, width, m_font.FFontHeight);
    }
    const int left = cellRect.left() + TextLeftMargin;
    return QRect(left, top, std::max(0, cellRect.right() - left), m_font.FFontHeight);
}

int EditModel::TextShift(const QRect& cellRect, int composed) const {
    if (numeric())
        return -composed;
    const int caretEnd = cellRect.left() + TextLeftMargin + MeasureText(m_state.FCellText) - 2 + composed;
    return -std::max(0, caretEnd - (cellRect.right() - 3));
}

QPoint EditModel::CaretPoint(const QRect& cellRect, int rowHeight, int composed) const {
    const QRect r = EditTextRect(cellRect, rowHeight);
    const int shift = TextShift(cellRect, composed);
    if (numeric()) {
        // A figure wider than its cell still keeps the caret just inside the cell's right edge.
        const int x = r.left() + std::min(LeftPartWidth(), cellRect.width()) - 2;
        return QPoint(std::min(x, cellRect.right() - 3) + shift, r.top());
    }
    const int x = m_state.FCellText.isEmpty() ? r.left() - 1 : r.left() + MeasureText(m_state.FCellText) - 2;
    return QPoint(x + shift, r.top());
}

QRect EditModel::SelectionRect(const QRect& cellRect, int rowHeight, int composed) const {
    if (!hasSelection())
        return {};
    const QRect r = EditTextRect(cellRect, rowHeight).translated(TextShift(cellRect, composed), 0);
    if (numeric())
        return r;
    const QString text = cell();
    const int from = m_host.textWidth(text.left(m_state.selFrom));
    const int to = m_host.textWidth(text.left(m_state.selTo));
    return QRect(r.left() + from, r.top(), to - from, r.height()).intersected(cellRect);
}

void EditModel::ApplyColLengths() {
    for (int i = 1; i < m_host.colCount(); ++i) {
        const int width = m_host.colWidth(i);
        if (width < 0)
            continue; // a hidden column stays hidden
        int length = m_rules.length(i);
        if (length <= 0) {
            const int n = int(std::floor(width / m_font.mFontWidth));
            length = n + 1;
            m_rules.setLength(i, m_rules.isNumeric(i) ? n + 1 : 0);
        } else {
            length += 1;
        }
        m_host.setColWidth(i, MeasureText(QString(length, u'0')) + m_font.RMRG);
    }
}

int EditModel::ChengeWidthSize(int col) {
    const int width = m_host.colWidth(col);
    if (width < 0)
        return 0;
    const int q = std::max(0, int(std::floor((width - m_font.RMRG) / m_font.mFontWidth)));
    if (m_rules.length(col) != 0)
        m_rules.setLength(col, q);
    m_host.setColWidth(col, MeasureText(QString(q, u'0')) + m_font.RMRG);
    return q - 1;
}
