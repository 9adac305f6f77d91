/*
 * Table-driven tests of the amount text helpers. They cover formatting a cell for the grid with
 * separators, rounding and hidden zeros; stripping separators and leading blanks; reading a cell
 * as a 32-bit int and telling whether it reads at all; writing an int back as text; and padding a
 * column title with blanks to centre it. Each _data slot lists rows of input and expectation, and
 * its paired slot fetches them in the same column order.
 */
#include "core/amounttext.h"
#include "tests/support/testregistry.h"

#include <QFontMetrics>
#include <QTest>

#include <limits>

class TestAmountText : public QObject {
    Q_OBJECT

private slots:
    void showNumGrid_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("showZero");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("error");
        QTest::newRow("empty") << "" << true << 0 << false << "" << false;
        QTest::newRow("one blank") << " " << true << 0 << false << "" << false;
        QTest::newRow("minus alone") << "-" << true << 0 << false << "-" << false;
        // A zero that is not asked for comes back empty, whatever its spelling: "0", "00" and "-0"
        // all vanish unless showZero is set.
        QTest::newRow("zero hidden") << "0" << true << 0 << false << "" << false;
        QTest::newRow("zero shown") << "0" << true << 0 << true << "0" << false;
        QTest::newRow("double zero hidden") << "00" << true << 0 << false << "" << false;
        QTest::newRow("negative zero hidden") << "-0" << true << 0 << false << "" << false;
        QTest::newRow("thousands") << "12000" << true << 0 << false << "12,000" << false;
        QTest::newRow("millions") << "1234567" << true << 0 << false << "1,234,567" << false;
        QTest::newRow("below a thousand") << "999" << true << 0 << false << "999" << false;
        QTest::newRow("negative") << "-1200" << true << 0 << false << "-1,200" << false;
        QTest::newRow("leading blank") << " 500" << true << 0 << false << "500" << false;
        // Text that already holds a comma is returned as it is, even when its grouping is not by
        // thousands.
        QTest::newRow("has a comma: unchanged") << "1,20" << true << 0 << false << "1,20" << false;
        QTest::newRow("no comma wanted: unchanged") << "12000" << false << 0 << false << "12000" << false;
        // Halves round away from zero for both signs: 1234.5 gives 1235, and -2.5 gives -3 rather
        // than its even neighbour -2.
        QTest::newRow("rounded half away") << "1234.5" << true << 0 << false << "1,235" << false;
        QTest::newRow("negative rounded half away") << "-2.5" << true << 0 << false << "-3" << false;
        QTest::newRow("two decimals") << "1234.567" << true << 2 << false << "1,234.57" << false;
        QTest::newRow("whole number, two decimals") << "1234" << true << 2 << false << "1,234.00" << false;
        // This value is above the int maximum of 2,147,483,647, so the formatter must handle it
        // without narrowing to 32 bits.
        QTest::newRow("beyond 32 bits kept") << "3000000000" << true << 0 << false << "3,000,000,000" << false;
        // Unreadable text, and "inf" even though a float parser would accept it, come back empty
        // with the error flag set.
        QTest::newRow("not a number") << "12a" << true << 0 << false << "" << true;
        QTest::newRow("infinity is not an amount") << "inf" << true << 0 << false << "" << true;
    }
    void showNumGrid() {
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(int, decimals);
        QFETCH(bool, showZero);
        QFETCH(QString, shown);
        QFETCH(bool, error);
        // err starts as the opposite of the expected flag, so the check below passes only if
        // ShowNumGrid writes the flag both ways and does not just leave it unchanged.
        bool err = !error;
        QCOMPARE(ShowNumGrid(text, comma, &err, decimals, showZero), shown);
        QCOMPARE(err, error);
    }

    void commaCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        QTest::newRow("separators") << "1,234,567"
                                    << "1234567";
        // Blanks and tabs are stripped from the front only. The row below shows that a blank after
        // the first digit stays.
        QTest::newRow("leading blanks and tab") << " \t-1,200"
                                                << "-1200";
        QTest::newRow("inner blank stays") << "1, 2"
                                           << "1 2";
        QTest::newRow("empty") << ""
                               << "";
    }
    void commaCut() {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(CommaCut(text), cut);
    }

    void amountOf_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("readable");
        QTest::newRow("separators") << "12,000" << 12000 << true;
        QTest::newRow("negative") << "-1,200" << -1200 << true;
        QTest::newRow("empty is zero") << "" << 0 << true;
        // amountOf gives 0 both for empty and for unreadable text. isAmountText tells them apart:
        // "" reads, "abc" does not.
        QTest::newRow("text is zero") << "abc" << 0 << false;
        QTest::newRow("largest") << "2,147,483,647" << std::numeric_limits<int>::max() << true;
        QTest::newRow("smallest") << "-2,147,483,648" << std::numeric_limits<int>::min() << true;
        // This value is one past the int maximum. It is refused outright rather than wrapped or
        // clamped.
        QTest::newRow("out of range is zero") << "2,147,483,648" << 0 << false;
        QTest::newRow("blank after") << "500 " << 500 << true;
        // A lone minus, as in a cell still being typed, reads as zero and counts as readable. A
        // lone plus, in the last row, does not.
        QTest::newRow("minus being typed") << "-" << 0 << true;
        QTest::newRow("decimals") << "120.5" << 0 << false;
        QTest::newRow("exponent") << "1e3" << 0 << false;
        QTest::newRow("23 digits") << "12345678901234567890123" << 0 << false;
        QTest::newRow("NUL inside") << (QStringLiteral("30") + QChar(0) + QStringLiteral("0")) << 0 << false;
        // Trailing blanks are allowed, as the "blank after" row shows. Letters, inner blanks,
        // decimals and exponents all make the whole cell unreadable.
        QTest::newRow("letters after digits") << "1abc" << 0 << false;
        QTest::newRow("blank inside") << "1 000" << 0 << false;
        QTest::newRow("plus alone") << "+" << 0 << false;
    }
    void amountOf() {
        QFETCH(QString, cell);
        QFETCH(int, value);
        QFETCH(bool, readable);
        QCOMPARE(::amountOf(cell), value);
        QCOMPARE(isAmountText(cell), readable);
    }

    void amountText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Zero becomes empty text, matching how the grid hides zero amounts.
        QTest::newRow("zero is empty") << 0 << "";
        QTest::newRow("thousands") << 8800 << "8,800";
        QTest::newRow("negative") << -500 << "-500";
        // The smallest int has no positive counterpart in int. The expected text still carries all
        // ten digits with separators.
        QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-2,147,483,648";
    }
    void amountText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(::amountText(value), text);
    }

    void centresTitles() {
        const QFont font;
        const QFontMetrics fm(font);
        const QString title = QStringLiteral("科目");
        // The width of one blank is the unit for the padding cases below. The positive check keeps
        // those widths meaningful under any default font.
        const int blank = fm.horizontalAdvance(u' ');
        const int titleWidth = fm.horizontalAdvance(title);
        QVERIFY(blank > 0);
        // Room for three blanks on each side, and a little less than a fourth.
        QCOMPARE(mSetTitleWidht(titleWidth + 7 * blank, title, font), QStringLiteral("   科目"));
        // With one spare blank there is only half a blank per side, so no padding is added.
        QCOMPARE(mSetTitleWidht(titleWidth + blank, title, font), title);
        // A width narrower than the title gives the title back uncut.
        QCOMPARE(mSetTitleWidht(titleWidth - 10, title, font), title);
        QCOMPARE(mSetTitleWidht(-1, title, font), title); // a hidden column
    }
};

// The moc include that follows is needed because this Q_OBJECT class is declared in the .cpp file
// itself.
CASHBOOK_TEST(TestAmountText)
#include "tst_amounttext.moc"
