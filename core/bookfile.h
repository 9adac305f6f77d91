#pragma once

#include "core/mainstate.h"

#include <QString>
#include <QStringList>

// The cash book file: one CSV line per sheet row in code page 932, the last line the grand total
// row carrying the file trailer (version, screen pixels per inch, note name) in its cells 0-2.
// Open, save, new file, the save question, the backups beside the book and the file history.

// The program version written into the trailer of every book.
inline const QString kBookVersion = QStringLiteral(CASHBOOK_VERSION_TEXT);

// Loads a book into the sheet: through the open dialog, or from PathName while `start` is set
// (start-up and the file-history items). A load that fails leaves the open book and the settings
// as they were. Returns true when a book (or a new sheet standing in for a missing one) was loaded.
bool FileOpen1Execute(MainState& s, Sender sender);

// Writes the sheet: FileSave1 / SaveAsBtn / MainWindow save in place, FileSaveAs1 asks for a
// name, Timer1 writes only the automatic backup. When the user's file was not written (refused,
// cancelled, failed) sheetModified stays set and SaveError is left set for the caller.
void FileSave1Execute(MainState& s, Sender sender);

// Makes a new sheet of 15 rows; returns false when the save question's save failed.
bool FileNew1Execute(MainState& s);

// Asks to save unsaved changes and saves on Yes. Returns true when that save failed (the caller
// stops its command); SaveError is cleared on the way.
bool SaveMessage(MainState& s);

// Puts path first in the file history and refreshes the history items.
void setOldName(MainState& s, Sender sender, const QString& path);
// Refreshes the captions and visibility of the history items from the settings.
void ShowOldNames(MainState& s);

// Renews the day backup (".old") of PathName when the book is at least 3 days newer.
void BackupCashFile(MainState& s);

// Derives the row codes from the texts of columns 2 and 3 (books written before codes existed).
void setKurikosiCode(MainState& s);

// Backup names: ".csv" replaced in the file name as the backups have always been named.
QString saveBackupPath(const QString& path); // ".cs~" (".CS~" for an upper-case name)
QString dayBackupPath(const QString& path);  // ".old"
QString autoBackupPath(const MainState& s, const QString& path);

// The lines the sheet is written as (the trailer on a last row coded "NGK").
QStringList bookLines(const MainState& s);
