/*
 * Checks CashBookLayout and its helpers against page positions and figures worked out by hand. The
 * free functions are tested directly: SetPageRowCount for rows per page, MakePageMap for where
 * pages start, pageGeometryOf for margins and offsets, MakeTitleText and MakeMonthText for header
 * texts, and FitBoundsToPoints and FitPreviewFontSize for sizing. Whole-page tests build a
 * PrintBook, change its settings, call SetPageRowCount after changing the paper, and read the
 * layer back in page coordinates through PrintBook::layOut. A4 pages are ruled tables; GB607 pages
 * carry no rules, and their amounts print without commas.
 */
#include "print/pagelayout.h"
#include "print/printmessages.h"
#include "tests/print/printbook.h"
#include "tests/support/testregistry.h"

#include <QTest>

// Every expected position and figure below is worked out by hand from the page rules: A4 at scale
// 1 is 793 × 1122 pixels with margins 59 / 59 / 79; the title 20 points high on a 96-dpi screen is
// 27 + 6 = 33 pixels, so the table starts at 92 and is 951 high; 30 rows, the column titles and
// the bottom row make 32 slots of 29 pixels with 23 pixels over, one for the table's first line
// and one for each of the first 22 slots. Text frames start at the slot top + 29 div 4 = 7.
class TestPageLayout : public QObject {
    Q_OBJECT

private slots:
    void rowsPerPage_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("rows");
        // The table itself is pageRowsFor's; here: which papers recompute.
        QTest::newRow("A4") << "A4" << 12 << 30;
        QTest::newRow("GB607S") << "GB607S" << 9 << 25;
        QTest::newRow("unknown paper keeps the rows") << "B5" << 12 << 41;
    }
    // The fixture starts at 41 rows, so the unknown paper shows that SetPageRowCount leaves the
    // count alone. A4 at 12 points gives 30 rows and GB607S at 9 points gives 25.
    void rowsPerPage() {
        QFETCH(QString, paper);
        QFETCH(int, fontSize);
        QFETCH(int, rows);
        StateFixture b;
        b.s.pageRows = 41;
        b.s.com.PaperName = paper;
        b.s.com.FoSize = fontSize;
        SetPageRowCount(b.s);
        QCOMPARE(b.s.pageRows, rows);
    }

    // Page 1 holds pageRows sheet rows and each later page one fewer, because its first slot goes
    // to the carry row. 88 rows at 30 start pages at 1, 31 (rows 31-59) and 60 (rows 60-88); an
    // 89th row opens a fourth page on its own.
    void pageMap_data() {
        QTest::addColumn<int>("maxl");
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<QList<int>>("firstRows");
        QTest::newRow("88 rows: three full pages") << 88 << 30 << QList<int>{1, 31, 60};
        QTest::newRow("89 rows: a fourth page") << 89 << 30 << QList<int>{1, 31, 60, 89};
        QTest::newRow("one full page") << 30 << 30 << QList<int>{1};
        QTest::newRow("one row over") << 31 << 30 << QList<int>{1, 31};
        QTest::newRow("second page full") << 59 << 30 << QList<int>{1, 31};
        QTest::newRow("GB607") << 50 << 25 << QList<int>{1, 26, 50};
        // An empty sheet has no pages at all.
        QTest::newRow("empty sheet") << 0 << 30 << QList<int>{};
    }
    void pageMap() {
        QFETCH(int, maxl);
        QFETCH(int, pageRows);
        QFETCH(QList<int>, firstRows);
        const PageMap map = MakePageMap(maxl, pageRows);
        QCOMPARE(map.pMaxPage, firstRows.size());
        // RowArray also has a slot for row 0, so it is maxl + 1 long.
        QCOMPARE(int(map.RowArray.size()), maxl + 1);
        QList<int> marked;
        for (int r = 0; r <= maxl; ++r) {
            // -1 marks a row that does not start a page; every other entry is the number of the
            // page it starts.
            if (map.RowArray[std::size_t(r)] == -1)
                continue;
            // Page starts must be numbered 1, 2, 3 in row order.
            QCOMPARE(map.RowArray[std::size_t(r)], marked.size() + 1);
            marked << r;
        }
        QCOMPARE(marked, firstRows);
        for (int p = 1; p <= map.pMaxPage; ++p)
            QCOMPARE(map.firstRow(p), firstRows[p - 1]);
        // The last page must end on the sheet's last row.
        if (map.pMaxPage > 0)
            QCOMPARE(map.lastRow(map.pMaxPage), maxl);
    }

    void a4PageAtScaleOne() {
        PrintBook b;
        CashBookLayout l(b.s);
        const PrintBook::Page page = b.layOut(l, 1);
        // gridTop 92 = 59 + the title's 33 pixels, and gridHeight 951 = 1122 - 92 - 79.
        QCOMPARE(QList<int>({l.bsWidth, l.pageHeight, l.Lmrg, l.Tmrg, l.Bmrg, l.gridTop, l.gridHeight}),
                 QList<int>({793, 1122, 59, 59, 79, 92, 951}));
        QCOMPARE(QSize(b.page.width(), b.page.height()), QSize(793, 1122));

        const PrintBook::Item title = page.text(QStringLiteral("24年度現金出納帳"));
        QCOMPARE(title.frame.top(), 54);
        QCOMPARE(title.frame.height(), 33);
        // Centred: the frame's left edge is half the page width less half the frame's width.
        QCOMPARE(title.frame.left(), 793 / 2 - title.frame.width() / 2);
        QCOMPARE(title.fontSize, 20);
        const PrintBook::Item number = page.text(QStringLiteral("Page: 1"));
        QCOMPARE(number.frame.top(), 65);
        // The page number's right edge sits 30 pixels inside the page edge, at 763.
        QCOMPARE(number.frame.left() + number.frame.width(), 793 - 30);

        // Rules: after the date, kamoku, tekiyou, income and expense columns (widths 91, 92, 230,
        // 90, 90 plus one each), and under every slot but the bottom one.
        QList<int> columns, rows;
        for (const QLine& line : page.lines) {
            // Vertical lines are column rules and run the table's full height. Horizontal lines
            // are row rules, run from the left margin across 691 pixels, and are recorded as
            // offsets from the table top.
            if (line.x1() == line.x2()) {
                QCOMPARE(QPair(line.y1(), line.y2()), QPair(92, 92 + 951));
                columns << line.x1();
            } else {
                QCOMPARE(QPair(line.x1(), line.x2()), QPair(59, 59 + 691));
                rows << line.y1() - 92;
            }
        }
        // Each rule is the previous one plus the column width plus one: 59 + 92 = 151, 151 + 93 =
        // 244, 244 + 231 = 475, 475 + 91 = 566, 566 + 91 = 657.
        QCOMPARE(columns, QList<int>({151, 244, 475, 566, 657}));
        // 31 row rules: one under each of the 32 slots except the bottom one.
        QCOMPARE(rows.size(), 31);
        // The first rule is under the column titles: 1 for the table's first line, plus 29, plus 1
        // = 31.
        QCOMPARE(rows.first(), 31);
        // The first 22 slots take 30 pixels each, so the 22nd rule is at 661. From the 23rd slot
        // on they take 29, giving 690 and, for the 31st rule, 661 + 9 × 29 = 922.
        QCOMPARE(rows[21], 1 + 22 * 30);
        QCOMPARE(rows[22], 1 + 22 * 30 + 29);
        QCOMPARE(rows.last(), 922);
        // The table outline is one text frame with no text, one pixel wider than the rules are
        // long.
        QCOMPARE(page.boxes, std::vector<QRect>({QRect(59, 92, 692, 951)}));

        // Column titles sit at 100: the table top at 92, plus its first line, plus 7 into the
        // slot.
        QCOMPARE(page.row(100), QStringList({"年月日", "科目", "摘  要", "収入金額", "支出金額", "差引残高"}));
        // Title and date frames start 5 pixels right of the line before them: 475 + 5 = 480, and
        // 59 + 5 = 64 on the row below.
        QCOMPARE(page.text(QStringLiteral("収入金額")).frame, QRect(480, 100, 91, 29));
        // Row 1 has no kamoku, income or expense, so only three texts show.
        QCOMPARE(page.row(130), QStringList({"2024.04.01", "前年度繰越", "10,000"}));
        QCOMPARE(page.text(QStringLiteral("2024.04.01")).frame, QRect(64, 130, 92, 29));
        const PrintBook::Item balance = page.text(QStringLiteral("10,000"));
        QCOMPARE(balance.frame, QRect(660, 130, 91, 29)); // 2 pixels left of its column
        // On A4, amounts have the proportional-number flag set; the form page below checks that it
        // is off.
        QVERIFY(balance.number);
        // Row 2 is the first income row: 1,000 in, balance 11,000.
        QCOMPARE(page.row(160), QStringList({"2024.04.01", "食費", "スーパー", "1,000", "11,000"}));
        // A page that fits raises no message.
        QVERIFY(b.prompter.texts().isEmpty());
    }

    void lineNumbersAndTitleRow() {
        PrintBook b;
        // Setting option 12 to '1' adds the line-number column checked below.
        b.s.com.setOption(12, u'1');
        const PrintBook::Page page = b.layOut(1);
        // Column 0 is 40 + 1 wide; its title gets a leading blank, its numbers stand 3 pixels left.
        QCOMPARE(page.text(QStringLiteral(" No")).frame, QRect(60, 100, 45, 29));
        QCOMPARE(page.text(QStringLiteral("2")).frame, QRect(57, 160, 45, 29));
        // The date column moves right by column 0's 41 pixels.
        QCOMPARE(page.text(QStringLiteral("2024.04.01")).frame.left(), 64 + 41);
    }

    void offsets_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<int>>("margins"); // left, top, bottom
        QTest::newRow("A4") << "A4" << 0 << 0 << QList<int>{59, 59, 79};
        // One offset step is 2.5399 pixels, so 50 steps are 127: 59 + 127 = 186 to the right, and
        // 59 - 127 = -68 to the left.
        QTest::newRow("A4 right 50") << "A4" << 50 << 0 << QList<int>{186, 59, 79};
        QTest::newRow("A4 left 50") << "A4" << -50 << 0 << QList<int>{-68, 59, 79};
        // A vertical offset moves the top and bottom margins together: 79 + 127 = 206.
        QTest::newRow("A4 down 50") << "A4" << 0 << 50 << QList<int>{59, 186, 206};
        QTest::newRow("A4 up 50") << "A4" << 0 << -50 << QList<int>{59, -68, -48};
        QTest::newRow("GB607") << "GB607" << 0 << 0 << QList<int>{126, 71, 40};
        // One step on GB607: 126 + 2.5399 rounds to 129.
        QTest::newRow("GB607 right 1") << "GB607" << 1 << 0 << QList<int>{129, 71, 40};
    }
    void offsets() {
        QFETCH(QString, paper);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QList<int>, margins);
        const PageGeometry g = pageGeometryOf(paperKindOf(paper), 1.0, x, y);
        QCOMPARE(QList<int>({g.Lmrg, g.Tmrg, g.Bmrg}), margins);
        // The paper size stays the same whatever the offsets: 793 × 1122 for A4, 858 × 960 for
        // GB607.
        QCOMPARE(QSize(g.width, g.height), paper == QLatin1String("A4") ? QSize(793, 1122) : QSize(858, 960));

        // The offsets of the paper in use move everything on the page.
        PrintBook b;
        b.s.com.PaperName = paper;
        (paper == QLatin1String("A4") ? b.s.com.xMove1 : b.s.com.xMove2) = x;
        (paper == QLatin1String("A4") ? b.s.com.yMove1 : b.s.com.yMove2) = y;
        // Recomputes the row count for the new paper before laying out, as the other whole-page
        // tests do.
        SetPageRowCount(b.s);
        // Hand-placed at zero offsets: the tekiyou of row 1 at x 249 (A4) or 288 (GB607), the page
        // number at y 65 or 24. One step is 2.5399 pixels.
        const bool a4 = paper == QLatin1String("A4");
        const PrintBook::Page page = b.layOut(1);
        // Texts move by the margin's change from its zero-offset value. For "A4 right 50": 249 +
        // 186 - 59 = 376.
        QCOMPARE(page.text(QStringLiteral("前年度繰越")).frame.left(), (a4 ? 249 : 288) + margins[0] - (a4 ? 59 : 126));
        QCOMPARE(page.text(a4 ? QStringLiteral("Page: 1") : QStringLiteral("1")).frame.top(),
                 (a4 ? 65 : 24) + margins[1] - (a4 ? 59 : 71));
    }

    void grandTotalAloneOnLastPage_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QChar>("overflow");
        QTest::addColumn<bool>("produced");
        // 89 rows on A4 leave row 89, the grand total, alone on page 4; option 14 decides whether
        // that page is produced.
        QTest::newRow("A4, overflow totals off") << "A4" << 89 << QChar(u'0') << false;
        QTest::newRow("A4, overflow totals on") << "A4" << 89 << QChar(u'1') << true;
        // On GB607, 74 rows start pages at 1, 26, 50 and 74, and the lone total page is produced
        // even with option 14 at '0'.
        QTest::newRow("GB607 always") << "GB607" << 74 << QChar(u'0') << true;
    }
    void grandTotalAloneOnLastPage() {
        QFETCH(QString, paper);
        QFETCH(int, rows);
        QFETCH(QChar, overflow);
        QFETCH(bool, produced);
        PrintBook b(rows);
        b.s.com.PaperName = paper;
        b.s.com.setOption(14, overflow);
        SetPageRowCount(b.s);
        CashBookLayout l(b.s);
        QCOMPARE(l.pMaxPage, 4);
        // The first row of page 4 carries the grand total code NGK.
        QCOMPARE(b.s.sheet.at(l.map.firstRow(4), Col::Code), QStringLiteral("NGK"));
        const PrintBook::Page page = b.layOut(l, 4);
        // layOut returns an empty page when LayOutPage declines, so a page left out has no grand
        // total text.
        QCOMPARE(!page.text(QStringLiteral("***** 合   計 *****")).text.isEmpty(), produced);
        // Earlier pages are produced either way.
        QVERIFY(!b.layOut(l, 3).texts.empty());
    }

    void title_data() {
        QTest::addColumn<bool>("year");
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("firstDate");
        QTest::addColumn<int>("view"); // 0 none, 1 kamoku aggregation, 2 summary table, 3 both
        QTest::addColumn<QString>("title");
        // The year is the last two digits of a Western first date, or the era year as written.
        QTest::newRow("Western year") << true << false << "2024.04.01" << 0 << "24年度現金出納帳";
        QTest::newRow("era year") << true << true << "06.04.01" << 0 << "06年度現金出納帳";
        QTest::newRow("no year") << false << false << "2024.04.01" << 0 << "現金出納帳";
        QTest::newRow("kamoku aggregation") << true << false << "2024.04.01" << 1 << "24年度科目別集計（会費）";
        QTest::newRow("summary table") << false << false << "2024.04.01" << 2 << "現金出納帳（科目集計表）";
        // With both views, the aggregation text replaces the sheet title and the summary suffix
        // follows it.
        QTest::newRow("both") << false << true << "06.04.01" << 3 << "科目別集計（会費）（科目集計表）";
    }
    void title() {
        QFETCH(bool, year);
        QFETCH(bool, era);
        QFETCH(QString, firstDate);
        QFETCH(int, view);
        QFETCH(QString, title);
        TitleFacts f;
        f.yearInTitle = year;
        f.eraDates = era;
        f.firstDate = firstDate;
        // Bit 1 of view selects the kamoku aggregation; bit 2 selects the summary table.
        f.kamokuAggregation = view & 1;
        f.KamokuItem = QStringLiteral("会費");
        f.summaryTable = view & 2;
        f.TitleName = QStringLiteral("現金出納帳");
        QCOMPARE(MakeTitleText(f), title);
    }

    void titleFollowsTheView() {
        PrintBook b;
        // The aggregation title takes its item from the state's KamokuItem.
        b.s.aggregateView = AggregateView::KamokuSerch;
        b.s.KamokuItem = QStringLiteral("食費");
        QVERIFY(!b.layOut(1).text(QStringLiteral("24年度科目別集計（食費）")).text.isEmpty());
        b.s.aggregateView = AggregateView::KamokuAll;
        // The summary title appears with the KamokuAll view and option 11 set to '1'.
        b.s.com.setOption(11, u'1');
        QVERIFY(!b.layOut(1).text(QStringLiteral("現金出納帳（科目集計表）")).text.isEmpty());
    }

    void monthHeader_data() {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("header");
        // The month prints in full-width digits, followed by 月分.
        QTest::newRow("October") << QStringList{"2024.10.05"} << false << "１０月分";
        QTest::newRow("April, era") << QStringList{"06.04.01"} << true << "４月分";
        QTest::newRow("December") << QStringList{"2024.12.01"} << false << "１２月分";
        // Blank dates are passed over; the first dated row gives the month.
        QTest::newRow("first dated row") << QStringList{"", "", "2024.05.02"} << false << "５月分";
    }
    void monthHeader() {
        QFETCH(QStringList, dates);
        QFETCH(bool, era);
        QFETCH(QString, header);
        StateFixture b;
        b.loadRows(dates);
        // Looks at rows 1 to maxl of the loaded sheet.
        QCOMPARE(MakeMonthText(b.s.sheet, 1, b.s.maxl, era), header);
    }

    void monthHeaderOnThePage() {
        PrintBook b;
        // Setting option 13 to '1' prints the month header. Page 2 starts with row 31, dated
        // 2024.04.11, so the month is April.
        b.s.com.setOption(13, u'1');
        const PrintBook::Item header = b.layOut(2).text(QStringLiteral("４月分"));
        // At the left margin, level with the page number at 65.
        QCOMPARE(header.frame.topLeft(), QPoint(59, 65));
        QCOMPARE(header.fontSize, 14);
    }

    // Figures: see PrintBook. Rows are found by their tekiyou text.
    void carryAndBottomRows_data() {
        // Option 10 picks yearly ('0') or monthly ('1') closing. Option 15 picks the bottom row:
        // '0' none, '2' a carry to the next page, and '1' a page subtotal under monthly closing
        // but still a carry row under yearly closing.
        QTest::addColumn<QChar>("closing");
        QTest::addColumn<QChar>("bottom");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("carry");
        QTest::addColumn<QStringList>("last");
        const QStringList none;
        QTest::newRow("yearly, page 1") << QChar(u'0') << QChar(u'2') << 1 << none
                                        << QStringList{"次ページへ繰越", "15,000", "4,200", "20,800"};
        QTest::newRow("yearly, page 2") << QChar(u'0') << QChar(u'2') << 2
                                        << QStringList{"前ページより繰越", "15,000", "4,200", "20,800"}
                                        << QStringList{"次ページへ繰越", "29,000", "8,700", "30,300"};
        QTest::newRow("yearly, page subtotal option carries on")
            << QChar(u'0') << QChar(u'1') << 3 << QStringList{"前ページより繰越", "29,000", "8,700", "30,300"}
            << QStringList{"次ページへ繰越", "43,000", "12,900", "40,100"};
        QTest::newRow("yearly, no bottom row")
            << QChar(u'0') << QChar(u'0') << 2 << QStringList{"前ページより繰越", "15,000", "4,200", "20,800"} << none;
        // Monthly subtotals count one page alone: 15,000 - 4,200 = 10,800 on page 1, and 14,000 -
        // 4,500 = 9,500 on page 2.
        QTest::newRow("monthly, page subtotal, page 1")
            << QChar(u'1') << QChar(u'1') << 1 << none << QStringList{"ページ小計", "15,000", "4,200", "10,800"};
        QTest::newRow("monthly, page subtotal, page 2")
            << QChar(u'1') << QChar(u'1') << 2 << QStringList{"前ページより繰越", "15,000", "4,200", "20,800"}
            << QStringList{"ページ小計", "14,000", "4,500", "9,500"};
        // Page 3's carry row brings page 2's subtotal amounts but the running balance of 30,300.
        QTest::newRow("monthly, page subtotal, page 3")
            << QChar(u'1') << QChar(u'1') << 3 << QStringList{"前ページより繰越", "14,000", "4,500", "30,300"}
            << QStringList{"ページ小計", "14,000", "4,200", "9,800"};
        QTest::newRow("monthly, carried")
            << QChar(u'1') << QChar(u'2') << 3 << QStringList{"前ページより繰越", "29,000", "8,700", "30,300"}
            << QStringList{"次ページへ繰越", "43,000", "12,900", "40,100"};
    }
    void carryAndBottomRows() {
        QFETCH(QChar, closing);
        QFETCH(QChar, bottom);
        QFETCH(int, page);
        QFETCH(QStringList, carry);
        QFETCH(QStringList, last);
        // Each case runs on both papers.
        for (const QString& paper : {QStringLiteral("A4"), QStringLiteral("GB607")}) {
            if (paper == QLatin1String("GB607") && (bottom != u'2' || page > 2))
                continue; // the form always carries; its pages are shorter
            // GB607 gets 73 rows: three pages of 25, 24 and 24 rows.
            PrintBook b(paper == QLatin1String("A4") ? 88 : 73);
            b.s.com.PaperName = paper;
            b.s.com.setOption(10, closing);
            b.s.com.setOption(15, bottom);
            SetPageRowCount(b.s);
            const PrintBook::Page p = b.layOut(page);
            const auto rowOf = [&](const QString& text) {
                const PrintBook::Item item = p.text(text);
                return item.text.isEmpty() ? QStringList() : p.row(item.frame.top());
            };
            if (paper == QLatin1String("A4")) {
                QCOMPARE(rowOf(printmsg::carryIn), carry);
                QCOMPARE(rowOf(last.isEmpty() ? printmsg::carryOut : last.first()), last);
                // With a bottom row, the carry row takes the first data slot at 130 and the bottom
                // row the last slot: 93 + 22 × 30 + 9 × 29 + 7 = 1021.
                if (bottom != u'0') {
                    if (!carry.isEmpty())
                        QCOMPARE(p.text(printmsg::carryIn).frame.top(), 130);
                    QCOMPARE(p.text(last.first()).frame.top(), 1021);
                }
                continue;
            }
            // GB607, 25 rows a page: page 1 = rows 1-25 (12,000 / 3,600, balance 18,400).
            const QStringList formCarry{"04 09", "前ページより繰越", "     12000", "      3600", "     18400"};
            if (page == 2)
                QCOMPARE(rowOf(printmsg::carryIn), formCarry);
            else
                QCOMPARE(rowOf(printmsg::carryOut),
                         QStringList({"次ページへ繰越", "     12000", "      3600", "     18400"}));
        }
    }

    // A page that starts with a month's carry row prints that row instead of a carry row of its
    // own, and then one sheet row fewer.
    void monthCarryRowStartsThePage_data() {
        QTest::addColumn<QChar>("closing");
        QTest::addColumn<bool>("carryRow");
        QTest::newRow("monthly") << QChar(u'1') << false;
        QTest::newRow("yearly") << QChar(u'0') << true;
    }
    void monthCarryRowStartsThePage() {
        QFETCH(QChar, closing);
        QFETCH(bool, carryRow);
        PrintBook b;
        b.s.com.setOption(10, closing);
        // Row 31, the first row of page 2, becomes a month carry row with the code TKR and no
        // amounts.
        b.loadRows([] {
            QStringList rows = PrintBook::makeRows(88);
            rows[30] = QStringLiteral("2024.05.01||前月繰越||||TKR|20240501");
            return rows;
        }());
        const PrintBook::Page page = b.layOut(2);
        QCOMPARE(!page.text(printmsg::carryIn).text.isEmpty(), carryRow);
        // With monthly closing, the month carry row takes the first slot at 130; with yearly
        // closing, it follows the page's own carry row at 160.
        QCOMPARE(page.text(QStringLiteral("前月繰越")).frame.top(), carryRow ? 160 : 130);
        // Row 59 (an expense of 300, balance 30,300) is the last sheet row of the page either way.
        const int lastSlotTop = 92 + 1 + 22 * 30 + 8 * 29 + 7;
        QCOMPARE(page.row(lastSlotTop - 29).isEmpty(), false);
        // Only the yearly case fills that slot; the monthly case leaves it empty.
        QCOMPARE(page.row(lastSlotTop).isEmpty(), !carryRow);
        // Row 31's expense of 300 made way for the carry row, which counts for nothing.
        QCOMPARE(page.row(page.text(printmsg::carryOut).frame.top()),
                 QStringList({"次ページへ繰越", "29,000", "8,400", "30,300"}));
    }

    void formPage() {
        PrintBook b;
        b.s.com.PaperName = QStringLiteral("GB607");
        SetPageRowCount(b.s);
        CashBookLayout l(b.s);
        const PrintBook::Page page = b.layOut(l, 1);
        // GB607 at scale 1 is 858 × 960 pixels, with margins 126 / 71.
        QCOMPARE(QList<int>({l.bsWidth, l.pageHeight, l.Lmrg, l.Tmrg, l.gridTop}), QList<int>({858, 960, 126, 71, -3}));
        // The form page draws no rules and no table box.
        QVERIFY(page.lines.empty());
        QVERIFY(page.boxes.empty());
        // Nine characters: 9 × 28 - 28 = 224, centred on 126 + 359; frames one pixel smaller.
        const PrintBook::Item title = page.text(QStringLiteral("24年度現金出納帳"));
        QCOMPARE(title.frame, QRect(373, 21, 233, 27));
        QCOMPARE(title.fontSize, 16);
        // The title is drawn with gTransParent off.
        QVERIFY(title.painted);
        QCOMPARE(page.text(QStringLiteral("1")).frame, QRect(738, 24, 49, 15));
        QCOMPARE(page.text(QStringLiteral("24")).frame, QRect(130, 79, 42, 29));

        // Dates print as month and day, "04 01", and amounts are right-aligned in ten characters
        // without commas.
        QCOMPARE(page.row(119), QStringList({"04 01", "前年度繰越", "     10000"}));
        QCOMPARE(page.text(QStringLiteral("04 01")).frame, QRect(130, 119, 42, 29));
        QCOMPARE(page.text(QStringLiteral("前年度繰越")).frame, QRect(288, 119, 186, 29));
        const PrintBook::Item balance = page.text(QStringLiteral("     10000"));
        QCOMPARE(balance.frame, QRect(697, 119, 107, 29));
        // When printing, the character pitch is 2.1 pixels and the proportional-number flag is
        // off.
        QCOMPARE(balance.pitch, 2.1);
        QVERIFY(!balance.number);
        // Rows are 32 pixels apart: row 2 is at 119 + 32 = 151.
        QCOMPARE(page.row(151), QStringList({"04 01", "食費", "スーパー", "      1000", "     11000"}));
        // The bottom row follows the 25th row: 119 + 25 × 32 = 919.
        QCOMPARE(page.row(919), QStringList({"次ページへ繰越", "     12000", "      3600", "     18400"}));
        // Previewed, the amounts get a pitch of 2 pixels.
        l.minScale = 1.0;
        QCOMPARE(b.layOut(l, 1, false).text(QStringLiteral("     10000")).pitch, 2.0);
    }

    void formAmounts_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("printed");
        QTest::newRow("12,345") << "12,345"
                                << "     12345";
        QTest::newRow("leading blanks") << "  500"
                                        << "       500";
        // Ten digits fill the field with no blank.
        QTest::newRow("ten digits") << "1,234,567,890"
                                    << "1234567890";
        // The minus sign is kept, giving eleven characters.
        QTest::newRow("minus sign kept") << "-1,234,567,890"
                                         << "-1234567890";
        // An empty cell stays empty.
        QTest::newRow("empty") << ""
                               << "";
    }
    void formAmounts() {
        QFETCH(QString, cell);
        QFETCH(QString, printed);
        PrintBook b;
        b.s.com.PaperName = QStringLiteral("GB607");
        SetPageRowCount(b.s);
        // Row 2's income is replaced before the layout.
        b.s.sheet.set(2, Col::Inkin, cell);
        const PrintBook::Page page = b.layOut(1);
        QString atIncome;
        for (const PrintBook::Item& i : page.texts)
            if (i.frame.topLeft() == QPoint(126 + 359, 151))
                atIncome = i.text;
        QCOMPARE(atIncome, printed);
    }

    void tooWideColumns() {
        PrintBook b;
        // A 600-pixel tekiyou makes the columns wider than the page allows.
        b.s.sheet.setColWidth(Col::Tekiyou, 600);
        CashBookLayout l(b.s);
        const PrintBook::Page page = b.layOut(l, 1);
        // Date 92, kamoku 93 and tekiyou 601 run past 793 - 59: the tekiyou is printed without
        // its rule, the amounts not at all.
        QCOMPARE(page.row(130), QStringList({"2024.04.01", "前年度繰越"}));
        // Each width is the column width plus one; columns that do not fit are set to 0.
        QCOMPARE(l.cellWidth, (std::array<int, 8>{0, 92, 93, 601, 0, 0, 0, 0}));
        // Two column rules, after the date and the kamoku, plus the 31 row rules.
        QCOMPARE(int(page.lines.size()), 2 + 31);
        // The layout reports once that the paper is too narrow.
        QCOMPARE(b.prompter.texts(), QStringList({printmsg::paperTooNarrow}));
    }

    void fitBoundsToPoints_data() {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QRect>("frame");
        // Width 1 returns the cell itself, and 0 shrinks it by one on the right and bottom. Width
        // 2 grows it by one on each side, and 3 grows the right and bottom by one more.
        QTest::newRow("width 1: the cell") << 1 << QRect(10, 20, 100, 30);
        QTest::newRow("width 0: one pixel smaller") << 0 << QRect(10, 20, 99, 29);
        QTest::newRow("width 2") << 2 << QRect(9, 19, 101, 31);
        QTest::newRow("width 3") << 3 << QRect(9, 19, 102, 32);
    }
    void fitBoundsToPoints() {
        QFETCH(int, lineWidth);
        QFETCH(QRect, frame);
        // Corners are given top-right, top-left, bottom-left, bottom-right.
        const std::array<QPoint, 4> corners = {QPoint(110, 20), QPoint(10, 20), QPoint(10, 50), QPoint(110, 50)};
        QCOMPARE(FitBoundsToPoints(corners, lineWidth), frame);
    }

    // "胃" is 16 pixels wide at 12 points: h = 8, n = 91 ÷ 8 - 1 = 10, target half width g =
    // t × 0.8791 ÷ 10; the first size whose half width reaches g, less one.
    void fitPreviewFontSize_data() {
        QTest::addColumn<int>("paneScale");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("size");
        // At 100 % the target is the full 91, so the 12-point font stays.
        QTest::newRow("100 %") << 100 << 91 << 12;
        QTest::newRow("70 %: g 5.5383, 9 points = 12 pixels") << 70 << 63 << 8;
        QTest::newRow("50 %: g 3.9560, 6 points = 8 pixels") << 50 << 45 << 5;
    }
    void fitPreviewFontSize() {
        QFETCH(int, paneScale);
        QFETCH(int, target);
        QFETCH(int, size);
        PrintBook b;
        CashBookLayout l(b.s);
        l.PaneScale = paneScale;
        // 91 is the width that gives n = 10 above; target is t.
        QCOMPARE(l.FitPreviewFontSize(91, target), size);
    }
};

CASHBOOK_TEST(TestPageLayout)
#include "tst_pagelayout.moc"
