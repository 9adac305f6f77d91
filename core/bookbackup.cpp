#include "core/bookfile.h"

#include "core/bookparts.h"
#include "core/filestamp.h"
#include "core/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The backups beside the book: their names, and the day backup renewed at opening.

using namespace bookparts;

namespace {

constexpr int kDayBackupAge = 3; // days the book must be newer than its ".old" copy

// Replaces ".csv" in the file name only: a folder whose name holds ".csv" stays where it is.
QString replaceExtension(const QString& path, const QString& lower, const QString& upper) {
    const QFileInfo info(path);
    QString name = info.fileName();
    const bool lowerCase = name.contains(QLatin1String(".csv"));
    const QString folder = path.chopped(name.size()); // as given, with its own separators
    name.replace(QLatin1String(".csv"), lowerCase ? lower : upper, Qt::CaseInsensitive);
    return folder + name;
}

} // namespace

QString saveBackupPath(const QString& path) {
    return replaceExtension(path, QStringLiteral(".cs~"), QStringLiteral(".CS~"));
}

QString dayBackupPath(const QString& path) {
    return replaceExtension(path, QStringLiteral(".old"), QStringLiteral(".old"));
}

QString autoBackupPath(const MainState& s, const QString& path) {
    const QString folder = isFolder(s.com.DataDir) ? s.com.DataDir : QFileInfo(path).path();
    return QDir(QDir(folder).filePath(QStringLiteral("AutoBak"))).filePath(saveBackupPath(QFileInfo(path).fileName()));
}

void BackupCashFile(MainState& s) {
    const QString book = s.com.PathName;
    const QString backup = dayBackupPath(book);
    if (book.isEmpty() || backup == book)
        return; // a name without ".csv" would be its own backup
    const QDate bookDay = FileStampOf(book).date();
    if (!bookDay.isValid())
        return;
    const QDate backupDay = FileStampOf(backup).date();
    if (backupDay.isValid() && backupDay.daysTo(bookDay) < kDayBackupAge)
        return;
    QString error;
    replaceWithCopy(book, backup, error); // a failed renewal keeps the copy there was
}
