/*
 * Turns list files into ListRow values and back, one row per line of comma text. splitCommaText
 * and joinCommaText are the parsing and quoting pair that readListFile and writeListFile apply
 * line by line, with the reading and writing of lines left to the codec. resolveListPath finds a
 * file whose name differs only in letter case.
 */
#include "lists/listfiles.h"

#include <QDir>
#include <QFileInfo>

namespace listfiles {

namespace {

// Any UTF-16 code unit up to U+0020, so the space and every C0 control character, tab and CR
// included.
bool isBlankOrControl(QChar c) {
    return c.unicode() <= u' ';
}

bool needsQuotes(const QString& field) {
    for (QChar c : field) {
        if (isBlankOrControl(c) || c == u'"' || c == u',')
            return true;
    }
    return false;
}

// Reads a quoted field starting at the opening quote; returns its text and leaves pos after the
// closing quote (or at the end of an unterminated field).
QString readQuoted(const QString& line, qsizetype& pos) {
    QString field;
    ++pos;
    while (pos < line.size()) {
        const QChar c = line.at(pos++);
        if (c != u'"') {
            field += c;
            continue;
        }
        // A doubled quote adds one quote and stays in the field, and a single quote ends it, so
        // "a""b" reads as a"b.
        if (pos < line.size() && line.at(pos) == u'"') {
            field += u'"';
            ++pos;
            continue;
        }
        break;
    }
    return field;
}

QString readPlain(const QString& line, qsizetype& pos) {
    const qsizetype begin = pos;
    while (pos < line.size() && !isBlankOrControl(line.at(pos)) && line.at(pos) != u',')
        ++pos;
    return line.mid(begin, pos - begin);
}

void skipBlanks(const QString& line, qsizetype& pos) {
    while (pos < line.size() && isBlankOrControl(line.at(pos)))
        ++pos;
}

} // namespace

QStringList splitCommaText(const QString& line) {
    QStringList fields;
    qsizetype pos = 0;
    skipBlanks(line, pos);
    while (pos < line.size()) {
        // A field that starts with a comma reads as empty, so ",a" splits into "" and "a". A blank
        // also ends a field with no comma needed, so "a b" splits into "a" and "b".
        fields << (line.at(pos) == u'"' ? readQuoted(line, pos) : readPlain(line, pos));
        skipBlanks(line, pos);
        if (pos < line.size() && line.at(pos) == u',') {
            ++pos;
            // Only a comma that is the line's last character adds the empty field: "a," gives "a"
            // and "", while "a, " gives just "a".
            if (pos == line.size())
                fields << QString();
            skipBlanks(line, pos);
        }
    }
    return fields;
}

QString joinCommaText(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& field : fields) {
        // An empty field stays unquoted, so {"1", "", "x"} joins as 1,,x.
        if (!needsQuotes(field)) {
            out << field;
            continue;
        }
        QString quoted = field;
        quoted.replace(u'"', QStringLiteral("\"\""));
        out << u'"' + quoted + u'"';
    }
    return out.join(u',');
}

QString rowNumberText(int row) {
    // Row 7 gives "    7"; a number longer than five digits is kept whole.
    return QString::number(row).rightJustified(5, u' ');
}

ReadResult readListFile(const QString& path, bool upgradeFlags) {
    ReadResult result;
    const codec::ReadResult read = codec::readLines(path);
    result.status = read.status;
    result.errorString = read.errorString;
    if (!read.ok())
        return result;
    result.rows.reserve(std::size_t(read.lines.size()));
    int n = 0;
    for (const QString& line : read.lines) {
        const QStringList fields = splitCommaText(line);
        ListRow row;
        row.no = QString::number(++n); // so a list read and saved again loses the padding
        // QStringList::value returns an empty string for a missing index, so a short line still
        // makes a row.
        row.name = fields.value(1);
        row.third = upgradeFlags ? QStringLiteral("1") : fields.value(2);
        result.rows.push_back(row);
    }
    return result;
}

codec::WriteResult writeListFile(const QString& path, const std::vector<ListRow>& rows) {
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const ListRow& row : rows)
        lines << joinCommaText({row.no, row.name, row.third});
    return codec::writeLines(path, lines);
}

QString resolveListPath(const QString& path) {
    const QFileInfo info(path);
    // When the folder has no matching entry or cannot be listed, the path comes back unchanged.
    if (path.isEmpty() || info.exists())
        return path;
    const QDir dir = info.absoluteDir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        // The first matching entry in the folder's listing order wins.
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return path;
}

} // namespace listfiles
