/*
 * Tests that closing the options dialog with OK, or cancelling it, carries the chosen settings
 * into the book. The Options fixture builds a sheet from pipe-separated rows, applies a starting
 * option string, puts the sheet in IPAGothic 12 and works out pixel sizes. okWith then makes the
 * prompter answer OK with a changed copy of the settings it was handed, and runs IinitAllClick.
 * Each test reads the result from the state: converted dates, year box, rows per page, row codes,
 * editing modes and fonts. Data-driven tests pass options as "number=value" lists such as
 * "1=1,10=0".
 */
#include "core/sheetmodel.h"
#include "dialogs/optioncommands.h"
#include "dialogs/optionsmessages.h"

#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Closing total row used as the last row of most books; its date cell is empty, so date columns
// read from it end in "".
const QString kTotalRow = QStringLiteral("||***** 合   計 *****||||NGK|");

// A book in the IPA gothic font whose options dialog answers with OK after `change`.
struct Options : StateFixture {
    // Counts calls of the first hook; triedFontsGo expects one call for each of its three
    // previews.
    int shownNow = 0;
    OptionHooks hooks{[this] { ++shownNow; }, {}};

    // Options are set before the font, and InitPixels runs last so row and column sizes are
    // measured in IPAGothic 12.
    explicit Options(const QStringList& rows, const QString& options = {}) : StateFixture(rows) {
        setOptions(options);
        s.com.FoName = QStringLiteral("IPAGothic");
        s.com.FoSize = 12;
        s.sheet.setFont(QFont(s.com.FoName, s.com.FoSize));
        InitPixels(s);
    }
    // The answer starts from request.com, so every setting that change leaves alone comes back as
    // the dialog received it; the result always reports OK.
    void okWith(const std::function<void(ComRec&)>& change) {
        prompter.answerOptions([change](const OptionsRequest& request) {
            OptionsResult r{true, request.com};
            change(r.com);
            return r;
        });
        IinitAllClick(s, hooks);
    }
    // Each item is split at '=': the left part is the option number and only the first character
    // of the right part is stored, so "10=1" calls setOption(10, '1'); empty items from a doubled
    // comma are skipped.
    void okWithOptions(const QString& options) {
        okWith([options](ComRec& com) {
            for (const QString& item : options.split(u',', Qt::SkipEmptyParts))
                com.setOption(item.section(u'=', 0, 0).toInt(), item.section(u'=', 1).at(0));
        });
    }
    // Starts at row 1 and runs to the last row, so the total row's cell is always the last entry.
    QStringList column(int c) const {
        QStringList cells;
        for (int r = 1; r < s.sheet.rowCount(); ++r)
            cells << s.sheet.at(r, c);
        return cells;
    }
};

} // namespace

class TestApplyOptions : public QObject {
    Q_OBJECT

private slots:
    // The new era starts on 2019.05.01: the day before is 平成 31.
    void datesFollowTheCalendar_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("year");
        // With era display on, 2019.04.30 becomes "31.04.30" and 2019.05.01 becomes "01.05.01";
        // the year box gets the two-digit form.
        QTest::newRow("Western to era") << "1=0"
                                        << QStringList{"2019.04.30|||||| |20190430", "2019.05.01|||||| |20190501",
                                                       kTotalRow}
                                        << "1=1" << QStringList{"31.04.30", "01.05.01", ""} << "01";
        QTest::newRow("era to Western") << "1=1"
                                        << QStringList{"31.04.30|||||| |20190430", "01.05.01|||||| |20190501",
                                                       kTotalRow}
                                        << "1=0" << QStringList{"2019.04.30", "2019.05.01", ""} << "2019";
    }
    void datesFollowTheCalendar() {
        QFETCH(QString, from);
        QFETCH(QStringList, rows);
        QFETCH(QString, to);
        QFETCH(QStringList, dates);
        QFETCH(QString, year);
        Options o(rows, from);
        o.okWithOptions(to);
        QCOMPARE(o.column(Col::Ymd), dates);
        QCOMPARE(o.s.yearBox, year);
        // Year box length follows the year form: 4 for "2019", 2 for "01".
        QCOMPARE(o.s.yearBoxMaxLength, year.size() == 4 ? 4 : 2);
        // The date column must be wider than the first converted date in the sheet font, so the
        // longer Western form widens it.
        QVERIFY(o.s.sheet.colWidth(Col::Ymd) > QFontMetrics(o.s.sheet.font()).horizontalAdvance(dates.first()));
        QVERIFY(o.s.sheetModified);
        // Converting dates must not show the user any message.
        QVERIFY(o.prompter.texts().isEmpty());
    }

    // Month carry rows shown without amounts lose the amounts they had before the totals are
    // worked out again.
    void carryAmountOffEmptiesMonthCarryRows() {
        // April runs from a carry of 10,000 to 9,000; May opens with a carry row holding 200 in
        // and 1,000 out, and one 500 expense.
        Options o({"06.04.01||前月繰越|||10,000|TKR|20240401", "06.04.05|食費|a||1,000|9,000| |20240405",
                   "06.04.30||*** 月次計 ***||1,000|9,000|TGK|20240430",
                   "06.04.30||*** 月次累計 ***||1,000|9,000|TRK|20240430",
                   "06.05.01||前月繰越|200|1,000|8,200|TKR|20240501", "06.05.03|食費|b||500|7,700| |20240503",
                   "||***** 合   計 *****|200|1,500|7,700|NGK|"},
                  QStringLiteral("10=1"));
        o.okWithOptions(QStringLiteral("9=1"));
        // The May carry row keeps the balance of April; the grand total counts the two expenses.
        QCOMPARE(o.figures(5), QStringLiteral("||9,000"));
        // With the carry row's amounts gone, May's balance is 9,000 - 500 = 8,500 instead of
        // 7,700.
        QCOMPARE(o.figures(6), QStringLiteral("|500|8,500"));
        // The total counts only the two expenses, 1,000 + 500 = 1,500; the 200 from the carry row
        // no longer appears.
        QCOMPARE(o.figures(7), QStringLiteral("|1,500|8,500"));
    }

    // Rows per printed page follow the paper and the font size.
    void rowsPerPage_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rows");
        // A4 drops from 41 to 25 rows as the font grows from 10 to 13 points, while GB607 stays at
        // 25 for both sizes.
        QTest::newRow("A4 10pt") << "A4" << 10 << 41;
        QTest::newRow("A4 13pt") << "A4" << 13 << 25;
        QTest::newRow("GB607 10pt") << "GB607" << 10 << 25;
        QTest::newRow("GB607 12pt") << "GB607" << 12 << 25;
    }
    void rowsPerPage() {
        QFETCH(QString, paper);
        QFETCH(int, size);
        QFETCH(int, rows);
        Options o({kTotalRow});
        // The lambda refers to the fetched locals, which live until okWith has finished with the
        // dialog.
        o.okWith([&](ComRec& com) {
            com.PaperName = paper;
            com.FoSize = size;
        });
        QCOMPARE(o.s.pageRows, rows);
        QCOMPARE(o.s.sheet.font().pointSize(), size);
    }

    // Row 1 with a description opens the book with the carry row of the closing mode.
    void openingRowFollowsTheClosing_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("code");
        QTest::newRow("yearly") << "10=0" << false << "NKR";
        QTest::newRow("monthly") << "10=1" << false << "TKR";
        QTest::newRow("monthly, sorted") << "10=1" << true << "TKRX";
        QTest::newRow("yearly, sorted") << "10=0" << true << "NKRX";
    }
    void openingRowFollowsTheClosing() {
        QFETCH(QString, closing);
        QFETCH(bool, sorted);
        QFETCH(QString, code);
        // Row 1 starts as a carry row; its code must be rewritten from the closing option, with an
        // X suffix when sortData is set.
        Options o({"06.04.01||繰越|||10,000|NKR|20240401", kTotalRow});
        o.s.sortData = sorted;
        o.okWithOptions(closing);
        QCOMPARE(o.s.sheet.at(1, Col::Code), code);
    }

    void modesFollowTheOptions() {
        Options o({kTotalRow});
        // Options 6 and 7 set to 1 turn extendedEditing and wholeCellSelect off, while 23 set to 1
        // turns windowTakesSheetFont on; the second call with 0 reverses all three.
        o.okWithOptions(QStringLiteral("6=1,7=1,23=1"));
        QVERIFY(!o.s.extendedEditing);
        QVERIFY(!o.s.wholeCellSelect);
        QVERIFY(o.s.windowTakesSheetFont);
        o.okWithOptions(QStringLiteral("6=0,7=0,23=0"));
        QVERIFY(o.s.extendedEditing);
        QVERIFY(o.s.wholeCellSelect);
        QVERIFY(!o.s.windowTakesSheetFont);
    }

    // A new era year base asks for a restart; a new era start date moves the era base at once.
    void eraSettings() {
        Options o({kTotalRow});
        // A new era start date moves newEraBase without any message, whereas changing the era year
        // base leaves exactly the restart message.
        o.okWith([](ComRec& com) { com.jpToday = 20300101; });
        QCOMPARE(o.s.newEraBase, 2029);
        QVERIFY(o.prompter.texts().isEmpty());
        o.okWith([](ComRec& com) { com.jpSeireki = 2000; });
        QCOMPARE(o.prompter.texts(), QStringList{optmsg::kEraYearChanged});
    }

    // A font tried in the dialog goes when the dialog is cancelled, or closed with OK on the font
    // the sheet had; what the dialog stored at once stays.
    void triedFontsGo_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("cancelled") << false;
        QTest::newRow("OK on the same font") << true;
    }
    void triedFontsGo() {
        QFETCH(bool, ok);
        Options o({"06.04.01|食費|スーパー||1,000|9,000| |20240401", kTotalRow});
        const QFont font = o.s.sheet.font();
        const int height = o.s.sheet.rowHeight();
        QList<int> widths;
        for (int c = Col::Ymd; c < Col::Count; ++c)
            widths << o.s.sheet.colWidth(c);
        const ComRec com = o.s.com;
        QFont previewed;
        int previewHeight = 0;
        // Three previews run while the dialog is open: a new font, then the sheet's own font, then
        // another font; the first one's font and row height are read off the sheet before the next
        // call.
        o.prompter.answerOptions([&](const OptionsRequest& request) {
            request.preview({QStringLiteral("IPAMincho"), 16, true, 0x0000ff});
            previewed = o.s.sheet.font();
            previewHeight = o.s.sheet.rowHeight();
            request.preview({font.family(), font.pointSize(), false, 0x0000ff});
            request.preview({QStringLiteral("IPAPGothic"), 9, false, 0x0000ff});
            OptionsResult r{ok, request.com};
            // Colour and xMove1 are changed in the result for both cancel and OK, to show that
            // what the dialog stored itself survives a cancel.
            r.com.FoColor = 0x0000ff;
            r.com.xMove1 = 4;
            return r;
        });
        IinitAllClick(o.s, o.hooks);
        // The sheet showed the font at once.
        QCOMPARE(o.shownNow, 3);
        QCOMPARE(previewed.family(), QStringLiteral("IPAMincho"));
        QCOMPARE(previewed.pointSize(), 16);
        QVERIFY(previewHeight > height);

        // Once the dialog closes, font, row height and every column width are back to what they
        // were before any preview.
        QCOMPARE(o.s.sheet.font(), font);
        QCOMPARE(o.s.sheet.rowHeight(), height);
        QList<int> after;
        for (int c = Col::Ymd; c < Col::Count; ++c)
            after << o.s.sheet.colWidth(c);
        QCOMPARE(after, widths);
        QVERIFY(!o.s.windowTakesSheetFont);
        QCOMPARE(o.s.com.FoColor, 0x0000ff);
        QCOMPARE(o.s.com.xMove1, 4);
        // Settings the dialog did not store itself keep their values from before it opened, even
        // though the last preview used size 9.
        QCOMPARE(o.s.com.ComList, com.ComList);
        QCOMPARE(o.s.com.FoSize, com.FoSize);
        QCOMPARE(o.s.com.tekiyouWd, com.tekiyouWd);
        // Only OK marks the sheet modified; a cancel leaves it unmarked.
        QCOMPARE(o.s.sheetModified, ok);
    }

    void okTakesTheNewFont() {
        Options o({kTotalRow});
        o.okWith([](ComRec& com) {
            com.FoName = QStringLiteral("IPAMincho");
            com.FoSize = 14;
        });
        const QFont font = o.s.sheet.font();
        QCOMPARE(font.family(), QStringLiteral("IPAMincho"));
        QCOMPARE(font.pointSize(), 14);
        // Row height is the font's line height plus 5 pixels; CellPixels must hold that same value
        // and the totals view must use the same font.
        QCOMPARE(o.s.sheet.rowHeight(), QFontMetrics(font).height() + 5);
        QCOMPARE(o.s.com.CellPixels, o.s.sheet.rowHeight());
        QCOMPARE(o.s.totals.font(), font);
    }
};

CASHBOOK_TEST(TestApplyOptions)
#include "tst_applyoptions.moc"
