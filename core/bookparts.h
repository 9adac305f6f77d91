#pragma once

#include "core/mainstate.h"

#include <QString>

// What the file commands (bookfile, bookload, booksave, bookbackup) share; not for other callers.
namespace bookparts {

// The path with the system's separators, as messages show it.
QString native(const QString& path);
bool isFolder(const QString& path);
// The automatic backups live in the folder AutoBak; opening one never makes it the book.
bool isAutoBackupPath(const QString& path);
// The folder CashBox of the data folder.
QString cashBoxDir(const MainState& s);
const NoteRecord& currentNote(const MainState& s);
void inform(MainState& s, const QString& text);
// A cell as the messages name it: "10行目の収入金額「120.5」" (rows counted as their numbers show).
QString cellName(int row, int col, const QString& text);

} // namespace bookparts
