#include "core/csvline.h"

void SplitCsvLine(const QString& line, QStringList& fields) {
    forEachCsvField(line, [&fields](qsizetype, QStringView field) { fields << field.toString(); });
}

QStringList SplitCsvLine(const QString& line) {
    QStringList fields;
    SplitCsvLine(line, fields);
    return fields;
}

void appendCsvField(QString& line, QStringView field) {
    if (indexOfUnit(field, u',') >= 0) {
        line += u'"';
        line += field;
        line += u'"';
    } else {
        line += field;
    }
    line += u',';
}

QString JoinCsvLine(const QStringList& fields) {
    QString line;
    for (const QString& field : fields)
        appendCsvField(line, field);
    return line;
}
