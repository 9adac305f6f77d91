/*
 * Shows the system print dialog for the request's printer and reports the page range chosen. With
 * no printer it returns the default result without showing anything. Before showing, it resets the
 * copy count to one and offers pages 1 to maxPage.
 */
#include "dialogs/dialogprompter.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

PrintDialogResult DialogPrompter::execPrintDialog(const PrintDialogRequest& request) {
    PrintDialogResult result;
    if (!request.printer)
        return result;
    request.printer->setCopyCount(1);
    QPrintDialog dialog(request.printer, m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // std::max keeps the range valid for an empty document: a maxPage of 0 or below gives the
    // range 1..1.
    dialog.setMinMax(1, std::max(1, request.maxPage));
    dialog.setFromTo(request.fromPage, request.toPage);
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.accepted = true;
    result.allPages = dialog.printRange() != QAbstractPrintDialog::PageRange;
    // For all pages the result still carries the dialog's whole range, so callers can always read
    // fromPage..toPage.
    result.fromPage = result.allPages ? dialog.minPage() : dialog.fromPage();
    result.toPage = result.allPages ? dialog.maxPage() : dialog.toPage();
    // The program sends only the chosen pages: the printer must not pick pages from them again.
    request.printer->setPrintRange(QPrinter::AllPages);
    request.printer->setPageRanges(QPageRanges());
    return result;
}
