#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <vector>

// Columns of the cash book sheet.
namespace Col {
constexpr int No = 0;
constexpr int Ymd = 1;
constexpr int Kamoku = 2;
constexpr int Tekiyou = 3;
constexpr int Inkin = 4;
constexpr int Outkin = 5;
constexpr int Zan = 6;
constexpr int Code = 7;
constexpr int Seireki = 8;
constexpr int Count = 9;
} // namespace Col

// The open cash book: a table of text cells, row 0 the titles, the last row the grand total.
// Every value, amounts included, lives in a cell as display text; this is the one in-memory copy.
// Rows and columns are indexed (row, column), Qt's order.
class Sheet {
public:
    using Row = std::array<QString, Col::Count>;

    Sheet() { setRowCount(1); }

    int rowCount() const { return int(m_rows.size()); }
    // Grows with empty rows or cuts at the end; the column widths stay.
    void setRowCount(int count);

    const QString& at(int row, int col) const { return m_rows[std::size_t(row)][std::size_t(col)]; }
    void set(int row, int col, const QString& text) { m_rows[std::size_t(row)][std::size_t(col)] = text; }
    const Row& row(int r) const { return m_rows[std::size_t(r)]; }
    Row& row(int r) { return m_rows[std::size_t(r)]; }

    // Takes the rows as they are, in place of all rows.
    void setRows(std::vector<Row> rows) { m_rows = std::move(rows); }

    // Inserts an empty row before `row` (row == rowCount() appends); removes a row.
    void insertRow(int row);
    void removeRow(int row);

    // Column widths in pixels; -1 hides a column.
    int colWidth(int col) const { return m_widths[std::size_t(col)]; }
    void setColWidth(int col, int width) { m_widths[std::size_t(col)] = width; }

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }

    // The font the sheet is drawn in; titles are centred by measuring it.
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }

private:
    std::vector<Row> m_rows;
    std::array<int, Col::Count> m_widths{40, 91, 92, 230, 90, 90, 90, 40, 90};
    int m_rowHeight = 24;
    QFont m_font;
};
