/*
 * Tests the print command Print1Click against FakePrintForms, a scripted print window and position
 * dialog, and tests the isPdfPrinter name check. Each row of the print table builds a PrintBook,
 * turns its setup letters into ShowList flags, paper, screen scale and book data, runs one click,
 * then checks the prompter's messages, the windows shown, ShowList position 3, the dialog count
 * and pageRows. Every queued answer must be used, so a question the command no longer asks makes
 * the row fail.
 */
#include "print/pagelayout.h"
#include "print/printcommand.h"
#include "print/printmessages.h"
#include "tests/print/printbook.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

// The print window and the position dialog as the test scripts them.
class FakePrintForms : public PrintForms {
public:
    // Value handed back from showPrintForm; when it is true, the "fqp" row expects neither the
    // question nor the position dialog, though both are switched on.
    bool failure = false;
    int positionResult = ModalResult::mrCancel;
    int newFontSize = 0; // the user changes the font while the dialog is open (0: does not)
    QList<bool> windows; // preview flags of the print windows shown
    int dialogs = 0;

    bool showPrintForm(MainState& s, bool preview) override {
        windows << preview;
        // A nonzero mark: rows that show a window expect TimeOver back at 0 after the call, so the
        // command has to clear it once the window returns.
        s.TimeOver = 42;
        return failure;
    }
    int showPrintPosDlg(MainState& s) override {
        ++dialogs;
        // Stands in for the user changing the font while the dialog is open, so the command has a
        // new size to recompute rows per page from; size 11 takes pageRows from 30 to 35 when the
        // dialog returns OK.
        if (newFontSize > 0)
            s.com.FoSize = newFontSize;
        return positionResult;
    }
};

} // namespace

class TestPrintCommand : public QObject {
    Q_OBJECT

private slots:
    void print_data() {
        QTest::addColumn<QString>("setup"); // letters: s screen scale changed, d first date empty, f window fails,
                                            // g GB607; q asks the question (ShowList 3 '0'), p the position dialog
        QTest::addColumn<int>("answer");    // to the question
        QTest::addColumn<int>("position");  // result of the position dialog
        QTest::addColumn<int>("newFontSize");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QChar>("show3");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("pageRows");
        // Zero means no answer is queued for the question (see the if below) and, for position,
        // that the dialog result is not used.
        const int none = 0;
        // A changed screen scale shows only its warning: no window, no question, no dialog, and
        // show(3) keeps its '0'.
        QTest::newRow("display scale changed")
            << "sqp" << none << none << 0 << QStringList{printmsg::scaleChanged} << false << QChar(u'0') << 0 << 30;
        QTest::newRow("first date empty: warned, then printed")
            << "d" << none << none << 0 << QStringList{printmsg::firstDateEmpty} << true << QChar(u'1') << 0 << 30;
        QTest::newRow("a failure skips the follow-ups")
            << "fqp" << none << none << 0 << QStringList{} << true << QChar(u'0') << 0 << 30;
        QTest::newRow("printed well: never asked again")
            << "q" << int(ModalResult::mrYes) << none << 0 << QStringList{printmsg::printedWell} << true << QChar(u'1')
            << 0 << 30;
        // Answering No leaves show(3) at '0', so the next print asks again; Yes stores '1'.
        QTest::newRow("printed badly: asked again")
            << "q" << int(ModalResult::mrNo) << none << 0 << QStringList{printmsg::printedWell} << true << QChar(u'0')
            << 0 << 30;
        QTest::newRow("position OK, new font size")
            << "p" << none << int(ModalResult::mrOk) << 11 << QStringList{printmsg::rowsPerPageChanged} << true
            << QChar(u'1') << 1 << 35;
        QTest::newRow("position OK, same rows")
            << "p" << none << int(ModalResult::mrOk) << 0 << QStringList{} << true << QChar(u'1') << 1 << 30;
        // A cancelled dialog keeps 30 rows even though the font was changed to 11.
        QTest::newRow("position cancelled")
            << "p" << none << int(ModalResult::mrCancel) << 11 << QStringList{} << true << QChar(u'1') << 1 << 30;
        QTest::newRow("GB607 keeps its rows")
            << "gp" << none << int(ModalResult::mrOk) << 11 << QStringList{} << true << QChar(u'1') << 1 << 30;
    }
    void print() {
        QFETCH(QString, setup);
        QFETCH(int, answer);
        QFETCH(int, position);
        QFETCH(int, newFontSize);
        QFETCH(QStringList, messages);
        QFETCH(bool, window);
        QFETCH(QChar, show3);
        QFETCH(int, dialogs);
        QFETCH(int, pageRows);
        PrintBook b;
        // Position 3 '0' makes the command ask whether the print came out well, and position 1 '0'
        // opens the position dialog; '1' skips each.
        b.s.com.setShow(3, setup.contains(u'q') ? u'0' : u'1');
        b.s.com.setShow(1, setup.contains(u'p') ? u'0' : u'1');
        if (setup.contains(u's'))
            b.platform.ppi = 120;
        if (setup.contains(u'd'))
            b.s.sheet.set(1, Col::Ymd, QString());
        if (setup.contains(u'g'))
            b.s.com.PaperName = QStringLiteral("GB607");
        if (answer)
            b.prompter.answer(answer);
        FakePrintForms forms;
        forms.failure = setup.contains(u'f');
        forms.positionResult = position;
        forms.newFontSize = newFontSize;
        // Set only so the test can check the call leaves kno unchanged.
        b.s.kno = 3;

        Print1Click(b.s, forms, true);
        QCOMPARE(b.prompter.texts(), messages);
        QCOMPARE(forms.windows, window ? QList<bool>{true} : QList<bool>{});
        QCOMPARE(b.s.com.show(3), show3);
        QCOMPARE(forms.dialogs, dialogs);
        QCOMPARE(b.s.pageRows, pageRows);
        QVERIFY(b.prompter.allAnswersUsed());
        if (window) {
            QCOMPARE(b.s.TimeOver, 0);
            QCOMPARE(b.s.kno, 3);
        }
    }

    void printOrPreview() {
        PrintBook b;
        b.s.com.setShow(3, u'1');
        b.s.com.setShow(1, u'1');
        FakePrintForms forms;
        Print1Click(b.s, forms, false);
        Print1Click(b.s, forms, true);
        QCOMPARE(forms.windows, QList<bool>({false, true}));
    }

    void pdfPrinters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("PDF") << "Microsoft Print to PDF" << true;
        // Lower-case "pdf" is not matched while "ACROBAT" in capitals is, so the PDF match depends
        // on case and the Acrobat match does not.
        QTest::newRow("pdf in lower case") << "cups-pdf writer" << false;
        QTest::newRow("Acrobat") << "Adobe Acrobat" << true;
        QTest::newRow("ACROBAT") << "ACROBAT DISTILLER" << true;
        QTest::newRow("a printer") << "Brother HL-L2375DW" << false;
    }
    void pdfPrinters() {
        QFETCH(QString, name);
        QFETCH(bool, pdf);
        QCOMPARE(isPdfPrinter(name), pdf);
    }
};

CASHBOOK_TEST(TestPrintCommand)
#include "tst_printcommand.moc"
