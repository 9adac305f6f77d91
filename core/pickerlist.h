#pragma once

#include <QString>
#include <QStringList>

namespace listfiles {
// The two pick lists of a note: the kamoku list (.kmd) and the tekiyou list (.tkd).
enum class ListKind { Kamoku, Tekiyou };
} // namespace listfiles

// The rows a list picker has loaded, kept between showings: the sheet turns a number typed into
// the 科目 or 摘要 cell into the text of that row.
struct PickerList {
    QStringList items;  // column 1 of rows 1..n: the kamoku or the tekiyou
    QStringList thirds; // column 2: the 表示 flag (kamoku) or the tekiyou's kamoku
    int selected = 1;   // remembered between showings
    int top = 1;

    int rows() const { return int(items.size()); }
    // Text of row n (1-based), empty outside 1..rows().
    QString item(int n) const { return n >= 1 && n <= rows() ? items.at(n - 1) : QString(); }
    QString third(int n) const { return n >= 1 && n <= rows() ? thirds.value(n - 1) : QString(); }
};

// A list editor's selected and top rows, kept between openings while the program runs.
struct ListPlace {
    int selected = 1;
    int top = 1;
};
