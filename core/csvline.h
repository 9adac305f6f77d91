#pragma once

#include <QString>
#include <QStringList>

// The comma-separated lines of the cash book file. The format is the one our books have always
// used: a field holding a comma is put in double quotes, nothing is escaped, and every field is
// followed by a comma, so a written line ends with one.

// Appends the fields of line to fields. A field that begins with a double quote runs to the next
// double quote; that quote and the one character after it (the comma) are dropped. A field
// beginning with a quote that never closes takes the rest of the line. Any other field runs to
// the next comma. An empty line gives no field, and a final comma adds no empty field.
void SplitCsvLine(const QString& line, QStringList& fields);
QStringList SplitCsvLine(const QString& line);

// Each field followed by a comma; a field holding a comma is put in double quotes.
QString JoinCsvLine(const QStringList& fields);
