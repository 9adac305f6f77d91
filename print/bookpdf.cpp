/*
 * Writes the cash book as a PDF through the same layout and report-page objects used for printing.
 * A ReportPrinter subclass paints into an in-memory buffer. WriteBookPdf sets the layout to print
 * scale and lays out pages 1 to pMaxPage, ending the document whether or not an ELRError was
 * thrown. Only after that does commit write the buffer to the target. pdfConvertFormat wraps this
 * as a conversion whose writer fixes the paper name and page row count before writing.
 */
#include "print/bookpdf.h"

#include "core/codec.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "print/pagelayout.h"
#include "report/reportprinter.h"
#include "report/wqbase.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace {

// A printer whose sheets are the pages of a PDF file. The pages are made in memory; the file takes
// the place of the old one only when every page was written, the way every file is saved.
class PdfReportPrinter : public ReportPrinter {
public:
    explicit PdfReportPrinter(const QString& path) : m_path(path) {}

    void setPageSize(const QPageSize& size) { m_pageSize = size; }
    // Returns false when no document was begun. The buffer is closed before its bytes go to
    // codec::writeBytes, whose ok() is the result.
    bool commit() {
        if (!m_pdf.isOpen())
            return false;
        m_pdf.close();
        return codec::writeBytes(m_path, m_pdf.data()).ok();
    }

    QString printerName() const override { return QStringLiteral("PDF"); }
    bool setupPaper(int paperCode, int orientation) override {
        // Only the A4 code is accepted; any other code returns false and leaves size and
        // orientation unchanged.
        if (paperCode != wq::paper::A4)
            return false;
        m_pageSize = QPageSize(QPageSize::A4);
        m_orientation = orientation == wq::orientationLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        return true;
    }
    void setTitle(const QString& title) override { m_title = title; }
    // A second call while painting hands back the same painter. Otherwise the buffer opens first
    // and the writer is set up on it; a failed open or painter begin returns null.
    QPainter* beginDoc() override {
        if (m_painter.isActive())
            return &m_painter;
        if (!m_pdf.open(QIODevice::WriteOnly))
            return nullptr;
        m_writer = std::make_unique<QPdfWriter>(&m_pdf);
        m_writer->setResolution(kResolution);
        m_writer->setTitle(m_title);
        m_writer->setCreator(QStringLiteral("cashbook"));
        // Zero margins, so the layout's own margins alone place the content.
        m_writer->setPageLayout(QPageLayout(m_pageSize, m_orientation, QMarginsF()));
        if (!m_painter.begin(m_writer.get()))
            return nullptr;
        return &m_painter;
    }
    // No page is added unless painting is active.
    bool newPage() override { return m_painter.isActive() && m_writer->newPage(); }
    void endDoc() override {
        if (m_painter.isActive())
            m_painter.end();
    }
    bool printing() const override { return m_painter.isActive(); }
    int resolution() const override { return kResolution; }
    QPoint physicalOffset() const override { return {}; }

private:
    // One resolution serves both the writer and the value reported to the layout.
    static constexpr int kResolution = 1200;
    QString m_path;
    QBuffer m_pdf;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    QPageSize m_pageSize{QPageSize::A4};
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QString m_title;
};

} // namespace

bool WriteBookPdf(MainState& s, const QString& target) {
    PdfReportPrinter printer(target);
    CashBookLayout layout(s);
    layout.UsePrintScale();
    layout.pdfMode = true;
    TWqRBase page;
    page.setPrinter(&printer);
    // Document title is the file name without its last suffix, for example a/b/book.v1.pdf gives
    // book.v1.
    page.Title = QFileInfo(target).completeBaseName();
    auto* layer = placeOn(&page, std::make_unique<TWqRLayer>());
    layout.ApplyGeometry(page, *layer);
    // The form's own paper: 227 × 254 mm.
    page.OnSetPrinter = [&](TWqRBase*) {
        // An exact match keeps the size from being replaced by a nearby standard size.
        printer.setPageSize(QPageSize(QSizeF(227, 254), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    };
    page.FirstPage = 1;
    // Every page of the layout's page map is requested.
    page.LastPage = layout.pMaxPage;
    // On an ELRError the document is still ended so the painter is released. The message is shown
    // and false returned before commit, so the target file is not written.
    try {
        page.BeginDoc();
        layout.ProducePages(page, *layer, nullptr);
        page.EndDoc();
    } catch (const ELRError& e) {
        page.EndDoc();
        s.prompter.information(e.text());
        return false;
    }
    // The only point where bytes reach the target; false if no document was opened or the write
    // failed.
    return printer.commit();
}

ConvertFormat pdfConvertFormat() {
    ConvertFormat f;
    f.name = QStringLiteral("pdf");
    f.suffix = QStringLiteral("pdf");
    f.papers = QStringList{QStringLiteral("A4"), QStringLiteral("GB607")};
    f.write = [](MainState& s, const QString& target, const QString& paper) {
        // A name matched case-insensitively is stored in its canonical spelling; any other name
        // leaves the settings' paper unchanged.
        for (const QString& known : {QStringLiteral("A4"), QStringLiteral("GB607")}) {
            if (paper.compare(known, Qt::CaseInsensitive) == 0)
                s.com.PaperName = known;
        }
        // The row count must follow the paper before the layout reads s.pageRows.
        SetPageRowCount(s);
        return WriteBookPdf(s, target);
    };
    return f;
}
