/*
 * Times one amount edit on the grid. It writes a generated book to the folder and opens it through
 * the program's own open command, using a fixed clock and an unattended prompter. It then shows
 * the book in a grid driven by a controller. Each run types one digit into row 10's income cell,
 * and only the Return press plus a forced repaint is timed; the median is printed.
 */
#include "benchmarks/entrybench.h"

#include "benchmarks/bookgen.h"
#include "core/bookfile.h"
#include "core/codec.h"
#include "core/mainstate.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "editing/sheetcontroller.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// sendEvent delivers both events synchronously, so the widget has handled the press and release
// before the call returns.
void press(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &up);
}

} // namespace

void benchAmountCommit(QTextStream& out, const QString& folder, int rows, int runs) {
    UnattendedPrompter prompter;
    SystemPlatform platform;
    FixedClock clock(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    MainState s(prompter, platform, clock);
    s.dataRootDir = folder;
    s.com.DataDir = folder;
    const QString path = QDir(folder).filePath(QStringLiteral("commit%1.csv").arg(rows));
    if (!codec::writeLines(path, generateBook(rows)).ok())
        qFatal("cannot write the generated book");
    s.start = true;
    s.com.PathName = path;
    s.tempDir = folder;
    FileOpen1Execute(s, Sender::FileOpen1);
    s.start = false;

    SheetTableModel model(&s.sheet);
    TExtGrid grid;
    grid.setColNumList(QStringLiteral("0,0,0,1,1,1,0,0"));
    grid.setColMinusList(QStringLiteral("0,0,0,1,1,1"));
    grid.setColCommaList(QStringLiteral("0,0,0,1,1,1"));
    grid.setSheetModel(&model);
    SheetController controller(s, &grid, nullptr);
    grid.resize(1000, 700);
    grid.show();
    grid.setFocus();

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // The cell is selected again before each run, so every run commits one freshly typed digit
        // in the same cell.
        grid.setCurrentCell(10, Col::Inkin);
        const QString digit = QString::number(1 + i % 9);
        press(&grid, Qt::Key_0 + digit.toInt(), digit);
        QElapsedTimer t;
        t.start();
        press(&grid, Qt::Key_Return);
        grid.viewport()->repaint();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // After sorting, the middle element is the median. With an even count it is the upper of the
    // two middle values, e.g. index 2 of 4.
    std::sort(times.begin(), times.end());
    out << QStringLiteral("  %1 %2 ms\n")
               .arg(QStringLiteral("amount commit on row 10 + repaint"), -34)
               .arg(times[times.size() / 2], 7, 'f', 3);
    out.flush();
}
