/*
 * Runs the kamoku sort and the date sort against fixture books and checks the sheet, clipboard,
 * prompts, undo and saving afterwards. Each test builds a FixtureBook from a folder under the sort
 * test data and drives a sorting entry point with its MainState. It then expects an empty result
 * from differencesFrom() and, after one undo, from differencesFrom("book.csv"). Answers are queued
 * on the fixture's prompter before a command runs, because the command asks its question during
 * the call. The kamoku sort leaves a sorted view; the date sort leaves the ordinary book, marked
 * modified.
 */
#include "core/bookfile.h"
#include "core/mainstate.h"
#include "editing/sorting.h"
#include "editing/undo.h"
#include "editing/viewmessages.h"

#include "tests/support/bookfixture.h"
#include "tests/support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Joins a fixture name to the sort folder under CASHBOOK_TEST_DATA, which must expand to a string
// literal for the concatenation to compile.
QString fixture(const char* name) {
    return QStringLiteral(CASHBOOK_TEST_DATA "/sort/") + QLatin1String(name);
}

// Returns the file's bytes, or an empty array when it cannot be opened, so a missing file compares
// as empty instead of failing here.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SortingTest : public QObject {
    Q_OBJECT

private slots:
    // The A row first, then the B rows by date, each group closed by its subtotal; the carry row,
    // the blank row and the subtotal of rows without kamoku leave for the clipboard.
    void kamokuSort() {
        FixtureBook b(fixture("kamoku-bab"));
        sorting::KamokuSortClick(b.s);
        QCOMPARE(b.differencesFrom(), QString());
        // Each row taken out reaches the clipboard as tab-separated cells ending in CRLF, in the
        // order the comment above gives.
        QCOMPARE(b.platform.clipboard, QStringLiteral("\t\t\t\t\t\t \t\r\n"
                                                      "2024.04.01\t\t前年度繰越\t\t\t\tNKR\t20240401\r\n"
                                                      "\t\t*** 小計 ***\t\t\t\tKSK\t\r\n"));
        QVERIFY(b.s.sortedView());
        QVERIFY(b.s.sortData);
        // After the kamoku sort both sort commands are disabled and undo3 is enabled; one
        // EditUndo1Execute restores book.csv and leaves the sorted view.
        QVERIFY(!b.s.commands.kamokuSort && !b.s.commands.ymdSort && b.s.commands.undo3);
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        QVERIFY(!b.s.sortedView());
    }

    // Date order from the cursor row or over the selected rows, after the question.
    void dateSort_data() {
        // A null QRect means no selection, so the command asks the sortFromCursor question; a
        // whole-row selection asks about that range instead.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("cursorRow");
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<QString>("question");
        const QString fromCursor = viewmsg::sortFromCursor;
        QTest::newRow("a dateless row stays behind the date above it")
            << fixture("date-dateless") << 2 << QRect() << fromCursor;
        QTest::newRow("rows 9 and 10 of one date keep their order")
            << fixture("date-equal") << 2 << QRect() << fromCursor;
        QTest::newRow("an entry before the opening carry row")
            << fixture("date-before-carry") << 1 << QRect() << fromCursor;
        QTest::newRow("rows 5-8 selected")
            << fixture("date-rows5-8") << 8 << wholeRows(5, 8) << QStringLiteral("5～8行目まで並べ替えます。");
    }
    void dateSort() {
        QFETCH(QString, folder);
        QFETCH(int, cursorRow);
        QFETCH(QRect, selection);
        QFETCH(QString, question);
        FixtureBook b(folder);
        b.s.lno = cursorRow;
        b.s.selection = selection;
        // The OK answer is queued first because ymdSortClick asks before it sorts; texts() records
        // the single question asked.
        b.prompter.answer(ModalResult::mrOk);
        sorting::ymdSortClick(b.s);
        QCOMPARE(b.prompter.texts(), QStringList{question});
        QCOMPARE(b.differencesFrom(), QString());
        // Unlike the kamoku sort, the date sort leaves no sorted view, marks the sheet modified
        // and keeps both sort commands enabled.
        QVERIFY(!b.s.sortedView());
        QVERIFY(b.s.sortData && b.s.sheetModified);
        QVERIFY(b.s.commands.ymdSort && b.s.commands.kamokuSort);
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
    }

    // Nothing changes when the cursor is on the grand total row or the question is cancelled.
    void dateSortRefused_data() {
        QTest::addColumn<int>("cursorRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("grand total row") << 11 << viewmsg::cursorOnLastRow;
        QTest::newRow("cancelled") << 2 << viewmsg::sortFromCursor;
    }
    void dateSortRefused() {
        QFETCH(int, cursorRow);
        QFETCH(QString, message);
        FixtureBook b(fixture("date-equal"));
        b.s.lno = cursorRow;
        // An answer is queued only for rows above maxl; on the grand total row the command shows
        // cursorOnLastRow and asks nothing.
        if (cursorRow < b.s.maxl)
            b.prompter.answer(ModalResult::mrCancel);
        sorting::ymdSortClick(b.s);
        QCOMPARE(b.prompter.texts(), QStringList{message});
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        // An empty UndoListOld shows that a refused sort records no undo step.
        QVERIFY(b.s.UndoListOld.isEmpty());
    }

    // A date-sorted book is the ordinary book and is saved in place; the kamoku-sorted view is not.
    void saveAfterSort_data() {
        QTest::addColumn<bool>("kamoku");
        QTest::newRow("date sort") << false;
        QTest::newRow("kamoku sort") << true;
    }
    void saveAfterSort() {
        QFETCH(bool, kamoku);
        FixtureBook b(fixture("kamoku-bab"));
        // The book is copied into the fixture's temporary directory and every path field of the
        // state points there, so saving writes the copy and not the test data.
        const QString path = b.dataPath(QStringLiteral("book.csv"));
        QVERIFY(QFile::copy(fixture("kamoku-bab") + QStringLiteral("/book.csv"), path));
        b.s.tempPathName = b.s.com.PathName = path;
        b.s.dataRootDir = b.s.tempDir = b.tmp.path();
        b.s.com.DataDir = b.tmp.path();
        if (kamoku) {
            sorting::KamokuSortClick(b.s);
        } else {
            b.prompter.answer(ModalResult::mrOk);
            sorting::ymdSortClick(b.s);
        }
        // Drops the sort question so the count below sees only what saving asks.
        b.prompter.clear();
        if (!kamoku)
            b.prompter.answer(ModalResult::mrOk); // the overwrite question
        const QByteArray before = readAll(path);
        FileSave1Execute(b.s, Sender::FileSave1);
        // A kamoku-sorted view must leave the file's bytes unchanged and a date-sorted book must
        // rewrite them; in both cases exactly one prompt appears and every queued answer is used.
        QCOMPARE(readAll(path) == before, kamoku);
        QCOMPARE(b.prompter.texts().size(), 1);
        QVERIFY(b.prompter.allAnswersUsed());
    }
};

// Hands the class to CASHBOOK_TEST from the test registry header; the moc include supplies the
// Q_OBJECT code for a class defined in a .cpp file.
CASHBOOK_TEST(SortingTest)
#include "tst_sorting.moc"
