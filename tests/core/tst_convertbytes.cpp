#include "benchmarks/bookgen.h"
#include "core/codec.h"
#include "core/convert.h"
#include "tests/support/testregistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The bytes a conversion writes, pinned: generated books and a book of awkward cells are converted
// and the written file compared with the SHA-256 of the file the program wrote before its loading
// and saving were made faster. Any change in what is written shows here.
class TestConvertBytes : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes lines as book.csv, converts it and returns the SHA-256 of the written file in hex.
    QByteArray convertedHash(const QStringList& lines) {
        const QString in = m_dir.filePath(QStringLiteral("in"));
        const QString out = m_dir.filePath(QStringLiteral("out"));
        QDir(out).removeRecursively();
        QDir().mkpath(in);
        const QString path = QDir(in).filePath(QStringLiteral("book.csv"));
        if (!codec::writeLines(path, lines).ok())
            return "cannot write the book";
        QString text;
        QTextStream err(&text);
        if (runConvert({"--convert-to", "csv", path, "--outdir", out}, err) != 0)
            return "conversion failed: " + text.toUtf8();
        QFile written(QDir(out).filePath(QStringLiteral("book.csv")));
        if (!written.open(QIODevice::ReadOnly))
            return "nothing written";
        return QCryptographicHash::hash(written.readAll(), QCryptographicHash::Sha256).toHex();
    }

    // Cells the writer must reshape or keep exactly: quotes, commas, line breaks, look-alike
    // characters, half-width kana, padded and signed amounts, era dates without the era sign.
    static QStringList awkwardBook() {
        return {QStringLiteral("No,年月日,科目,摘  要,収入金額,支出金額,差引残高,ｺｰﾄﾞ,西暦符号,"),
                QStringLiteral("1,06.04.01,,前年度繰越,,,\"10,000\",NKR,20240401,"),
                QStringLiteral("2,06.04.02,会費,\"田中様,佐藤様\",\"1,500\",,, ,20240402,"),
                QStringLiteral("3,06.04.03,\"引用\",言った\"ね,,300,, ,20240403,"),
                QStringLiteral("4,06.04.04,ﾊﾝｶｸ,波〜線−マイナス‖,,-200,, ,20240404,"),
                QStringLiteral("5,06.04.05,雑費,  空白  ,0,,, ,,"),
                QStringLiteral("6,,,,,,, ,,"),
                QStringLiteral("7,06.04.30,,*** 小計 ***,,,,SK,20240430,"),
                QStringLiteral("3.33,96,現金出納帳,***** 合   計 *****,,,,NGK,,")};
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // No settings of the machine's user take part.
        qputenv("CASHBOOK_DATA_DIR", m_dir.filePath(QStringLiteral("data")).toUtf8());
    }

    void writesTheSameBytes_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("generated, 40 rows")
            << generateBook(40) << QByteArray("3eadfc42d26ef484a08e03f393ab3ec702745bdc9ff22e266e15b5150381c82b");
        QTest::newRow("generated, 1000 rows")
            << generateBook(1000) << QByteArray("0b86091af6a58abf2344c8caad08d38ff8ed5bd7a3561709650dde31705f7fbf");
        QTest::newRow("generated, 9999 rows")
            << generateBook(9999) << QByteArray("21bb9b7405707d5bd57e1642ec9263863b63ce27a88e4c5f1fbc1b3b91dd38a7");
        QTest::newRow("awkward cells") << awkwardBook()
                                       << QByteArray(
                                              "4d176da6c6c0a31f2dc9d62d0183b3c0e138cf20d582c0118d33c55f5aec59da");
    }
    void writesTheSameBytes() {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, sha256);
        QCOMPARE(convertedHash(lines), sha256);
    }
};

CASHBOOK_TEST(TestConvertBytes)
#include "tst_convertbytes.moc"
