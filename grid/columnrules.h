#pragma once

#include <QString>

#include <array>

// The per-column input rules of a grid, given as comma-separated property strings, one item per
// column from column 1. Column 0 (the row titles) never gets a rule, so it is always text of
// length 0. Flags are only ever set: a later list with "0" or fewer items leaves an earlier flag.
class ColumnRules {
public:
    static constexpr int MaxCol = 125;

    // Each setter returns true when the value differed and was parsed.
    bool setColLenList(const QString& list);
    bool setColDotList(const QString& list);
    bool setColNumList(const QString& list);
    bool setColMinusList(const QString& list);
    bool setColCommaList(const QString& list);
    bool setColShowZero(const QString& list);

    const QString& ColLenList() const { return m_lenText; }
    const QString& ColDotList() const { return m_dotText; }
    const QString& ColNumList() const { return m_numText; }
    const QString& ColMinusList() const { return m_minusText; }
    const QString& ColCommaList() const { return m_commaText; }
    const QString& ColShowZero() const { return m_showZeroText; }

    int length(int col) const { return entry(mColLenList, col); }
    void setLength(int col, int length);
    int decimals(int col) const { return entry(mColDotList, col); }
    // A flag is set when the table entry holds the column's own index.
    bool isNumeric(int col) const { return flag(mColNumList, col); }
    bool allowsMinus(int col) const { return flag(mColMinusList, col); }
    bool groupsThousands(int col) const { return flag(mColCommaList, col); }
    bool showsZero(int col) const { return flag(mColShowZero, col); }
    void setGroupsThousands(int col, bool on);

private:
    using Table = std::array<int, MaxCol + 1>;

    static int entry(const Table& table, int col) { return col >= 0 && col <= MaxCol ? table[std::size_t(col)] : 0; }
    static bool flag(const Table& table, int col) { return col > 0 && entry(table, col) == col; }

    Table mColLenList{};
    Table mColDotList{};
    Table mColNumList{};
    Table mColMinusList{};
    Table mColCommaList{};
    Table mColShowZero{};
    QString m_lenText;
    QString m_dotText;
    QString m_numText;
    QString m_minusText;
    QString m_commaText;
    QString m_showZeroText;
};
