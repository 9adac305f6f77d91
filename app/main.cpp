// The program's entry. A conversion to csv runs here, without the widget and printing libraries,
// which it never uses and whose loading would take a large part of its time and memory; the window
// and every other conversion run in the window's library, loaded from the program's folder.
#include "app/windowentry.h"
#include "core/convert.h"

#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

// The folder of the running program, found without an application object.
QString programFolder() {
#if defined(Q_OS_WIN)
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
#else
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
#endif
}

int runWindowLibrary(int argc, char** argv) {
    QLibrary window(programFolder() + QStringLiteral("/cashbook_window"));
    using Entry = int (*)(int, char**);
    const auto entry = reinterpret_cast<Entry>(window.resolve(kWindowEntryName));
    if (!entry) {
        std::fprintf(stderr, "cashbook: %s\n", qUtf8Printable(window.errorString()));
        return 1;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    if (isConvertCommand(argc, argv, QLatin1StringView("csv")))
        return convertMain(argc, argv);
    return runWindowLibrary(argc, argv);
}
