/*
 * Sets up start-up tests: a program folder and a data root inside the fixture's temporary folder,
 * with the data root passed to the code under test through the CASHBOOK_DATA_DIR environment
 * variable. The constructor sets that variable and the destructor unsets it. Helpers build paths
 * in either folder, copy the shipped files into the program folder, and read or write raw bytes or
 * encoded lines.
 */
#pragma once

#include "core/codec.h"
#include "tests/support/statefixture.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTest>

// A program folder and a data root in a temporary folder, and a state object over them.
struct StartFixture : StateFixture {
    QFont windowFont{QStringLiteral("IPAGothic"), 12};

    StartFixture() : StateFixture(QDateTime(QDate(2026, 5, 10), QTime(10, 0))) {
        platform.program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(platform.program);
        // The variable belongs to the process, so two fixtures alive at once share it, and the
        // first one destroyed unsets it for both.
        qputenv("CASHBOOK_DATA_DIR", dataRoot().toUtf8());
    }
    ~StartFixture() { qunsetenv("CASHBOOK_DATA_DIR"); }

    QString dataRoot() const { return tmp.filePath(QStringLiteral("data")); }
    QString program(const QString& name) const { return QDir(platform.program).filePath(name); }
    QString data(const QString& relative) const { return QDir(dataRoot()).filePath(relative); }

    // The files that ship beside the program, as the install step leaves them.
    void shipFirstRunFiles() {
        // The shipped files are found relative to the test data folder. Each one must copy, so a
        // name already in the program folder fails the test.
        const QDir dist(QStringLiteral(CASHBOOK_TEST_DATA "/../../dist"));
        for (const QString& name : dist.entryList(QDir::Files))
            QVERIFY(QFile::copy(dist.filePath(name), program(name)));
    }

    // A missing or unreadable file gives empty bytes, the same result as an empty file.
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        // Both writers create the parent folders first, so a test can place a file several folders
        // deep in one call.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static void writeLines(const QString& path, const QStringList& lines) {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(codec::writeLines(path, lines).ok());
    }
};
