/*
 * Maps sheet positions to model items by subtracting the fixed row and column counts, and serves
 * the fixed title row and first column as header sections. Every write, row-count change or bulk
 * change becomes the matching Qt notification: header changes for fixed cells, dataChanged or row
 * insert/remove signals for items. The model holds no cell data of its own, so every read goes
 * straight to the Sheet.
 */
#include "grid/sheettablemodel.h"

#include <algorithm>

// The fixed counts are clamped to 0 or 1, so header text only ever comes from sheet row 0 or
// column 0, and at least one sheet column is always shown.
SheetTableModel::SheetTableModel(Sheet* sheet, int columns, int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_columns(std::clamp(columns, 1, Col::Count)),
      m_fixedRows(std::clamp(fixedRows, 0, 1)), m_fixedCols(std::clamp(fixedCols, 0, 1)) {}

int SheetTableModel::rowCount(const QModelIndex& parent) const {
    // A sheet with fewer rows than fixed rows would give a negative count, so zero is reported
    // instead.
    return parent.isValid() ? 0 : std::max(0, m_sheet->rowCount() - m_fixedRows);
}

int SheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns - m_fixedCols;
}

bool SheetTableModel::inSheet(int row, int col) const {
    // Columns are bounded by the shown count m_columns, so a cell past it reads as an empty string
    // and cannot be written.
    return row >= 0 && row < m_sheet->rowCount() && col >= 0 && col < m_columns;
}

QString SheetTableModel::cell(int row, int col) const {
    return inSheet(row, col) ? m_sheet->at(row, col) : QString();
}

QModelIndex SheetTableModel::indexOf(int row, int col) const {
    return index(row - m_fixedRows, col - m_fixedCols);
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cell(sheetRow(index), sheetCol(index));
}

bool SheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    setCell(sheetRow(index), sheetCol(index), value.toString());
    return true;
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (m_fixedRows == 0 || section >= columnCount())
            return {};
        // Horizontal section s is sheet cell (0, s + fixedCols): with one fixed column, section 0
        // is the title of sheet column 1.
        return cell(0, section + m_fixedCols);
    }
    if (m_fixedCols == 0 || section >= rowCount())
        return {};
    return cell(section + m_fixedRows, 0);
}

void SheetTableModel::setCell(int row, int col, const QString& text) {
    // Writing the text a cell already holds returns early and emits nothing, which avoids a
    // repaint.
    if (!inSheet(row, col) || m_sheet->at(row, col) == text)
        return;
    m_sheet->set(row, col, text);
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
    } else if (col < m_fixedCols) {
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    } else {
        const QModelIndex i = indexOf(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
}

void SheetTableModel::setSheetRowCount(int count) {
    // The sheet is never cut below its fixed rows. Item rows are sheet rows minus fixedRows: with
    // one fixed row, growing from 5 to 8 inserts items 4 to 6.
    count = std::max(count, m_fixedRows);
    const int now = m_sheet->rowCount();
    if (count > now) {
        beginInsertRows({}, now - m_fixedRows, count - 1 - m_fixedRows);
        m_sheet->setRowCount(count);
        endInsertRows();
    } else if (count < now) {
        beginRemoveRows({}, count - m_fixedRows, now - 1 - m_fixedRows);
        m_sheet->setRowCount(count);
        endRemoveRows();
    }
}

void SheetTableModel::cellsChanged(int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, m_sheet->rowCount() - 1);
    if (top > bottom)
        return;
    // A change reaching the title row may touch any column title, so the whole horizontal header
    // is signalled.
    if (top < m_fixedRows && columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // Fixed rows are skipped and the rest shifted to item rows: top 0, bottom 3 with one fixed row
    // repaints items 0 to 2.
    const int first = std::max(top, m_fixedRows) - m_fixedRows;
    const int last = bottom - m_fixedRows;
    if (first > last || columnCount() == 0)
        return;
    if (m_fixedCols > 0)
        emit headerDataChanged(Qt::Vertical, first, last);
    // One signal covers every shown column of the changed rows, instead of one per cell.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

void SheetTableModel::resetSheet() {
    // Nothing is done between begin and end: the sheet was already replaced, and views just reread
    // everything.
    beginResetModel();
    endResetModel();
}
