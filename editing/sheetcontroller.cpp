#include "editing/sheetcontroller.h"

#include "core/mainstate.h"
#include "core/sheetmodel.h"
#include "editing/blocks.h"
#include "editing/sheetediting.h"
#include "grid/keys.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPalette>

#include <utility>

using namespace sheetedit;

namespace {

// Draws a cell's text again over a fill, the way the page marks and the totals are shown.
void redrawText(QPainter* painter, const QRect& rect, const QColor& fill, const QString& text) {
    painter->save();
    painter->fillRect(rect, fill);
    painter->drawText(rect.adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
}

TImeMode imeModeOf(ImeState ime) {
    switch (ime) {
    case ImeState::Open:
        return TImeMode::imeOpen;
    case ImeState::Closed:
        return TImeMode::imeLatin;
    case ImeState::Off:
        break;
    }
    return TImeMode::imeClose;
}

} // namespace

void applySheetColumnRules(TExtGrid& grid) {
    grid.setColLenList(QStringLiteral("10,10,32,11,11,11,4,11"));
    grid.setColNumList(QStringLiteral("0,0,0,1,1,1,0,0"));
    grid.setColMinusList(QStringLiteral("0,0,0,1,1,1,0,0"));
    grid.setColCommaList(QStringLiteral("0,0,0,1,1,1,0,0"));
    grid.setColDotList(QStringLiteral("0,0,0,0,0,0,0,0"));
    grid.setColShowZero(QStringLiteral("0,0,0,0,0,0,0,0"));
}

SheetController::SheetController(MainState& s, TExtGrid* sheetGrid, TExtGrid* totalsGrid, QObject* parent)
    : QObject(parent), m_state(s), m_grid(sheetGrid), m_totals(totalsGrid) {
    connect(m_grid, &TExtGrid::keyDown, this, &SheetController::onKeyDown);
    connect(m_grid, &TExtGrid::selectCell, this, &SheetController::onSelectCell);
    connect(m_grid, &TExtGrid::editTextSet, this, &SheetController::onEditTextSet);
    connect(m_grid, &TExtGrid::cellMousePressed, this, &SheetController::onMousePressed);
    connect(m_grid, &TExtGrid::cellMouseMoved, this, &SheetController::onMouseMoved);
    connect(m_grid, &TExtGrid::cellMouseReleased, this, &SheetController::onMouseReleased);
    connect(m_grid, &TExtGrid::cellDoubleClicked, this, &SheetController::onDoubleClicked);
    connect(m_grid, &TExtGrid::drawCell, this, &SheetController::onDrawCell);
    // The totals bar follows a border while it is dragged.
    connect(m_grid, &TExtGrid::columnResized, this, [this](int col, int width) {
        m_resizedCol = col;
        if (m_totals && col < m_totals->ColCount())
            m_totals->setColWidths(col, width);
    });
    if (m_totals)
        connect(m_totals, &TExtGrid::drawCell, this, &SheetController::onDrawTotalsCell);
    // The row commands act on the selected block: the state keeps it in sheet positions.
    if (QItemSelectionModel* selection = m_grid->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &SheetController::onSelectionChanged);
}

SheetController::Before SheetController::before() const {
    return {m_state.lno, m_state.kno, currentText()};
}

// The text of the state's current cell; empty while the cursor is outside the sheet.
QString SheetController::currentText() const {
    const bool inside =
        m_state.lno >= 0 && m_state.lno < m_state.sheet.rowCount() && m_state.kno >= 0 && m_state.kno < Col::Count;
    return inside ? m_state.sheet.at(m_state.lno, m_state.kno) : QString();
}

void SheetController::refresh() {
    sync(before());
}

void SheetController::reload() {
    rebuild();
    sync(before());
}

// The rows the grid shows, the title row included; they lag behind the sheet until it is told.
int SheetController::shownRows() const {
    return m_grid->verticalHeader()->count() + m_grid->FixedRows();
}

// The grid shows the sheet anew, the same rows in view. Its own cursor moves meanwhile are not
// the user's: they are ignored, and sync() puts the cursor back where the state has it.
void SheetController::rebuild() {
    m_suspended = true;
    m_grid->reloadSheet();
    m_suspended = false;
}

void SheetController::applyWidths() {
    for (int c = 0; c < Col::Count; ++c)
        m_grid->setColWidths(c, m_state.sheet.colWidth(c));
    followWidths();
}

// The totals bar stands under the sheet's columns, also when the editor widened one for a long text.
void SheetController::followWidths() {
    CopyWidthsToTotals(m_state);
    if (!m_totals)
        return;
    for (int c = 0; c < m_totals->ColCount(); ++c)
        if (m_totals->ColWidths(c) != m_state.totals.colWidth(c))
            m_totals->setColWidths(c, m_state.totals.colWidth(c));
}

// Enter or Down on the last row added a row to the sheet: the grid grows by it in place, as if it
// had added it itself, so the cursor and the editor go on undisturbed.
void SheetController::growInPlace() {
    SheetTableModel* model = m_grid->sheetModel();
    const int shown = shownRows();
    const int rowsNow = m_state.sheet.rowCount();
    if (!model || rowsNow <= shown)
        return;
    std::vector<Sheet::Row> added;
    for (int r = shown; r < rowsNow; ++r)
        added.push_back(m_state.sheet.row(r));
    m_state.sheet.setRowCount(shown);
    model->setSheetRowCount(rowsNow);
    for (int r = shown; r < rowsNow; ++r)
        m_state.sheet.row(r) = added[std::size_t(r - shown)];
}

// The user's selections only: the grid's own moves for the state's cursor are not.
void SheetController::onSelectionChanged() {
    if (!m_applyingSelection && !m_suspended && !m_syncing)
        m_state.selection = m_grid->Selection();
}

// A block that no longer holds the cursor or lies beyond the sheet (a command moved the cursor,
// rows went, another book was loaded) gives way to the current cell; the grid shows what the
// state holds, also after its model was reset.
void SheetController::syncSelection() {
    m_state.selection = blocks::selectedBlock(m_state);
    if (m_grid->Selection() == m_state.selection)
        return;
    m_applyingSelection = true;
    m_grid->setSelection(m_state.selection);
    m_applyingSelection = false;
}

void SheetController::moveGridCursor() {
    if (m_grid->Row() == m_state.lno && m_grid->Col() == m_state.kno)
        return;
    m_syncing = true;
    m_grid->setCurrentCell(m_state.lno, m_state.kno);
    m_syncing = false;
}

// The one way the state reaches the sheet grid. Rows added or removed since the grid last showed
// the sheet rebuild it. A rewrite of the cells re-enters the current cell in the grid's editor, so
// only the events that can change cells (moves, commits, pickers, row commands) repaint them.
void SheetController::sync(const Before& b, bool cellsTouched) {
    RepairFirstRow(m_state);
    SheetTableModel* model = m_grid->sheetModel();
    if (model && shownRows() != m_state.sheet.rowCount())
        rebuild();
    else if (model && cellsTouched)
        model->cellsChanged(0, m_state.sheet.rowCount() - 1);
    moveGridCursor();
    syncSelection();
    if (b.row == m_state.lno && b.col == m_state.kno && b.text != currentText())
        m_grid->UpdateCell();
    if (m_totals && m_totals->sheetModel())
        m_totals->sheetModel()->cellsChanged(0, m_totals->RowCount() - 1);
    if (!m_state.start)
        m_grid->setImeMode(imeModeOf(m_state.ime));
    emit stateChanged();
}

void SheetController::onKeyDown(GridKey* key) {
    const Before b = before();
    ExtGrid1KeyDown(m_state, key->key, key->modifiers, m_grid->mInsertMode());
    if (m_state.kno == 0) {
        // Right from the balance columns: on to column 1 of the same row.
        enterCell(m_state, m_state.lno, Col::Ymd);
        key->handled = true;
    }
    if (keys::isEnter(key->key))
        key->handled = true;
    if (keys::isEnter(key->key) || key->key == Qt::Key_Down)
        growInPlace();
    sync(b, keys::isEntryStep(key->key));
}

void SheetController::onSelectCell(int row, int col) {
    if (m_syncing || m_suspended)
        return;
    const Before b = before();
    enterCell(m_state, row, col);
    sync(b);
}

// The editor takes up a cell the check emptied by itself; entering the cell again here would also
// drop what it still holds that the cell cannot show yet, such as the "-" that starts a negative amount.
void SheetController::onEditTextSet(int row, int col, const QString& text) {
    followWidths();
    const QString kept = ExtGrid1SetEditText(m_state, col, row, text);
    if (kept != text && m_grid->sheetModel())
        m_grid->sheetModel()->cellsChanged(row, row);
    emit stateChanged();
}

void SheetController::selectRows(int from, int to) {
    m_syncing = true;
    m_grid->setCurrentCell(to, Col::Ymd);
    m_syncing = false;
    m_grid->setSelection(QRect(QPoint(Col::Ymd, std::min(from, to)), QPoint(Col::Seireki, std::max(from, to))));
    m_grid->setFocus();
}

void SheetController::onMousePressed(QMouseEvent* event, int row, int col) {
    if (row < 0 || col < 0)
        return;
    const Before b = before();
    m_state.GridLine = std::max(0, row - m_grid->TopRow() + 1);
    const MousePress press = ExtGrid1MouseDown(m_state, event->button(), row, col);
    sync(b);
    if (press.selectRows) {
        selectRows(press.rowsFrom, press.rowsFrom);
        m_dragFrom = press.rowsFrom;
    }
}

void SheetController::onMouseMoved(QMouseEvent* event, int row, int) {
    ExtGrid1MouseMove(m_state);
    if (m_dragFrom == 0 || !(event->buttons() & Qt::LeftButton) || row < 1 || row > m_state.maxl - 1)
        return;
    const Before b = before();
    enterCell(m_state, row, Col::Ymd);
    sync(b);
    selectRows(m_dragFrom, row);
}

void SheetController::onMouseReleased(QMouseEvent* event, int, int) {
    m_dragFrom = 0;
    if (event->button() == Qt::RightButton)
        return;
    const Before b = before();
    // Only a border the user dragged is a width to keep: a column the editor widened for a long
    // text is not stored by the next click.
    if (const int c = std::exchange(m_resizedCol, 0)) {
        const int q = m_grid->ChengeWidthSize(c);
        ColumnWidthChanged(m_state, c, q, m_grid->mFontWidth(), m_grid->rules().isNumeric(c));
        m_state.sheetModified = true;
        applyWidths();
    }
    ExtGrid1MouseUp(m_state, event->button());
    sync(b);
}

void SheetController::onDoubleClicked(int row, int col) {
    if (row < 1 || col < 1)
        return;
    const Before b = before();
    ExtGrid1DblClick(m_state);
    sync(b);
}

void SheetController::onDrawCell(QPainter* painter, int row, int col, const QRect& rect) {
    if (m_state.instError)
        return;
    if (col == 0 && isPageEndRow(row, m_state.pageRows))
        redrawText(painter, rect, QColor(Qt::lightGray), m_state.sheet.at(row, 0));
    drawSearchHit(painter, row, col, rect);
}

// The text a replace question asks about, in aqua where it stands in its cell.
void SheetController::drawSearchHit(QPainter* painter, int row, int col, const QRect& rect) {
    const MainState& s = m_state;
    if (s.replaceItem == Sender::None || row != s.shRow || s.shSelectStr.isEmpty())
        return;
    const int hitCol = s.replaceItem == Sender::KamokuRep    ? Col::Kamoku
                       : s.replaceItem == Sender::TekiyouRep ? Col::Tekiyou
                                                             : s.shCol;
    if (col != hitCol || row >= s.sheet.rowCount())
        return;
    const QString& text = s.sheet.at(row, col);
    const qsizetype at = text.indexOf(s.shSelectStr);
    if (at < 0)
        return;
    const QFontMetrics metrics(painter->font());
    const QRect hit(rect.left() + metrics.horizontalAdvance(text.left(at)) + 6, rect.top() + 2,
                    metrics.horizontalAdvance(s.shSelectStr), metrics.height());
    painter->fillRect(hit, QColor(Qt::cyan));
    painter->drawText(hit, Qt::AlignLeft | Qt::AlignVCenter, s.shSelectStr);
}

void SheetController::onDrawTotalsCell(QPainter* painter, int row, int col, const QRect& rect) {
    if (row != m_totals->RowCount() - 1 || col < Col::Tekiyou || col > Col::Zan)
        return;
    const QColor fill = QApplication::palette().color(QPalette::Inactive, QPalette::Window);
    redrawText(painter, rect, fill, m_totals->cell(row, col));
}
