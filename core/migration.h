#pragma once

#include "core/folders.h"
#include "core/mainstate.h"

#include <QFont>
#include <QString>

#include <functional>

// The File menu's care of the data as a whole: the copy of the data folder to a removable medium
// and back (a backup, or moving to a new computer), deleting a book, the file history.

// The folder the copy keeps at the root of a medium, whatever the data folder is called.
inline const QString kMigrationFolder = QStringLiteral("oribel3");

// The size of the data announced before a backup: (bytes + 100000) / 1000000 megabytes with at
// most one decimal and no trailing zero ("12.4", "1").
QString MegaBytesText(double bytes);

// A medium as the questions name it: "E:ドライブ" for a drive letter, otherwise its root folder.
QString MediumText(const QString& root);

// What the window shows while the data folder is copied: the progress, and the end of the copy,
// which comes before any message about it.
struct CopyWatch {
    CopyProgress progress;
    std::function<void()> ended;
};

// Copies the data folder to "oribel3" at the root of the first removable medium the user accepts.
// The medium's old copy is replaced only once the new one is complete.
void DataBackupLumoClick(MainState& s, const CopyWatch& watch = {});

// Copies "oribel3" of the first removable medium holding one back as the data folder; the data it
// replaces is kept aside under a dated name. Returns true when the data was restored: the settings
// in memory are then those of the restored files and the program has to close without saving.
// windowFont stands in for the font settings the restored files lack.
bool DataRestorLumoClick(MainState& s, const QFont& windowFont, const CopyWatch& watch = {});

// Deletes a book chosen in a file dialog: into the desktop's trash where there is one.
void Delete1Click(MainState& s);

// Opens the book of history slot 0-3 as at start-up, after the save question. Returns true when
// a book was loaded.
bool OldOpen1Click(MainState& s, int slot);

// Empties the file history after asking, and writes the settings.
void oldFileClearClick(MainState& s);
