/*
 * Tests TWqRBase, the report page, through its print, preview and paginate cycles. The areas
 * covered are the nesting rules for layers and items, the errors raised when a call comes in the
 * wrong mode, page ranges, paper size and zoom, the printer-to-screen scale, and the helpers that
 * draw at that scale. Most tests build a Fixture, which prints onto a FakeReportPrinter and has
 * its one layer's BeforePrint handler record the page number, rectangle and scale of every page
 * laid out; a test learns what happened by comparing those lists. Errors are read as the text of
 * an ELRError through errorOf and compared with the reportmsg strings.
 */
#include "report/reportmessages.h"
#include "report/reportprinter.h"
#include "report/wqbase.h"
#include "report/wqbox.h"
#include "report/wqtext.h"
#include "tests/report/fakereportprinter.h"
#include "tests/support/testregistry.h"

#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Runs `action` and returns the text of the ELRError it raised (empty when none).
QString errorOf(const std::function<void()>& action) {
    // Only ELRError is caught here; any other exception leaves the test function.
    try {
        action();
    } catch (const ELRError& e) {
        return e.text();
    }
    // An action that returns normally yields an empty string, which tests compare with QString()
    // to mean no error.
    return {};
}

// A page with one layer covering the paper and a page counter kept by the layer's handler.
struct Fixture {
    TWqRBase page;
    FakeReportPrinter printer;
    // placeOn takes the unique_ptr, so this raw pointer is only a handle to the layer now held by
    // the page.
    TWqRLayer* layer;
    std::vector<int> drawnOnPrinter; // page numbers whose layer drew on the printer's canvas
    std::vector<int> laidOut;        // every page number the layer was laid out for
    // The rectangle passed to each BeforePrint call, in the same order as laidOut.
    std::vector<QRect> rects;
    // page.PrintScale() at each layout: 1.0 for pages that do not reach the printer, 600 ÷ 96 =
    // 6.25 for printed ones with the default fixture.
    std::vector<double> scales;

    explicit Fixture(int dpi = 600) : printer(dpi) {
        page.setPrinter(&printer);
        // A 96-ppi screen against the fake printer's 600 dpi gives the 6.25 scale most tests
        // expect.
        page.setScreenPpi(96);
        layer = placeOn(&page, std::make_unique<TWqRLayer>());
        // The handler runs once for each page laid out, whether that page is printed, skipped,
        // previewed or paginated, which is why laidOut lists every page.
        layer->BeforePrint = [this](TCustomWqPanel*, const QRect& r, TPrintStatus&) {
            laidOut.push_back(page.PageNumber());
            rects.push_back(r);
            scales.push_back(page.PrintScale());
            // Checking the canvas's device against the fake printer's device tells pages really
            // printed from pages laid out on another canvas and thrown away.
            if (page.PrintCanvas() && page.PrintCanvas()->device() == &printer.device)
                drawnOnPrinter.push_back(page.PageNumber());
        };
    }

    // Prints `count` pages the way the print window does: PrintBase, then NewPage.
    void printPages(int count) {
        // NewPage follows the last PrintBase too; printsOnlyTheRange checks that this leaves no
        // blank sheet.
        page.BeginDoc();
        for (int i = 0; i < count; ++i) {
            page.PrintBase();
            page.NewPage();
        }
        page.EndDoc();
    }
};

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT

private slots:
    void versionText() { QCOMPARE(TWqRBase::GetVersionText(), QStringLiteral("2.4.2")); }

    // A page takes layers, a layer takes items and child panels, and a child panel takes layers;
    // every other placement tried here raises an ELRError and the control stays where it was.
    void placingRules() {
        TWqRBase page;
        TWqRBase otherPage;
        auto* layer = placeOn(&page, std::make_unique<TWqRLayer>());
        auto* child = placeOn(layer, std::make_unique<TWqChildPanel>());
        auto* nested = placeOn(child, std::make_unique<TWqRLayer>());
        auto* text = placeOn(nested, std::make_unique<TWqRText>());
        QCOMPARE(text->parent(), nested);

        TWqRBox box;
        QCOMPARE(errorOf([&] { box.setParent(&page); }), reportmsg::itemPlacement());
        // The refused setParent leaves the box with no parent rather than half attached.
        QCOMPARE(box.parent(), nullptr);
        TWqRLayer loose;
        QCOMPARE(errorOf([&] { loose.setParent(text); }), reportmsg::layerPlacement());
        // A page put on a layer is refused with onlyOnForm.
        QCOMPARE(errorOf([&] { otherPage.setParent(layer); }), reportmsg::onlyOnForm());
        // A panel cannot go inside itself or its own children.
        QCOMPARE(errorOf([&] { layer->setParent(nested); }), reportmsg::layerPlacement());
        QCOMPARE(errorOf([&] { child->setParent(child); }), reportmsg::layerPlacement());
        QCOMPARE(layer->parent(), &page);
        // A refused item is freed by placeOn, the page keeps its one layer.
        QCOMPARE(errorOf([&] { placeOn(&page, std::make_unique<TWqRText>()); }), reportmsg::itemPlacement());
        // children() still holds only the layer, so the refused text did not stay attached.
        QCOMPARE(page.children().size(), size_t(1));

        // Removing is always allowed and hands the control back to the caller.
        text->setParent(nullptr);
        QVERIFY(nested->children().empty());
        // setParent(nullptr) leaves text with no owner, so the test deletes it itself.
        delete text;
    }

    // Each row puts the page in a mode, tries a call that mode does not allow, and expects the
    // message and an unchanged mode.
    void stateErrors_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("error");
        QTest::addColumn<TPrintMode>("modeAfter");
        const TPrintMode print = TPrintMode::pmPrint;
        const TPrintMode paginate = TPrintMode::pmPaginate;
        const TPrintMode none = TPrintMode::pmNone;
        QTest::newRow("doc while printing") << "print"
                                            << "BeginDoc" << reportmsg::printerBusy() << print;
        QTest::newRow("doc while paginating") << "paginate"
                                              << "BeginDoc" << reportmsg::paginatingCannotPrint() << paginate;
        QTest::newRow("preview while printing") << "print"
                                                << "BeginPreview" << reportmsg::printerBusyNoPreview() << print;
        QTest::newRow("preview while paginating") << "paginate"
                                                  << "BeginPreview" << reportmsg::paginatingNoPreview() << paginate;
        QTest::newRow("page without doc") << "none"
                                          << "PrintBase" << reportmsg::noBeginDoc() << none;
        QTest::newRow("paginate while printing") << "print"
                                                 << "BeginPaginate" << reportmsg::printingCannotPaginate() << print;
        QTest::newRow("paginate without begin") << "none"
                                                << "Paginate" << reportmsg::noBeginPaginate() << none;
        QTest::newRow("picture outside a document") << "none"
                                                    << "StretchDIBDraw" << reportmsg::onlyWhilePrinting() << none;
    }
    void stateErrors() {
        QFETCH(QString, state);
        QFETCH(QString, action);
        QFETCH(QString, error);
        QFETCH(TPrintMode, modeAfter);
        Fixture f;
        // The modes are entered through the real BeginDoc and BeginPaginate, so the fixture's
        // printer job is open during the printing rows.
        if (state == "print")
            f.page.BeginDoc();
        else if (state == "paginate")
            f.page.BeginPaginate();
        // Maps the row's action name to the call; std::map::at throws if a row names an action
        // that is not listed here.
        const std::map<QString, std::function<void()>> actions = {
            {"BeginDoc", [&] { f.page.BeginDoc(); }},
            {"BeginPreview", [&] { f.page.BeginPreview(); }},
            {"PrintBase", [&] { f.page.PrintBase(); }},
            {"BeginPaginate", [&] { f.page.BeginPaginate(); }},
            {"Paginate", [&] { f.page.Paginate(); }},
            {"StretchDIBDraw", [&] { f.page.StretchDIBDraw(QRect(0, 0, 10, 10), QImage(2, 2, QImage::Format_RGB32)); }},
        };
        QCOMPARE(errorOf(actions.at(action)), error);
        // The unchanged mode shows the refused call neither ended nor altered the running job.
        QCOMPARE(f.page.PrintMode(), modeAfter);
    }

    // LastPage 0 means up to the last page, and FirstPage 0 together with it means all pages.
    void printsOnlyTheRange_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("1 to 3 of 5") << 1 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("2 to 3 of 5") << 2 << 3 << QList<int>{2, 3};
        QTest::newRow("3 to the end") << 3 << 0 << QList<int>{3, 4, 5};
        QTest::newRow("all") << 0 << 0 << QList<int>{1, 2, 3, 4, 5};
    }
    void printsOnlyTheRange() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, printed);
        Fixture f;
        f.page.FirstPage = first;
        f.page.LastPage = last;
        f.printPages(5);
        // Every page is laid out whatever the range, so page numbering and content are the same
        // whether a page is printed or skipped.
        QCOMPARE(f.laidOut, (std::vector<int>{1, 2, 3, 4, 5}));
        QCOMPARE(QList<int>(f.drawnOnPrinter.begin(), f.drawnOnPrinter.end()), printed);
        // Pages outside the range are laid out at scale 1 and discarded.
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(f.scales[p - 1], printed.contains(p) ? 6.25 : 1.0);
        // One sheet per printed page: no blank sheet after the last one.
        QCOMPARE(f.printer.sheets, int(printed.size()));
        // The whole range is one printer job, ended once by EndDoc.
        QCOMPARE(f.printer.endedJobs, 1);
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmNone);
    }

    // FirstPage 3 with LastPage 2 makes BeginDoc raise badPageRange, but LastPage is first raised
    // to 3, so the next document prints page 3 alone.
    void badRangeIsCorrected() {
        Fixture f;
        f.page.FirstPage = 3;
        f.page.LastPage = 2;
        QCOMPARE(errorOf([&] { f.page.BeginDoc(); }), reportmsg::badPageRange());
        QCOMPARE(f.page.LastPage, 3);
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmNone);
        // No painter is left open on the fake printer.
        QVERIFY(!f.printer.printing());
        f.printPages(4);
        QCOMPARE(f.drawnOnPrinter, std::vector<int>{3});
    }

    // refuseJob makes beginDoc return a null painter, which the page reports as printJobFailed
    // while staying in pmNone.
    void failedJobIsReported() {
        Fixture f;
        f.printer.refuseJob = true;
        QCOMPARE(errorOf([&] { f.page.BeginDoc(); }), reportmsg::printJobFailed());
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmNone);
    }

    // Two Preview calls leave the page at number 2 in pmPreview; BeginDoc then ends the preview
    // without error, resets the number to 0 in pmPrint, and the first PrintBase counts page 1.
    void docDuringPreviewEndsThePreview() {
        Fixture f;
        QImage image(794, 1123, QImage::Format_RGB32);
        QPainter painter(&image);
        f.page.Preview(painter);
        f.page.Preview(painter);
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmPreview);
        QCOMPARE(f.page.PageNumber(), 2);
        QCOMPARE(errorOf([&] { f.page.BeginDoc(); }), QString());
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmPrint);
        QCOMPARE(f.page.PageNumber(), 0);
        f.page.PrintBase();
        QCOMPARE(f.page.PageNumber(), 1);
        f.page.EndDoc();
        QCOMPARE(f.page.PageNumber(), 0);
    }

    // After BeginLargeMode the page number carries on between documents: the first job's two pages
    // make the next job's first page number 3.
    void largeModeKeepsCounting() {
        Fixture f;
        f.page.BeginLargeMode();
        f.printPages(2);
        f.page.BeginDoc();
        f.page.PrintBase();
        QCOMPARE(f.page.PageNumber(), 3);
        f.page.EndDoc();
    }

    // TotalPages raises totalPagesUnknown until a pagination has begun; during one it reads 0, and
    // EndPaginate fixes it at the number of Paginate calls, here 4.
    void totalPages() {
        Fixture f;
        QCOMPARE(errorOf([&] { f.page.TotalPages(); }), reportmsg::totalPagesUnknown());
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        f.page.Preview(painter);
        f.page.BeginPaginate(); // ends the preview
        QCOMPARE(f.page.TotalPages(), 0);
        for (int i = 0; i < 4; ++i)
            f.page.Paginate();
        QCOMPARE(f.page.PageNumber(), 4);
        // Paginate lays pages out but never on the printer canvas, and opens no sheets on the
        // printer.
        QVERIFY(f.drawnOnPrinter.empty());
        QCOMPARE(f.scales, std::vector<double>(5, 1.0)); // the preview page and four counted ones
        f.page.EndPaginate();
        QCOMPARE(f.page.TotalPages(), 4);
        QCOMPARE(f.page.PageNumber(), 0);
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmNone);
        QCOMPARE(f.printer.sheets, 0);
    }

    // Sizes are paper pixels at 96 per inch, multiplied by the zoom and truncated: A4 is 794 ×
    // 1123, so 1.25 gives 992.5 → 992 by 1403.75 → 1403, and landscape swaps the two; psNone keeps
    // the page's own size whatever the zoom or orientation.
    void paperSize_data() {
        QTest::addColumn<TPaperSize>("paper");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("size");
        QTest::newRow("A4") << TPaperSize::psA4 << 1.0 << false << QSize(794, 1123);
        QTest::newRow("A4 at 1.25") << TPaperSize::psA4 << 1.25 << false << QSize(992, 1403);
        QTest::newRow("A4 at 1.25 landscape") << TPaperSize::psA4 << 1.25 << true << QSize(1403, 992);
        QTest::newRow("B4") << TPaperSize::psB4 << 1.0 << false << QSize(971, 1376);
        QTest::newRow("B5 landscape") << TPaperSize::psB5 << 1.0 << true << QSize(971, 688);
        QTest::newRow("A3 at 0.5") << TPaperSize::psA3 << 0.5 << false << QSize(561, 793);
        QTest::newRow("A5") << TPaperSize::psA5 << 1.0 << false << QSize(561, 794);
        QTest::newRow("none keeps the size") << TPaperSize::psNone << 1.25 << true << QSize(500, 700);
    }
    void paperSize() {
        QFETCH(TPaperSize, paper);
        QFETCH(double, zoom);
        QFETCH(bool, landscape);
        QFETCH(QSize, size);
        TWqRBase page;
        // Starting from psNone at 500 × 700 gives the psNone row a known size to keep.
        page.setPaperSize(TPaperSize::psNone);
        page.setWidth(500);
        page.setHeight(700);
        page.setZoomScale(zoom);
        page.setOrientation(landscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait);
        page.setPaperSize(paper);
        QCOMPARE(page.boundsRect().size(), size);
    }

    // setZoomScale alone leaves the size as it is; the next setPaperSize applies the zoom, and a
    // later orientation change keeps the zoomed size, only swapping it.
    void zoomTakesEffectWhenThePaperIsSetAgain() {
        TWqRBase page;
        QCOMPARE(page.boundsRect().size(), QSize(794, 1123));
        page.setZoomScale(1.25);
        QCOMPARE(page.boundsRect().size(), QSize(794, 1123));
        page.setPaperSize(TPaperSize::psA4);
        QCOMPARE(page.boundsRect().size(), QSize(992, 1403));
        page.setOrientation(TPrinterOrientation::poLandscape);
        QCOMPARE(page.boundsRect().size(), QSize(1403, 992));
    }

    // The default margin is 36 pixels on each side: the first layer sits at the top of the margin
    // box, 100 high and as wide as the box, and the client layer fills what is left below it.
    void layersFollowTheMargins() {
        TWqRBase page;
        auto* top = placeOn(&page, std::make_unique<TWqRLayer>());
        auto* client = placeOn(&page, std::make_unique<TWqRLayer>());
        client->setWqAlign(TWqAlign::laClient);
        QCOMPARE(top->boundsRect(), QRect(36, 36, 794 - 72, 100));
        // Height 1123 - 72 - 100: the paper less the top and bottom margins less the top layer.
        QCOMPARE(client->boundsRect(), QRect(36, 136, 794 - 72, 1123 - 72 - 100));
        page.setMarginLeft(50);
        page.setMarginTop(10);
        // Width 794 - 50 - 36, since the right margin stays at 36.
        QCOMPARE(top->boundsRect(), QRect(50, 10, 794 - 86, 100));
        QCOMPARE(client->WqAlign(), TWqAlign::laClient);
        client->setWqAlign(TWqAlign::laNone);
        QCOMPARE(client->WqAlign(), TWqAlign::laClient); // "none" reads back as client
        client->setBounds(5, 6, 70, 80);
        page.setMarginLeft(20);
        // Once bounds are set by hand, a margin change leaves the rectangle where it was put,
        // though WqAlign still reads laClient.
        QCOMPARE(client->boundsRect(), QRect(5, 6, 70, 80));
    }

    // scale is printer dpi × ppInch ÷ (screen × 96) and moduleScale is printer dpi ÷ screen: 600 ×
    // 120 ÷ (120 × 96) = 6.25 against 600 ÷ 120 = 5.0, and 300 × 144 ÷ (96 × 96) = 4.6875 against
    // 300 ÷ 96 = 3.125. A printer reporting 0 dpi gives 1.0 for both.
    void printScale_data() {
        QTest::addColumn<TPaperSize>("paper");
        QTest::addColumn<int>("ppInch");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("printerDpi");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("moduleScale");
        const TPaperSize a4 = TPaperSize::psA4;
        const TPaperSize none = TPaperSize::psNone;
        QTest::newRow("A4 at 600") << a4 << 96 << 96 << 600 << 6.25 << 6.25;
        QTest::newRow("own paper at 600") << none << 96 << 96 << 600 << 6.25 << 6.25;
        QTest::newRow("layout made at 120 ppi") << a4 << 120 << 120 << 600 << 6.25 << 5.0;
        QTest::newRow("120 ppi screen, 96 layout") << a4 << 96 << 120 << 600 << 5.0 << 5.0;
        QTest::newRow("own paper, 120 ppi screen") << none << 120 << 120 << 600 << 6.25 << 5.0;
        QTest::newRow("odd resolution truncates") << a4 << 144 << 96 << 300 << 4.6875 << 3.125;
        QTest::newRow("printer does not tell") << a4 << 96 << 96 << 0 << 1.0 << 1.0;
    }
    void printScale() {
        QFETCH(TPaperSize, paper);
        QFETCH(int, ppInch);
        QFETCH(int, screen);
        QFETCH(int, printerDpi);
        QFETCH(double, scale);
        QFETCH(double, moduleScale);
        Fixture f(600);
        // Only resolution() changes; the device still draws at 600 dpi, so the scale is taken from
        // the reported value.
        f.printer.reportedDpi = printerDpi;
        f.page.setPaperSize(paper);
        f.page.ppInch = ppInch;
        f.page.setScreenPpi(screen);
        f.page.BeginDoc();
        f.page.PrintBase();
        QCOMPARE(f.scales, std::vector<double>{scale});
        QCOMPARE(f.page.printEnv().moduleScale, moduleScale);
        f.page.EndDoc();
    }

    // While printing, the printer's physical offset, in device pixels, is divided by the scale and
    // taken off the layer's position: 50 ÷ 6.25 = 8 moves x 100 to 92, and 103 ÷ 6.25 = 16.48
    // moves y 200 to 184. The preview ignores the offset and keeps (100, 200).
    void physicalOffsetMovesTheLayers() {
        Fixture f(600);
        f.layer->setWqAlign(TWqAlign::laNone);
        f.layer->setBounds(100, 200, 300, 400);
        f.printer.offset = QPoint(50, 103); // device pixels: 8 and 16.48 logical pixels
        f.page.BeginDoc();
        f.page.PrintBase();
        f.page.EndDoc();
        QImage image(794, 1123, QImage::Format_RGB32);
        QPainter painter(&image);
        f.page.Preview(painter);
        QCOMPARE(f.rects, (std::vector<QRect>{QRect(92, 184, 300, 400), QRect(100, 200, 300, 400)}));
    }

    // Each paper and orientation must reach setupPaper as the integer pair in the row; portrait
    // rows expect 1 and landscape rows 2.
    void paperSetUp_data() {
        QTest::addColumn<TPaperSize>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");
        QTest::newRow("A4") << TPaperSize::psA4 << false << 9 << 1;
        QTest::newRow("B4") << TPaperSize::psB4 << false << 12 << 1;
        QTest::newRow("B5 landscape") << TPaperSize::psB5 << true << 13 << 2;
        QTest::newRow("A3") << TPaperSize::psA3 << false << 8 << 1;
        QTest::newRow("A5 landscape") << TPaperSize::psA5 << true << 11 << 2;
    }
    void paperSetUp() {
        QFETCH(TPaperSize, paper);
        QFETCH(bool, landscape);
        QFETCH(int, code);
        QFETCH(int, orientation);
        Fixture f;
        f.page.setPaperSize(paper);
        f.page.setOrientation(landscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait);
        // The page's Title is handed to the printer's setTitle when the document begins.
        f.page.Title = QStringLiteral("現金出納帳");
        f.page.BeginDoc();
        f.page.EndDoc();
        QCOMPARE(f.printer.papers, (std::vector<std::pair<int, int>>{{code, orientation}}));
        QCOMPARE(f.printer.title, QStringLiteral("現金出納帳"));
    }

    // With psNone, BeginDoc calls OnSetPrinter once, with the page as sender, instead of calling
    // setupPaper.
    void ownPaperAsksTheOwner() {
        Fixture f;
        f.page.setPaperSize(TPaperSize::psNone);
        int asked = 0;
        f.page.OnSetPrinter = [&](TWqRBase* sender) {
            QCOMPARE(sender, &f.page);
            ++asked;
        };
        f.page.BeginDoc();
        f.page.EndDoc();
        QCOMPARE(asked, 1);
        QVERIFY(f.printer.papers.empty());
    }

    // A false from setupPaper makes BeginDoc raise paperSetupFailed, stay in pmNone and leave no
    // painter open.
    void refusedPaperStopsTheDocument() {
        Fixture f;
        f.printer.acceptPaper = false;
        QCOMPARE(errorOf([&] { f.page.BeginDoc(); }), reportmsg::paperSetupFailed());
        QCOMPARE(f.page.PrintMode(), TPrintMode::pmNone);
        QVERIFY(!f.printer.printing());
    }

    // QtReportPrinter turns the same integer codes into QPageSize ids on a real QPrinter: 12 and
    // 13 become the JIS B sizes, while code 1 and orientation 3 are refused.
    void qtPrinterTakesThePaperCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("pageSize");
        QTest::newRow("A4") << 9 << 1 << true << int(QPageSize::A4);
        QTest::newRow("B4 is JIS") << 12 << 1 << true << int(QPageSize::JisB4);
        QTest::newRow("B5 is JIS") << 13 << 2 << true << int(QPageSize::JisB5);
        QTest::newRow("A3") << 8 << 2 << true << int(QPageSize::A3);
        QTest::newRow("A5") << 11 << 1 << true << int(QPageSize::A5);
        QTest::newRow("letter is not ours") << 1 << 1 << false << -1;
        QTest::newRow("bad orientation") << 9 << 3 << false << -1;
    }
    void qtPrinterTakesThePaperCodes() {
        QFETCH(int, code);
        QFETCH(int, orientation);
        QFETCH(bool, accepted);
        QFETCH(int, pageSize);
        QPrinter printer(QPrinter::HighResolution);
        // PDF output lets the QPrinter be configured without any installed printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        QtReportPrinter p(&printer);
        QCOMPARE(p.setupPaper(code, orientation), accepted);
        if (!accepted)
            return;
        QCOMPARE(int(printer.pageLayout().pageSize().id()), pageSize);
        QCOMPARE(printer.pageLayout().orientation(), orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    // psEndNow from BeforePrint skips the layer's items and its AfterPrint; a disabled item is
    // skipped on its own while AfterPrint still runs, which is why after ends at 2 over the three
    // documents.
    void endNowSkipsTheLayer() {
        Fixture f;
        auto* text = placeOn(f.layer, std::make_unique<TWqRText>());
        text->Text = QStringLiteral("A");
        int after = 0;
        f.layer->AfterPrint = [&](TCustomWqPanel*) { ++after; };
        f.layer->BeforePrint = [](TCustomWqPanel*, const QRect&, TPrintStatus& s) { s = TPrintStatus::psEndNow; };
        f.printPages(1);
        // The fixture's device and engine live as long as the test, so texts from all three
        // documents collect in one list.
        QVERIFY(f.printer.device.engine.texts.empty());
        QCOMPARE(after, 0);

        f.layer->BeforePrint = nullptr;
        text->setEnabled(false);
        f.printPages(1);
        QVERIFY(f.printer.device.engine.texts.empty());
        text->setEnabled(true);
        f.printPages(1);
        // Exactly one text means only the third document drew the item.
        QCOMPARE(f.printer.device.engine.texts.size(), size_t(1));
        QCOMPARE(after, 2);
    }

    // The rows sit on the edges: 25 and 100 percent draw, 24 and 101 raise badPreviewScale and
    // leave the image untouched.
    void scaledPreviewPercentages_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("draws");
        QTest::newRow("24") << 24 << false;
        QTest::newRow("25") << 25 << true;
        QTest::newRow("100") << 100 << true;
        QTest::newRow("101") << 101 << false;
    }
    void scaledPreviewPercentages() {
        QFETCH(int, percent);
        QFETCH(bool, draws);
        TWqRBase page;
        auto* layer = placeOn(&page, std::make_unique<TWqRLayer>());
        layer->setWqAlign(TWqAlign::laNone);
        layer->setBounds(0, 0, 794, 1123);
        auto* box = placeOn(layer, std::make_unique<TWqRBox>());
        box->setBounds(400, 600, 200, 200);
        box->BrushColor = Qt::black;
        box->ImagePrMode = TCustomWqItem::stDIBits;
        QImage image(900, 1200, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        // The page is drawn with its top left corner at (10, 20) on the image.
        const QString error = errorOf([&] { page.SmallPreview(painter, 10, 20, percent); });
        painter.end();
        QCOMPARE(error, draws ? QString() : reportmsg::badPreviewScale());
        if (!draws) {
            QCOMPARE(image.pixelColor(10, 20), QColor(Qt::gray));
            return;
        }
        // The page, white, scaled to the percentage (794 × 1123 truncated), the box inside it.
        const int w = 794 * percent / 100;
        // At 25 percent: w = 794 × 25 ÷ 100 = 198 and h = 1123 × 25 ÷ 100 = 280, and the box's
        // middle (500, 700) lands at (10 + 125, 20 + 175).
        const int h = 1123 * percent / 100;
        QCOMPARE(image.pixelColor(10 + w - 1, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(10 + w + 1, 20), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(10, 20 + h + 1), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(10 + 500 * percent / 100, 20 + 700 * percent / 100), QColor(Qt::black));
        // SmallPreview leaves the page in pmNone, unlike Preview, which keeps it in pmPreview.
        QCOMPARE(page.PrintMode(), TPrintMode::pmNone);
    }

    // StretchDIBDraw and TextRect take page coordinates and are scaled by the print scale, so they
    // must be called while a page is on the printer canvas.
    void helpersScaleWithThePage() {
        Fixture f(600);
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSize(12);
        // Both helpers run inside BeforePrint, when PrintCanvas is the printer's painter and the
        // scale is 6.25.
        f.layer->BeforePrint = [&](TCustomWqPanel*, const QRect&, TPrintStatus&) {
            f.page.StretchDIBDraw(QRect(10, 20, 30, 40), picture);
            f.page.TextRect(QRect(0, 0, 200, 100), 10, 20, QStringLiteral("現金"), font);
        };
        f.printPages(1);
        const RecordingEngine& e = f.printer.device.engine;
        QCOMPARE(e.texts.size(), size_t(1));
        QCOMPARE(e.texts[0].text, QStringLiteral("現金"));
        QCOMPARE(e.texts[0].baseline.x(), 62.0); // trunc(10 × 6.25)
        QCOMPARE(e.texts[0].pixelSize, 100);     // 12 points at 600 dpi
        // Only a range is checked for the baseline: below the scaled top 125 and within one
        // 100-pixel line of it.
        QVERIFY(e.texts[0].baseline.y() > 125 && e.texts[0].baseline.y() < 125 + 100);
        // (10, 20)-(40, 60) × 6.25, each edge truncated.
        QCOMPARE(e.images, std::vector<QRectF>{QRectF(62, 125, 188, 250)});
    }

    // An ELRError from BeforePrint during Preview reaches the caller, and the page must drop its
    // canvas so later helper calls do not draw through the destroyed painter.
    void failedPageLeavesNoCanvasBehind() {
        Fixture f;
        f.layer->BeforePrint = [](TCustomWqPanel*, const QRect&, TPrintStatus&) { throw ELRError("stop"); };
        {
            // The image and painter live only in this block, so the painter is gone before the
            // checks below.
            QImage image(10, 10, QImage::Format_RGB32);
            QPainter painter(&image);
            QCOMPARE(errorOf([&] { f.page.Preview(painter); }), QStringLiteral("stop"));
        }
        QCOMPARE(f.page.PrintCanvas(), nullptr);
        // Nothing is drawn through the painter that is gone.
        f.page.StretchDIBDraw(QRect(0, 0, 5, 5), QImage(2, 2, QImage::Format_RGB32));
        f.page.TextRect(QRect(0, 0, 5, 5), 0, 0, QStringLiteral("A"), QFont());
        // EndPreview after the failed page must still return without raising.
        f.page.EndPreview();
    }

    // ScaledPreview renders the page in one-bit colour, so the black box and the white paper come
    // through while nothing grey is left on the page area.
    void scaledPreviewInOneBitColour() {
        TWqRBase page;
        auto* layer = placeOn(&page, std::make_unique<TWqRLayer>());
        auto* box = placeOn(layer, std::make_unique<TWqRBox>());
        box->setBounds(0, 0, 100, 60);
        box->BrushColor = Qt::black;
        box->ImagePrMode = TCustomWqItem::stDIBits;
        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        // At 50 percent the 794 × 1123 page covers 397 × 561 of the image, so (5, 5) lies on the
        // paper and reads white instead of the grey fill.
        page.ScaledPreview(painter, 0, 0, 50, QImage::Format_Mono);
        painter.end();
        // The layer stands at the margins (36, 36): the box's middle lands at (43, 33) at 50 %.
        QCOMPARE(image.pixelColor(43, 33), QColor(Qt::black));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }

    void japaneseFontsStandIn() {
        TWqRBase page; // registers the substitutes
        // QFontInfo reports the family actually matched, so these checks depend on the IPA fonts
        // being installed.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ＭＳ ゴシック"))).family(), QStringLiteral("IPAGothic"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family(), QStringLiteral("IPAMincho"));
    }
};

CASHBOOK_TEST(TestReportEngine)
#include "tst_reportengine.moc"
