#pragma once

#include <QDir>
#include <QString>

#include <functional>

class Prompter;

// Copies and deletions of files and folder trees. A file is replaced only once its copy is
// complete, and keeps the last-write time of its source (the day backup compares those times).

struct FileCopyResult {
    bool ok = true;
    QString error; // the system's text of the first failed copy
};

// Copies every file of the pattern's folder that matches its wildcard (letter case ignored, "*.*"
// meaning every name) and whose name contains the pattern's last four characters (such as ".txt")
// into the folder of destinationPath, under the same name, replacing what is there.
FileCopyResult CopyMatchingFiles(const QString& sourcePattern, const QString& destinationPath);

// Copies source to target through a temporary file beside the target, so that the target is either
// the old file or the complete copy, never missing. The copy keeps the source's last-write time.
// False with the system's text in error when the copy failed.
bool replaceWithCopy(const QString& source, const QString& target, QString& error);

// True when path is the folder itself or lies anywhere below it.
bool isSameOrInsideFolder(const QString& path, const QString& folder);

// Results of CopyFolderTree.
namespace FolderCopy {
constexpr int Ok = 0;
constexpr int NoSource = 1;     // the source is not a folder
constexpr int IntoItself = 2;   // the destination lies inside the source
constexpr int FolderFailed = 3; // a folder could not be made
constexpr int FileFailed = 4;   // a file could not be copied
} // namespace FolderCopy

// Progress of a tree copy: the window title, files copied so far and files in all.
using CopyProgress = std::function<void(const QString& title, int done, int total)>;

// Copies the folder source with everything in it into the folder destination (which then holds a
// folder named like source), replacing files without asking. The progress is titled
// "システムバックアップ" for a backup and "システム復元中" otherwise. Returns FolderCopy::Ok or the
// reason it stopped.
int CopyFolderTree(const QString& source, const QString& destination, bool backup, const CopyProgress& progress = {});

// Deletes the folder and everything in it without asking. A folder that does not exist is
// already deleted. On failure (and for an empty path or a root folder, which are never deleted)
// tells the user "ホルダ及びファイル削除に失敗しました。" and returns false.
bool DeleteFolderTree(const QString& folder, Prompter& prompter);

// Total size in bytes of the entries of folder that match mask and filters and are not folders;
// with recurse, each matching subfolder whose name does not start with "." adds its own total.
// "*.*" matches every name, as it does on Windows. Linked folders are not followed.
double FolderSize(const QString& folder, const QString& mask = QStringLiteral("*.*"),
                  QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System, bool recurse = true);
