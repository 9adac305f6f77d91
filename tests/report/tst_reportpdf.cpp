/*
 * Lays out a two-page report, prints it to a PDF through QPrinter, reads the words back with
 * pdfWords and checks that each expected text sits on its page within halfMillimetre of where it
 * was laid out. The same layer is reused for both pages: its children are deleted and rebuilt each
 * time, then printed with PrintBase and NewPage between BeginDoc and EndDoc. Layout is in pixels
 * at 96 ppi and is compared in PDF units through pointsPerPixel.
 */
#include "report/reportprinter.h"
#include "report/wqbase.h"
#include "report/wqtext.h"
#include "report/wqvhline.h"
#include "tests/report/pdfwords.h"
#include "tests/support/testregistry.h"

#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestReportPdf : public QObject {
    Q_OBJECT

    TWqRText* addText(TWqRLayer* layer, QRect frame, const QString& text, bool number = false) {
        // Each text gets a fixed 12 point font, no border and a transparent background, and is
        // printed in pdfLinePrintMode.
        auto* t = placeOn(layer, std::make_unique<TWqRText>());
        t->setBounds(frame.x(), frame.y(), frame.width(), frame.height());
        t->Text = text + QStringLiteral("\r");
        t->Font = QFont(QStringLiteral("ＭＳ ゴシック"));
        t->Font.setPointSize(12);
        t->LineWidth = 0;
        t->gTransParent = true;
        // Number texts are placed at the right of their frame, 4 pixels inside it as the
        // expectations below assume.
        t->cProportionalNumber = number;
        t->ImagePrMode = TCustomWqItem::stDIBits;
        t->pdfLinePrintMode = true;
        t->OutStrPrint = false; // clipped to the frame, as the cash book pages draw their cells
        return t;
    }
    void addRule(TWqRLayer* layer, QPoint from, QPoint to) {
        auto* l = placeOn(layer, std::make_unique<TWqRvhLine>());
        l->setBounds(from.x(), from.y(), 10, 10);
        // The points are relative to the line's own origin, so the end is given as to minus from;
        // for example, (100,200) to (695,200) gives the points (0,0) and (595,0).
        l->Points = QPolygon({QPoint(0, 0), to - from});
    }

private slots:
    void textsLandWhereTheyWereLaidOut() {
        // The words are read back with pdftotext, so the test is skipped rather than failed when
        // it is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.pdf"));
        QPrinter qprinter(QPrinter::HighResolution);
        qprinter.setOutputFormat(QPrinter::PdfFormat);
        qprinter.setOutputFileName(path);
        QtReportPrinter printer(&qprinter);

        TWqRBase page;
        page.setPrinter(&printer);
        // At 96 ppi, the layer's 794 by 1123 pixels are about an A4 page.
        page.setScreenPpi(96);
        page.Title = QStringLiteral("現金出納帳");
        auto* layer = placeOn(&page, std::make_unique<TWqRLayer>());
        layer->setWqAlign(TWqAlign::laNone);
        layer->setBounds(0, 0, 794, 1123);
        page.FirstPage = 1;
        page.LastPage = 2;
        page.BeginDoc();
        for (int p = 1; p <= 2; ++p) {
            // Clearing the layer leaves only this page's items on it when it is printed.
            layer->deleteChildren();
            auto* frame = placeOn(layer, std::make_unique<TWqRText>());
            frame->setBounds(100, 100, 595, 400);
            frame->gTransParent = true;
            frame->pdfLinePrintMode = true;
            addText(layer, QRect(330, 120, 200, 30), QStringLiteral("現金出納帳"));
            addText(layer, QRect(600, 60, 100, 20), QStringLiteral("Page:%1").arg(p));
            // Four horizontal rules at y 200, 230, 260 and 290 and four vertical rules from 200 to
            // 290 give a grid of three rows and three columns.
            for (int row = 0; row <= 3; ++row)
                addRule(layer, QPoint(100, 200 + 30 * row), QPoint(695, 200 + 30 * row));
            for (int x : {100, 250, 500, 695})
                addRule(layer, QPoint(x, 200), QPoint(x, 290));
            // The row moves down one grid row per page: its top is at y 230 on page 1 and 260 on
            // page 2, as expected below.
            addText(layer, QRect(100, 200 + 30 * p, 150, 30), QStringLiteral("食費"));
            addText(layer, QRect(500, 200 + 30 * p, 195, 30), QStringLiteral("1,234,567"), true);
            page.PrintBase();
            page.NewPage();
        }
        page.EndDoc();

        const std::vector<PdfWord> words = pdfWords(path);
        QVERIFY2(!words.empty(), "pdftotext read nothing");
        struct Expected {
            int page;
            QString text;
            double left;  // pixels; < 0: check the right end instead
            double right; // pixels
            double top;
        };
        // Number texts end 4 pixels inside the right edge of their frame.
        const std::vector<Expected> expected = {
            {1, QStringLiteral("現金出納帳"), 330, -1, 120}, {1, QStringLiteral("Page:1"), 600, -1, 60},
            {1, QStringLiteral("食費"), 100, -1, 230},       {1, QStringLiteral("1,234,567"), -1, 691, 230},
            {2, QStringLiteral("現金出納帳"), 330, -1, 120}, {2, QStringLiteral("Page:2"), 600, -1, 60},
            {2, QStringLiteral("食費"), 100, -1, 260},       {2, QStringLiteral("1,234,567"), -1, 691, 260},
        };
        // The last word read must be on page 2, so the NewPage after the last page adds no page
        // with text on it.
        QCOMPARE(words.back().page, 2);
        for (const Expected& e : expected) {
            // Takes the first word on the expected page whose text matches exactly.
            auto it = std::find_if(words.begin(), words.end(),
                                   [&](const PdfWord& w) { return w.page == e.page && w.text == e.text; });
            QVERIFY2(it != words.end(), qPrintable(e.text));
            const QRectF& box = it->box;
            const QString where = QStringLiteral("%1 on page %2: %3,%4 - %5,%6")
                                      .arg(e.text)
                                      .arg(e.page)
                                      .arg(box.left())
                                      .arg(box.top())
                                      .arg(box.right())
                                      .arg(box.bottom());
            // A negative left marks a right-aligned number, whose right end is checked instead.
            if (e.left >= 0)
                QVERIFY2(qAbs(box.left() - e.left * pointsPerPixel) <= halfMillimetre, qPrintable(where));
            else
                QVERIFY2(qAbs(box.right() - e.right * pointsPerPixel) <= halfMillimetre, qPrintable(where));
            QVERIFY2(qAbs(box.top() - e.top * pointsPerPixel) <= halfMillimetre, qPrintable(where));
        }
        // QTemporaryDir removes the PDF when the test ends, so it is copied out when this variable
        // names a target.
        if (qEnvironmentVariableIsSet("CASHBOOK_KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("CASHBOOK_KEEP_PDF"));
    }
};

CASHBOOK_TEST(TestReportPdf)
#include "tst_reportpdf.moc"
