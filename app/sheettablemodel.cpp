/*
 * Adapts a referenced Sheet to a Qt table model. With the title row as header, sheet row 0 becomes
 * the horizontal header and each model row maps to the sheet row one below it.
 */
#include "app/sheettablemodel.h"

namespace {

bool isAmountColumn(int col) { return col == Col::Inkin || col == Col::Outkin || col == Col::Zan; }

} // namespace

int SheetTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Example: a sheet of 5 rows shows 4 model rows with the title header on, and max keeps an
    // empty sheet at 0 rows rather than -1.
    return std::max(0, m_sheet.rowCount() - (m_titleHeader ? 1 : 0));
}

int SheetTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Col::Count; }

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row() + (m_titleHeader ? 1 : 0);
    if (role == Qt::DisplayRole)
        return m_sheet.at(row, index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (isAmountColumn(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_titleHeader && m_sheet.rowCount() > 0 ? m_sheet.at(0, section).trimmed() : QVariant();
    return section + (m_titleHeader ? 1 : 0);
}

// The model holds only a reference to the sheet, so a reset is enough to make views read it again.
void SheetTableModel::reload() {
    beginResetModel();
    endResetModel();
}
