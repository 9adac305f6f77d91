#pragma once

#include "core/codec.h"
#include "core/pickerlist.h"

#include <QString>
#include <QStringList>

#include <vector>

// The kamoku (.kmd) and tekiyou (.tkd) list files: one list row a line, each line a comma text
// of the row number, the name and a third field (the kamoku's 表示 flag "1"/"0", or the tekiyou's
// kamoku). No header and no trailer; every text file goes through the codec.
namespace listfiles {

// One row of a list as the pickers and editors hold it. `no` is the row number cell: the plain
// number for a row read from a file, right-aligned in five characters for one made in an editor.
struct ListRow {
    QString no;
    QString name;
    QString third;
};

// Splits a comma text: blanks and control characters outside double quotes end a field too and
// are skipped, a quoted field keeps its blanks and commas ("" inside stands for one quote), and a
// comma at the very end adds an empty last field.
QStringList splitCommaText(const QString& line);
// Joins fields, quoting those that hold a comma, a double quote, a blank or a control character.
QString joinCommaText(const QStringList& fields);

// The row number of a row made in an editor or shown in a picker: right-aligned in five characters.
QString rowNumberText(int row);

struct ReadResult {
    codec::Status status = codec::Status::Ok;
    std::vector<ListRow> rows;
    QString errorString;
    bool ok() const { return status == codec::Status::Ok; }
};
// Reads a list file. Rows are numbered by position with the plain number, whatever field 1 says; fields beyond the
// third are ignored and missing ones read as empty. With upgradeFlags every row's third field
// becomes "1" (kamoku lists written before the 表示 flag existed).
ReadResult readListFile(const QString& path, bool upgradeFlags = false);

// Writes every row, blank ones included, replacing the file whole.
codec::WriteResult writeListFile(const QString& path, const std::vector<ListRow>& rows);

// The existing file that `path` names, letter case ignored in the file's own name (a note may say
// "tekiyou.tkd" for "Tekiyou.tkd"); `path` itself when no file matches.
QString resolveListPath(const QString& path);

} // namespace listfiles
