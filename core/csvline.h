#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The comma-separated lines of the cash book file. The format is the one our books have always
// used: a field holding a comma is put in double quotes, nothing is escaped, and every field is
// followed by a comma, so a written line ends with one.

// Appends the fields of line to fields. A field that begins with a double quote runs to the next
// double quote; that quote and the one character after it (the comma) are dropped. A field
// beginning with a quote that never closes takes the rest of the line. Any other field runs to
// the next comma. An empty line gives no field, and a final comma adds no empty field.
void SplitCsvLine(const QString& line, QStringList& fields);
QStringList SplitCsvLine(const QString& line);

// The index of the first c in text at or after from, or -1. A plain loop: the fields of a book are
// short, and QStringView::indexOf(QChar) goes through a general text search.
inline qsizetype indexOfUnit(QStringView text, char16_t c, qsizetype from = 0) {
    const char16_t* data = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (data[i] == c)
            return i;
    }
    return -1;
}

// Hands the fields of line, cut as SplitCsvLine cuts them, to take(index, field) without copying
// them; returns the number of fields.
template <typename Take> qsizetype forEachCsvField(QStringView line, Take&& take) {
    qsizetype pos = 0;
    qsizetype count = 0;
    const qsizetype n = line.size();
    while (pos < n) {
        const bool quoted = line.at(pos) == u'"';
        const qsizetype begin = quoted ? pos + 1 : pos;
        const qsizetype end = indexOfUnit(line, quoted ? u'"' : u',', begin);
        if (end < 0) {
            take(count++, line.sliced(begin));
            break;
        }
        take(count++, line.sliced(begin, end - begin));
        pos = quoted ? end + 2 : end + 1; // a closing quote drops the character after it too
    }
    return count;
}

// Each field followed by a comma; a field holding a comma is put in double quotes.
QString JoinCsvLine(const QStringList& fields);
// Appends one field of a line as JoinCsvLine writes it.
void appendCsvField(QString& line, QStringView field);
// Writes one field as JoinCsvLine writes it at out, which has room for the field and 3 more
// characters; returns the end.
char16_t* writeCsvField(char16_t* out, QStringView field);
