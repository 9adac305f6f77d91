/*
 * Implements the report page: it turns a paper size, zoom and orientation into the page's logical
 * size, and runs three modes of output: printing, previewing and pagination. A document runs
 * BeginDoc, then one PrintBase per page with NewPage between pages, then EndDoc. Pages outside
 * FirstPage..LastPage are still drawn, but on a null device, and pagination counts pages the same
 * way to fill TotalPages. Every page is drawn by PrintLayers. It points m_canvas at the current
 * painter for the duration, and each enabled panel child draws itself. StretchDIBDraw and TextRect
 * draw on that same canvas, scaled by the current print scale.
 */
#include "report/wqbase.h"

#include "report/nulldevice.h"
#include "report/reportmessages.h"
#include "report/reportprinter.h"
#include "report/wqdraw.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

#include <cmath>
#include <utility>

namespace wq {

// Returns the width, height and paper code for a size. psNone leaves the switch and yields a
// value-initialized PaperInfo.
PaperInfo paperInfo(TPaperSize size) {
    switch (size) {
    case TPaperSize::psA4:
        return {794, 1123, paper::A4};
    case TPaperSize::psB4:
        return {971, 1376, paper::B4};
    case TPaperSize::psB5:
        return {688, 971, paper::B5};
    case TPaperSize::psA3:
        return {1123, 1587, paper::A3};
    case TPaperSize::psA5:
        return {561, 794, paper::A5};
    case TPaperSize::psNone:
        break;
    }
    return {};
}

} // namespace wq

// ---- page ----

TWqRBase::TWqRBase() {
    wq::registerFontSubstitutes();
    m_margins = QMargins(wq::defaultMargin, wq::defaultMargin, wq::defaultMargin, wq::defaultMargin);
    // Without a primary screen, m_screenPpi keeps its default of 96.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_screenPpi = qRound(screen->logicalDotsPerInchY());
    // Sizes the page from the default paper and orientation, so a new page already has bounds.
    ApplyPaperSize();
}

TWqRBase::~TWqRBase() {
    // Children go first: their destructors look at their parents.
    deleteChildren();
    // Only a printer this page created itself is ended here. A printer given through setPrinter is
    // left to its owner.
    if (m_ownPrinter)
        m_ownPrinter->endDoc();
}

// Every parent is refused, so a page can only be a root; setParent calls this for any non-null
// parent.
void TWqRBase::checkParent(const TWqControl*) const {
    throw ELRError(reportmsg::onlyOnForm());
}

ReportPrinter* TWqRBase::printer() {
    // The printer wrapper is made on first use. m_ownQPrinter is declared before m_ownPrinter, so
    // the wrapper holding its pointer is destroyed first.
    if (!m_printer) {
        m_ownQPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_ownPrinter = std::make_unique<QtReportPrinter>(m_ownQPrinter.get());
        m_printer = m_ownPrinter.get();
    }
    return m_printer;
}

QRect TWqRBase::clientRect() const {
    // Aligned layers are laid out inside the margins. For example, width 794 with left and right
    // margins of 40 gives a client area from x 40, 714 wide.
    return QRect(0, 0, width(), height()).marginsRemoved(m_margins);
}

void TWqRBase::setMarginTop(int value) {
    // An unchanged value returns early and skips the realign.
    if (value == m_margins.top())
        return;
    m_margins.setTop(value);
    realign();
}

void TWqRBase::setMarginLeft(int value) {
    if (value == m_margins.left())
        return;
    m_margins.setLeft(value);
    realign();
}

void TWqRBase::setMarginRight(int value) {
    if (value == m_margins.right())
        return;
    m_margins.setRight(value);
    realign();
}

void TWqRBase::setMarginBottom(int value) {
    if (value == m_margins.bottom())
        return;
    m_margins.setBottom(value);
    realign();
}

// Setting the paper always recomputes the size, so that a zoom changed in between takes effect.
void TWqRBase::setPaperSize(TPaperSize size) {
    m_paperSize = size;
    ApplyPaperSize();
}

void TWqRBase::setOrientation(TPrinterOrientation orientation) {
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    ApplyPaperSize();
}

void TWqRBase::ApplyPaperSize() {
    // With psNone the current bounds stay as they are.
    if (m_paperSize == TPaperSize::psNone)
        return;
    const wq::PaperInfo info = wq::paperInfo(m_paperSize);
    int w = info.width;
    int h = info.height;
    // Zoom is truncated per side: at 1.5, 794×1123 becomes 1191×1684.
    if (m_zoomScale != 1.0) {
        w = static_cast<int>(std::trunc(w * m_zoomScale));
        h = static_cast<int>(std::trunc(h * m_zoomScale));
    }
    // The swap comes after the zoom, so landscape exchanges the zoomed sides.
    if (m_orientation == TPrinterOrientation::poLandscape)
        std::swap(w, h);
    // setBounds also realigns the layers, so it is called only when the size really changes.
    if (w != width() || h != height())
        setBounds(left(), top(), w, h);
}

int TWqRBase::TotalPages() const {
    // Pagination is still counting, so 0 is returned. m_totalPages stays -1 until EndPaginate has
    // run.
    if (m_printMode == TPrintMode::pmPaginate)
        return 0;
    if (m_totalPages < 0)
        throw ELRError(reportmsg::totalPagesUnknown());
    return m_totalPages;
}

QString TWqRBase::GetVersionText() {
    return reportmsg::versionText();
}

// ---- documents ----

void TWqRBase::BeginDoc() {
    if (m_printMode == TPrintMode::pmPrint)
        throw ELRError(reportmsg::printerBusy());
    if (m_printMode == TPrintMode::pmPaginate)
        throw ELRError(reportmsg::paginatingCannotPrint());
    if (m_printMode == TPrintMode::pmPreview)
        EndPreview();
    // LastPage is pulled up to FirstPage before the throw, so a later call passes this check.
    if (LastPage != 0 && LastPage < FirstPage) {
        LastPage = FirstPage;
        throw ELRError(reportmsg::badPageRange());
    }
    // The paper is set before beginDoc opens the job.
    SetupPrinterPaper();
    ReportPrinter* p = printer();
    p->setTitle(Title);
    m_printerCanvas = p->beginDoc();
    if (!m_printerCanvas)
        throw ELRError(reportmsg::printJobFailed());
    m_printMode = TPrintMode::pmPrint;
    m_sheetPending = false;
    // In large mode, page numbers keep counting across documents.
    if (!m_largeMode)
        m_pageNumber = 0;
    // The whole document means FirstPage 0 or 1 with LastPage 0. Only when pages may be skipped is
    // the null device made ahead of time.
    const bool wholeDocument = FirstPage <= 1 && LastPage == 0;
    if (!wholeDocument && !m_dummy)
        m_dummy = std::make_unique<NullPaintDevice>();
}

void TWqRBase::SetupPrinterPaper() {
    if (m_paperSize == TPaperSize::psNone) {
        // With no paper size, the owner's callback sets the printer up and no paper is chosen
        // here.
        if (OnSetPrinter)
            OnSetPrinter(this);
        return;
    }
    const int orientation =
        m_orientation == TPrinterOrientation::poLandscape ? wq::orientationLandscape : wq::orientationPortrait;
    if (!printer()->setupPaper(wq::paperInfo(m_paperSize).code, orientation))
        throw ELRError(reportmsg::paperSetupFailed());
}

void TWqRBase::EndDoc() {
    if (m_printMode == TPrintMode::pmPrint) {
        // A sheet asked for after the last printed page is never started: no blank sheet at the end.
        m_sheetPending = false;
        printer()->endDoc();
        m_printerCanvas = nullptr;
        m_printMode = TPrintMode::pmNone;
    }
    // The null device is released even when no document was open.
    m_dummy.reset();
}

void TWqRBase::BeginPreview() {
    if (m_printMode == TPrintMode::pmPrint)
        throw ELRError(reportmsg::printerBusyNoPreview());
    if (m_printMode == TPrintMode::pmPaginate)
        throw ELRError(reportmsg::paginatingNoPreview());
    m_printMode = TPrintMode::pmPreview;
    m_pageNumber = 0;
}

void TWqRBase::EndPreview() {
    m_printMode = TPrintMode::pmNone;
    m_pageNumber = 0;
}

void TWqRBase::Preview(QPainter& canvas) {
    if (m_printMode != TPrintMode::pmPreview)
        BeginPreview();
    // A preview draws at one device pixel per logical pixel.
    m_printScale = 1.0;
    m_moduleScale = 1.0;
    canvas.fillRect(QRect(0, 0, width(), height()), Qt::white);
    // Each Preview call advances the page number, like PrintBase does.
    ++m_pageNumber;
    PrintLayers(canvas, false);
}

void TWqRBase::ScaledPreview(QPainter& canvas, int x, int y, int scalePercent, QImage::Format format) {
    if (scalePercent < 25 || scalePercent > 100)
        throw ELRError(reportmsg::badPreviewScale());
    // Drawn in full colour, then reduced to the asked format (a painter cannot draw on every format).
    QImage image(width(), height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The print scales are saved and put back, so a preview taken between printed pages leaves
        // the printing scale intact. The inner block ends the painter before the image is
        // converted.
        const double savedScale = std::exchange(m_printScale, 1.0);
        const double savedModule = std::exchange(m_moduleScale, 1.0);
        PrintLayers(painter, false);
        m_printScale = savedScale;
        m_moduleScale = savedModule;
    }
    if (format != QImage::Format_Invalid && format != image.format())
        image = image.convertToFormat(format);
    // For example, a 794-wide page at 50 percent is drawn 397 wide.
    const int w = width() * scalePercent / 100;
    const int h = height() * scalePercent / 100;
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(QRect(x, y, w, h), image);
    canvas.restore();
}

void TWqRBase::SmallPreview(QPainter& canvas, int x, int y, int scalePercent) {
    ScaledPreview(canvas, x, y, scalePercent, QImage::Format_RGB32);
}

bool TWqRBase::inRange(int page) const {
    // With FirstPage 3, LastPage 0 covers pages 3 onward and LastPage 5 covers pages 3 to 5.
    return page >= FirstPage && (LastPage == 0 || page <= LastPage);
}

void TWqRBase::PrintBase() {
    if (m_printMode != TPrintMode::pmPrint)
        throw ELRError(reportmsg::noBeginDoc());
    ++m_pageNumber;
    if (!inRange(m_pageNumber)) {
        // A skipped page is still drawn, but on the null device, so page numbering keeps running
        // and nothing reaches paper.
        printOnDummy();
        return;
    }
    // A sheet asked for by NewPage is started only here, right before an in-range page is drawn.
    if (m_sheetPending) {
        m_sheetPending = false;
        printer()->newPage();
    }
    computePrintScale();
    PrintLayers(*m_printerCanvas, true);
}

// Printer dots per logical pixel. A layout made on a screen finer than 96 dpi is enlarged by
// its ppi so that it keeps its size on paper.
void TWqRBase::computePrintScale() {
    const int s = m_screenPpi;
    const int p = printer()->resolution();
    // Without a usable screen or printer resolution, everything is drawn at scale 1.
    if (s <= 0 || p <= 0) {
        m_printScale = 1.0;
        m_moduleScale = 1.0;
        return;
    }
    if (m_paperSize == TPaperSize::psNone) {
        // With psNone, the scale is printer dpi ÷ 96 whatever the screen is.
        m_printScale = p / 96.0;
    } else {
        // For example, a 600 dpi printer on a 96 ppi screen gives 600/96 = 6.25 at ppInch 96. At
        // ppInch 120, e = trunc(600·120/96) = 750 and the scale is 750/96 = 7.8125.
        const double e = ppInch <= 96 ? p : std::trunc(static_cast<double>(p) * ppInch / 96.0);
        m_printScale = e / s;
    }
    // The item scale is always printer dpi ÷ screen ppi. Only m_printScale depends on ppInch and
    // paper.
    m_moduleScale = static_cast<double>(p) / s;
}

void TWqRBase::printOnDummy() {
    if (!m_dummy)
        m_dummy = std::make_unique<NullPaintDevice>();
    // Only the print scale is reset here; m_moduleScale keeps its value.
    m_printScale = 1.0;
    QPainter painter(m_dummy.get());
    PrintLayers(painter, m_printMode == TPrintMode::pmPrint);
}

void TWqRBase::NewPage() {
    // NewPage does nothing outside printing, or when the printer reports it is not printing.
    if (m_printMode != TPrintMode::pmPrint || !printer()->printing())
        return;
    // A sheet is requested only after an in-range page that is not LastPage. With LastPage 5, no
    // sheet follows page 5. The first in-range page uses the sheet that beginDoc opened.
    if (m_pageNumber >= FirstPage && (LastPage == 0 || m_pageNumber < LastPage))
        m_sheetPending = true;
}

void TWqRBase::BeginPaginate() {
    if (m_printMode == TPrintMode::pmPrint)
        throw ELRError(reportmsg::printingCannotPaginate());
    if (m_printMode == TPrintMode::pmPreview)
        EndPreview();
    m_printMode = TPrintMode::pmPaginate;
    m_pageNumber = 0;
    // Each pagination starts with a fresh null device.
    m_dummy = std::make_unique<NullPaintDevice>();
}

void TWqRBase::Paginate() {
    if (m_printMode != TPrintMode::pmPaginate)
        throw ELRError(reportmsg::noBeginPaginate());
    ++m_pageNumber;
    printOnDummy();
}

void TWqRBase::EndPaginate() {
    m_printMode = TPrintMode::pmNone;
    m_dummy.reset();
    // The total is the number of Paginate calls since BeginPaginate.
    m_totalPages = m_pageNumber;
    m_pageNumber = 0;
}

void TWqRBase::BeginLargeMode() {
    // BeginDoc no longer resets the page number while this flag is set, and no code in this file
    // clears it.
    m_largeMode = true;
    m_pageNumber = 0;
}

// ---- drawing helpers for handlers ----

namespace {

// Points the page's canvas at the page being drawn, and away again however the drawing ends.
class CanvasScope {
public:
    // Saves the slot's old value and restores it in the destructor, so m_canvas is restored even
    // when drawing throws.
    CanvasScope(QPainter*& slot, QPainter* canvas) : m_slot(slot), m_saved(slot) { m_slot = canvas; }
    ~CanvasScope() { m_slot = m_saved; }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

private:
    QPainter*& m_slot;
    QPainter* m_saved;
};

} // namespace

void TWqRBase::PrintLayers(QPainter& canvas, bool onPaper) {
    const CanvasScope scope(m_canvas, &canvas);
    QPoint offset;
    // The printer's physical offset is in device dots, so it is divided by the scale to get
    // logical pixels. For example, 100 dots at scale 6.25 becomes 16. Panels are then shifted up
    // and left by that amount.
    if (onPaper && m_printScale > 0) {
        // Logical 0 is the paper's edge, not the edge of the printable area.
        const QPoint device = printer()->physicalOffset();
        offset = QPoint(static_cast<int>(device.x() / m_printScale), static_cast<int>(device.y() / m_printScale));
    }
    // A copy of the child list is iterated, so changes to the page's children during drawing do
    // not alter this loop.
    const std::vector<TWqControl*> list = children();
    for (TWqControl* child : list) {
        auto* panel = dynamic_cast<TCustomWqPanel*>(child);
        // Only enabled panels print; other kinds of children are skipped.
        if (!panel || !panel->enabled())
            continue;
        panel->PrintLayer(canvas, panel->boundsRect().translated(-offset), m_printScale);
    }
}

void TWqRBase::StretchDIBDraw(const QRect& rect, const QImage& graphic) {
    // Drawing is allowed in print, preview and pagination modes, and the pagination canvas is the
    // null device.
    if (m_printMode != TPrintMode::pmPrint && m_printMode != TPrintMode::pmPreview &&
        m_printMode != TPrintMode::pmPaginate)
        throw ELRError(reportmsg::onlyWhilePrinting());
    QPainter* canvas = PrintCanvas();
    if (!canvas || graphic.isNull())
        return;
    canvas->drawImage(wq::scaledRect(rect, m_printScale), graphic.convertToFormat(QImage::Format_ARGB32));
}

void TWqRBase::TextRect(const QRect& rect, int x, int y, const QString& text, const QFont& font) {
    QPainter* canvas = PrintCanvas();
    if (!canvas)
        return;
    // The font is adapted to the current device through the page's print environment.
    const QFont deviceFont = wq::deviceFont(font, printEnv());
    canvas->save();
    canvas->setFont(deviceFont);
    canvas->setClipRect(wq::scaledRect(rect, m_printScale));
    const QFontMetrics fm(deviceFont, canvas->device());
    // y is the top of the text; adding the ascent turns it into the baseline that drawText
    // expects.
    canvas->drawText(QPoint(static_cast<int>(x * m_printScale), static_cast<int>(y * m_printScale) + fm.ascent()),
                     text);
    canvas->restore();
}
