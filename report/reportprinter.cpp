/*
 * Implements the report printer over a QPrinter it does not own. Engine paper numbers map to Qt
 * page sizes, and a single QPainter, held from beginDoc until endDoc, stands for the running job.
 * Starting a job that is already running returns the same painter, newPage fails outside a job,
 * and the destructor ends any open job so the painter never outlives the printer object.
 */
#include "report/reportprinter.h"

#include "report/wqtypes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

// Maps the engine's paper numbers to Qt page sizes; on false *id is left unset, so it must not be
// read.
bool pageSizeOf(int paperCode, QPageSize::PageSizeId* id) {
    switch (paperCode) {
    case wq::paper::A3:
        *id = QPageSize::A3;
        return true;
    case wq::paper::A4:
        *id = QPageSize::A4;
        return true;
    case wq::paper::A5:
        *id = QPageSize::A5;
        return true;
    case wq::paper::B4: // the Japanese B sizes, as Japanese printers name them
        *id = QPageSize::JisB4;
        return true;
    case wq::paper::B5:
        *id = QPageSize::JisB5;
        return true;
    default:
        return false;
    }
}

} // namespace

QtReportPrinter::QtReportPrinter(QPrinter* printer) : m_printer(printer) {}

QtReportPrinter::~QtReportPrinter() {
    endDoc();
}

QString QtReportPrinter::printerName() const {
    // An unnamed printer writing PDF reports the name PDF instead of an empty string.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->printerName().isEmpty())
        return QStringLiteral("PDF");
    return m_printer->printerName();
}

bool QtReportPrinter::setupPaper(int paperCode, int orientation) {
    QPageSize::PageSizeId id;
    if (!pageSizeOf(paperCode, &id))
        return false;
    // A bad orientation is refused before the page size is set, so it never leaves the printer
    // half changed.
    if (orientation != wq::orientationPortrait && orientation != wq::orientationLandscape)
        return false;
    if (!m_printer->setPageSize(QPageSize(id)))
        return false;
    return m_printer->setPageOrientation(orientation == wq::orientationLandscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
}

void QtReportPrinter::setTitle(const QString& title) {
    m_printer->setDocName(title);
}

QPainter* QtReportPrinter::beginDoc() {
    // A second call during a job returns the same painter rather than restarting the job.
    if (m_painter)
        return m_painter.get();
    auto painter = std::make_unique<QPainter>();
    // On failure the new painter is dropped, so printing() stays false and newPage keeps failing.
    if (!painter->begin(m_printer))
        return nullptr;
    m_painter = std::move(painter);
    return m_painter.get();
}

bool QtReportPrinter::newPage() {
    return m_painter && m_printer->newPage();
}

void QtReportPrinter::endDoc() {
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
}

bool QtReportPrinter::printing() const {
    return m_painter != nullptr;
}

int QtReportPrinter::resolution() const {
    return m_printer->resolution();
}

QPoint QtReportPrinter::physicalOffset() const {
    if (m_printer->fullPage())
        return {};
    // With fullPage off, the origin is the paintable area's top left, in pixels at the printer's
    // resolution.
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).topLeft();
}
