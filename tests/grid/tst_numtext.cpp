/*
 * Data-driven checks for the number-text helpers and for ColumnRules, the per-column flag lists.
 * The helper tests pass a cell text and a flag saying whether its column is numeric, then compare
 * the split parts, the normalised text or the grouped text. The ColumnRules tests feed
 * comma-separated lists, where the item at zero-based position i sets column i + 1, and then query
 * single columns. They cover repeated calls, empty items, the string order used for flags and the
 * range of columns that can take a flag.
 */
#include "grid/columnrules.h"
#include "grid/numtext.h"
#include "tests/support/testregistry.h"

#include <QTest>

class TestNumText : public QObject {
    Q_OBJECT

private slots:
    void splitsNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QStringList>("parts"); // sign, integer, point, decimals
        QTest::newRow("plain") << "1234" << true << QStringList{"", "1234", "", ""};
        QTest::newRow("signed decimals") << "-12.50" << true << QStringList{"-", "12", ".", "50"};
        QTest::newRow("point last") << "7." << true << QStringList{"", "7", ".", ""};
        // With numeric false nothing is split off: the sign and the point stay in the integer part
        // exactly as typed.
        QTest::newRow("text cell keeps all") << "-1.5" << false << QStringList{"", "-1.5", "", ""};
    }
    void splitsNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(QStringList, parts);
        const NumParts p = SplitNumText(text, numeric);
        QCOMPARE((QStringList{p.sign, p.integer, p.point, p.decimals}), parts);
    }

    void normalises_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leading zeros") << "0012" << true << "12";
        QTest::newRow("all zeros") << "000" << true << "0";
        // A point with no digits before it gains a leading zero, and the same holds once extra
        // zeros are trimmed, as the zero point row shows.
        QTest::newRow("point first") << ".5" << true << "0.5";
        QTest::newRow("signed") << "-05" << true << "-5";
        QTest::newRow("zero point") << "00.5" << true << "0.5";
        // A minus with no digits is returned unchanged rather than turned into 0 or -0.
        QTest::newRow("lone minus") << "-" << true << "-";
        // Text columns keep their leading zeros.
        QTest::newRow("text cell") << "007" << false << "007";
    }
    void normalises() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(QString, expected);
        QCOMPARE(NormaliseNumText(text, numeric), expected);
    }

    void formats_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("expected");
        // A comma goes after every three integer digits counted from the right, so 10000 becomes
        // 10,000 and -1234567 becomes -1,234,567, with the sign kept outside the groups.
        QTest::newRow("ten thousand") << "10000" << true << "10,000";
        QTest::newRow("three digits") << "123" << true << "123";
        QTest::newRow("negative million") << "-1234567" << true << "-1,234,567";
        QTest::newRow("decimals untouched") << "1234.567" << true << "1,234.567";
        QTest::newRow("no grouping column") << "10000" << false << "10000";
        QTest::newRow("empty") << "" << true << "";
    }
    void formats() {
        QFETCH(QString, text);
        QFETCH(bool, grouped);
        QFETCH(QString, expected);
        // The numeric flag is always true here, so only the grouping flag varies between rows.
        QCOMPARE(FormatNumText(text, true, grouped), expected);
    }

    void mapsFullWidthCharacters() {
        QCOMPARE(mapFullWidthNumChar(u'０'), QChar(u'0'));
        QCOMPARE(mapFullWidthNumChar(u'９'), QChar(u'9'));
        QCOMPARE(mapFullWidthNumChar(u'－'), QChar(u'-'));
        QCOMPARE(mapFullWidthNumChar(u'．'), QChar(u'.'));
        // A character outside the full-width number set comes back unchanged.
        QCOMPARE(mapFullWidthNumChar(u'あ'), QChar(u'あ'));
    }
};

class TestColumnRules : public QObject {
    Q_OBJECT

private slots:
    void parsesLists() {
        ColumnRules rules;
        // Only the fourth to sixth items are 1, so only columns 4 to 6 are numeric; column 0 and
        // the columns past the end of the list read as false.
        QVERIFY(rules.setColNumList("0,0,0,1,1,1,0,0"));
        for (int col = 0; col <= 9; ++col)
            QCOMPARE(rules.isNumeric(col), col >= 4 && col <= 6);
    }

    // A later list clears no flag that an earlier one set: after "0,1" and then "0,0" column 2
    // stays numeric, and a minus list of "0" leaves columns 1 to 3 signed.
    void flagsAreOnlyEverSet() {
        ColumnRules rules;
        rules.setColNumList("0,1");
        rules.setColNumList("0,0");
        QVERIFY(rules.isNumeric(2));
        rules.setColMinusList("1,1,1");
        rules.setColMinusList("0");
        QVERIFY(rules.allowsMinus(1) && rules.allowsMinus(3));
    }

    void anEmptyItemEndsTheList() {
        ColumnRules rules;
        // Parsing stops at the empty second item, so the third item never reaches column 3.
        rules.setColCommaList("1,,1");
        QVERIFY(rules.groupsThousands(1));
        QVERIFY(!rules.groupsThousands(3));
    }

    void flagItemRules_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("numeric");  // greater than "0" in string order
        QTest::addColumn<bool>("showZero"); // exactly "1"
        QTest::newRow("one") << "1" << true << true;
        QTest::newRow("two") << "2" << true << false;
        QTest::newRow("zero") << "0" << false << false;
        QTest::newRow("letter") << "x" << true << false;
        QTest::newRow("blank") << " " << false << false;
    }
    void flagItemRules() {
        QFETCH(QString, item);
        QFETCH(bool, numeric);
        QFETCH(bool, showZero);
        ColumnRules rules;
        // The same item goes to both lists, so each row checks both comparison rules on column 1.
        rules.setColNumList(item);
        rules.setColShowZero(item);
        QCOMPARE(rules.isNumeric(1), numeric);
        QCOMPARE(rules.showsZero(1), showZero);
    }

    void lengthsTakeTheirValues() {
        ColumnRules rules;
        // An item that is not a number reads as length 0, and the call returns true because the
        // stored lengths changed.
        QVERIFY(rules.setColLenList("10,x,32"));
        QCOMPARE(rules.length(1), 10);
        QCOMPARE(rules.length(2), 0);
        QCOMPARE(rules.length(3), 32);
        QVERIFY(!rules.setColLenList("10,x,32")); // the same value does nothing
        QVERIFY(rules.setColDotList("0,2"));
        QCOMPARE(rules.decimals(2), 2);
        // Column 0 never takes a length, because the list starts at column 1.
        QCOMPARE(rules.length(0), 0);
    }

    void columnZeroAndBeyondAreText() {
        ColumnRules rules;
        // This gives 130 items and a trailing empty one that ends the list. Only columns up to 125
        // take flags, and column 0 is text whatever the list says.
        rules.setColNumList(QString("1,").repeated(130));
        QVERIFY(!rules.isNumeric(0));
        QVERIFY(rules.isNumeric(125));
        QVERIFY(!rules.isNumeric(126));
    }
};

CASHBOOK_TEST(TestNumText)
CASHBOOK_TEST(TestColumnRules)
#include "tst_numtext.moc"
