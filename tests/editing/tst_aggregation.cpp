/*
 * Runs each aggregation command over one fixture book and checks the view it leaves in the sheet,
 * the prompter's messages, the command and toolbar state, and that one undo restores the book
 * exactly. The picker row or dialog text is queued on the fixture's prompter before the command
 * runs, so the command reads it instead of waiting for a user. A second table checks the date
 * range dialog's validation on its own, one message per case.
 */
#include "core/mainstate.h"
#include "editing/aggregation.h"
#include "editing/undo.h"
#include "editing/viewmessages.h"

#include "tests/support/bookfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

const QString kBook = QStringLiteral(CASHBOOK_TEST_DATA "/views/book");

// Chooses the click handler views() calls and what it queues: a picker row for Kamoku and Tekiyou,
// a typed text for Ymd and Search, nothing for Summary.
enum class View { Kamoku, Tekiyou, Ymd, Search, Summary };

// Rows 1..maxl of the view as "date|kamoku|tekiyou|income|expense|balance|code".
QStringList viewRows(const MainState& s) {
    QStringList rows;
    for (int r = 1; r <= s.maxl; ++r) {
        const Sheet::Row& row = s.sheet.row(r);
        // The slice runs from Col::Ymd up to but not including Col::Seireki, which gives the seven
        // fields above; empty cells stay as empty fields between the bars.
        rows << QStringList(row.begin() + Col::Ymd, row.begin() + Col::Seireki).join(u'|');
    }
    return rows;
}

// The grand total label the views write in the tekiyou column of their last row, coded NGK; the
// search view ends with a subtotal row coded SK instead.
const QString kTotal = QStringLiteral("***** 合   計 *****");

} // namespace

class AggregationTest : public QObject {
    Q_OBJECT

private slots:
    // Each view over the book, its messages, and the undo back to the book exactly.
    void views_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("pick");        // picker row
        QTest::addColumn<QString>("typed");   // the dialog's text ("start-end" for the range)
        QTest::addColumn<QRect>("selection"); // for the summary table
        QTest::addColumn<QStringList>("kamokuList");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");
        const QStringList list{"会費", "ABC", "交通費", "通信費"};
        const QStringList none;
        // Picker rows count from 1, so pick 2 is "ABC", and the view takes both "Abc" and "abc";
        // the balance starts at zero, so expenses of 800 and 200 give -800, then -1,000.
        QTest::newRow("科目別集計 folds letter case")
            << View::Kamoku << 2 << QString() << QRect() << list
            << QStringList{"2024.04.10|Abc|Pen||800|-800| ", "2024.04.15|abc|会費返金||200|-1,000| ",
                           "||" + kTotal + "||1,000|-1,000|NGK"}
            << none;
        // Pick 4 is 通信費, which has no entries: the message names it and no view is made.
        QTest::newRow("科目別集計 without rows") << View::Kamoku << 4 << QString() << QRect() << list << QStringList()
                                                 << QStringList{viewmsg::noKamoku("通信費")};
        // Tekiyou pick 1 is 会費, and every tekiyou containing it is taken, 会費返金 included; the
        // balance runs 3,000, 2,800, 5,800.
        QTest::newRow("摘要別集計") << View::Tekiyou << 1 << QString() << QRect() << list
                                    << QStringList{"2024.04.01|会費|4月会費|3,000||3,000| ",
                                                   "2024.04.15|abc|会費返金||200|2,800| ",
                                                   "2024.05.01|会費|5月会費|3,000||5,800| ",
                                                   "||" + kTotal + "|6,000|200|5,800|NGK"}
                                    << none;
        QTest::newRow("摘要別集計 keeps letter case") << View::Tekiyou << 2 << QString() << QRect() << list
                                                      << QStringList() << QStringList{viewmsg::noTekiyou("pen")};
        // The April view keeps the opening carry row; 3,000 income less 1,500 expense gives the
        // 1,500 total balance.
        QTest::newRow("年月日別集計 of April")
            << View::Ymd << 0 << QStringLiteral("240401-240430") << QRect() << list
            << QStringList{"2024.04.01||前年度繰越||||NKR",         "2024.04.01|会費|4月会費|3,000||3,000| ",
                           "2024.04.10|Abc|Pen||800|2,200| ",       "2024.04.15|abc|会費返金||200|2,000| ",
                           "2024.04.30|交通費|電車代||500|1,500| ", "||" + kTotal + "|3,000|1,500|1,500|NGK"}
            << none;
        QTest::newRow("年月日別集計 without rows") << View::Ymd << 0 << QStringLiteral("250101-250131") << QRect()
                                                   << list << QStringList() << QStringList{viewmsg::noDates};
        // The search text finds the same three rows as the tekiyou view, but closes with a
        // subtotal row.
        QTest::newRow("摘要検索集計") << View::Search << 0 << QStringLiteral("会費") << QRect() << list
                                      << QStringList{"2024.04.01|会費|4月会費|3,000||3,000| ",
                                                     "2024.04.15|abc|会費返金||200|2,800| ",
                                                     "2024.05.01|会費|5月会費|3,000||5,800| ",
                                                     "||*** 小計 ***|6,000|200|5,800|SK"}
                                      << none;
        QTest::newRow("摘要検索集計 without rows") << View::Search << 0 << QStringLiteral("zzz") << QRect() << list
                                                   << QStringList() << QStringList{viewmsg::notFound};
        const QStringList wholeSheet{"2024.05.31|会費||6,000|||", "2024.05.31|ABC|||1,000||",
                                     "2024.05.31|交通費|||500||", "||" + kTotal + "|6,000|1,500||NGK"};
        QTest::newRow("科目集計表 of the sheet")
            << View::Summary << 0 << QString() << QRect() << list << wholeSheet << none;
        // A selection over rows 2-3 still gives the whole sheet's table, while rows 2-4 in the
        // next row give a table of those rows only, dated 2024.04.30.
        QTest::newRow("科目集計表 of two selected rows is of the sheet")
            << View::Summary << 0 << QString() << QRect(QPoint(1, 2), QPoint(8, 3)) << list << wholeSheet << none;
        QTest::newRow("科目集計表 of rows 2-4")
            << View::Summary << 0 << QString() << QRect(QPoint(1, 2), QPoint(8, 4)) << list
            << QStringList{"2024.04.30|会費||3,000|||", "2024.04.30|ABC|||1,000||", "||" + kTotal + "|3,000|1,000||NGK"}
            << none;
        // With 交通費 missing from the kamoku list, both messages come in this order and no view is
        // made.
        QTest::newRow("科目集計表 with a kamoku not in the list")
            << View::Summary << 0 << QString() << QRect() << QStringList{"会費", "ABC"} << QStringList()
            << QStringList{viewmsg::notInList(5, "交通費"), viewmsg::wrongKamoku};
    }
    void views() {
        QFETCH(View, view);
        QFETCH(int, pick);
        QFETCH(QString, typed);
        QFETCH(QRect, selection);
        QFETCH(QStringList, kamokuList);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        FixtureBook b(kBook);
        b.setOptions(QStringLiteral("1=0,11=0")); // Western dates; the year in the summary's title
        b.s.kamokuPicker.items = kamokuList;
        b.s.tekiyouPicker.items = QStringList{"会費", "pen"};
        b.s.NoteRec[0].TitleName = QStringLiteral("こども会");
        // Row 2 is the cursor row; the search dialog's proposed text is taken from it.
        b.s.lno = 2;
        b.s.selection = selection;
        switch (view) {
        case View::Kamoku:
            b.prompter.pickKamoku(pick);
            aggregation::KamokuSerchClick(b.s);
            break;
        case View::Tekiyou:
            b.prompter.pickTekiyou(pick);
            aggregation::TekiyouSerchClick(b.s);
            break;
        case View::Ymd:
            // For "240401-240430", section gives "240401" and "240430".
            b.prompter.answerSerchYmd(SerchYmdResult{typed.section(u'-', 0, 0), typed.section(u'-', 1, 1)});
            aggregation::ymdSerchClick(b.s);
            break;
        case View::Search:
            b.prompter.answerSerch(typed);
            aggregation::TSerchClick(b.s);
            // The dialog proposes the tekiyou of the cursor row.
            QCOMPARE(b.prompter.serchRequests().at(0).proposed, QStringLiteral("4月会費"));
            break;
        case View::Summary:
            aggregation::KamokuAllClick(b.s);
            break;
        }
        QCOMPARE(b.prompter.texts(), messages);
        // An empty expected view means the command refused: the sheet must still match book.csv
        // and no aggregated view may be active.
        if (rows.isEmpty()) {
            QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
            QVERIFY(!b.s.aggregatedView());
            return;
        }
        QCOMPARE(viewRows(b.s), rows);
        QCOMPARE(b.s.statusMax, QStringLiteral("Max:%1").arg(b.s.maxl));
        QVERIFY(b.s.aggregatedView() && b.s.sortData);
        // While a view is shown, aggregation and kamoku sort are disabled and undo4 is enabled.
        QVERIFY(!b.s.commands.aggregations && !b.s.commands.kamokuSort && b.s.commands.undo4);
        QCOMPARE(b.s.secondToolBarVisible, view == View::Summary);
        // The title joins the year 24, the title name set above and the table's name.
        if (view == View::Summary)
            QCOMPARE(b.s.kamokuTitle, QStringLiteral("24年度こども会（科目集計表）"));
        // One undo leaves the view: the book comes back exactly and the second toolbar hides.
        undo::EditUndo1Execute(b.s);
        QCOMPARE(b.differencesFrom(QStringLiteral("book.csv")), QString());
        QVERIFY(!b.s.aggregatedView() && !b.s.secondToolBarVisible);
    }

    // The range dialog's check at OK, in its order.
    void rangeCheck_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        // Both fields empty reports only the start, so the start is checked first.
        QTest::newRow("both empty") << ""
                                    << "" << viewmsg::startEmpty;
        // A five-digit start with an empty end reports the end, so both fields are checked for
        // emptiness before either length.
        QTest::newRow("end empty") << "24040"
                                   << "" << viewmsg::endEmpty;
        QTest::newRow("start short") << "24040"
                                     << "24043" << viewmsg::startShort;
        QTest::newRow("end short") << "240401"
                                   << "24043" << viewmsg::endShort;
        QTest::newRow("six digits each") << "240401"
                                         << "240430" << QString();
    }
    void rangeCheck() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QCOMPARE(aggregation::serchYmdError(start, end), message);
    }
};

CASHBOOK_TEST(AggregationTest)
#include "tst_aggregation.moc"
