/*
 * Splits and joins lines in the book's comma format; splitting copies each field that
 * forEachCsvField cuts, and joining writes each field straight into the line's own buffer through
 * writeCsvField.
 */
#include "core/csvline.h"

#include <algorithm>

void SplitCsvLine(const QString& line, QStringList& fields) {
    forEachCsvField(line, [&fields](qsizetype, QStringView field) { fields << field.toString(); });
}

QStringList SplitCsvLine(const QString& line) {
    QStringList fields;
    SplitCsvLine(line, fields);
    return fields;
}

char16_t* writeCsvField(char16_t* out, QStringView field) {
    const bool quoted = indexOfUnit(field, u',') >= 0;
    if (quoted)
        *out++ = u'"';
    out = std::copy(field.utf16(), field.utf16() + field.size(), out);
    if (quoted)
        *out++ = u'"';
    *out++ = u',';
    return out;
}

void appendCsvField(QString& line, QStringView field) {
    const qsizetype at = line.size();
    // Three spare units cover two quotes and the comma; the truncate below drops whichever were
    // not used.
    line.resize(at + field.size() + 3);
    char16_t* begin = reinterpret_cast<char16_t*>(line.data());
    line.truncate(writeCsvField(begin + at, field) - begin);
}

QString JoinCsvLine(const QStringList& fields) {
    QString line;
    for (const QString& field : fields)
        appendCsvField(line, field);
    return line;
}
