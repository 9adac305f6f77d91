/*
 * Drives runConvert with the argument list the command line would give it, on books written into a
 * temporary folder, and checks the exit status, the text sent to the error stream and the file
 * left in the output folder. Each test writes its rows as in.csv in the in folder through
 * codec::writeLines, converts into the out folder and reads the result back with codec::readLines,
 * so the encoding matches on both sides. The cases cover recomputed balances and totals, refused
 * books that must leave no file, failed writes that must keep an older file, and unusable command
 * lines.
 */
#include "core/codec.h"
#include "core/convert.h"
#include "tests/core/smalldisk.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cerrno>
#include <optional>

namespace {

// Title row every fixture starts with; it comes back as the first written line, so data rows begin
// at index 1 of written().
const QString kTitles = QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,");

} // namespace

// The headless conversion, run the way the command line runs it, on book files in a scratch folder.
class TestConvert : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Subfolders of m_dir, reset by init before each test; the helpers put in.csv in one and
    // expect it in the other.
    QString m_in, m_out;

    // Writes lines as in.csv and returns its path.
    QString source(const QStringList& lines) const {
        const QString path = QDir(m_in).filePath(QStringLiteral("in.csv"));
        if (!codec::writeLines(path, lines).ok())
            qFatal("cannot write the fixture");
        return path;
    }
    // Runs the conversion of lines written as in.csv; returns the exit status and the error text.
    int convert(const QStringList& lines, QString* errText = nullptr) {
        return run({"--convert-to", "csv", source(lines), "--outdir", m_out}, errText);
    }
    static int run(const QStringList& args, QString* errText = nullptr) {
        QString text;
        QTextStream err(&text);
        const int status = runConvert(args, err);
        // QTextStream buffers, so it must be flushed before text is read, or the message could
        // come back empty or cut short.
        err.flush();
        if (errText)
            *errText = text;
        return status;
    }
    QStringList written() const { return codec::readLines(QDir(m_out).filePath(QStringLiteral("in.csv"))).lines; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // No settings of the machine's user take part.
        qputenv("CASHBOOK_DATA_DIR", m_dir.filePath(QStringLiteral("data")).toUtf8());
    }
    void init() {
        m_in = m_dir.filePath(QStringLiteral("in"));
        m_out = m_dir.filePath(QStringLiteral("out"));
        // Both folders are removed so no earlier output survives into an existence check; only in
        // is recreated, and out is made by the conversion or by a test that creates it first.
        QDir(m_in).removeRecursively();
        QDir(m_out).removeRecursively();
        QVERIFY(QDir().mkpath(m_in));
    }

    void correctsWrongFigures() {
        QString err;
        QCOMPARE(convert({kTitles, "1,06.04.01,,前年度繰越,,,10000,NKR,20240401,",
                          "2,06.05.01,食費,スーパー,,1200,9999, ,20240501,", "3,06.05.02,会費,5月分,500,,1, ,20240502,",
                          "3.33,96,現金出納帳,***** 合   計 *****,,7,7,NGK,,"},
                         &err),
                 0);
        const QStringList out = written();
        QCOMPARE(out.size(), 5);
        // Balances are rebuilt from the carried-forward 10000: 10000 − 1200 = 8800, then 8800 +
        // 500 = 9300, replacing the given 9999 and 1.
        QCOMPARE(out.mid(1, 3), (QStringList{"1,06.04.01,,前年度繰越,,,10000,NKR,20240401,",
                                             "2,06.05.01,食費,スーパー,,1200,8800, ,20240501,",
                                             "3,06.05.02,会費,5月分,500,,9300, ,20240502,"}));
        // The total row is recomputed too: its 7 and 7 become income 500 and expense 1200, and its
        // balance becomes 9300; only the tail of the row is compared.
        QVERIFY2(out.at(4).endsWith(",現金出納帳,***** 合   計 *****,500,1200,9300,NGK,,"), qPrintable(out.at(4)));
        // Success is reported on the same stream as errors, so err carries the written message
        // even at status 0.
        QVERIFY(err.contains(QStringLiteral("written")));
    }

    void writesTheMissingGrandTotalRow() {
        QCOMPARE(convert({kTitles, "1,06.04.01,,前年度繰越,,,10000,NKR,20240401,",
                          "2,06.05.01,食費,スーパー,,1200,8800, ,20240501,"}),
                 0);
        const QStringList out = written();
        QCOMPARE(out.size(), 4);
        QVERIFY2(out.at(3).startsWith(QStringLiteral("3.33,")), qPrintable(out.at(3)));
        // The carried-forward 10000 is not counted as income, so the income cell stays empty
        // beside expense 1200 and balance 8800.
        QVERIFY2(out.at(3).endsWith(",現金出納帳,***** 合   計 *****,,1200,8800,NGK,,"), qPrintable(out.at(3)));
    }

    // A row added below the total line keeps its amounts; the total goes to the end and counts it.
    void rowBelowTheTotalLine() {
        QCOMPARE(convert({kTitles, "1,06.04.01,,前年度繰越,,,10000,NKR,20240401,",
                          "3.33,96,現金出納帳,***** 合   計 *****,,,10000,NGK,,",
                          "2,06.05.02,会費,5月分,500,,, ,20240502,"}),
                 0);
        const QStringList out = written();
        QCOMPARE(out.size(), 4);
        // The empty balance is filled from the 10000 above plus this row's 500, giving 10500, and
        // the total row moves below it.
        QCOMPARE(out.at(2), QStringLiteral("2,06.05.02,会費,5月分,500,,10500, ,20240502,"));
        QVERIFY2(out.at(3).endsWith(",現金出納帳,***** 合   計 *****,500,,10500,NGK,,"), qPrintable(out.at(3)));
    }

    // A book that cannot be taken as it stands stops the conversion before anything is written.
    void refusesBrokenBooks_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        QTest::newRow("line of the sibling program")
            << QStringList{kTitles, "1,06.04.01,,前年度繰越,,,10000.00,NKR,20240401,x,"} << "could not be loaded";
        const QString row1 = QStringLiteral("1,06.04.01,,前年度繰越,,,10000,NKR,20240401,");
        QTest::newRow("amount that is not a number")
            << QStringList{kTitles, row1, "2,06.05.01,食費,x,,12a,,,20240501,"} << "2行目の支出金額「12a」";
        QTest::newRow("amount with decimals")
            << QStringList{kTitles, row1, "2,06.05.01,食費,x,120.5,,,,20240501,"} << "2行目の収入金額「120.5」";
        QTest::newRow("amount beyond 32 bits")
            << QStringList{kTitles, row1, "2,06.05.01,食費,x,,2147483648,,,20240501,"}
            << "2行目の支出金額「2147483648」";
        QTest::newRow("title line only") << QStringList{kTitles} << "could not be loaded";
    }
    void refusesBrokenBooks() {
        QFETCH(QStringList, lines);
        QFETCH(QString, reason);
        QString err;
        QCOMPARE(convert(lines, &err), 1);
        QVERIFY2(err.contains(reason), qPrintable(err));
        QVERIFY(!QFile::exists(QDir(m_out).filePath(QStringLiteral("in.csv"))));
    }

    // A book that cannot be written whole is not written at all: the older book at the target stays
    // as it was and the command fails with the system's reason.
    void failedWriteKeepsTheOlderBook_data() {
        QTest::addColumn<bool>("fullDisk"); // otherwise the disk refuses to confirm the bytes
        QTest::newRow("disk full") << true;
        QTest::newRow("sync refused") << false;
    }
    void failedWriteKeepsTheOlderBook() {
        QFETCH(bool, fullDisk);
        SmallDisk disk;
        // Only the disk-full row needs the small filesystem and is skipped where it cannot be had;
        // the sync row writes into m_out.
        if (fullDisk)
            SKIP_WITHOUT_SMALL_DISK(disk);
        const QString outDir = fullDisk ? disk.path() : m_out;
        QVERIFY(QDir().mkpath(outDir));
        const QString target = QDir(outDir).filePath(QStringLiteral("in.csv"));
        const QByteArray older("older book\r\n");
        QVERIFY(codec::writeBytes(target, older).ok());
        const QString path = source({kTitles, "1,06.04.01,,前年度繰越,,,10000,NKR,20240401,"});
        if (fullDisk)
            QVERIFY(disk.fill(0));
        std::optional<codec::ScopedSyncCall> refuse;
        if (!fullDisk)
            refuse.emplace([](int) { return EIO; });
        QString err;
        QCOMPARE(run({"--convert-to", "csv", path, "--outdir", outDir}, &err), 1);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), older);
        // The message must carry the system text for the errno raised: ENOSPC for the full disk,
        // EIO for the refused sync.
        QVERIFY2(err.contains(qt_error_string(fullDisk ? ENOSPC : EIO)), qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("cashbook: written")), qPrintable(err));
    }

    void refusesBytesOutsideTheCodePage() {
        const QString path = QDir(m_in).filePath(QStringLiteral("in.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Raw bytes are written with QFile so no codec can reshape them; the conversion must
        // refuse them and write nothing.
        file.write("No,\x82\r\n1,\xFF\xFF,,,,,,,,\r\n");
        file.close();
        QString err;
        QCOMPARE(run({"--convert-to", "csv", path, "--outdir", m_out}, &err), 1);
        QVERIFY(!QFile::exists(QDir(m_out).filePath(QStringLiteral("in.csv"))));
    }

    void refusesWrongCommandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("no file") << QStringList{"--convert-to", "csv"} << 2 << "usage:";
        // Status 2 marks an unusable command line, while a file that cannot be found gives 1, as a
        // refused book does.
        QTest::newRow("other format") << QStringList{"--convert-to", "pdf", "a.csv"} << 2 << "unknown target format";
        QTest::newRow("missing file") << QStringList{"--convert-to", "csv", "/nonexistent/a.csv"} << 1
                                      << "file not found";
    }
    void refusesWrongCommandLines() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, text);
        QString err;
        QCOMPARE(run(args, &err), status);
        QVERIFY2(err.contains(text), qPrintable(err));
    }
};

CASHBOOK_TEST(TestConvert)
#include "tst_convert.moc"
