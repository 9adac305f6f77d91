#pragma once

#include <QStringList>

class QTextStream;

// Headless conversion, as office suites offer it:
//   cashbook --convert-to csv FILE.csv [--outdir DIR]
// loads FILE the way the program opens a book (every question answered by its default button,
// messages written to standard error), recalculates it fully and writes it as the program saves
// it into DIR (default: the current folder) under the same name.

// True when the command line asks for a conversion rather than the window.
bool isConvertCommand(int argc, char** argv);
// Runs a conversion; args are the arguments after the program name. Returns the exit status:
// 0 written, 1 the book could not be loaded, recalculated or written, 2 a wrong command line.
int runConvert(const QStringList& args, QTextStream& err);
// Entry for main(): makes a window-less application and runs the conversion.
int convertMain(int argc, char** argv);
