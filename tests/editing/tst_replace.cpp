/*
 * Drives the replace commands over a fixture book, with the dialog's result and one answer per
 * question queued on the prompter. Each case checks the cells, the questions asked, the modified
 * flag, and that one undo restores the book. TekiyouRepClick searches the one column chosen by its
 * sender, while AllReplaceClick searches every column and recalculates amounts. Further tests
 * cover the search and replacement history lists and the two files, under the data root, that hold
 * them.
 */
#include "core/codec.h"
#include "core/mainstate.h"
#include "editing/replace.h"
#include "editing/undo.h"
#include "editing/viewmessages.h"

#include "tests/support/bookfixture.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QTest>

namespace {

const QString kBook = QStringLiteral(CASHBOOK_TEST_DATA "/views/book");
using Answers = QList<int>;
// Modal results queued with prompter.answer, one per question the command asks.
constexpr int Yes = ModalResult::mrYes;
constexpr int No = ModalResult::mrNo;
constexpr int All = ModalResult::mrAll;
constexpr int Cancel = ModalResult::mrCancel;

// numbered(3) gives t1, t2, t3: a history of distinct texts for testing the 30-entry limit.
QStringList numbered(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("t%1").arg(i);
    return list;
}

} // namespace

class ReplaceTest : public QObject {
    Q_OBJECT

private slots:
    // Hits asked one by one; "row,col=text" the cells afterwards.
    void replace_data() {
        QTest::addColumn<ReplaceMode>("mode");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("fromTop");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("cells");
        // Three tekiyou hits, on rows 2, 4 and 6; the No keeps row 4, and each Yes puts the
        // replacement in place of the found text only.
        QTest::newRow("yes, no, yes") << ReplaceMode::Tekiyou << "会費"
                                      << "会費X" << true << Answers{Yes, No, Yes}
                                      << QStringList{"2,3=4月会費X", "4,3=会費返金", "6,3=5月会費X"};
        QTest::newRow("no to every question")
            << ReplaceMode::Tekiyou << "会費"
            << "X" << true << Answers{No, No, No} << QStringList{"2,3=4月会費", "4,3=会費返金", "6,3=5月会費"};
        // Row 5 holds "xab AB", set in replace(); a single Yes replaces both the lower and upper
        // case text in that cell.
        QTest::newRow("ab in xab AB, both replaced") << ReplaceMode::Tekiyou << "ab"
                                                     << "z" << true << Answers{Yes} << QStringList{"5,3=xz z"};
        // Only row 4's "abc" matches "ab" in case, so row 3's "Abc" stays; the empty replacement
        // removes the found text.
        QTest::newRow("kamoku: exact case finds, any case replaced")
            << ReplaceMode::Kamoku << "ab"
            << "" << true << Answers{Yes} << QStringList{"3,2=Abc", "4,2=c"};
        // With fromTop false the search starts at cursor row 4, so row 2 is skipped; All replaces
        // the rest without further questions.
        QTest::newRow("from the cursor on row 4, all at once")
            << ReplaceMode::Tekiyou << "会費"
            << "X" << false << Answers{All} << QStringList{"2,3=4月会費", "4,3=X返金", "6,3=5月X"};
        // Cancel after the first Yes leaves the later hits as they were.
        QTest::newRow("cancel stops") << ReplaceMode::Tekiyou << "会費"
                                      << "X" << true << Answers{Yes, Cancel}
                                      << QStringList{"2,3=4月X", "4,3=会費返金", "6,3=5月会費"};
        // One All over every column changes both 3,000 amounts, and the balance on row 6 and the
        // income total on row 8 are recalculated.
        QTest::newRow("amounts in all columns, recalculated")
            << ReplaceMode::All << "3,000"
            << "4,000" << true << Answers{All} << QStringList{"2,4=4,000", "6,4=4,000", "6,6=16,500", "8,4=8,000"};
    }
    void replace() {
        QFETCH(ReplaceMode, mode);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, fromTop);
        QFETCH(Answers, answers);
        QFETCH(QStringList, cells);
        FixtureBook b(kBook);
        // History files are written under the fixture's temporary folder.
        b.s.dataRootDir = b.tmp.path();
        b.s.sheet.set(5, Col::Tekiyou, QStringLiteral("xab AB"));
        b.s.lno = 4;
        b.prompter.answerReplace(ReplaceResult{search, replacement, fromTop});
        for (int a : answers)
            b.prompter.answer(a);
        if (mode == ReplaceMode::All)
            replace::AllReplaceClick(b.s);
        else
            replace::TekiyouRepClick(b.s, mode == ReplaceMode::Kamoku ? Sender::KamokuRep : Sender::TekiyouRep);
        // Every queued answer consumed means the command asked exactly as many questions as
        // listed.
        QVERIFY(b.prompter.allAnswersUsed());
        const QString question = mode == ReplaceMode::All ? viewmsg::replaceAllQuestion : viewmsg::replaceQuestion;
        QCOMPARE(b.prompter.texts(), QStringList(answers.size(), question));
        for (const QString& cell : cells) {
            // For "6,4=4,000" this gives row 6, column 4 and the text after the first '='.
            const int r = cell.section(u',', 0, 0).toInt();
            const int c = cell.section(u',', 1).section(u'=', 0, 0).toInt();
            QCOMPARE(b.s.sheet.at(r, c), cell.section(u'=', 1));
        }
        QVERIFY(b.s.sheetModified);
        QCOMPARE(b.s.replaceItem, Sender::None);
        // The row codes stay; one undo brings the book back when a cell changed.
        QCOMPARE(b.s.sheet.at(1, Col::Code), QStringLiteral("NKR"));
        QCOMPARE(b.s.sheet.at(b.s.maxl, Col::Code), QStringLiteral("NGK"));
        if (!b.s.UndoListOld.isEmpty()) {
            undo::EditUndo1Execute(b.s);
            // Undo returns to the sheet as it was before the replace, which still holds row 5's
            // test text, so the book's tekiyou is put back before comparing.
            b.s.sheet.set(5, Col::Tekiyou, QStringLiteral("電車代"));
            QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        }
    }

    // Nothing found: the message, the book unchanged and not marked; a row code is never a hit.
    void notFound_data() {
        QTest::addColumn<ReplaceMode>("mode");
        QTest::addColumn<QString>("search");
        QTest::newRow("tekiyou") << ReplaceMode::Tekiyou << "zzz";
        // "KR" occurs in row 1's code NKR, yet nothing is found, because the code column is not
        // searched.
        QTest::newRow("the row codes are not searched") << ReplaceMode::All << "KR";
    }
    void notFound() {
        QFETCH(ReplaceMode, mode);
        QFETCH(QString, search);
        FixtureBook b(kBook);
        b.s.dataRootDir = b.tmp.path();
        b.prompter.answerReplace(ReplaceResult{search, QStringLiteral("x"), true});
        if (mode == ReplaceMode::All)
            replace::AllReplaceClick(b.s);
        else
            replace::TekiyouRepClick(b.s, Sender::TekiyouRep);
        QCOMPARE(b.prompter.texts(), QStringList{viewmsg::notFound});
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        QVERIFY(!b.s.sheetModified);
    }

    void history_data() {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("30 and a new text: the oldest goes")
            << numbered(30) << "new" << QStringList{"new"} + numbered(29);
        QTest::newRow("a text used before moves to the top")
            << QStringList{"a", "b", "c"} << "c" << QStringList{"c", "a", "b"};
        // "Pen" counts as the same text as "pEN" regardless of case, so it is removed and the new
        // spelling goes on top.
        QTest::newRow("letter case aside") << QStringList{"a", "Pen", "c"} << "pEN" << QStringList{"pEN", "a", "c"};
        // An empty text leaves the list unchanged.
        QTest::newRow("empty text") << QStringList{"a"} << "" << QStringList{"a"};
    }
    void history() {
        QFETCH(QStringList, history);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(replace::updateHistory(history, text), expected);
    }

    // The dialog's texts go to the two files; an empty replacement leaves TReplace.dat alone.
    void historyFiles() {
        FixtureBook b(kBook);
        b.s.dataRootDir = b.tmp.path();
        QVERIFY(codec::writeLines(replace::serchPath(b.s), QStringList{"電車", "会費"}).ok());
        QVERIFY(codec::writeLines(replace::replacePath(b.s), QStringList{"交通"}).ok());
        b.s.mSelectStr = QStringLiteral("選択");
        b.prompter.answerReplace(ReplaceResult{QStringLiteral("会費"), QString(), true});
        // One No for each of the three 会費 hits: the book stays unchanged, yet the search history
        // is still written.
        b.prompter.answer(No);
        b.prompter.answer(No);
        b.prompter.answer(No);
        replace::TekiyouRepClick(b.s, Sender::TekiyouRep);
        const ReplaceRequest& shown = b.prompter.replaceRequests().at(0);
        QCOMPARE(shown.searchHistory, (QStringList{"電車", "会費"}));
        QCOMPARE(shown.replaceHistory, QStringList{"交通"});
        QCOMPARE(shown.selectedText, QStringLiteral("選択"));
        QCOMPARE(shown.mode, ReplaceMode::Tekiyou);
        // The text just used moves to the top of the search file.
        QCOMPARE(codec::readLines(replace::serchPath(b.s)).lines, (QStringList{"会費", "電車"}));
        QCOMPARE(codec::readLines(replace::replacePath(b.s)).lines, QStringList{"交通"});
        QFile raw(replace::serchPath(b.s));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // In the file's bytes, every line ends in CR LF, the last line included.
        QCOMPARE(raw.readAll(), codec::encode(QStringLiteral("会費\r\n電車\r\n")).bytes);
    }
};

CASHBOOK_TEST(ReplaceTest)
#include "tst_replace.moc"
