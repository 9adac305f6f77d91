/*
 * Exercises the date helpers on a StateFixture sheet built from pipe-separated rows: CutPiriod
 * turning typed digits into a dotted date, FinishDateCell and SetEraSign filling column 8 and the
 * era box, InitYearBox setting the year box and switching the display, and the today, picker and
 * year-box helpers. setBoxes sets the display option, the year box, the era box and a picker date
 * of 2024-05-20 before each call, and these supply whatever the typed text leaves out. Expected
 * messages are read back from the fixture's prompter, so each row also pins what the user is
 * shown.
 */
#include "core/dates.h"
#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

// Exact message texts the prompter must record; each cutPiriod row lists the ones it expects, in
// order.
const QString kNoDots = QStringLiteral("ドット無しの連続数字で入力して下さい。");
const QString kEraFailed = QStringLiteral("和暦処理で問題が発生しました。");
const QString kBadLength = QStringLiteral("年月日の文字数は１文字、２文字、４文字、６文字のどれかです。");
const QString kBadDate = QStringLiteral("年月日が間違っています。");

// Era display ("1") or Western ("0") with a year box, an era box and the date picker on 2024-05-20.
void setBoxes(StateFixture& b, bool era, const QString& year, EraBox box) {
    b.s.com.setOption(1, era ? u'1' : u'0');
    b.s.yearBox = year;
    b.s.gengouBox = box;
    // The picker supplies the month when only a day is typed, so 8 becomes 06.05.08 in the era day
    // row.
    b.s.pickerDate = QDate(2024, 5, 20);
}

} // namespace

class TestDates : public QObject {
    Q_OBJECT

private slots:
    void cutPiriod_data() {
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<EraBox>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("seireki");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("dsgYear");
        QTest::addColumn<QStringList>("messages");
        // Each row gives the display, year box, era box, typed text, column 8, key, expected
        // result, the year returned through dsg and the messages shown.
        const EraBox newEra = EraBox::NewEra, heisei = EraBox::Heisei;
        const int enter = DateKey::Enter;
        const QStringList none;

        // One digit is a day: the month 05 comes from the picker date and the year from the year
        // box, so 3 becomes 2024.05.03.
        QTest::newRow("day") << false << "2024" << newEra << "3"
                             << "" << enter << "2024.05.03"
                             << "2024" << none;
        QTest::newRow("day after full-width blank") << false << "2024" << newEra << "　3"
                                                    << "" << enter << "2024.05.03"
                                                    << "2024" << none;
        QTest::newRow("month and day") << false << "2024" << newEra << "0615"
                                       << "" << enter << "2024.06.15"
                                       << "2024" << none;
        // Six digits carry their own year: 240701 gives 2024 although the year box says 2023.
        QTest::newRow("six digits") << false << "2023" << newEra << "240701"
                                    << "" << enter << "2024.07.01"
                                    << "2024" << none;
        QTest::newRow("eight digits") << false << "2024" << newEra << "19990102"
                                      << "" << enter << "1999.01.02"
                                      << "1999" << none;
        QTest::newRow("leap day") << false << "2024" << newEra << "0229"
                                  << "" << enter << "2024.02.29"
                                  << "2024" << none;
        // The leap day depends on the year box: 2023 has no 29 February, so the result is empty,
        // dsg is 0 and the bad-date message shows.
        QTest::newRow("no leap day") << false << "2023" << newEra << "0229"
                                     << "" << enter << ""
                                     << "0" << QStringList{kBadDate};
        QTest::newRow("impossible day") << false << "2024" << newEra << "0230"
                                        << "" << enter << ""
                                        << "0" << QStringList{kBadDate};
        // An arrow key refuses the same date without a message.
        QTest::newRow("impossible day left by an arrow") << false << "2024" << newEra << "0230"
                                                         << "" << DateKey::Left << ""
                                                         << "0" << none;
        QTest::newRow("three digits") << false << "2024" << newEra << "123"
                                      << "" << enter << ""
                                      << "0" << QStringList{kBadLength};
        // Silent refuses as Enter does but records no message.
        QTest::newRow("three digits while loading") << false << "2024" << newEra << "123"
                                                    << "" << DateKey::Silent << ""
                                                    << "0" << none;
        // A dotted date stands when column 8 holds a value, and dsg takes its year 2024, not the
        // 2020 in the year box.
        QTest::newRow("dotted date kept") << false << "2020" << newEra << "2024.05.01"
                                          << "20240501" << enter << "2024.05.01"
                                          << "2024" << none;
        QTest::newRow("dotted date of the last century") << false << "2024" << newEra << "1999.01.02"
                                                         << "19990102" << enter << "1999.01.02"
                                                         << "1999" << none;
        // An era-style date is rebuilt from column 8 in Western display: 06.05.01 with 20240501
        // gives 2024.05.01.
        QTest::newRow("era dotted date in Western dates") << false << "2020" << newEra << "06.05.01"
                                                          << "20240501" << enter << "2024.05.01"
                                                          << "2024" << none;
        // Without column 8 a dotted entry is refused with the no-dots message.
        QTest::newRow("dotted date without column 8") << false << "2024" << newEra << "2024.05.01"
                                                      << "" << enter << ""
                                                      << "0" << QStringList{kNoDots};
        QTest::newRow("dotted date without column 8 while loading") << false << "2024" << newEra << "2024.05.01"
                                                                    << "" << DateKey::Silent << ""
                                                                    << "0" << none;
        // A typed 0 counts as empty: no result, no message, and dsg is not written.
        QTest::newRow("empty") << false << "2024" << newEra << "0"
                               << "" << enter << ""
                               << "unchanged" << none;

        QTest::newRow("era month and day") << true << "06" << newEra << "0501"
                                           << "" << enter << "06.05.01"
                                           << "06" << none;
        QTest::newRow("era day from the picker") << true << "06" << newEra << "8"
                                                 << "" << enter << "06.05.08"
                                                 << "06" << none;
        // 060501 sets era year 06 over the 05 in the year box.
        QTest::newRow("era six digits") << true << "05" << newEra << "060501"
                                        << "" << enter << "06.05.01"
                                        << "06" << none;
        // Eight digits, accepted in Western display, are a bad length in era display.
        QTest::newRow("era eight digits") << true << "06" << newEra << "20240501"
                                          << "" << enter << ""
                                          << "0" << QStringList{kBadLength};
        // Column 8, 20190430, keeps this date at 平成 year 31 although the era box says new era.
        QTest::newRow("era dotted 平成 date") << true << "06" << newEra << "31.04.30"
                                              << "20190430" << enter << "31.04.30"
                                              << "31" << none;
        // A column 8 with a non-digit makes the era step fail with its own message.
        QTest::newRow("era dotted date with unreadable column 8") << true << "06" << newEra << "06.05.01"
                                                                  << "2024050x" << enter << ""
                                                                  << "0" << QStringList{kEraFailed};
        // 平成 12 is 2000, a leap year, so 0229 stands.
        QTest::newRow("平成 leap day") << true << "12" << heisei << "0229"
                                       << "" << enter << "12.02.29"
                                       << "12" << none;
    }
    void cutPiriod() {
        QFETCH(bool, era);
        QFETCH(QString, year);
        QFETCH(EraBox, box);
        QFETCH(QString, typed);
        QFETCH(QString, seireki);
        QFETCH(int, key);
        QFETCH(QString, result);
        QFETCH(QString, dsgYear);
        QFETCH(QStringList, messages);
        // Row 1 is the one edited; dsg starts as unchanged so a call that never writes it can be
        // told from one that writes 0.
        StateFixture b({QStringLiteral("%1|||||||%2").arg(typed, seireki), "||NGK||||NGK"});
        setBoxes(b, era, year, box);
        QString dsg = QStringLiteral("unchanged");
        QCOMPARE(CutPiriod(b.s, key, 1, dsg), result);
        QCOMPARE(dsg, dsgYear);
        // The whole list is compared, so an extra message fails as surely as a missing one.
        QCOMPARE(b.prompter.texts(), messages);
    }

    // The cell, column 8 and the era box after a date is finished.
    void finishDateCell_data() {
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<EraBox>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("seireki");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("seirekiAfter");
        QTest::addColumn<EraBox>("boxAfter");
        const EraBox newEra = EraBox::NewEra, heisei = EraBox::Heisei;
        QTest::newRow("western") << false << "2024" << newEra << "0615"
                                 << ""
                                 << "2024.06.15"
                                 << "20240615" << newEra;
        // Column 8 falls before 2019-05-01, so the era box turns to 平成 though the display is
        // Western.
        QTest::newRow("western 平成 date") << false << "2019" << newEra << "0430"
                                           << ""
                                           << "2019.04.30"
                                           << "20190430" << heisei;
        QTest::newRow("era") << true << "06" << newEra << "0501"
                             << ""
                             << "06.05.01"
                             << "20240501" << newEra;
        QTest::newRow("era 平成") << true << "31" << heisei << "0430"
                                  << ""
                                  << "31.04.30"
                                  << "20190430" << heisei;
        // 31 February is refused: the cell is emptied, column 8 keeps 20240501, and the era box
        // ends on new era, the era of that kept date.
        QTest::newRow("rejected keeps column 8") << true << "06" << heisei << "0231"
                                                 << "20240501"
                                                 << ""
                                                 << "20240501" << newEra;
        QTest::newRow("emptied keeps column 8") << false << "2024" << newEra << ""
                                                << "20190101"
                                                << ""
                                                << "20190101" << heisei;
    }
    void finishDateCell() {
        QFETCH(bool, era);
        QFETCH(QString, year);
        QFETCH(EraBox, box);
        QFETCH(QString, typed);
        QFETCH(QString, seireki);
        QFETCH(QString, cell);
        QFETCH(QString, seirekiAfter);
        QFETCH(EraBox, boxAfter);
        StateFixture b({QStringLiteral("%1|||||||%2").arg(typed, seireki), "||NGK||||NGK"});
        setBoxes(b, era, year, box);
        FinishDateCell(b.s, DateKey::Enter, 1);
        QCOMPARE(b.s.sheet.at(1, Col::Ymd), cell);
        QCOMPARE(b.s.sheet.at(1, Col::Seireki), seirekiAfter);
        QCOMPARE(b.s.gengouBox, boxAfter);
    }

    void setEraSign_data() {
        QTest::addColumn<bool>("era");
        QTest::addColumn<EraBox>("box");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("seireki");
        QTest::newRow("western") << false << EraBox::None << "2024.05.01"
                                 << "20240501";
        // Era year 06 under 平成 gives 1994, since 平成 year 1 is 1989.
        QTest::newRow("平成") << true << EraBox::Heisei << "06.05.01"
                              << "19940501";
        QTest::newRow("new era") << true << EraBox::NewEra << "06.05.01"
                                 << "20240501";
        // With no era chosen the result matches the new era row.
        QTest::newRow("no era chosen uses the configured base") << true << EraBox::None << "06.05.01"
                                                                << "20240501";
        // 6.5.1 is not in the two-digit dotted form, so column 8 keeps old.
        QTest::newRow("too short") << true << EraBox::NewEra << "6.5.1"
                                   << "old";
    }
    void setEraSign() {
        QFETCH(bool, era);
        QFETCH(EraBox, box);
        QFETCH(QString, date);
        QFETCH(QString, seireki);
        // Column 8 starts as old so a call that writes nothing shows.
        StateFixture b({date + "|||||||old", "||NGK||||NGK"});
        setBoxes(b, era, "", box);
        SetEraSign(b.s, 1);
        QCOMPARE(b.s.sheet.at(1, Col::Seireki), seireki);
    }

    // Switching the display rewrites column 1 from column 8; the new era starts on 2019-05-01.
    void switchesDisplay() {
        StateFixture b({"31.04.30|||||||20190430", "01.05.01|||||||20190501", "06.05.01|||||||20240501",
                        "||emptied||||| |20240601", "||NGK||||NGK"});
        // Western display rewrites each dated column 1 from column 8 and marks the sheet modified;
        // the undated row stays empty.
        b.s.com.setOption(1, u'0');
        InitYearBox(b.s, true);
        QCOMPARE(column1(b), (QStringList{"2019.04.30", "2019.05.01", "2024.05.01", ""}));
        QVERIFY(b.s.sheetModified);
        b.s.com.setOption(1, u'1');
        // Back in era display, 20190430 shows as 平成 31.04.30 and 20190501 as year 01 of the new
        // era.
        InitYearBox(b.s, true);
        QCOMPARE(column1(b), (QStringList{"31.04.30", "01.05.01", "06.05.01", ""}));
    }

    void initYearBox_data() {
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<EraBox>("box");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("lastSeireki");
        QTest::addColumn<QString>("yearAfter");
        QTest::addColumn<EraBox>("boxAfter");
        const EraBox newEra = EraBox::NewEra, heisei = EraBox::Heisei, none = EraBox::None;
        QTest::newRow("western keeps a Western year") << false << "2023" << none << "2023.04.01"
                                                      << ""
                                                      << "2023" << none;
        QTest::newRow("western from a new era year") << false << "6" << newEra << "2024.04.01"
                                                     << ""
                                                     << "2024" << newEra;
        QTest::newRow("western from a 平成 year") << false << "31" << heisei << "2019.04.01"
                                                  << ""
                                                  << "2019" << heisei;
        // With an empty year box the year comes from row 1, here 2022.
        QTest::newRow("western from row 1") << false << "" << none << "2022.04.01"
                                            << ""
                                            << "2022" << none;
        QTest::newRow("western without a date is today") << false << "" << none << ""
                                                         << ""
                                                         << "2024" << none;
        // An era year in the box is padded to two digits, 5 becoming 05.
        QTest::newRow("era keeps an era year") << true << "5" << none << "05.04.01"
                                               << "20240301"
                                               << "05" << newEra;
        // A Western year in era display becomes the era year: 2024 gives 06 of the new era.
        QTest::newRow("era from a Western year") << true << "2024" << none << "06.04.01"
                                                 << "20240301"
                                                 << "06" << newEra;
        // 2018 lies before the new era, so it becomes 平成 30 and the era box turns to 平成.
        QTest::newRow("era from a Western 平成 year") << true << "2018" << none << "30.04.01"
                                                      << "20190301"
                                                      << "30" << heisei;
        QTest::newRow("era from row 1") << true << "" << none << "31.04.01"
                                        << "20190430"
                                        << "31" << heisei;
        QTest::newRow("era without a date is today") << true << "" << none << ""
                                                     << ""
                                                     << "06" << newEra;
    }
    void initYearBox() {
        QFETCH(bool, era);
        QFETCH(QString, year);
        QFETCH(EraBox, box);
        QFETCH(QString, row1);
        QFETCH(QString, lastSeireki);
        QFETCH(QString, yearAfter);
        QFETCH(EraBox, boxAfter);
        // Column 8 of row 1 takes its year from lastSeireki in era display and from the row 1 date
        // in Western display, always with 0401.
        const QString seireki1 = row1.isEmpty() ? QString() : (era ? lastSeireki.left(4) : row1.left(4)) + "0401";
        StateFixture b({row1 + "|||||||" + seireki1, "|||||||" + lastSeireki, "||NGK||||NGK"});
        setBoxes(b, era, year, box);
        // With false the sheet is not rewritten, so sheetModified must stay false, unlike
        // switchesDisplay which passes true.
        InitYearBox(b.s, false);
        QCOMPARE(b.s.yearBox, yearAfter);
        QCOMPARE(b.s.gengouBox, boxAfter);
        // The year box takes two characters in era display and four in Western; the era box is
        // enabled only in era display.
        QCOMPARE(b.s.yearBoxMaxLength, era ? 2 : 4);
        QCOMPARE(b.s.gengouBoxEnabled, era);
        QVERIFY(!b.s.sheetModified);
    }

    void todayAndPicker() {
        StateFixture b;
        setBoxes(b, true, "31", EraBox::NewEra);
        // The flags choose era years or two-digit Western years: the same day reads 2024.05.20,
        // 06.05.20 and 24.05.20.
        QCOMPARE(TodayYMD(b.s, false, false), QStringLiteral("2024.05.20"));
        QCOMPARE(TodayYMD(b.s, true, false), QStringLiteral("06.05.20"));
        QCOMPARE(TodayYMD(b.s, false, true), QStringLiteral("24.05.20"));
        b.s.pickerDate = QDate(2023, 1, 9);
        QCOMPARE(CalenderYMD(b.s, true, false), QStringLiteral("05.01.09"));
        b.s.gengouBox = EraBox::Heisei;
        // With the era box on 平成 the same 2023 pick reads year 31 instead of 05.
        QCOMPARE(CalenderYMD(b.s, true, false), QStringLiteral("31.01.09"));
        b.s.yearBox = QStringLiteral("2022");
        // In Western display the year comes from the year box, 2022, and only month and day from
        // the pick.
        QCOMPARE(CalenderYMD(b.s, false, false), QStringLiteral("2022.01.09"));
        QCOMPARE(CalenderYMD(b.s, false, true), QStringLiteral("22.01.09"));
        // An invalid picker date counts as no pick; the year still comes from the year box.
        b.s.pickerDate = QDate();
        QCOMPARE(CalenderYMD(b.s, false, false), QStringLiteral("2022.05.20")); // no pick yet: today
    }

    void yearBoxHandlers() {
        StateFixture b;
        b.s.yearBox = QStringLiteral("6");
        // An arrow key returns false and leaves the box as typed; Enter pads it to two digits,
        // marks the sheet modified and returns true.
        QVERIFY(!yearBoxKeyDown(b.s, DateKey::Left));
        QCOMPARE(b.s.yearBox, QStringLiteral("6"));
        QVERIFY(yearBoxKeyDown(b.s, DateKey::Enter));
        QCOMPARE(b.s.yearBox, QStringLiteral("06"));
        QVERIFY(b.s.sheetModified);
        b.s.yearBox = QStringLiteral("7");
        // Leaving the box pads it the same way.
        yearBoxExit(b.s);
        QCOMPARE(b.s.yearBox, QStringLiteral("07"));
        // For both dates shown the base is one less than the year: 20190501 gives 2018, 20250101
        // gives 2024.
        QCOMPARE(newEraBase(20190501), 2018);
        QCOMPARE(newEraBase(20250101), 2024);
    }

private:
    static QStringList column1(const StateFixture& b) {
        // Reads column 1 of rows 1 up to but not including maxl; with the five fixture rows of
        // switchesDisplay that is four values.
        QStringList dates;
        for (int r = 1; r < b.s.maxl; ++r)
            dates << b.s.sheet.at(r, Col::Ymd);
        return dates;
    }
};

CASHBOOK_TEST(TestDates)
#include "tst_dates.moc"
