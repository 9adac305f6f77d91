/*
 * Puts a sheet of text cells on a QTableView, where model indexes cover only the data cells and
 * the sheet's fixed title row and first column are drawn by two GridHeader views. Each sheet
 * position is the model position plus FixedRows/FixedCols. GridHeader sends its sections to
 * paintFixedCell, and GridDelegate sends cell painting to paintCell and feeds edits from the
 * standard editor back through stringEditorEdited and editorKeyDown. Column widths live in the
 * sheet and are copied into header sections, with m_applyingWidths keeping that copy from being
 * written back. Calls to the own editor (m_edit) run inside a BusyScope on m_busy, the counter
 * onDataChanged checks to skip the editor's own writes.
 */
#include "grid/textgrid.h"

#include "core/amounttext.h"
#include "core/platform.h"
#include "grid/busyscope.h"
#include "grid/sheettablemodel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>

// The fixed title row and first column: shaded sections drawn like the cells they stand for.
class GridHeader : public QHeaderView {
public:
    // m_grid gives the header the fixed counts and the fixed-cell painting that it only borrows.
    GridHeader(Qt::Orientation orientation, TExtGrid* grid) : QHeaderView(orientation, grid), m_grid(grid) {}

    // The grid fixes the width of the first column and the height of the title row, and the view
    // takes a fixed breadth whatever the hint says; measuring the sections' texts again after every
    // edit of a long book cost more than the edit itself.
    QSize sizeHint() const override {
        const bool vertical = orientation() == Qt::Vertical;
        // applyWidth fixes the row-title breadth with setFixedWidth, which makes minimum and
        // maximum equal; that equality is the sign to skip measuring.
        if (vertical && minimumWidth() == maximumWidth())
            return QSize(maximumWidth(), defaultSectionSize());
        // setDefaultRowHeight fixes the title row's height the same way.
        if (!vertical && minimumHeight() == maximumHeight())
            return QSize(defaultSectionSize(), maximumHeight());
        return QHeaderView::sizeHint();
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        // Without a model there are no fixed counts to map the section to a sheet position.
        if (!rect.isValid() || !m_grid->m_model)
            return;
        const bool horizontal = orientation() == Qt::Horizontal;
        // The horizontal header is always sheet row 0 and the vertical one sheet column 0; for
        // example, with one fixed column, horizontal section 0 is sheet column 1.
        const int row = horizontal ? 0 : logicalIndex + m_grid->FixedRows();
        const int col = horizontal ? logicalIndex + m_grid->FixedCols() : 0;
        // save/restore keeps pen, brush and clip changes made by paintFixedCell from leaking into
        // the next section.
        painter->save();
        m_grid->paintFixedCell(painter, rect, row, col);
        painter->restore();
    }

private:
    TExtGrid* m_grid;
};

// Paints every data cell through the grid and hooks the standard pop-up editor when the column
// mode uses it.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TExtGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        m_grid->paintCell(painter, option, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only a QLineEdit editor gets the hook; any other editor the base returns is used as it
        // is.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // A persistent index keeps pointing at the same cell if rows move while the editor is
            // open.
            const QPersistentModelIndex at(index);
            TExtGrid* grid = m_grid;
            // textEdited fires only for the user's typing, not for setText, so putting the
            // rewritten text back below cannot loop.
            QObject::connect(line, &QLineEdit::textEdited, grid, [grid, line, at](const QString& text) {
                grid->stringEditorEdited(at, text);
                // The editTextSet slot may have rewritten the cell; reading it back lets the
                // editor show what the sheet now holds.
                const QString now = grid->cell(grid->sheetRowOf(at), grid->sheetColOf(at));
                if (now != text)
                    line->setText(now);
            });
        }
        return editor;
    }

    // Keys typed into the standard editor reach the owner before the editor and Qt's own editor
    // keys (Tab, Esc) see them.
    bool eventFilter(QObject* object, QEvent* event) override {
        // Returning true consumes the key, so neither the line edit nor the delegate's Tab/Esc
        // handling sees it.
        if (event->type() == QEvent::KeyPress && m_grid->editorKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TExtGrid* m_grid;
};

TExtGrid::TExtGrid(QWidget* parent) : QTableView(parent) {
    m_hHeader = new GridHeader(Qt::Horizontal, this);
    m_vHeader = new GridHeader(Qt::Vertical, this);
    setHorizontalHeader(m_hHeader);
    setVerticalHeader(m_vHeader);
    // Both headers are inert as Qt headers; their mouse events are turned into cell signals by
    // headerMouse through the filter installed here.
    for (QHeaderView* header : {static_cast<QHeaderView*>(m_hHeader), static_cast<QHeaderView*>(m_vHeader)}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(4);
        header->viewport()->installEventFilter(this);
        // Only the sections are shaded; the area past the last row or column stays blank.
        QPalette pal = header->palette();
        pal.setColor(QPalette::Button, Qt::white);
        pal.setColor(QPalette::Window, Qt::white);
        header->setPalette(pal);
    }
    // Column borders in the title row can be dragged; row heights stay fixed at the default row
    // height.
    m_hHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_vHeader->setSectionResizeMode(QHeaderView::Fixed);
    // Dragged widths are written to the sheet by onSectionResized.
    connect(m_hHeader, &QHeaderView::sectionResized, this, &TExtGrid::onSectionResized);

    m_delegate = new GridDelegate(this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The default mode uses the own editor, so Qt's editor never opens; setColumnMode turns
    // triggers on for stStringGrid.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(true);
    setFocusPolicy(Qt::StrongFocus);
    setCornerButtonEnabled(false);
    // The disabled corner button is still looked up so the filter can paint it as the corner fixed
    // cell.
    m_corner = findChild<QAbstractButton*>();
    if (m_corner)
        m_corner->installEventFilter(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    resize(300, 120);
    // Sizes the vertical sections and the title row to the starting height of 24.
    setDefaultRowHeight(m_rowHeight);
    updateFontInfo();

    // Half the flash time per toggle makes one on/off cycle last the flash time: 1000 ms gives 500
    // ms ticks, while a 0 or short flash time is held at 250 ms.
    m_blink.setInterval(std::max(250, QApplication::cursorFlashTime() / 2));
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        viewport()->update(currentCellViewportRect());
    });
    // m_ime starts as imeOpen, so input methods are enabled from the start.
    setAttribute(Qt::WA_InputMethodEnabled, m_ime != TImeMode::imeClose);
}

// Removes the filters before the base class tears the children down, so their late events no
// longer reach this object's eventFilter.
TExtGrid::~TExtGrid() {
    m_hHeader->viewport()->removeEventFilter(this);
    m_vHeader->viewport()->removeEventFilter(this);
    if (m_corner)
        m_corner->removeEventFilter(this);
}

void TExtGrid::setSheetModel(SheetTableModel* model) {
    // Drops every connection from the old model to this grid, lambdas included, so a replaced
    // model no longer drives resets.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    // With a null model the view is emptied, and header visibility is left as it was.
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this, &TExtGrid::onDataChanged);
    // Stored as x = column and y = row; with no current cell both are -1.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_resetCell = QPoint(Col(), Row()); });
    connect(model, &QAbstractItemModel::modelReset, this, &TExtGrid::onSheetReset);
    m_hHeader->setVisible(model->fixedRows() > 0);
    m_vHeader->setVisible(model->fixedCols() > 0); // else an empty strip would push the cells right
    // setModel does not emit the new model's modelReset, so the reset work runs here directly.
    onSheetReset();
}

// A replaced or rebuilt sheet brings its own widths and row height; the first data cell becomes
// current when no cell is.
void TExtGrid::onSheetReset() {
    // The row height and widths come from the sheet each time, so a rebuilt sheet replaces
    // whatever the user dragged before.
    setDefaultRowHeight(m_model->sheet()->rowHeight());
    applyWidths();
    // Nothing to choose if a cell is still current or the sheet has no data cells.
    if (currentIndex().isValid() || m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    // The cell that was current stays so when the rebuilt sheet still has it.
    const bool kept = m_resetCell.y() < RowCount() && m_resetCell.x() < ColCount() &&
                      m_model->indexOf(m_resetCell.y(), m_resetCell.x()).isValid();
    if (kept)
        setCurrentCell(m_resetCell.y(), m_resetCell.x());
    else
        setCurrentCell(m_model->fixedRows(), m_model->fixedCols());
}

// ---- rules and modes ----

void TExtGrid::setColLenList(const QString& list) {
    // Lengths are reapplied only when the rule setter returns true.
    if (m_edit.rules().setColLenList(list))
        ApplyColLengths();
}

void TExtGrid::setColNumList(const QString& list) {
    // Number rules change only how cells are drawn, so a repaint is enough.
    if (m_edit.rules().setColNumList(list))
        viewport()->update();
}

void TExtGrid::setColCommaList(const QString& list) {
    if (m_edit.rules().setColCommaList(list))
        viewport()->update();
}

void TExtGrid::setColumnMode(TColumnMode mode) {
    // Edit triggers are set on every call, even before the unchanged-mode return.
    setEditTriggers(mode == TColumnMode::stStringGrid
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    if (mode == m_mode)
        return;
    m_mode = mode;
    // Entering the own editor loads the current cell into it; BusyScope keeps onDataChanged from
    // reacting to its writes.
    if (ownEditor() && currentIndex().isValid()) {
        BusyScope busy(m_busy);
        m_edit.EnterCell(Row(), Col());
    }
    refreshCaret();
}

void TExtGrid::setDrawingStyle(TGridStyle style) {
    // The fixed cells in the header viewports and the corner button follow the style too, so they
    // are repainted as well.
    if (style == m_style)
        return;
    m_style = style;
    viewport()->update();
    m_hHeader->viewport()->update();
    m_vHeader->viewport()->update();
    if (m_corner)
        m_corner->update();
}

void TExtGrid::setInsertMode(bool on) {
    if (on == m_edit.insertMode())
        return;
    m_edit.setInsertMode(on);
    // The signal fires only on a real change.
    emit insertModeChanged(on);
}

void TExtGrid::setPerInch(int ppi) {
    // A zero or negative value falls back to 96.
    m_perInch = ppi > 0 ? ppi : 96;
    updateFontInfo();
}

void TExtGrid::updateFontInfo() {
    const QFontMetrics fm(font());
    EditFontInfo info;
    // Average digit width over ten digits, rounded to four places: ten digits measuring 73 px give
    // 7.3.
    info.mFontWidth = std::round(fm.horizontalAdvance(QStringLiteral("1234567890")) / 10.0 * 10000.0) / 10000.0;
    // Keeps the width positive for a font that measures nothing.
    if (info.mFontWidth <= 0)
        info.mFontWidth = 1;
    info.FFontHeight = fm.height();
    // Scales the right margin by the pixel density: 7.3 at 144 ppi gives int(10.95) = 10.
    info.RMRG = int(info.mFontWidth * m_perInch / 96);
    info.SpaceWidth = fm.horizontalAdvance(u' ');
    m_edit.setFontInfo(info);
}

int TExtGrid::textWidth(const QString& text) const {
    return fontMetrics().horizontalAdvance(text);
}

void TExtGrid::beep() {
    if (m_platform)
        m_platform->beep();
    else
        QApplication::beep();
}

// ---- cells and geometry ----

int TExtGrid::RowCount() const {
    // Every accessor in this group answers 0, an empty string or nothing at all when no model is
    // set.
    return m_model ? m_model->sheetRowCount() : 0;
}
int TExtGrid::ColCount() const {
    return m_model ? m_model->sheetColumnCount() : 0;
}
int TExtGrid::FixedRows() const {
    return m_model ? m_model->fixedRows() : 0;
}
int TExtGrid::FixedCols() const {
    return m_model ? m_model->fixedCols() : 0;
}
QString TExtGrid::cell(int row, int col) const {
    return m_model ? m_model->cell(row, col) : QString();
}

void TExtGrid::setCell(int row, int col, const QString& text) {
    if (m_model)
        m_model->setCell(row, col, text);
}

// -1 stands for an invalid index, such as a point outside the cells.
int TExtGrid::sheetRowOf(const QModelIndex& index) const {
    return index.isValid() ? m_model->sheetRow(index) : -1;
}
int TExtGrid::sheetColOf(const QModelIndex& index) const {
    return index.isValid() ? m_model->sheetCol(index) : -1;
}
int TExtGrid::Row() const {
    return m_model ? sheetRowOf(currentIndex()) : -1;
}
int TExtGrid::Col() const {
    return m_model ? sheetColOf(currentIndex()) : -1;
}

void TExtGrid::setCurrentCell(int row, int col) {
    if (!m_model)
        return;
    const QModelIndex index = m_model->indexOf(row, col);
    // Returns early when there is no model index for the position, or the cell is already current.
    if (!index.isValid() || index == currentIndex())
        return;
    // The flag makes allowedCell skip the editor's CanLeaveCell check, so program moves are never
    // held back by an unfinished entry; the select filter still applies.
    m_programmaticMove = true;
    if (allowedCell(row, col))
        setCurrentIndex(index);
    m_programmaticMove = false;
}

bool TExtGrid::allowedCell(int row, int col) {
    // Moves by the user are refused while the own editor says the cell cannot be left; then the
    // owner's filter decides.
    if (ownEditor() && !m_programmaticMove && !m_edit.CanLeaveCell())
        return false;
    return !m_selectFilter || m_selectFilter(row, col);
}

int TExtGrid::TopRow() const {
    // rowAt(0) is the first data row showing at the viewport top; adding the fixed rows gives the
    // sheet row.
    return rowAt(0) + FixedRows();
}

void TExtGrid::setTopRow(int row) {
    // With ScrollPerItem the scroll bar value counts data rows, so a sheet row minus the fixed
    // rows is the value.
    verticalScrollBar()->setValue(row - FixedRows());
}

void TExtGrid::reloadSheet() {
    if (!m_model)
        return;
    // The top row is read before the reset, which returns the scroll position to the start.
    const int top = TopRow();
    m_model->resetSheet();
    setTopRow(top);
}

QRect TExtGrid::Selection() const {
    if (!m_model || !selectionModel())
        return {};
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return QRect(Col(), Row(), 1, 1);
    QRect box;
    for (const QItemSelectionRange& range : selection) {
        // QRect holds columns as x and rows as y; the ranges are in model positions.
        const QRect r(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        box = box.isNull() ? r : box.united(r);
    }
    // Model to sheet: rows 0–2 and columns 1–3 with one fixed row and column give top 1, bottom 3,
    // left 2, right 4.
    return box.translated(FixedCols(), FixedRows());
}

void TExtGrid::setSelection(const QRect& cells) {
    if (!m_model || !selectionModel())
        return;
    const QModelIndex topLeft = m_model->indexOf(cells.top(), cells.left());
    const QModelIndex bottomRight = m_model->indexOf(cells.bottom(), cells.right());
    // Both corners must be data cells, or the selection is left as it is.
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

int TExtGrid::ColWidths(int col) const {
    // -1 is returned for no model or a column out of range.
    if (!m_model || col < 0 || col >= ColCount())
        return -1;
    return m_model->sheet()->colWidth(col);
}

void TExtGrid::setColWidths(int col, int width) {
    if (!m_model || col < 0 || col >= ColCount())
        return;
    m_model->sheet()->setColWidth(col, width);
    applyWidth(col);
}

void TExtGrid::applyWidths() {
    // Covers the fixed columns too, so the row-title breadth also follows the sheet.
    for (int col = 0; col < ColCount(); ++col)
        applyWidth(col);
}

void TExtGrid::applyWidth(int col) {
    const int width = m_model->sheet()->colWidth(col);
    // Guards onSectionResized, which setColumnWidth triggers, from writing the same width back and
    // emitting columnResized.
    m_applyingWidths = true;
    if (col < FixedCols()) {
        // A fixed column's width is the vertical header's breadth, and a negative width hides that
        // whole header.
        m_vHeader->setVisible(width >= 0);
        if (width >= 0)
            m_vHeader->setFixedWidth(width);
    } else {
        const int section = col - FixedCols();
        // Data columns map to sections by subtracting the fixed columns; a negative width hides
        // the section.
        setColumnHidden(section, width < 0);
        if (width >= 0)
            setColumnWidth(section, width);
    }
    m_applyingWidths = false;
    // A width change may move the current cell into or out of view, so the editor's hidden state
    // is checked again.
    if (col == Col())
        CellHideShow();
}

void TExtGrid::onSectionResized(int logical, int oldSize, int newSize) {
    Q_UNUSED(oldSize);
    if (m_applyingWidths || !m_model)
        return;
    // Section to sheet column: section 0 with one fixed column is column 1.
    const int col = logical + FixedCols();
    m_model->sheet()->setColWidth(col, newSize);
    emit columnResized(col, newSize);
    CellHideShow();
}

void TExtGrid::setDefaultRowHeight(int height) {
    // Heights below 4 px are raised to 4.
    m_rowHeight = std::max(height, 4);
    m_vHeader->setMinimumSectionSize(std::min(m_rowHeight, 4));
    m_vHeader->setDefaultSectionSize(m_rowHeight);
    // The title row is as tall as a data row.
    m_hHeader->setFixedHeight(m_rowHeight);
}

QRect TExtGrid::CellRect(int row, int col) const {
    if (!m_model)
        return {};
    // The viewport's geometry is in widget coordinates, so every result below is offset from it.
    const QRect view = viewport()->geometry();
    QRect r;
    if (row < FixedRows() && col < FixedCols()) {
        // The corner cell spans the vertical header's width and the title row's height, without
        // clipping.
        r = QRect(m_vHeader->geometry().left(), m_hHeader->geometry().top(), m_vHeader->width(), m_hHeader->height());
        return r;
    }
    if (row < FixedRows()) {
        const int section = col - FixedCols();
        // A hidden column has no rectangle.
        if (isColumnHidden(section))
            return {};
        r = QRect(view.left() + columnViewportPosition(section), m_hHeader->geometry().top(), columnWidth(section),
                  m_hHeader->height());
        // Only clipped sideways, since the title row never scrolls vertically.
        return r.intersected(QRect(view.left(), r.top(), view.width(), r.height()));
    }
    if (col < FixedCols()) {
        const int section = row - FixedRows();
        r = QRect(m_vHeader->geometry().left(), view.top() + rowViewportPosition(section), m_vHeader->width(),
                  rowHeight(section));
        // Only clipped vertically, since the first column never scrolls sideways.
        return r.intersected(QRect(r.left(), view.top(), r.width(), view.height()));
    }
    const QModelIndex index = m_model->indexOf(row, col);
    if (!index.isValid())
        return {};
    // visualRect is in viewport coordinates; translating it and clipping to the viewport gives an
    // empty rectangle for a cell out of view.
    return visualRect(index).translated(view.topLeft()).intersected(view);
}

bool TExtGrid::MouseToCell(const QPoint& pos, int* row, int* col) const {
    if (!m_model)
        return false;
    int r = -1;
    int c = -1;
    const QRect view = viewport()->geometry();
    const bool inRows = pos.y() >= view.top() && pos.y() <= view.bottom();
    const bool inCols = pos.x() >= view.left() && pos.x() <= view.right();
    // Inside the viewport's columns the data column is used; to the left, inside the row-title
    // strip, the point is in column 0.
    if (inCols)
        c = columnAt(pos.x() - view.left()) < 0 ? -1 : columnAt(pos.x() - view.left()) + FixedCols();
    else if (m_vHeader->isVisible() && m_vHeader->geometry().contains(QPoint(pos.x(), m_vHeader->geometry().top())))
        c = 0;
    // Rows work the same way, with the title row as row 0, so a point in the title row above a
    // data column gives row 0 and that column.
    if (inRows)
        r = rowAt(pos.y() - view.top()) < 0 ? -1 : rowAt(pos.y() - view.top()) + FixedRows();
    else if (m_hHeader->isVisible() && m_hHeader->geometry().contains(QPoint(m_hHeader->geometry().left(), pos.y())))
        r = 0;
    // Both a row and a column must be found; out parameters may be null.
    if (r < 0 || c < 0)
        return false;
    if (row)
        *row = r;
    if (col)
        *col = c;
    return true;
}

QRect TExtGrid::currentCellViewportRect() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? visualRect(index) : QRect();
}

// The text of the cell being edited may stand moved left (a text longer than its cell).
int TExtGrid::xInText(const QModelIndex& index, const QPoint& viewportPos) const {
    // Gives the x position within the drawn text: the cell's left edge, the editor's text margin
    // and any shift of the edited text are all subtracted.
    const QRect cellRect = visualRect(index);
    const int shift = ownEditor() && index == currentIndex() ? m_edit.TextShift(cellRect) : 0;
    return viewportPos.x() - cellRect.left() - EditModel::TextLeftMargin - shift;
}

int TExtGrid::composedWidth() const {
    // Adds 2 px to the measured preedit text.
    return m_preedit.isEmpty() ? 0 : textWidth(m_preedit) + 2;
}

int TExtGrid::spareWidth() const {
    // Viewport space left over after all sections, never negative.
    return std::max(0, viewport()->width() - horizontalHeader()->length());
}

// ---- operations ----

void TExtGrid::Clear() {
    // Runs inside BusyScope because the editor writes cells itself.
    BusyScope busy(m_busy);
    m_edit.Clear();
    refreshCaret();
}

void TExtGrid::UpdateCell() {
    // Without a current cell there is nothing to reload.
    if (!currentIndex().isValid())
        return;
    BusyScope busy(m_busy);
    m_edit.UpdateCell();
    refreshCaret();
}

void TExtGrid::PasteFromClipboard(const QString& text) {
    m_edit.PasteFromClipboard(text);
}

void TExtGrid::CellHideShow() {
    // No current cell, a hidden column or a cell scrolled out of view all give an empty rectangle,
    // so the editor marks its cell hidden.
    const QRect r = currentIndex().isValid() ? CellRect(Row(), Col()) : QRect();
    m_edit.setHideCell(r.isEmpty());
    refreshCaret();
}

int TExtGrid::ChengeWidthSize(int col) {
    return m_edit.ChengeWidthSize(col);
}

void TExtGrid::ApplyColLengths() {
    m_edit.ApplyColLengths();
}

QString TExtGrid::ShowNumGrid(int col, const QString& s, bool sComma, bool* err) const {
    // The column's decimal count and show-zero rule shape the text.
    return ::ShowNumGrid(s, sComma, err, m_edit.rules().decimals(col), m_edit.rules().showsZero(col));
}

QString TExtGrid::CommaCut(const QString& t) {
    return ::CommaCut(t);
}

QString TExtGrid::mSetTitleWidht(int col, const QString& title) const {
    return ::mSetTitleWidht(ColWidths(col), title, font());
}

// ---- mouse ----

void TExtGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const int row = m_model ? sheetRowOf(index) : -1;
    const int col = m_model ? sheetColOf(index) : -1;
    // Right presses and presses without a model never reach the base, so they never move the
    // current cell or the selection.
    if (event->button() == Qt::RightButton || !m_model) {
        emit cellMousePressed(event, row, col);
        return;
    }
    // A pending input method composition is committed before the press can move to another cell.
    if (ownEditor())
        commitComposition();
    // The press forgets the last key first: a caret walked into a text by the arrows must not keep
    // a click from leaving the cell.
    const bool ownPress = ownEditor() && index.isValid();
    const int x = ownPress ? xInText(index, pos) : 0;
    if (ownPress) {
        BusyScope busy(m_busy);
        m_edit.BeginMousePress(x);
    }
    // A press outside the cells or on the current cell always goes through; any other cell must
    // pass allowedCell, and a refused press leaves the current cell where it was.
    const bool may = !index.isValid() || index == currentIndex() || allowedCell(row, col);
    if (ownPress) {
        if (may)
            QTableView::mousePressEvent(event);
        // This holds both when the press was on the current cell and when it just made the cell
        // current; the caret is then placed at the click and a drag may follow.
        if (currentIndex() == index) {
            BusyScope busy(m_busy);
            m_edit.MousePress(x);
            m_dragInCell = true;
        }
        CellHideShow();
    } else if (may) {
        QTableView::mousePressEvent(event);
    }
    emit cellMousePressed(event, row, col);
}

void TExtGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Selecting text by dragging needs the left button, a press that started in the cell, and the
    // pointer still over the current cell.
    if (ownEditor() && m_dragInCell && event->buttons().testFlag(Qt::LeftButton) && index == currentIndex()) {
        m_edit.MouseDrag(xInText(index, pos));
        viewport()->update(currentCellViewportRect());
    }
    emit cellMouseMoved(event, m_model ? sheetRowOf(index) : -1, m_model ? sheetColOf(index) : -1);
}

void TExtGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Right presses never reached the base, so their releases are kept from it as well.
    if (event->button() != Qt::RightButton)
        QTableView::mouseReleaseEvent(event);
    m_dragInCell = false;
    viewport()->update();
    const QModelIndex index = indexAt(event->position().toPoint());
    emit cellMouseReleased(event, m_model ? sheetRowOf(index) : -1, m_model ? sheetColOf(index) : -1);
}

void TExtGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && m_model)
        emit cellDoubleClicked(sheetRowOf(index), sheetColOf(index));
}

// Presses on the fixed row and column reach the owner as cell events; the title row keeps its
// border dragging for the column widths.
bool TExtGrid::headerMouse(QObject* watched, QEvent* event) {
    // Vertical sections map to rows in column 0 and horizontal ones to columns in row 0: with one
    // fixed row, vertical section 2 is row 3; a point past the sections gives -1.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool vertical = watched == m_vHeader->viewport();
    const QPoint pos = mouse->position().toPoint();
    const int section = vertical ? m_vHeader->logicalIndexAt(pos) : m_hHeader->logicalIndexAt(pos);
    const int row = vertical ? (section < 0 ? -1 : section + FixedRows()) : 0;
    const int col = vertical ? 0 : (section < 0 ? -1 : section + FixedCols());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit cellMousePressed(mouse, row, col);
        break;
    case QEvent::MouseMove:
        emit cellMouseMoved(mouse, row, col);
        break;
    case QEvent::MouseButtonRelease:
        emit cellMouseReleased(mouse, row, col);
        break;
    case QEvent::MouseButtonDblClick:
        emit cellDoubleClicked(row, col);
        break;
    default:
        break;
    }
    return vertical; // the row titles select nothing by themselves
}

bool TExtGrid::eventFilter(QObject* watched, QEvent* event) {
    // Header events become cell events only when a model exists; otherwise they go to the base
    // filter.
    const bool header = watched == m_vHeader->viewport() || watched == m_hHeader->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (header && m_model)
            return headerMouse(watched, event);
        break;
    case QEvent::Paint:
        // The scroll bars pass through here too (the scroll area watches them); only the corner
        // button is drawn as the fixed corner cell.
        if (watched == m_corner && m_model && FixedRows() > 0 && FixedCols() > 0) {
            QPainter painter(m_corner);
            paintFixedCell(&painter, m_corner->rect(), 0, 0);
            // Returning true stops the button's own painting.
            return true;
        }
        break;
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}

// ---- focus, font, size, scrolling ----

void TExtGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    m_edit.setFocused(true);
    // The input method setting is applied again on each focus-in, since m_ime may have changed
    // meanwhile.
    setAttribute(Qt::WA_InputMethodEnabled, m_ime != TImeMode::imeClose);
    refreshCaret();
}

void TExtGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    m_edit.setFocused(false);
    // The blink stops and the repaint drops the caret from the cell.
    m_blink.stop();
    viewport()->update();
}

void TExtGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateFontInfo();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        viewport()->update();
}

void TExtGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A resize or scroll can bring the current cell into view or push it out, which changes the
    // editor's hidden state.
    CellHideShow();
}

void TExtGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    CellHideShow();
}

void TExtGrid::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    // Cells the owner rewrote under the editor are entered again; the editor's own writes are not.
    const QModelIndex current = currentIndex();
    // Writes made under BusyScope, the standard-editor mode and the no-current-cell case are all
    // ignored.
    if (m_busy > 0 || !ownEditor() || !current.isValid())
        return;
    // The changed range is in model positions, the same as currentIndex.
    if (current.row() < topLeft.row() || current.row() > bottomRight.row() || current.column() < topLeft.column() ||
        current.column() > bottomRight.column())
        return;
    // The cell is reloaded only when HoldsCell reports false.
    if (!m_edit.HoldsCell(Row(), Col()))
        UpdateCell();
}

void TExtGrid::stringEditorEdited(const QModelIndex& index, const QString& text) {
    if (!index.isValid() || !m_model)
        return;
    const int row = sheetRowOf(index);
    const int col = sheetColOf(index);
    // The modified mark is set only for a real change; the cell is written either way.
    if (cell(row, col) != text)
        m_edit.markModified();
    setCell(row, col, text);
    // The slot may rewrite the cell; the delegate's hook reads the result back into the editor.
    emit editTextSet(row, col, text);
}

void TExtGrid::refreshCaret() {
    // The caret shows at once after each change, then the blink restarts from the on state.
    m_caretOn = true;
    // The blink runs only with focus, the own editor and a nonzero flash time.
    if (hasFocus() && ownEditor() && QApplication::cursorFlashTime() > 0)
        m_blink.start();
    viewport()->update();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImEnabled);
}
