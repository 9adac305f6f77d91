/*
 * Tests the comma-text helpers and the list-file reader and writer against files written byte for
 * byte in a temporary folder. The data-driven split and join cases fix how blanks, tabs, quotes
 * and commas form fields. The file tests write raw bytes with the helpers below, read them through
 * readListFile, and compare what writeListFile leaves on disk. They also cover the reader's
 * upgrade flag, its failure statuses and the letter-case lookup of a list's path.
 */
#include "lists/listfiles.h"

#include "tests/support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace listfiles;

namespace {

// Returns only the encoded bytes from codec::encode and drops whatever else it reports, so the
// texts passed in are expected to encode without trouble.
QByteArray sjis(const QString& text) {
    return codec::encode(text).bytes;
}

// A failing QVERIFY returns from this helper only; the failure is still recorded, but the calling
// test runs on with an unwritten file.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An unopenable file gives an empty array, which no expected content in these tests equals.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ListFilesTest : public QObject {
    Q_OBJECT

private slots:
    void split_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "1,現金,1" << QStringList{"1", "現金", "1"};
        QTest::newRow("padded number quoted") << "\"    1\",現金,1" << QStringList{"    1", "現金", "1"};
        // A plain blank splits 交通 費 in two, so three comma-separated parts give four fields.
        QTest::newRow("blank ends a field") << "1,交通 費,1" << QStringList{"1", "交通", "費", "1"};
        QTest::newRow("blanks around commas skipped") << "  1 , 現金 ,1  " << QStringList{"1", "現金", "1"};
        QTest::newRow("tab ends a field") << "1,a\tb" << QStringList{"1", "a", "b"};
        QTest::newRow("quoted comma and quote") << "1,\"a,\"\"b\"\" c\",0" << QStringList{"1", "a,\"b\" c", "0"};
        QTest::newRow("empty middle field") << "1,,1" << QStringList{"1", "", "1"};
        QTest::newRow("leading comma") << ",現金,1" << QStringList{"", "現金", "1"};
        // Two commas give three fields, and the quoted padding of the number is kept on reading.
        QTest::newRow("trailing comma") << "\"    5\",," << QStringList{"    5", "", ""};
        QTest::newRow("two fields") << "1,現金" << QStringList{"1", "現金"};
        // A quote that never closes takes the rest of the line as the field's text.
        QTest::newRow("unterminated quote") << "1,\"abc" << QStringList{"1", "abc"};
        QTest::newRow("full-width blank is text") << "1,会　費,1" << QStringList{"1", "会　費", "1"};
        QTest::newRow("empty line") << "" << QStringList{};
    }
    void split() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(splitCommaText(line), fields);
    }

    void join_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringList{"1", "現金", "1"} << "1,現金,1";
        QTest::newRow("padded number") << QStringList{"    1", "現金", "1"} << "\"    1\",現金,1";
        // The field with a comma and quotes is quoted and its quotes are doubled; the empty last
        // field leaves a trailing comma.
        QTest::newRow("comma and quote") << QStringList{"2", "a,\"b\"", ""} << "2,\"a,\"\"b\"\"\",";
        QTest::newRow("blank and empty") << QStringList{"3", "", ""} << "3,,";
        QTest::newRow("control character") << QStringList{"4", "a\tb", "x"} << "4,\"a\tb\",x";
    }
    void join() {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        QCOMPARE(joinCommaText(fields), line);
        // Only the first fields.size() parts of the split are compared, so any extra field the
        // split yields does not fail the round trip.
        QCOMPARE(splitCommaText(line).mid(0, fields.size()), fields);
    }

    // A file read and saved again loses the padding of the numbers and keeps every name,
    // blanks and commas included, and the blank rows.
    void roundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Kamoku.kmd");
        // The second line has an empty number field and a quoted name holding a blank and a comma;
        // the fourth has no third field.
        writeBytes(path, sjis("\"    1\",現金,1\r\n,\"交通 費,雑\",0\r\n\"    3\",,\r\n4,会費\r\n"));
        const ReadResult read = readListFile(path);
        QVERIFY(read.ok());
        QCOMPARE(int(read.rows.size()), 4);
        // The empty number field reads back as 2, the row's place in the file.
        QCOMPARE(read.rows[1].no, QStringLiteral("2"));
        QCOMPARE(read.rows[1].name, QStringLiteral("交通 費,雑"));
        QCOMPARE(read.rows[1].third, QStringLiteral("0"));
        QCOMPARE(read.rows[2].name, QString());
        QCOMPARE(read.rows[3].third, QString()); // no flag field: hidden in the picker

        QVERIFY(writeListFile(path, read.rows).ok());
        // Writing drops the padding ("    1" becomes 1), fills in 2, and gives the fourth row a
        // trailing comma for its empty third field.
        QCOMPARE(readBytes(path), sjis("1,現金,1\r\n2,\"交通 費,雑\",0\r\n3,,\r\n4,会費,\r\n"));
        const ReadResult again = readListFile(path);
        QCOMPARE(again.rows[1].name, QStringLiteral("交通 費,雑"));
    }

    void upgradeSetsEveryFlag() {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.kmd");
        writeBytes(path, sjis("1,現金\r\n2,預金,0\r\n3\r\n"));
        // With true the third field of every row becomes 1, whether it was 0, missing, or the row
        // held only a number.
        const ReadResult read = readListFile(path, true);
        QVERIFY(read.ok());
        QCOMPARE(int(read.rows.size()), 3);
        for (const ListRow& row : read.rows)
            QCOMPARE(row.third, QStringLiteral("1"));
    }

    void failures() {
        QTemporaryDir dir;
        QCOMPARE(readListFile(dir.filePath("none.kmd")).status, codec::Status::Missing);
        const QString bad = dir.filePath("bad.kmd");
        // These bytes do not decode, so the read fails with BadBytes even though the upgrade flag
        // is set.
        writeBytes(bad, QByteArray("1,\x82\r\n"));
        const ReadResult read = readListFile(bad, true);
        QCOMPARE(read.status, codec::Status::BadBytes);
        QVERIFY(read.rows.empty());
        QCOMPARE(readBytes(bad), QByteArray("1,\x82\r\n")); // left as it was
    }

    void letterCaseOfTheFileName() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Tekiyou.tkd"), "1,a,\r\n");
        // An existing file whose name differs only in letter case is returned under its real name;
        // with no match the path comes back as given.
        QCOMPARE(resolveListPath(dir.filePath("tekiyou.tkd")), dir.filePath("Tekiyou.tkd"));
        QCOMPARE(resolveListPath(dir.filePath("other.tkd")), dir.filePath("other.tkd"));
    }
};

CASHBOOK_TEST(ListFilesTest)
#include "tst_listfiles.moc"
