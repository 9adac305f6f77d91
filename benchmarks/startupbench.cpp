// Start-up figure: from process start until the main window has painted a 9,999-row book, on the
// offscreen platform, the whole process. Run by ./bench, which prepares the data folder once
// (--prepare DIR) and then starts this program several times with CASHBOOK_BENCH_START_NS set to
// the moment it was launched.
#include "app/appfonts.h"
#include "app/form1.h"
#include "benchmarks/bookgen.h"
#include "core/codec.h"
#include "core/platform.h"
#include "core/settingsfile.h"
#include "dialogs/dialogprompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kRows = 9999;

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Peak resident memory of this process in kB.
long peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The data folder of a treasurer whose last book has 9,999 rows.
int prepare(const QString& root) {
    const QDir data(root);
    QDir().mkpath(data.filePath(QStringLiteral("CashBox")));
    QDir().mkpath(data.filePath(QStringLiteral("CashCode")));
    const QString book = QDir(data.filePath(QStringLiteral("CashBox"))).filePath(QStringLiteral("bench.csv"));
    if (!codec::writeLines(book, generateBook(kRows)).ok())
        return 1;
    SystemPlatform platform;
    DialogPrompter prompter(platform);
    ComRec com = DefaultComRec(root, QApplication::font());
    com.gVersion = 333;
    com.PathName = book;
    com.setShow(ShowPos::StartGuide, u'2');
    return WriteCashCom(com, root, prompter) ? 0 : 1;
}

// Ends the program after the sheet's first paint has been delivered.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            m_paintedNs = nowNs();
            // exit() rather than quit(): quitting would close the window and ask its questions.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }
    long long paintedNs() const { return m_paintedNs; }

private:
    bool m_seen = false;
    long long m_paintedNs = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpFonts(app);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QStringLiteral("--prepare"))
        return prepare(args.at(2));

    SystemPlatform platform;
    Clock clock;
    DialogPrompter prompter(platform);
    TForm1 form(prompter, platform, clock);
    prompter.setParent(&form);
    FirstPaint watcher;
    auto* sheet = form.findChild<QWidget*>(QStringLiteral("ExtGrid1"));
    if (!sheet)
        return 1;
    sheet->installEventFilter(&watcher);
    for (QWidget* child : sheet->findChildren<QWidget*>())
        child->installEventFilter(&watcher);
    form.show();
    app.exec();
    form.state().sheetModified = false;

    const long long start = qEnvironmentVariable("CASHBOOK_BENCH_START_NS").toLongLong();
    std::printf("%.1f %ld %d\n", double(watcher.paintedNs() - start) / 1e6, peakKb(), form.state().maxl);
    return 0;
}
