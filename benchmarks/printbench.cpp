/*
 * Times page turns in the print preview of the book already loaded in `s`. The font and paper are
 * fixed and the page row count is derived from them before the form opens. Each run moves forward
 * one page, or back to the first page after the last one. The preview is then repainted at once,
 * before the clock stops.
 */
#include "benchmarks/printbench.h"

#include "core/mainstate.h"
#include "print/pagelayout.h"
#include "print/printmessages.h"
#include "print/printwindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTextStream>

#include <algorithm>
#include <vector>

void benchPageTurn(QTextStream& out, MainState& s, int runs) {
    s.com.FoName = QStringLiteral("ＭＳ ゴシック");
    s.com.FoSize = 12;
    s.com.PaperName = QStringLiteral("A4");
    SetPageRowCount(s);
    TPrintForm2 form(s);
    form.setWindowTitle(printmsg::previewCaption);
    form.show(); // opens on page 1 at 100 %
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (form.pageLayout().pStartPg < form.pageLayout().pMaxPage)
            form.NextPgButtonClick();
        else
            form.StartPgButtonClick();
        // repaint() draws immediately rather than queuing, so the drawing falls inside the
        // measured time.
        form.PrvImage->repaint();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    form.reject();
    std::sort(times.begin(), times.end());
    out << QStringLiteral("  %1 %2 ms\n")
               .arg(QStringLiteral("preview page turn at 100 %"), -34)
               .arg(times[times.size() / 2], 7, 'f', 3);
    out.flush();
}
