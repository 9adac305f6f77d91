/*
 * Resizes, inserts into and erases from the row vector; a negative count empties it.
 */
#include "core/sheet.h"

void Sheet::setRowCount(int count) {
    m_rows.resize(std::size_t(count < 0 ? 0 : count));
}

void Sheet::insertRow(int row) {
    m_rows.insert(m_rows.begin() + row, Row{});
}

void Sheet::removeRow(int row) {
    m_rows.erase(m_rows.begin() + row);
}
