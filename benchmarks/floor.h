#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The floor of the book file's figures: what any program that reads and writes the same file
// has to do, with the same Qt calls as the program and none of its rules. The file is read whole,
// decoded from code page 932, split into lines at CR LF and into fields at commas; written back,
// the fields are joined by commas, the lines ended by CR LF, the text encoded and the file
// replaced atomically (a temporary file beside it, confirmed by the disk, then renamed).
namespace floorbook {

using Rows = std::vector<QStringList>;

// Read, decode, split.
Rows load(const QString& path);
// Join, encode, write; false when the file could not be written.
bool save(const QString& path, const Rows& rows);

} // namespace floorbook
