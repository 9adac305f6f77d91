/*
 * Copies, deletes and measures files and folder trees on disk. Every file copy goes through
 * replaceWithCopy. It writes a temporary file beside the target, gives it the source's last-write
 * time and renames it over the target. CopyFolderTree first counts the files with countFiles, then
 * TreeCopy walks the tree depth first, creating each folder and reporting progress after every
 * file. Both walks use kCopyEntries and skip linked folders, so the total counts the same files
 * the copy visits.
 */
#include "core/folders.h"

#include "core/foldermessages.h"
#include "core/prompter.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// "*.*" matches every name on Windows, also names without a dot.
QString wildcardOf(const QString& mask) {
    return mask == QLatin1String("*.*") || mask.isEmpty() ? QStringLiteral("*") : mask;
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Sockets, pipes and devices are not files to copy: reading a pipe would wait forever.
constexpr QDir::Filters kCopyEntries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;

int countFiles(const QString& folder) {
    int count = 0;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kCopyEntries)) {
        if (entry.isDir())
            count += entry.isSymLink() ? 0 : countFiles(entry.filePath());
        else
            ++count;
    }
    return count;
}

struct TreeCopy {
    QString title;
    const CopyProgress& progress;
    int total = 0;
    int done = 0;

    int copy(const QString& from, const QString& to) {
        if (!QDir().mkpath(to))
            return FolderCopy::FolderFailed;
        for (const QFileInfo& entry : QDir(from).entryInfoList(kCopyEntries)) {
            const QString target = QDir(to).filePath(entry.fileName());
            if (entry.isDir()) {
                if (entry.isSymLink()) // a linked folder could lead back into the tree
                    continue;
                // The first failure below stops the whole copy, and files already copied stay
                // where they are.
                if (const int result = copy(entry.filePath(), target); result != FolderCopy::Ok)
                    return result;
                continue;
            }
            QString error;
            if (!replaceWithCopy(entry.filePath(), target, error))
                return FolderCopy::FileFailed;
            if (progress)
                progress(title, ++done, total);
        }
        return FolderCopy::Ok;
    }
};

} // namespace

bool replaceWithCopy(const QString& source, const QString& target, QString& error) {
    const QString temp = target + QStringLiteral(".copying~");
    // QFile::copy fails when its target already exists, so a temporary left by an interrupted copy
    // is removed first.
    QFile::remove(temp);
    QFile in(source);
    if (!in.copy(temp)) {
        error = in.errorString();
        return false;
    }
    QFile out(temp);
    // The time is set on the temporary before the rename, so the target carries the source's time.
    // If the temporary cannot be opened, the copy still goes ahead with its own time.
    if (out.open(QIODevice::ReadWrite))
        out.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    out.close();
    std::error_code ec;
    // Renaming within the target's folder replaces an existing target in one step. On failure the
    // temporary is removed and the old target stays as it was.
    std::filesystem::rename(fsPath(temp), fsPath(target), ec);
    if (ec) {
        QFile::remove(temp);
        error = QString::fromLocal8Bit(ec.message());
        return false;
    }
    return true;
}

bool isSameOrInsideFolder(const QString& path, const QString& folder) {
    const QDir dir(folder);
    // Walks up from path one parent at a time, comparing each with folder. For "/a/b/c" and "/a"
    // it checks "/a/b/c", then "/a/b", then "/a", and returns true.
    for (QFileInfo at(QDir::cleanPath(path));; at = QFileInfo(at.path())) {
        if (QDir(at.filePath()) == dir)
            return true;
        if (at.isRoot() || at.path() == at.filePath())
            return false;
    }
}

FileCopyResult CopyMatchingFiles(const QString& sourcePattern, const QString& destinationPath) {
    const QFileInfo pattern(sourcePattern);
    const QString needle = sourcePattern.right(4).toLower();
    const QDir target(QFileInfo(destinationPath).path());
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& file : QDir(pattern.path()).entryInfoList({wildcardOf(pattern.fileName())}, files)) {
        if (!file.fileName().toLower().contains(needle))
            continue;
        QString error;
        if (!replaceWithCopy(file.filePath(), target.filePath(file.fileName()), error))
            return {false, error};
    }
    return {};
}

int CopyFolderTree(const QString& source, const QString& destination, bool backup, const CopyProgress& progress) {
    const QFileInfo from(QDir::cleanPath(source));
    if (!from.isDir() || from.fileName().isEmpty())
        return FolderCopy::NoSource;
    // The destination is created before canonicalFilePath is called, because that gives an empty
    // text for a path that does not exist.
    if (!QDir().mkpath(destination))
        return FolderCopy::FolderFailed;
    const QString fromPath = from.canonicalFilePath();
    const QString into = QDir(QFileInfo(destination).canonicalFilePath()).filePath(from.fileName());
    // Canonical paths keep links and ".." from hiding a loop. Copying /d into /d/bk would make
    // /d/bk/d, which lies inside /d, so it is refused.
    if (isSameOrInsideFolder(into, fromPath))
        return FolderCopy::IntoItself;
    TreeCopy tree{backup ? foldermsg::backupTitle() : foldermsg::restoreTitle(), progress, countFiles(fromPath)};
    if (progress)
        progress(tree.title, 0, tree.total);
    return tree.copy(fromPath, into);
}

bool DeleteFolderTree(const QString& folder, Prompter& prompter) {
    const QString clean = QDir::cleanPath(folder);
    const QFileInfo info(clean);
    bool ok = false;
    if (folder.trimmed().isEmpty() || QDir(clean).isRoot())
        ok = false; // never the current folder nor a whole volume
    else if (!info.exists() && !info.isSymLink())
        ok = true;
    else if (info.isDir() && !info.isSymLink())
        ok = QDir(clean).removeRecursively();
    else
        ok = QFile::remove(clean); // a link goes, not what it points to
    if (!ok)
        prompter.information(foldermsg::deleteFailed());
    return ok;
}

double FolderSize(const QString& folder, const QString& mask, QDir::Filters filters, bool recurse) {
    double total = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList({wildcardOf(mask)}, filters | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir())
            total += double(entry.size());
        else if (recurse && !entry.isSymLink() && !entry.fileName().startsWith(u'.'))
            total += FolderSize(entry.filePath(), mask, filters, recurse);
    }
    return total;
}
