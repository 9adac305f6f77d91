/*
 * Times the options dialog from the menu command until its first paint. OpeningPrompter stands in
 * for the dialog call: the loop starts the prompter's clock and calls the command. The prompter
 * then builds and shows the dialog, lets events run, records the elapsed time and returns the
 * dialog's result without input. The first opening is printed beside the median.
 */
#include "benchmarks/optionsbench.h"

#include "core/mainstate.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "dialogs/cashinitdlg.h"
#include "dialogs/optioncommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Times each dialog from the command's call until it has painted, then cancels it.
class OpeningPrompter : public UnattendedPrompter {
public:
    std::vector<double> times;
    // Restarted just before each command call and read once the dialog has painted.
    QElapsedTimer clock;

protected:
    OptionsResult execOptions(const OptionsRequest& request) override {
        TCashInitDlg dialog(request);
        dialog.show();
        // This pass of the event loop delivers the show and paint events, so the recorded time
        // includes the first paint.
        QCoreApplication::processEvents();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        return dialog.optionsResult();
    }
};

} // namespace

void benchOptionsDialog(QTextStream& out, int runs) {
    // The program's own font, as the options dialog shows it.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSize(12);
    QApplication::setFont(font);
    OpeningPrompter prompter;
    SystemPlatform platform;
    FixedClock clock(QDateTime(QDate(2025, 3, 31), QTime(12, 0)));
    MainState s(prompter, platform, clock);
    s.com.FoName = font.family();
    s.com.FoSize = font.pointSize();
    for (int i = 0; i < runs; ++i) {
        prompter.clock.start();
        IinitAllClick(s, {});
    }
    const double first = prompter.times.front();
    std::vector<double> sorted = prompter.times;
    std::sort(sorted.begin(), sorted.end());
    out << QStringLiteral("options dialog\n");
    // The median is the middle entry of the sorted times; for an even count it is the upper of the
    // two middle ones.
    out << QStringLiteral("  %1 %2 ms (the first %3 ms)\n")
               .arg(QStringLiteral("opening until painted"), -34)
               .arg(sorted[sorted.size() / 2], 7, 'f', 3)
               .arg(first, 0, 'f', 3);
    out.flush();
}
