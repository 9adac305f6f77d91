/*
 * Turns comma-separated column property lists into the tables of ColumnRules. Each setter passes
 * its stored text, the new list, its table and a value rule to parse. parse does nothing when the
 * text is unchanged. Otherwise it stores the text and lets forEachItem hand each item to the rule
 * by column. Length and decimal tables take the item's number. Flag tables take the column's own
 * index when the item qualifies.
 */
#include "grid/columnrules.h"

#include <functional>

namespace {

// Items of a list, column 1 first; an empty item ends the list.
void forEachItem(const QString& list, const std::function<void(int, const QString&)>& apply) {
    // The added comma lets the last item end like the others; for example, "5,3" becomes "5,3,",
    // giving "5" to column 1 and "3" to column 2.
    const QString text = list + u',';
    qsizetype start = 0;
    // At most MaxCol items are read, and any further items are ignored.
    for (int col = 1; col <= ColumnRules::MaxCol; ++col) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0)
            return;
        const QString item = text.mid(start, comma - start);
        if (item.isEmpty())
            return;
        apply(col, item);
        start = comma + 1;
    }
}

// An item that does not read as an integer after trimming counts as 0; for example, " 12 " gives
// 12 and "x" gives 0.
int numberOf(const QString& item) {
    bool ok = false;
    const int value = item.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Lengths and decimals take each item's value; flags are only ever set, never cleared.
template <typename Table>
bool parse(QString& stored, const QString& list, Table& table, const std::function<int(int, const QString&)>& value,
           bool isFlag) {
    // An unchanged list returns false and leaves the table as it is.
    if (stored == list)
        return false;
    stored = list;
    forEachItem(list, [&](int col, const QString& item) {
        const int v = value(col, item);
        if (v != 0 || !isFlag)
            table[std::size_t(col)] = v;
    });
    return true;
}

int asNumber(int, const QString& item) {
    return numberOf(item);
}
int ifAboveZero(int col, const QString& item) {
    // The comparison is by text, so "1" and "10" set the flag but "0" and "-1" do not.
    return item > QLatin1String("0") ? col : 0;
}
// Only the exact text "1" sets the flag; " 1" does not.
int ifOne(int col, const QString& item) {
    return item == QLatin1String("1") ? col : 0;
}

} // namespace

bool ColumnRules::setColLenList(const QString& list) {
    return parse(m_lenText, list, mColLenList, asNumber, false);
}
bool ColumnRules::setColDotList(const QString& list) {
    return parse(m_dotText, list, mColDotList, asNumber, false);
}
bool ColumnRules::setColNumList(const QString& list) {
    return parse(m_numText, list, mColNumList, ifAboveZero, true);
}
bool ColumnRules::setColMinusList(const QString& list) {
    return parse(m_minusText, list, mColMinusList, ifOne, true);
}
bool ColumnRules::setColCommaList(const QString& list) {
    return parse(m_commaText, list, mColCommaList, ifAboveZero, true);
}
bool ColumnRules::setColShowZero(const QString& list) {
    return parse(m_showZeroText, list, mColShowZero, ifOne, true);
}

void ColumnRules::setLength(int col, int length) {
    if (col > 0 && col <= MaxCol)
        mColLenList[std::size_t(col)] = length;
}

// Columns outside 1..MaxCol are ignored. When on, the entry holds the column index, which is what
// flag() looks for.
void ColumnRules::setGroupsThousands(int col, bool on) {
    if (col > 0 && col <= MaxCol)
        mColCommaList[std::size_t(col)] = on ? col : 0;
}
