#pragma once

#include <QStringList>

#include <functional>
#include <span>

class QTextStream;
struct MainState;

// Headless conversion, as office suites offer it:
//   cashbook --convert-to csv FILE.csv [--outdir DIR]
// loads FILE the way the program opens a book (every question answered by its default button,
// messages written to standard error), recalculates it fully and writes it as the program saves
// it into DIR (default: the current folder) under the same name.

// A target format written by a layer above this one (the PDF of the printed pages). It gets the
// loaded, recalculated book, the file to write (the book's name with `suffix`) and the --paper
// value (empty when not given); true when the file was written.
struct ConvertFormat {
    QString name;
    QString suffix;
    QStringList papers; // the values --paper takes; none: the format takes no --paper
    std::function<bool(MainState& s, const QString& target, const QString& paper)> write;
    // Runs before the settings are read, e.g. to give the application the program's fonts, whose
    // sizes the settings of a first run take.
    std::function<void()> prepare;
};

// True when the command line asks for a conversion rather than the window; with a format, a
// conversion to that format (letter case ignored).
bool isConvertCommand(int argc, char** argv);
bool isConvertCommand(int argc, char** argv, QLatin1StringView format);
// What becomes of the loaded book after the conversion: freed, or left to the operating system,
// which takes a process's memory back at once when the process ends right after.
enum class BookAfterRun { Freed, LeftToExit };

// Runs a conversion; args are the arguments after the program name. Returns the exit status:
// 0 written, 1 the book could not be loaded, recalculated or written, 2 a wrong command line.
// `formats` are the formats besides csv.
int runConvert(const QStringList& args, QTextStream& err, std::span<const ConvertFormat> formats = {},
               BookAfterRun after = BookAfterRun::Freed);
// Entry for main(): makes a window-less application and runs the conversion.
int convertMain(int argc, char** argv, std::span<const ConvertFormat> formats = {});
