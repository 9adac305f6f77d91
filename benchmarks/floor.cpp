/*
 * A bare load and save of the book file, used as the baseline the program's own load and save are
 * compared with. load decodes the whole file in one stateless pass, then splits it into rows and
 * comma-separated fields. save joins and encodes the rows, then passes the bytes to
 * writeAtomically, which writes, syncs and commits a QSaveFile.
 */
#include "benchmarks/floor.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <unistd.h>

namespace floorbook {

namespace {

constexpr const char* kCodecName = "windows-31j";

bool writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // A short write or a failed fdatasync cancels the temporary file, so the existing file is left
    // as it was.
    if (file.write(bytes) != bytes.size() || ::fdatasync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

Rows load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    const QString text = decoder(file.readAll());
    Rows rows;
    // Empty lines are skipped, so neither a blank line nor the empty piece after the final CR LF
    // adds a row.
    for (const QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
        QStringList fields;
        for (const QStringView field : line.split(u','))
            fields << field.toString();
        rows.push_back(std::move(fields));
    }
    return rows;
}

bool save(const QString& path, const Rows& rows) {
    QString text;
    for (const QStringList& fields : rows) {
        text += fields.join(u',');
        text += QLatin1String("\r\n");
    }
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    return !encoder.hasError() && writeAtomically(path, bytes);
}

} // namespace floorbook
