/*
 * Tests the calendar picker in two ways: the year label and month stepping rules are called
 * directly as functions, and the TCalenderDlg dialog is driven by clicks and keys on widgets it
 * finds by object name. The fixture fixes the clock at 2026-05-03 10:00 and western() switches
 * option 1 to Western years. Dialog tests check the year label, the month box, the selected date,
 * and what a picked day writes to the state in Calymd, CalSeireki and sheetModified. Further tests
 * cover placement on later showings and which dates are drawn in red.
 */
#include "core/mainstate.h"
#include "dialogs/calenderdlg.h"
#include "dialogs/calenderrules.h"

#include "tests/support/statefixture.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

struct Fixture : StateFixture {
    Fixture() : StateFixture(QDateTime(QDate(2026, 5, 3), QTime(10, 0))) {}

    void western() { s.com.setOption(1, u'0'); }
};

// These helpers find dialog children by object name, so a renamed widget breaks them.
QString label(QDialog& dlg) {
    return dlg.findChild<QLabel*>(QStringLiteral("Label1"))->text();
}
QLineEdit* monthBox(QDialog& dlg) {
    return dlg.findChild<QLineEdit*>(QStringLiteral("Edit1"));
}
QCalendarWidget* calendarOf(QDialog& dlg) {
    return dlg.findChild<QCalendarWidget*>(QStringLiteral("MonthlyCalendar1"));
}

// Clicks a day of the month shown, the way a user does.
void clickDay(QDialog& dlg, int day) {
    // Row 0 of the calendar's grid holds the weekday headers, so the search starts at row 1.
    auto* view = calendarOf(dlg)->findChild<QTableView*>();
    QAbstractItemModel* model = view->model();
    bool inMonth = false;
    for (int r = 1; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const int shown = index.data().toInt();
            // Cells before the first "1" belong to the previous month; without this flag, clicking
            // 30 in April 2019 could hit a trailing 30 March cell instead.
            inMonth = inMonth || shown == 1;
            if (inMonth && shown == day) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                return;
            }
        }
    }
    QFAIL("day not shown");
}

} // namespace

class CalenderDlgTest : public QObject {
    Q_OBJECT

private slots:
    void yearLabel_data() {
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("nengou");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("label");
        // The label switches era on 2019-05-01, and the "settings still 平成" row shows it follows
        // the date, not the jpNengou setting.
        QTest::newRow("last month of 平成") << true << "令和" << QDate(2019, 4, 30) << "平成31年";
        QTest::newRow("first month of 令和") << true << "令和" << QDate(2019, 5, 1) << "令和1年";
        QTest::newRow("令和8") << true << "令和" << QDate(2026, 5, 3) << "令和8年";
        QTest::newRow("settings still 平成") << true << "平成" << QDate(2026, 5, 3) << "令和8年";
        QTest::newRow("Western") << false << "令和" << QDate(2026, 5, 3) << "2026年";
    }
    void yearLabel() {
        QFETCH(bool, era);
        QFETCH(QString, nengou);
        QFETCH(QDate, date);
        QFETCH(QString, label);
        ComRec com;
        com.setOption(1, era ? u'1' : u'0');
        com.jpNengou = nengou;
        QCOMPARE(calender::yearLabel(com, date), label);
    }

    void stepMonth_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("to");
        // A month step keeps the day when it exists and otherwise clamps to the month's last day:
        // 31 January + 1 gives 28 February, or 29 in 2024.
        QTest::newRow("31 January forward") << QDate(2026, 1, 31) << 1 << QDate(2026, 2, 28);
        QTest::newRow("leap year") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
        QTest::newRow("December forward") << QDate(2026, 12, 15) << 1 << QDate(2027, 1, 15);
        QTest::newRow("January back") << QDate(2026, 1, 31) << -1 << QDate(2025, 12, 31);
        QTest::newRow("31 March back") << QDate(2026, 3, 31) << -1 << QDate(2026, 2, 28);
    }
    void stepMonth() {
        QFETCH(QDate, from);
        QFETCH(int, months);
        QFETCH(QDate, to);
        QCOMPARE(calender::stepMonth(from, months), to);
    }

    void picking_data() {
        QTest::addColumn<bool>("era");
        QTest::addColumn<QString>("calymd");
        // Era digits are two-digit year, month and day, "08" for 令和8, while CalSeireki always
        // receives the eight-digit Western date.
        QTest::newRow("era") << true << "080503";
        QTest::newRow("Western") << false << "20260503";
    }
    // The first showing goes to today, labelled as every other month of the year; a click on a
    // day hands its digits to the sheet.
    void picking() {
        QFETCH(bool, era);
        QFETCH(QString, calymd);
        Fixture f;
        if (!era)
            f.western();
        TCalenderDlg dlg(f.s);
        dlg.show();
        QCOMPARE(label(dlg), era ? QStringLiteral("令和8年") : QStringLiteral("2026年"));
        QCOMPARE(monthBox(dlg)->text(), QStringLiteral("5"));
        clickDay(dlg, 3);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(f.s.Calymd, calymd);
        QCOMPARE(f.s.CalSeireki, QStringLiteral("20260503"));
        QVERIFY(f.s.sheetModified);
    }

    void monthButtons() {
        Fixture f;
        // Starting on 31 January, one step forward clamps to 28 February; two steps back then give
        // 28 January and 28 December 2025, so the day does not return to 31.
        f.clock.set(QDateTime(QDate(2026, 1, 31), QTime(9, 0)));
        TCalenderDlg dlg(f.s);
        dlg.show();
        QTest::mouseClick(dlg.findChild<QToolButton*>("NewButton"), Qt::LeftButton);
        QCOMPARE(calendarOf(dlg)->selectedDate(), QDate(2026, 2, 28));
        QCOMPARE(monthBox(dlg)->text(), QStringLiteral("2"));
        QTest::mouseClick(dlg.findChild<QToolButton*>("OldButton"), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QToolButton*>("OldButton"), Qt::LeftButton);
        QCOMPARE(calendarOf(dlg)->selectedDate(), QDate(2025, 12, 28));
        QCOMPARE(label(dlg), QStringLiteral("令和7年"));
        dlg.reject();
    }

    void eraBoundary() {
        Fixture f;
        // One step forward from March 2019 reaches April, still 平成31; after a pick, showing the
        // dialog again keeps April, and the next step crosses into 令和1.
        f.clock.set(QDateTime(QDate(2019, 3, 10), QTime(9, 0)));
        TCalenderDlg dlg(f.s);
        dlg.show();
        QTest::mouseClick(dlg.findChild<QToolButton*>("NewButton"), Qt::LeftButton);
        QCOMPARE(label(dlg), QStringLiteral("平成31年"));
        clickDay(dlg, 30);
        QCOMPARE(f.s.Calymd, QStringLiteral("310430"));
        dlg.show(); // keeps the month last viewed
        QCOMPARE(label(dlg), QStringLiteral("平成31年"));
        QTest::mouseClick(dlg.findChild<QToolButton*>("NewButton"), Qt::LeftButton);
        QCOMPARE(label(dlg), QStringLiteral("令和1年"));
        clickDay(dlg, 1);
        QCOMPARE(f.s.Calymd, QStringLiteral("010501"));
        QCOMPARE(f.s.CalSeireki, QStringLiteral("20190501"));
    }

    void typingTheMonth() {
        Fixture f;
        TCalenderDlg dlg(f.s);
        dlg.show();
        QLineEdit* edit = monthBox(dlg);
        edit->selectAll();
        // Typing "1" already moves to January 3rd; "13" is no month, so the selection stays on
        // January.
        QTest::keyClicks(edit, "13");
        QCOMPARE(calendarOf(dlg)->selectedDate(), QDate(2026, 1, 3)); // "1" moved to January, "13" nothing
        edit->selectAll();
        // Typing over the selection goes to January after "1", then to November after "11",
        // keeping day 3.
        QTest::keyClicks(edit, "11");
        QCOMPARE(calendarOf(dlg)->selectedDate(), QDate(2026, 11, 3));
        // Escape rejects the dialog, so nothing is written to Calymd.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(f.s.Calymd.isEmpty());
    }

    // Creation already placed the picker at the pointer once: only the first showing goes there
    // again, later ones open where the user left it.
    void placedAtThePointerOnlyOnce() {
        Fixture f;
        TCalenderDlg dlg(f.s);
        dlg.show();
        QCOMPARE(dlg.x(), 150);
        dlg.reject();
        // A later showing must open at the position the user moved it to, not at the pointer.
        dlg.move(300, 320);
        dlg.show();
        QCOMPARE(dlg.pos(), QPoint(300, 320));
        dlg.reject();
    }

    void holidaysInRed() {
        Fixture f;
        TCalenderDlg dlg(f.s);
        dlg.show();
        QCalendarWidget* cal = calendarOf(dlg);
        // Weeks start on Sunday, and 2026-05-06 has a red format while 2026-05-07 has no format
        // entry at all.
        QCOMPARE(cal->firstDayOfWeek(), Qt::Sunday);
        QCOMPARE(cal->dateTextFormat(QDate(2026, 5, 6)).foreground().color(), QColor(Qt::red));
        QVERIFY(!cal->dateTextFormat().contains(QDate(2026, 5, 7)));
        QTest::mouseClick(dlg.findChild<QToolButton*>("OldButton"), Qt::LeftButton);
        // Six steps back from May 2026 reach November 2025, so the shown year changes.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(dlg.findChild<QToolButton*>("OldButton"), Qt::LeftButton);
        QCOMPARE(cal->yearShown(), 2025);
        QCOMPARE(cal->dateTextFormat(QDate(2025, 11, 24)).foreground().color(), QColor(Qt::red));
        // After the year changes, formats of 2026 are cleared and only the shown year's holidays
        // stay red.
        QVERIFY(!cal->dateTextFormat().contains(QDate(2026, 5, 6)));
        dlg.reject();
    }
};

CASHBOOK_TEST(CalenderDlgTest)
#include "tst_calenderdlg.moc"
