/*
 * Tests TPrintForm2, the print window: page navigation, wheel scrolling, zoom and its saved
 * setting, the FitPreviewScale formula, and printing through the print dialog to FakeReportPrinter
 * or to a real PDF file. PrintWindow builds a PrintBook with a row count, makes the form on its
 * state and sends output to the fake printer, which counts sheets, ended jobs and paper settings.
 * A window titled with the preview caption opens in preview on FormShow; without that title,
 * FormShow goes to the print dialog. The prompter answers that dialog and records each message,
 * and page state is read through pageLayout().
 */
#include "print/printmessages.h"
#include "print/printwindow.h"
#include "tests/print/printbook.h"
#include "tests/report/fakereportprinter.h"
#include "tests/report/pdfwords.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A book and its print window, printing on a test printer unless a test gives it a real one.
struct PrintWindow {
    PrintBook b;
    FakeReportPrinter printer{1200};
    std::unique_ptr<TPrintForm2> form;

    // The default 88 rows make three pages (pMaxPage 3).
    explicit PrintWindow(int rows = 88, bool preview = true) : b(rows) {
        form = std::make_unique<TPrintForm2>(b.s);
        form->setReportPrinter(&printer);
        if (preview)
            form->setWindowTitle(printmsg::previewCaption);
    }
    CashBookLayout& l() { return form->pageLayout(); }
    // Start, front, next, end enabled.
    QList<bool> buttons() const {
        return {form->StartPgButton->isEnabled(), form->FrontPgButton->isEnabled(), form->NextPgButton->isEnabled(),
                form->EndPgButton->isEnabled()};
    }
};

} // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT

private slots:
    // Keys and buttons move a page at a time or to the ends, and do nothing past them.
    void navigation() {
        PrintWindow w;
        w.form->FormShow();
        QCOMPARE(w.form->prvMode, TPrintMode::pmPreview);
        QCOMPARE(w.l().pMaxPage, 3);
        // At 100 % an A4 page is drawn 793 × 1122 pixels.
        QCOMPARE(w.form->PrvImage->pixmap().size(), QSize(793, 1122));
        struct Step {
            int key; // 0: the next-page button
            int page;
            int before;
            QList<bool> buttons;
        };
        // PageUp on page 1 and End or PageDown on page 3 change nothing, beforpg included; beforpg
        // changes only on a real move, to the page left (End from 1 sets it to 1, and PageUp from
        // 3 then sets it to 3).
        const Step steps[] = {
            {Qt::Key_PageUp, 1, 1, {false, false, true, true}},   {Qt::Key_Home, 1, 1, {false, false, true, true}},
            {Qt::Key_End, 3, 1, {true, true, false, false}},      {Qt::Key_End, 3, 1, {true, true, false, false}},
            {Qt::Key_PageDown, 3, 1, {true, true, false, false}}, {Qt::Key_PageUp, 2, 3, {true, true, true, true}},
            {Qt::Key_Home, 1, 2, {false, false, true, true}},     {0, 2, 1, {true, true, true, true}},
            {Qt::Key_PageDown, 3, 2, {true, true, false, false}},
        };
        for (const Step& s : steps) {
            if (s.key)
                QTest::keyClick(w.form.get(), Qt::Key(s.key));
            else
                w.form->NextPgButton->click();
            QCOMPARE(w.l().pStartPg, s.page);
            QCOMPARE(w.form->beforpg, s.before);
            // Start and previous are off on the first page, next and end on the last.
            QCOMPARE(w.buttons(), s.buttons);
        }
        QCOMPARE(w.printer.endedJobs, 0); // previewing prints nothing
        QVERIFY(w.b.prompter.texts().isEmpty());
    }

    void wheelScrollsThreeHundredPixels() {
        PrintWindow w;
        w.form->resize(700, 500);
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QScrollBar* bar = w.form->ScrollBox1->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        const auto wheel = [&](int delta) {
            QWidget* view = w.form->ScrollBox1->viewport();
            const QPointF at(view->width() / 2, view->height() / 2);
            QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &event);
        };
        // One notch down (−120) scrolls 300 pixels, and one notch up brings the bar back to 0.
        wheel(-120);
        QCOMPARE(bar->value(), 300);
        wheel(120);
        QCOMPARE(bar->value(), 0);
        w.form->reject();
    }

    // ShowList position 9 'S' opens the preview at the screen size; SizeInitButton keeps the zoom
    // in use for the next opening; closing keeps the window's bounds.
    void zoomAndItsSetting() {
        PrintWindow w;
        w.b.s.com.setShow(9, u'S');
        // The left edge of −5 is moved to 0 on show, while the top of 10 is kept.
        w.b.s.com.PrintFormLeft = -5;
        w.b.s.com.PrintFormTop = 10;
        w.b.s.com.PrintFormWidth = 800;
        w.b.s.com.PrintFormHeight = 600;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QCOMPARE(w.form->frameGeometry().topLeft(), QPoint(0, 10));
        QVERIFY(w.form->ZoomOutButton->isChecked());
        QVERIFY2(w.l().PaneScale < 100 && w.l().prScale < 1.0, qPrintable(QString::number(w.l().prScale)));
        // PaneScale is prScale as a whole percent, cut off; the 0.001 stops a product that lands a
        // hair under a whole number from dropping to the percent below.
        QCOMPARE(w.l().PaneScale, int(w.l().prScale * 100 + 0.001));
        QVERIFY(w.l().tableFontSize < 12);
        // The whole page fits into the scroll box.
        QVERIFY(w.form->PrvImage->height() <= w.form->ScrollBox1->viewport()->height());

        w.b.s.sheetModified = false;
        // While zoomed out, the button stores 'S'; after zooming in to 100 % it stores '0'. Each
        // click shows its own message, and the sheet ends up marked modified.
        w.form->SizeInitButton->click();
        QCOMPARE(w.b.s.com.show(9), QChar(u'S'));
        w.form->ZoomInButton->click();
        QCOMPARE(w.l().PaneScale, 100);
        QCOMPARE(w.form->PrvImage->pixmap().size(), QSize(793, 1122));
        w.form->SizeInitButton->click();
        QCOMPARE(w.b.s.com.show(9), QChar(u'0'));
        QCOMPARE(w.b.prompter.texts(), QStringList({printmsg::sizeAtScreen, printmsg::sizeAtHundred}));
        QVERIFY(w.b.s.sheetModified);

        w.form->resize(750, 550);
        const QRect bounds = w.form->frameGeometry();
        // reject stores the frame bounds into the PrintForm fields, and the result is still
        // Accepted.
        w.form->reject();
        QCOMPARE(
            QRect(w.b.s.com.PrintFormLeft, w.b.s.com.PrintFormTop, w.b.s.com.PrintFormWidth, w.b.s.com.PrintFormHeight),
            bounds);
        QCOMPARE(w.form->result(), int(QDialog::Accepted));
    }

    void fitPreviewScale_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("scale");
        // The scale is the smaller of (client height × k − 30) / page height and (client width × k
        // − 30) / page width, cut to hundredths and capped at 1.0; here 520 / 1122 = 0.463 gives
        // 0.46.
        QTest::newRow("A4 in a wide window: the height")
            << QSize(793, 1122) << QSize(969, 570) << QSize(950, 550) << 1.0 << 0.46; // (550 - 30) / 1122
        QTest::newRow("tall window: no larger than 100 %")
            << QSize(793, 1122) << QSize(969, 1300) << QSize(950, 1280) << 1.0 << 1.0;
        // 450 / 793 = 0.567 gives 0.56, not 0.57: the value is cut off, not rounded.
        QTest::newRow("narrow window: the width")
            << QSize(793, 1122) << QSize(500, 1300) << QSize(480, 1280) << 1.0 << 0.56; // (480 - 30) / 793
        QTest::newRow("120 dpi screen") << QSize(992, 1403) << QSize(969, 570) << QSize(950, 550) << 1.25
                                        << 0.46; // (550 × 1.25 - 30) / 1403
        // Height gives 750 / 793 = 0.946 and width 850 / 1122 = 0.758, so the width wins at 0.75.
        QTest::newRow("landscape") << QSize(1122, 793) << QSize(900, 800) << QSize(880, 780) << 1.0
                                   << 0.75; // (880 - 30) / 1122
    }
    void fitPreviewScale() {
        QFETCH(QSize, page);
        QFETCH(QSize, box);
        QFETCH(QSize, client);
        QFETCH(double, k);
        QFETCH(double, scale);
        QCOMPARE(FitPreviewScale(page, box, client, k, k), scale);
    }

    void cancellingThePrintDialogPrintsNothing() {
        PrintWindow w(88, false);
        // An empty answer cancels the print dialog; the dialog was offered pages 1 to 3 of 3 on
        // the form's own printer.
        w.b.prompter.answerPrintDialog({});
        w.form->FormShow();
        QCOMPARE(w.form->prvMode, TPrintMode::pmCancel);
        QVERIFY(!w.form->PaperErorr);
        QCOMPARE(w.printer.sheets, 0);
        QCOMPARE(w.printer.endedJobs, 0);
        const PrintDialogRequest asked = w.b.prompter.printDialogs().at(0);
        QCOMPARE(QList<int>({asked.fromPage, asked.toPage, asked.maxPage}), QList<int>({1, 3, 3}));
        QCOMPARE(asked.printer, &w.form->printer());
        // After a cancelled print, even done(Accepted) leaves the result Rejected.
        w.form->done(QDialog::Accepted);
        QCOMPARE(w.form->result(), int(QDialog::Rejected));
    }

    void printingEveryPage() {
        PrintWindow w(88, false);
        w.b.prompter.answerPrintDialog({true, true, 1, 3});
        w.form->FormShow();
        QCOMPARE(w.form->prvMode, TPrintMode::pmPrint);
        QVERIFY(w.form->endPrint);
        QVERIFY(!w.form->PaperErorr);
        QVERIFY(!w.form->midPg);
        QCOMPARE(w.printer.sheets, 3);
        // A single paper setting, applied once for the whole job.
        QCOMPARE(w.printer.papers, (std::vector<std::pair<int, int>>{{9, 1}})); // A4, portrait
        QVERIFY(!w.form->pdfMode);
    }

    void aPrinterThatCannotStartIsReported() {
        PrintWindow w(88, false);
        // The fake printer refuses to start a job: PaperErorr is set, endPrint stays false, and
        // exactly one message is shown.
        w.printer.refuseJob = true;
        w.b.prompter.answerPrintDialog({true, true, 1, 3});
        w.form->FormShow();
        QVERIFY(w.form->PaperErorr);
        QVERIFY(!w.form->endPrint);
        QCOMPARE(w.b.prompter.texts(), QStringList({QStringLiteral("印刷を開始できません．")}));
    }

    // Pages 3 and 4 of five, printed into a PDF file chosen in the print dialog: their carry
    // rows hold the totals through pages 2 and 3 (see PrintBook; rows 60-88 of this longer book
    // hold 15 incomes and 14 expenses).
    void printingAPageRange() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
        PrintBook b(120);
        TPrintForm2 form(b.s);
        // The callback turns the dialog's printer into a PDF writer, which sets pdfMode; midPg is
        // true for this range, while it was false for pages 1 to 3.
        b.prompter.answerPrintDialog({true, false, 3, 4}, [&](QPrinter* printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
        });
        form.FormShow();
        QVERIFY(form.endPrint);
        QVERIFY(form.midPg);
        QVERIFY(form.pdfMode);
        const std::vector<PdfWord> words = pdfWords(pdf);
        QVERIFY(!words.empty());
        // Pages 3 and 4 come out as PDF pages 1 and 2, so carried[0] stays empty.
        QCOMPARE(words.back().page, 2);
        QStringList carried[3];
        for (const PdfWord& word : words) {
            // A word about 130 pixels down and right of 240 pixels is an amount in the carry row,
            // and a word at 65 pixels is the page number, which goes first; both are compared in
            // points, within half a millimetre.
            if (qAbs(word.box.top() - 130 * pointsPerPixel) < halfMillimetre && word.box.left() > 240 * pointsPerPixel)
                carried[word.page] << word.text;
            if (qAbs(word.box.top() - 65 * pointsPerPixel) < halfMillimetre && word.text != QLatin1String("Page:"))
                carried[word.page].prepend(word.text);
        }
        QCOMPARE(carried[1], QStringList({"3", "前ページより繰越", "29,000", "8,700", "30,300"}));
        // From page 3 to 4 the first figure grows by 15,000 and the second by 4,200, and the third
        // grows by their difference, 10,800.
        QCOMPARE(carried[2], QStringList({"4", "前ページより繰越", "44,000", "12,900", "41,100"}));
    }

    void printingThePageShown() {
        PrintWindow w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        w.form->NextPgButton->click();
        // Printing the shown page prints one sheet in one job and leaves the mode, the page and
        // the zoom as they were.
        w.form->ZoomOutButtonClick();
        const int pane = w.l().PaneScale;
        w.form->PrintButton->click();
        QCOMPARE(w.printer.endedJobs, 1);
        QCOMPARE(w.printer.sheets, 1);
        QCOMPARE(w.form->prvMode, TPrintMode::pmPreview);
        QCOMPARE(w.l().pStartPg, 2);
        QCOMPARE(w.l().PaneScale, pane);
        QVERIFY(!w.form->endPrint);

        // Not with a screen whose scale changed since the start.
        w.b.platform.ppi = 144;
        w.form->PrintButton->click();
        QCOMPARE(w.printer.endedJobs, 1);
        QCOMPARE(w.b.prompter.texts(), QStringList({printmsg::scaleChanged}));
        w.form->reject();
    }
};

CASHBOOK_TEST(TestPrintWindow)
#include "tst_printwindow.moc"
