/*
 * Converts a generated book to PDF through runConvert, as the command line does, then reads it
 * back with pdftotext to check where words land and how bad arguments are refused. initTestCase
 * must run first: it points CASHBOOK_DATA_DIR at a temporary folder and stores the settings there,
 * so every later conversion uses them. writeBook turns PrintBook::makeRows into the CSV sheet, and
 * convert captures the error text and exit status. The position test converts once per paper and
 * reuses that PDF for all its data rows. Expected positions are in 96-dpi pixels and are compared
 * in points within a tolerance.
 */
#include "core/codec.h"
#include "core/convert.h"
#include "core/settingsfile.h"
#include "print/bookpdf.h"
#include "tests/print/printbook.h"
#include "tests/report/pdfwords.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// `cashbook --convert-to pdf`, read back with pdftotext: the pages, the carry and bottom rows and
// the positions of the texts as the layout places them (see tst_pagelayout.cpp and PrintBook for
// the hand-worked figures and pixels; pixels are 96 to the inch).
class TestBookPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a header line, then rows numbered from 1, each with a trailing comma. Each makeRows
    // entry loses its commas ("1,000" becomes "1000"), and its bars become field separators. For
    // rows = 88, makeRows gives 88 entries: the loop writes the first 87, and the grand total line
    // is written by hand instead of makeRows's last entry. The file name is fixed, so each call
    // overwrites the previous book.
    QString writeBook(int rows) const {
        QStringList lines{QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,")};
        const QStringList cells = PrintBook::makeRows(rows);
        for (int r = 1; r < cells.size(); ++r)
            lines << QString::number(r) + u',' + QString(cells[r - 1]).remove(u',').replace(u'|', u',') + u',';
        lines << QStringLiteral("3.33,96,現金出納帳,***** 合   計 *****,,,,NGK,,");
        const QString path = m_dir.filePath(QStringLiteral("会計.csv"));
        // A failed write stops the whole test program, since no conversion can run without the
        // book.
        if (!codec::writeLines(path, lines).ok())
            qFatal("cannot write the book");
        return path;
    }

    // Runs the conversion as the command line does; returns the exit status.
    int convert(const QStringList& args, QString* errText = nullptr) {
        // The error stream goes into a string so callers can match messages in it.
        QString text;
        QTextStream err(&text);
        // Only the PDF format is passed in the list of formats.
        const ConvertFormat formats[] = {pdfConvertFormat()};
        const int status = runConvert(args, err, formats);
        // Flushed before the text is handed back, so buffered messages are not lost.
        err.flush();
        if (errText)
            *errText = text;
        return status;
    }

private slots:
    // Runs before the test functions, so the settings below exist before any conversion.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The user's settings: the sheet font ＭＳ ゴシック 12 points, Western dates, A4.
        const QString root = m_dir.filePath(QStringLiteral("data"));
        // Set before any conversion runs, so the converter takes its settings from this temporary
        // folder.
        qputenv("CASHBOOK_DATA_DIR", root.toUtf8());
        QVERIFY(QDir().mkpath(root));
        // Starts from the defaults and overrides only the fields the expected positions depend on.
        ComRec com = DefaultComRec(root, QApplication::font());
        com.gVersion = 333;
        com.CellPixels = 21; // a stored row height: the font below is the user's
        com.FoName = QStringLiteral("ＭＳ ゴシック");
        com.FoSize = 12;
        com.setOption(1, u'0');
        QVERIFY(codec::writeLines(CashComPath(root), CashComLines(com)).ok());
    }

    void pagesLandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x"); // the left edge; negative: minus the right edge
        QTest::addColumn<int>("y");
        // A4: the title centred (226 wide), the page number 30 from the edge, the first row 7
        // below its slot at 123; numbers end 4 inside frames that stand 2 left of their columns.
        QTest::newRow("A4 title") << "A4" << 3 << 1 << "24年度現金出納帳" << 283 << 54;
        QTest::newRow("A4 page number") << "A4" << 3 << 1 << "Page:" << 681 << 65;
        QTest::newRow("A4 first date") << "A4" << 3 << 1 << "2024.04.01" << 64 << 130;
        QTest::newRow("A4 first tekiyou") << "A4" << 3 << 1 << "前年度繰越" << 249 << 130;
        // A negative x checks the right edge, because amounts are right-aligned: it must sit at
        // 747.
        QTest::newRow("A4 first balance") << "A4" << 3 << 1 << "10,000" << -747 << 130;
        QTest::newRow("A4 carry row") << "A4" << 3 << 2 << "前ページより繰越" << 249 << 130;
        QTest::newRow("A4 carried income") << "A4" << 3 << 2 << "15,000" << -565 << 130;
        QTest::newRow("A4 carried expense") << "A4" << 3 << 2 << "4,200" << -656 << 130;
        QTest::newRow("A4 carried balance") << "A4" << 3 << 2 << "20,800" << -747 << 130;
        // The bottom row sits in the last slot of page 2, the same y at which the layout test
        // finds it.
        QTest::newRow("A4 bottom row") << "A4" << 3 << 2 << "次ページへ繰越" << 249 << 1021;
        QTest::newRow("A4 bottom income") << "A4" << 3 << 2 << "29,000" << -565 << 1021;
        QTest::newRow("A4 bottom expense") << "A4" << 3 << 2 << "8,700" << -656 << 1021;
        QTest::newRow("A4 bottom balance") << "A4" << 3 << 2 << "30,300" << -747 << 1021;
        // "Page: 3" reads back as two words; the "3" starts six characters of 8 pixels after
        // "Page:", at 681 + 48 = 729.
        QTest::newRow("A4 last page number") << "A4" << 3 << 3 << "3" << 681 + 6 * 8 << 65;
        // GB607, 25 rows a page: margins 126 / 71, rows 32 apart from 119; amounts in ten
        // characters of 8 + 2.1 pixels from the field's left edge.
        QTest::newRow("GB607 title") << "GB607" << 4 << 1 << "24年度現金出納帳" << 373 << 21;
        QTest::newRow("GB607 page number") << "GB607" << 4 << 1 << "1" << 738 << 24;
        QTest::newRow("GB607 year") << "GB607" << 4 << 1 << "24" << 130 << 79;
        QTest::newRow("GB607 month") << "GB607" << 4 << 1 << "04" << 130 << 119;
        // The date "04 01" also reads back as two words; the day starts three characters of 8
        // pixels later, at 154.
        QTest::newRow("GB607 day") << "GB607" << 4 << 1 << "01" << 130 + 3 * 8 << 119;
        QTest::newRow("GB607 first tekiyou") << "GB607" << 4 << 1 << "前年度繰越" << 288 << 119;
        // "10000" follows five blanks in its ten-character field, so it starts 5 × 10 = 50 pixels
        // in, at 747; the extra 0.1 pixel per character is left to the tolerance.
        QTest::newRow("GB607 first balance") << "GB607" << 4 << 1 << "10000" << 697 + 5 * 10 << 119;
        QTest::newRow("GB607 bottom row") << "GB607" << 4 << 1 << "次ページへ繰越" << 288 << 919;
        QTest::newRow("GB607 bottom income") << "GB607" << 4 << 1 << "12000" << 485 + 5 * 10 << 919;
        // "3600" has six leading blanks: 590 + 60 = 650.
        QTest::newRow("GB607 bottom expense") << "GB607" << 4 << 1 << "3600" << 590 + 6 * 10 << 919;
        QTest::newRow("GB607 bottom balance") << "GB607" << 4 << 1 << "18400" << 697 + 5 * 10 << 919;
        QTest::newRow("GB607 carry row") << "GB607" << 4 << 2 << "前ページより繰越" << 288 << 119;
        // Page 2 brings page 1's balance of 18,400 to the first row position, 119.
        QTest::newRow("GB607 carried balance") << "GB607" << 4 << 2 << "18400" << 697 + 5 * 10 << 119;
    }
    void pagesLandWhereTheLayoutPutsThem() {
        // Without pdftotext nothing can be read back, so the test is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QString, paper);
        QFETCH(int, pages);
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(int, x);
        QFETCH(int, y);
        // One output folder per paper. The first data row for a paper converts the 88-row book,
        // and later rows for that paper reuse the PDF already there.
        const QString out = m_dir.filePath(QStringLiteral("out-") + paper);
        const QString pdf = QDir(out).filePath(QStringLiteral("会計.pdf"));
        if (!QFile::exists(pdf)) {
            QString err;
            QCOMPARE(convert({"--convert-to", "pdf", writeBook(88), "--outdir", out, "--paper", paper}, &err), 0);
            // A successful conversion reports that it wrote the file; otherwise the whole error
            // text is shown.
            QVERIFY2(err.contains(QStringLiteral("written")), qPrintable(err));
        }
        const std::vector<PdfWord> words = pdfWords(pdf);
        QVERIFY2(!words.empty(), "pdftotext read nothing");
        // The last word read must be on the last expected page: 3 for A4, 4 for GB607.
        QCOMPARE(words.back().page, pages);
        // Small amounts of a half-width pitch: a quarter pixel in the figures above is rounded.
        const double tolerance = halfMillimetre + (paper == QLatin1String("GB607") ? 0.75 : 0.0);
        // Collects every place the word was found, in pixels, for the failure message.
        QStringList seen;
        for (const PdfWord& w : words) {
            if (w.page != page || w.text != text)
                continue;
            // Negating the right edge lets one comparison serve both cases: x = -747 matches a
            // right edge of 747 pixels.
            const double edge = x >= 0 ? w.box.left() : -w.box.right();
            seen << QStringLiteral("%1,%2").arg(edge / pointsPerPixel).arg(w.box.top() / pointsPerPixel);
            // The first occurrence that is within tolerance on both axes passes. The same text
            // found elsewhere on the page only adds to seen.
            if (qAbs(edge - x * pointsPerPixel) <= tolerance && qAbs(w.box.top() - y * pointsPerPixel) <= tolerance)
                return;
        }
        // Reached only when no occurrence on the page matched.
        QFAIL(qPrintable(QStringLiteral("%1 not at %2,%3 on page %4; seen at %5")
                             .arg(text)
                             .arg(x)
                             .arg(y)
                             .arg(page)
                             .arg(seen.join(QStringLiteral("; ")))));
    }

    // Each row gives the expected exit status and part of the error text: 2 for a paper the format
    // does not know, 1 when the file itself cannot be written.
    void refusesWhatItCannotWrite_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("blocked"); // a folder stands where the file would go
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown paper") << "pdf"
                                       << "B5" << false << 2 << "unknown paper 'B5' for pdf (known: A4, GB607)";
        QTest::newRow("csv takes no paper") << "csv"
                                            << "A4" << false << 2 << "unknown paper 'A4' for csv (known: none)";
        QTest::newRow("file cannot be written") << "pdf"
                                                << "GB607" << true << 1 << "could not be written";
    }
    void refusesWhatItCannotWrite() {
        QFETCH(QString, format);
        QFETCH(QString, paper);
        QFETCH(bool, blocked);
        QFETCH(int, status);
        QFETCH(QString, text);
        // A folder per data tag keeps one row's output from affecting another.
        const QString out = m_dir.filePath(QStringLiteral("refused-") + QTest::currentDataTag());
        const QString target = QDir(out).filePath(QStringLiteral("会計.") + format);
        // A directory created at the target file's path makes the write fail.
        if (blocked)
            QVERIFY(QDir().mkpath(target));
        QString err;
        // A 30-row book is enough, since only the refusal is checked.
        QCOMPARE(convert({"--convert-to", format, writeBook(30), "--outdir", out, "--paper", paper}, &err), status);
        QVERIFY2(err.contains(text), qPrintable(err));
        // The blocking folder must still be there; without one, no file may have been created.
        QCOMPARE(QFileInfo(target).isDir(), blocked);
        QVERIFY(blocked || !QFile::exists(target));
    }
};

CASHBOOK_TEST(TestBookPdf)
#include "tst_bookpdf.moc"
