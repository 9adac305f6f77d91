#pragma once

#include "core/sheet.h"

#include <QAbstractTableModel>

// A table model over a Sheet, without a copy: the grid views the sheet through it. The fixed title
// row and the fixed first column are not items; they are the header sections (headerData), so
// item (r, c) is sheet cell (r + fixedRows, c + fixedCols). Cell positions in this class's own
// functions are sheet positions (row, column).
class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // columns: how many of the sheet's columns the grid shows (at most Col::Count).
    explicit SheetTableModel(Sheet* sheet, int columns = Col::Count, int fixedRows = 1, int fixedCols = 1,
                             QObject* parent = nullptr);

    Sheet* sheet() const { return m_sheet; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    int sheetColumnCount() const { return m_columns; }
    int sheetRowCount() const { return m_sheet->rowCount(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cell(int row, int col) const;
    // Writes a cell and tells the views.
    void setCell(int row, int col, const QString& text);
    QModelIndex indexOf(int row, int col) const;
    int sheetRow(const QModelIndex& index) const { return index.row() + m_fixedRows; }
    int sheetCol(const QModelIndex& index) const { return index.column() + m_fixedCols; }

    // Grows or cuts the sheet at its end and tells the views.
    void setSheetRowCount(int count);
    // After cells were written to the sheet directly (row count unchanged): repaint them.
    void cellsChanged(int top, int bottom);
    // After the sheet was replaced or rebuilt.
    void resetSheet();

private:
    bool inSheet(int row, int col) const;

    Sheet* m_sheet;
    int m_columns;
    int m_fixedRows;
    int m_fixedCols;
};
