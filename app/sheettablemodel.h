#pragma once

#include "core/sheet.h"

#include <QAbstractTableModel>

// Shows a Sheet's cells in a Qt item view: row 0 and column 0 as the headers, amounts right-aligned.
class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SheetTableModel(const Sheet& sheet, QObject* parent = nullptr) : QAbstractTableModel(parent), m_sheet(sheet) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The sheet changed as a whole (loaded, recalculated, new file).
    void reload();

    // Show the sheet's row 0 as headers and leave it out of the cells.
    void setTitleRowAsHeader(bool on) { m_titleHeader = on; }

private:
    const Sheet& m_sheet;
    bool m_titleHeader = true;
};
