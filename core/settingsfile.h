#pragma once

#include "core/settings.h"

#include <QFont>
#include <QString>
#include <QStringList>

class Prompter;

// CashCom.ini and NoteCom.ini in the data root: one value a line, in a fixed order, no names.
// Integer lines hold plain decimals, text lines the text up to the line end, real lines any real
// number text (written back as read), option lines up to 30 characters.

constexpr int kCashComLines = 57;
constexpr int kOldCashComLines = 53; // files of version 2.79 and older lack the main window lines
constexpr int kNoteRecordLines = 15;
constexpr int kNoteComLines = kNoteCount * kNoteRecordLines;

QString CashComPath(const QString& dataRootDir);
QString NoteComPath(const QString& dataRootDir);

// The settings of a new installation; folders under the data root, the sheet font from the window.
ComRec DefaultComRec(const QString& dataRootDir, const QFont& windowFont);
// The note table of a new installation, with the three sample notes.
NoteTable DefaultNoteTable(const QString& dataRootDir);

// A real line as the program writes one: scientific notation right-aligned in 23 characters.
QString RealLine(double value);

// The lines written to the files, in order.
QStringList CashComLines(const ComRec& com);
QStringList NoteComLines(const NoteTable& notes);

// Reads the lines of CashCom.ini into com, field by field, applying the repairs of older files.
// On a line that does not hold its kind of value it stops and returns false: the fields read so
// far keep the file's values, the others keep what com held. Missing lines read as 0 or empty.
bool ParseCashCom(ComRec& com, const QStringList& lines, const QFont& windowFont);
// Reads the 20 note records; same rules as ParseCashCom. The 21st record is left alone.
bool ParseNoteCom(NoteTable& notes, const QStringList& lines);

// Each returns true when everything went well; otherwise the user has been told. A missing file
// (or one without a single line) is created at once from the defaults; the result then says
// whether writing it succeeded, and the record holds the defaults either way.
bool ReadCashCom(ComRec& com, const QString& dataRootDir, const QFont& windowFont, Prompter& prompter);
bool WriteCashCom(const ComRec& com, const QString& dataRootDir, Prompter& prompter);
bool ReadNoteCom(NoteTable& notes, const QString& dataRootDir, Prompter& prompter);
bool WriteNoteCom(const NoteTable& notes, const QString& dataRootDir, Prompter& prompter);
