/*
 * Pins down how SplitCsvLine reads one line and how JoinCsvLine writes one. The reader drops a
 * final comma and treats double quotes as delimiters rather than escapes; the writer follows every
 * field with a comma and quotes a field holding one, and joinedLineSplitsBack ties the two
 * together for fields without quotes.
 */
#include "core/csvline.h"
#include "tests/support/testregistry.h"

#include <QTest>

class TestCsvLine : public QObject {
    Q_OBJECT

private slots:
    void splits_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "a,b,c" << QStringList{"a", "b", "c"};
        QTest::newRow("final comma adds no field") << "a,b," << QStringList{"a", "b"};
        QTest::newRow("quoted comma") << "a,\"b,c\",d" << QStringList{"a", "b,c", "d"};
        QTest::newRow("quoted last with comma") << "a,\"b,c\"," << QStringList{"a", "b,c"};
        QTest::newRow("quoted at end of line") << "a,\"b,c\"" << QStringList{"a", "b,c"};
        QTest::newRow("empty fields count") << ",,x," << QStringList{"", "", "x"};
        QTest::newRow("nine empty cells") << ",,,,,,,,," << QStringList(9, QString());
        QTest::newRow("empty line") << "" << QStringList{};
        QTest::newRow("one blank") << " " << QStringList{" "};
        // After a closing quote the next character is dropped and a new field starts without a
        // comma: here the second quote goes and b" becomes a field of its own.
        QTest::newRow("doubled quote is not an escape") << "\"a\"\"b\",c" << QStringList{"a", "b\"", "c"};
        QTest::newRow("unclosed quote swallows the rest") << "a,\"b,c,d" << QStringList{"a", "b,c,d"};
        QTest::newRow("char after closing quote dropped") << "\"ab\"xc,d" << QStringList{"ab", "c", "d"};
        // A quote that does not open a field is kept as plain text.
        QTest::newRow("quote inside a field") << "a\"b,c" << QStringList{"a\"b", "c"};
        QTest::newRow("japanese") << "1,06.04.01,,前年度繰越,,,10000,NKR,20240401,"
                                  << QStringList{"1", "06.04.01", "", "前年度繰越", "", "", "10000", "NKR", "20240401"};
    }
    void splits() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitCsvLine(line), fields);
    }

    void appendsToTheList() {
        QStringList fields{"x"};
        // The two-argument form appends to the list it is given rather than clearing it.
        SplitCsvLine(QStringLiteral("a,b,"), fields);
        QCOMPARE(fields, (QStringList{"x", "a", "b"}));
    }

    void joins_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList{"a", "b"} << "a,b,";
        QTest::newRow("comma quoted") << QStringList{"a", "b,c"} << "a,\"b,c\",";
        QTest::newRow("empty fields") << QStringList{"", "", ""} << ",,,";
        // A blank field is written as it is, unquoted.
        QTest::newRow("blank code") << QStringList{"2", " "} << "2, ,";
        QTest::newRow("no fields") << QStringList{} << "";
    }
    void joins() {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(JoinCsvLine(fields), line);
    }

    // What the writer joins, the reader splits back, as long as no field holds a double quote.
    void joinedLineSplitsBack() {
        const QStringList fields{"3", "2024.05.01", "食費,雑費", "", "1200", "", "-500", " ", "20240501"};
        QCOMPARE(SplitCsvLine(JoinCsvLine(fields)), fields);
    }
};

CASHBOOK_TEST(TestCsvLine)
#include "tst_csvline.moc"
