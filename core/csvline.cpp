#include "core/csvline.h"

void SplitCsvLine(const QString& line, QStringList& fields) {
    const QStringView text(line);
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        if (text.at(pos) == u'"') {
            const qsizetype close = text.indexOf(u'"', pos + 1);
            if (close < 0) {
                fields << text.mid(pos + 1).toString();
                return;
            }
            fields << text.mid(pos + 1, close - pos - 1).toString();
            pos = close + 2; // the closing quote and the comma after it
            continue;
        }
        const qsizetype comma = text.indexOf(u',', pos);
        if (comma < 0) {
            fields << text.mid(pos).toString();
            return;
        }
        fields << text.mid(pos, comma - pos).toString();
        pos = comma + 1;
    }
}

QStringList SplitCsvLine(const QString& line) {
    QStringList fields;
    SplitCsvLine(line, fields);
    return fields;
}

QString JoinCsvLine(const QStringList& fields) {
    QString line;
    for (const QString& field : fields) {
        if (field.contains(u',')) {
            line += u'"';
            line += field;
            line += u'"';
        } else {
            line += field;
        }
        line += u',';
    }
    return line;
}
