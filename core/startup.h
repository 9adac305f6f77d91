#pragma once

#include "core/mainstate.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// Starting the program: the folders, the settings, the first run after an installation and the
// last cash book. The window calls these in the order it is created, shown and activated.

// The files that ship beside the program and move into the data folders at the first run.
namespace firstrun {
inline const QString kMarker = QStringLiteral("instDmy.txt");
inline const QString kYearlySample = QStringLiteral("令和１(年締用).csv");
inline const QString kMonthlySample = QStringLiteral("令和１(月締用).csv");
inline const QString kKamokuList = QStringLiteral("kamoku.kmd");
inline const QString kTekiyouList = QStringLiteral("tekiyou.tkd");
inline const QString kReadme = QStringLiteral("Readme.txt");
inline const QString kHelpFile = QStringLiteral("Lumo3Help.chm");
} // namespace firstrun

// The program folder: the platform's, or for a ".gsp" argument the argument's own folder.
QString chooseSystemDir(const QString& programDir, const QString& argument);

// Rows per printed page for the paper and the sheet font size.
int pageRowsFor(const QString& paperName, int fontSize);

// The sheet font of the settings: name, size in points, style bits (1 bold, 2 italic, 4 underline,
// 8 strike-out). The window font stands in for a missing name or size.
QFont sheetFontOf(const ComRec& com, const QFont& windowFont);
// The sheet font's colour: FoColor holds red, green and blue in its three low bytes (red lowest,
// 0 black). An invalid colour for a value naming one of the system's own colours: the desktop's
// text colour stands.
QColor sheetFontColorOf(const ComRec& com);

// Creation of the main window. Returns false when the start failed (instError is then set and the
// first timer tick closes the window).
bool FormCreate(MainState& s, const QString& argument, const QFont& windowFont);

// First showing: the first-run installation, the sheet font, the last cash book, the scroll
// position and the day backup. Does nothing after a failed start.
void FormShow(MainState& s, const QFont& windowFont);

// Moves the shipped files into the data folders when instDmy.txt is present; true in that case.
bool InstallUnit(MainState& s);

// Activation of the main window. `first` is the first activation; returns the window's placement
// at that one (an empty rectangle otherwise).
QRect FormActivate(MainState& s, bool first, const QRect& screen);
