#include "core/convert.h"

#include "core/bookfile.h"
#include "core/clock.h"
#include "core/codec.h"
#include "core/convertmessages.h"
#include "core/mainstate.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/settingsfile.h"
#include "core/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
constexpr int kOwnMappingBytes = 128 * 1024; // glibc's initial threshold, kept from growing
#endif

struct Options {
    QString format;
    QString file;
    QString outDir;
    QString paper;
};

// "--convert-to FORMAT FILE [--outdir DIR] [--paper PAPER]", the options in any order.
bool parseArgs(const QStringList& args, Options& o) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--convert-to") && i + 1 < args.size()) {
            o.format = args.at(++i);
        } else if (a == QLatin1String("--outdir") && i + 1 < args.size()) {
            o.outDir = args.at(++i);
        } else if (a == QLatin1String("--paper") && i + 1 < args.size()) {
            o.paper = args.at(++i);
        } else if (a.startsWith(QLatin1String("--")) || !o.file.isEmpty()) {
            return false;
        } else {
            o.file = a;
        }
    }
    return !o.format.isEmpty() && !o.file.isEmpty();
}

// The user's settings, read but never written: a conversion leaves the installation as it was.
void readSettings(MainState& s) {
    const QFont font = QGuiApplication::font();
    s.dataRootDir = s.platform.dataRootDir();
    s.com = DefaultComRec(s.dataRootDir, font);
    s.NoteRec = DefaultNoteTable(s.dataRootDir);
    const codec::ReadResult com = codec::readLines(CashComPath(s.dataRootDir));
    if (com.ok() && !com.lines.isEmpty())
        ParseCashCom(s.com, com.lines, font);
    const codec::ReadResult notes = codec::readLines(NoteComPath(s.dataRootDir));
    if (notes.ok() && !notes.lines.isEmpty())
        ParseNoteCom(s.NoteRec, notes.lines);
}

// Loads, recalculates and writes one book; returns the exit status. Without a format the book is
// saved as csv.
int convertBook(const QString& source, const QString& target, const ConvertFormat* format, const QString& paper,
                QTextStream& err, BookAfterRun after) {
    const QString shown = QDir::toNativeSeparators(source);
    // Questions take their default answer and every text goes to standard error, so the
    // conversion runs unattended and still says what the program would have said.
    UnattendedPrompter prompter([&err](const QString& text) {
        err << QString(text).replace(u'\r', u'\n') << '\n';
        err.flush();
    });
    prompter.setSavePath(target);
    SystemPlatform platform;
    Clock clock;
    MainState s(prompter, platform, clock);
    s.headless = true;
    // Freeing the sheet cell by cell would only delay the end of the process.
    const auto leaveSheet = qScopeGuard([&s, after] {
        if (after == BookAfterRun::LeftToExit)
            new Sheet(std::move(s.sheet)); // deliberately never freed
    });
    if (format && format->prepare)
        format->prepare();
    readSettings(s);
    // The column titles are centred in the sheet's font, as the window shows them.
    s.sheet.setFont(sheetFontOf(s.com, QGuiApplication::font()));

    // Opened by name, as start-up opens the last book.
    s.start = true;
    s.com.PathName = source;
    s.com.DataDir = QFileInfo(source).path();
    s.tempDir = s.com.DataDir;
    if (!FileOpen1Execute(s, Sender::FileOpen1)) {
        err << QString::fromLatin1(convertmsg::LoadFailed).arg(shown) << '\n';
        return 1;
    }
    s.start = false;
    s.lno = 1;
    // The csv save recalculates the book itself and says so when it cannot; another format is
    // written from the sheet as it stands. The csv save refuses a book with an amount it cannot
    // read, as it does in the window.
    if (format) {
        if (NoteKeisan(s, Sender::None, false, false)) {
            err << QString::fromLatin1(convertmsg::RecalcFailed).arg(shown) << '\n';
            return 1;
        }
        s.SaveError = !format->write(s, target, paper);
    } else {
        FileSave1Execute(s, Sender::FileSaveAs1);
    }
    if (s.SaveError) {
        err << QString::fromLatin1(convertmsg::SaveFailed).arg(QDir::toNativeSeparators(target)) << '\n';
        return 1;
    }
    err << QString::fromLatin1(convertmsg::Written).arg(QDir::toNativeSeparators(target)) << '\n';
    return 0;
}

} // namespace

bool isConvertCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (QByteArrayView(argv[i]) == "--convert-to")
            return true;
    return false;
}

bool isConvertCommand(int argc, char** argv, QLatin1StringView format) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArrayView(argv[i]) == "--convert-to")
            return QLatin1StringView(argv[i + 1]).compare(format, Qt::CaseInsensitive) == 0;
    return false;
}

int runConvert(const QStringList& args, QTextStream& err, std::span<const ConvertFormat> formats, BookAfterRun after) {
    Options o;
    if (!parseArgs(args, o)) {
        err << convertmsg::Usage << '\n';
        return 2;
    }
    const bool csv = o.format.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const ConvertFormat* format = nullptr;
    QStringList known{QStringLiteral("csv")};
    for (const ConvertFormat& f : formats) {
        known << f.name;
        if (f.name.compare(o.format, Qt::CaseInsensitive) == 0)
            format = &f;
    }
    if (!csv && !format) {
        err << QString::fromLatin1(convertmsg::UnknownFormat).arg(o.format, known.join(QStringLiteral(", "))) << '\n';
        return 2;
    }
    const QStringList papers = format ? format->papers : QStringList();
    if (!o.paper.isEmpty() && !papers.contains(o.paper, Qt::CaseInsensitive)) {
        err << QString::fromLatin1(convertmsg::UnknownPaper)
                   .arg(o.paper, o.format,
                        papers.isEmpty() ? QStringLiteral("none") : papers.join(QStringLiteral(", ")))
            << '\n';
        return 2;
    }
    const QFileInfo source(o.file);
    if (!source.isFile()) {
        err << QString::fromLatin1(convertmsg::NoFile).arg(QDir::toNativeSeparators(o.file)) << '\n';
        return 1;
    }
    const QString outDir = QDir(o.outDir.isEmpty() ? QDir::currentPath() : o.outDir).absolutePath();
    if (!QDir().mkpath(outDir)) {
        err << QString::fromLatin1(convertmsg::NoOutDir).arg(QDir::toNativeSeparators(outDir)) << '\n';
        return 1;
    }
    const QString name = format ? source.completeBaseName() + u'.' + format->suffix : source.fileName();
    const int status = convertBook(source.absoluteFilePath(), QDir(outDir).filePath(name), format, o.paper, err, after);
    err.flush();
    return status;
}

int convertMain(int argc, char** argv, std::span<const ConvertFormat> formats) {
#if defined(__GLIBC__)
    // The large buffers of a conversion (the file's bytes, the rows) are freed and made again in
    // other sizes: kept out of the heap, they go back to the system when freed instead of staying
    // as gaps the next smaller buffers cannot use.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    // No window is shown; the offscreen platform still measures the title texts as the sheet does.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int status = runConvert(args, err, formats, BookAfterRun::LeftToExit);
    // Everything is written and closed: taking the application down (its font database among it)
    // would only delay the end of the process.
    err.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
