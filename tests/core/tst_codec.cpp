#include "core/codec.h"
#include "tests/core/smalldisk.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCodec : public QObject {
    Q_OBJECT

private slots:
    void encodesCodePage932_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("No,12000,") << QByteArray("No,12000,");
        QTest::newRow("kanji") << QStringLiteral("食費") << QByteArray("\x90\x48\x94\xEF");
        QTest::newRow("half-width kana") << QStringLiteral("ｺｰﾄﾞ") << QByteArray("\xBA\xB0\xC4\xDE");
        QTest::newRow("wave dash maps to tilde") << QStringLiteral("\u301C") << QByteArray("\x81\x60");
        QTest::newRow("minus sign maps") << QStringLiteral("\u2212") << QByteArray("\x81\x7C");
        QTest::newRow("yen sign is 5C") << QStringLiteral("\u00A5") << QByteArray("\x5C");
        QTest::newRow("NEC circled one") << QStringLiteral("①") << QByteArray("\x87\x40");
    }
    void encodesCodePage932() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const codec::Encoded e = codec::encode(text);
        QVERIFY(e.ok);
        QCOMPARE(e.bytes, bytes);
    }

    void refusesCharactersWithoutPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("emoji") << QStringLiteral("ab\U0001F600c") << 2;
        QTest::newRow("hangul") << QStringLiteral("食費한") << 2;
        QTest::newRow("first") << QStringLiteral("한abc") << 0;
        // Both would vanish or change without a word: the converter drops a final lone surrogate
        // and turns this private-use character into the numero sign.
        QTest::newRow("lone surrogate at the end") << (QStringLiteral("ab") + QChar(0xD800)) << 2;
        QTest::newRow("private use with a one-way mapping") << (QStringLiteral("ab") + QChar(0xF86F)) << 2;
    }
    void refusesCharactersWithoutPlace() {
        QFETCH(QString, text);
        QFETCH(int, index);
        const codec::Encoded e = codec::encode(text);
        QVERIFY(!e.ok);
        QCOMPARE(e.badChar, qsizetype(index));
    }

    void splitsLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final end") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lone lf") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("empty lines kept") << QStringLiteral("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void splitsLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(codec::splitLines(text), lines);
    }

    // The file read one line at a time cuts the lines where splitLines cuts the whole text, also
    // where the lines end in every way across the runs the bytes are decoded in.
    void readsEachLineAsSplitLines_data() {
        splitsLines_data();
        QString text;
        QStringList lines;
        const QString ends[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
        for (int i = 0; i < 9000; ++i) {
            lines << QStringLiteral("%1,会費,").arg(i) + (i % 7 == 0 ? QString() : QStringLiteral("摘要"));
            text += lines.constLast() + ends[i % 3];
        }
        QTest::newRow("longer than one run, every kind of line end") << text << lines;
    }
    void readsEachLineAsSplitLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(codec::encode(text).bytes);
        file.close();
        QStringList read;
        const codec::ReadResult result = codec::readEachLine(
            path, [](qsizetype) {}, [&read](QStringView line) { read << line.toString(); });
        QVERIFY(result.ok());
        QCOMPARE(read, lines);
    }

    void writesAndReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.csv");
        const QStringList lines{QStringLiteral("No,年月日,"), QStringLiteral("1,06.04.01,食費,")};
        QVERIFY(codec::writeLines(path, lines).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), 2);
        const codec::ReadResult back = codec::readLines(path);
        QVERIFY(back.ok());
        QCOMPARE(back.lines, lines);
    }

    // A character with no place in code page 932 refuses the whole write, also when it stands
    // after the first pieces of a long book have already gone to the temporary file.
    void refusedWriteKeepsOldFile_data() {
        QTest::addColumn<int>("before"); // lines of the new text ahead of the bad one
        QTest::newRow("second line") << 1;
        QTest::newRow("after the first pieces") << 20000;
    }
    void refusedWriteKeepsOldFile() {
        QFETCH(int, before);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.csv");
        QVERIFY(codec::writeLines(path, {QStringLiteral("old")}).ok());
        QStringList lines(before, QStringLiteral("1,06.04.01,食費,スーパー,,1200,8800, ,20240401,"));
        lines << QStringLiteral("x한");
        const codec::WriteResult r = codec::writeLines(path, lines);
        QCOMPARE(r.status, codec::Status::Unencodable);
        QCOMPARE(r.badLine, before);
        QCOMPARE(r.badColumn, 1);
        QCOMPARE(r.badText, QStringLiteral("한"));
        QCOMPARE(codec::readLines(path).lines, QStringList{"old"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.csv"});
        QVERIFY(codec::describeWriteError(path, r).contains(QStringLiteral("%1行目").arg(before + 1)));
    }

    void failedWriteIsReported() {
        const codec::WriteResult r = codec::writeLines(QStringLiteral("/nonexistent-folder/x.csv"), {"a"});
        QCOMPARE(r.status, codec::Status::WriteFailed);
    }

    // A disk that runs full in the middle of a save: the write says why and the old file stays
    // whole, with no temporary file left beside it. The new text is smaller than Qt's write buffer,
    // so its bytes reach the disk only when the file is closed.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("lineByLine"); // written as lines, a piece at a time
        QTest::newRow("no room at all") << qint64(0) << false;
        QTest::newRow("room for part of it") << qint64(4096) << false;
        QTest::newRow("line by line, room for part of it") << qint64(4096) << true;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(qint64, room);
        QFETCH(bool, lineByLine);
        SmallDisk disk;
        SKIP_WITHOUT_SMALL_DISK(disk);
        const QString path = disk.filePath(QStringLiteral("book.csv"));
        const QByteArray old(8000, 'o');
        QVERIFY(codec::writeBytes(path, old).ok());
        QVERIFY(disk.fill(room));
        const QString line(98, u'n'); // 100 bytes with its line end
        const codec::WriteResult r = lineByLine ? codec::writeLines(path, QStringList(2000, line))
                                                : codec::writeBytes(path, QByteArray(10000, 'n'));
        QCOMPARE(r.status, codec::Status::WriteFailed);
        QCOMPARE(r.errorString, qt_error_string(ENOSPC));
        QCOMPARE(contentOf(path), old);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"book.csv", "filler"}));
    }

    // The disk took the bytes but cannot confirm them (an I/O error on the device).
    void failedSyncKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.csv");
        QVERIFY(codec::writeLines(path, {QStringLiteral("old")}).ok());
        const codec::ScopedSyncCall refuse([](int) { return EIO; });
        const codec::WriteResult r = codec::writeLines(path, {QStringLiteral("new")});
        QCOMPARE(r.status, codec::Status::WriteFailed);
        QCOMPARE(r.errorString, qt_error_string(EIO));
        QCOMPARE(contentOf(path), QByteArray("old\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.csv"});
        QVERIFY(codec::describeWriteError(path, r).endsWith(qt_error_string(EIO)));
    }

    void readsBadBytesAsError_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bad second byte") << QByteArray("ok\r\nab\x81\x20\r\n");
        QTest::newRow("cut after a first byte") << QByteArray("ok\r\nab\x82");
    }
    void readsBadBytesAsError() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const codec::ReadResult r = codec::readLines(path);
        QCOMPARE(r.status, codec::Status::BadBytes);
        QVERIFY(r.badByte >= 4);
        QCOMPARE(codec::readLines(dir.filePath("missing.csv")).status, codec::Status::Missing);
    }
};

CASHBOOK_TEST(TestCodec)
#include "tst_codec.moc"
