// Times loading, saving and recalculating generated books and prints the medians.
#include "benchmarks/bookgen.h"
#include "benchmarks/entrybench.h"
#include "benchmarks/floor.h"
#include "benchmarks/measure.h"
#include "benchmarks/optionsbench.h"
#include "benchmarks/printbench.h"
#include "benchmarks/rowbench.h"
#include "core/bookfile.h"
#include "core/codec.h"
#include "core/mainstate.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/recalc.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// Writes a generated book of `rows` rows, then uses one MainState to time loading it, saving it, a
// full recalculation and a one-row partial recalculation, and prints the medians. It then runs the
// preview page turn on the loaded state and the amount commit. The fixed clock makes every run see
// the same date.
void benchBook(QTextStream& out, const QString& folder, int rows, int runs) {
    UnattendedPrompter prompter;
    SystemPlatform platform;
    FixedClock clock(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    MainState s(prompter, platform, clock);
    s.dataRootDir = folder;
    s.com.DataDir = folder;
    s.com.setOption(Opt::SaveBackup, u'0'); // no ".cs~" copy: the figure is the save itself
    const QString path = QDir(folder).filePath(QStringLiteral("book%1.csv").arg(rows));
    if (!codec::writeLines(path, generateBook(rows)).ok())
        qFatal("cannot write the generated book");

    // Loading as start-up does: by name, no dialog; beside it the floor of the same book: read,
    // decode, split; join, encode, write.
    floorbook::Rows floorRows;
    // The start flag, path and temp folder are set again before every run, so each timed open
    // starts from the same settings; floorRows keeps the floor's last load for the floor save
    // below.
    const auto [load, loadFloor] = measureBesideFloor(
        runs,
        [&] {
            s.start = true;
            s.com.PathName = path;
            s.tempDir = folder;
        },
        [&] { FileOpen1Execute(s, Sender::FileOpen1); }, [&] { floorRows = floorbook::load(path); });
    s.start = false;
    s.lno = 1;

    // The floor writes its own file, so it never replaces the book that FileSave1Execute saves.
    const QString floorPath = QDir(folder).filePath(QStringLiteral("floor%1.csv").arg(rows));
    const auto [save, saveFloor] = measureBesideFloor(
        runs, [] {}, [&] { FileSave1Execute(s, Sender::MainWindow); }, [&] { floorbook::save(floorPath, floorRows); });
    // This is checked once, after all runs; a failed save stops the program instead of printing a
    // figure for it.
    if (s.SaveError)
        qFatal("the generated book was not saved");

    const Figure full = measure(
        runs, [] {}, [&] { NoteKeisan(s, Sender::None, false, false); });

    int flip = 0;
    const Figure partial = measure(
        runs,
        [&] {
            // An amount edit on row 10, as the cell editor hands it over.
            const int before = QString(s.sheet.at(10, Col::Inkin)).remove(u',').toInt();
            // The new amount alternates so every run really changes the cell: flip 0 gives 3400,
            // flip 1 gives 1200. On the second run `before` reads "3400" and nyukin becomes 1200 -
            // 3400 = -2200.
            const int after = (flip++ % 2) ? 1200 : 3400;
            s.sheet.set(10, Col::Inkin, QString::number(after));
            s.sheet.set(10, Col::Outkin, QString());
            s.nyukin = after - before;
            s.syukin = 0;
            s.lno = 10;
        },
        [&] { NoteKeisan(s, Sender::ExtGrid1, false, true); });
    s.lno = 1;

    out << QStringLiteral("%1 rows (medians of %2 runs; load and save taken in turns with their floors)\n")
               .arg(rows)
               .arg(runs);
    out << show(QStringLiteral("load (decode, split, cells, recalc)"), load, loadFloor);
    out << show(QStringLiteral("  floor: read, decode, split"), loadFloor);
    out << show(QStringLiteral("save (recalc, encode, write)"), save, saveFloor);
    out << show(QStringLiteral("  floor: join, encode, write"), saveFloor);
    out << show(QStringLiteral("full recalculation"), full);
    out << show(QStringLiteral("partial recalculation, row 10"), partial);
    out.flush();
    benchPageTurn(out, s, runs);
    benchAmountCommit(out, folder, rows, runs);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // The number of timed runs of each figure; the median is printed.
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 31;
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");
    // Both sizes share the one temporary folder; the file names carry the row count, so they do
    // not collide.
    for (int rows : {1000, 9999})
        benchBook(out, folder.path(), rows, runs);
    benchRowCommands(out, folder.path(), runs);
    benchOptionsDialog(out, runs);
    benchViewCommands(out, folder.path(), runs);
    // ru_maxrss is taken as kilobytes, hence the division by 1024 to get megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << QStringLiteral("peak memory %1 MB\n").arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 1);
    return 0;
}
