/*
 * Checks holidays::nameOf against a table of dates, each paired with the holiday name it must
 * return, or with an empty string where the date must be an ordinary day. The rows cover Monday
 * holidays, substitute holidays, days between two holidays, the 2019 enthronement days, and the
 * 2020 and 2021 moves of summer holidays together with the usual dates those moves leave empty.
 */
#include "core/holidays.h"

#include "tests/support/testregistry.h"

#include <QTest>

class HolidaysTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a tag, a date and the expected name; an empty name asserts that nameOf finds no
    // holiday on that day.
    void nameOf_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        // The names are UTF-8 literals, so fromUtf8 turns them into QStrings that compare equal to
        // what nameOf returns.
        auto row = [](const char* tag, int y, int m, int d, const char* name) {
            QTest::newRow(tag) << QDate(y, m, d) << QString::fromUtf8(name);
        };
        row("2000 coming of age, second Monday", 2000, 1, 10, "成人の日");
        row("2000 sports day, second Monday", 2000, 10, 9, "体育の日");
        row("2002 marine day fixed", 2002, 7, 20, "海の日");
        row("2003 marine day, third Monday", 2003, 7, 21, "海の日");
        row("2003 not on 20 July any more", 2003, 7, 20, "");
        row("2003 Sunday between holidays stays Sunday", 2003, 5, 4, "");
        row("2006 day between holidays", 2006, 5, 4, "国民の休日");
        row("2007 showa day on Sunday", 2007, 4, 29, "昭和の日");
        // 29 April 2007 falls on a Sunday, so the following Monday is expected as the substitute.
        row("2007 substitute Monday", 2007, 4, 30, "振替休日");
        // In 2008, 4 May is a Sunday and Monday 5 May is itself a holiday, so the substitute
        // passes it and lands on Tuesday 6 May.
        row("2008 substitute moves past holidays", 2008, 5, 6, "振替休日");
        row("2009 silver week", 2009, 9, 22, "国民の休日");
        row("2018 emperor's birthday on Sunday", 2018, 12, 24, "振替休日");
        row("2019 day before enthronement", 2019, 4, 30, "国民の休日");
        row("2019 enthronement", 2019, 5, 1, "天皇の即位の日");
        row("2019 day after enthronement", 2019, 5, 2, "国民の休日");
        row("2019 golden week substitute", 2019, 5, 6, "振替休日");
        row("2019 enthronement ceremony", 2019, 10, 22, "即位礼正殿の儀");
        row("2019 no emperor's birthday", 2019, 12, 23, "");
        row("2020 emperor's birthday substitute", 2020, 2, 24, "振替休日");
        row("2020 olympic marine day", 2020, 7, 23, "海の日");
        row("2020 olympic sports day", 2020, 7, 24, "スポーツの日");
        row("2020 olympic mountain day", 2020, 8, 10, "山の日");
        // The two rows after the Olympic dates assert that the ordinary October and 11 August
        // dates give no name in 2020.
        row("2020 no October sports day", 2020, 10, 12, "");
        row("2020 no mountain day on 11 August", 2020, 8, 11, "");
        row("2021 olympic sports day", 2021, 7, 23, "スポーツの日");
        row("2021 mountain day on Sunday", 2021, 8, 8, "山の日");
        row("2021 its substitute", 2021, 8, 9, "振替休日");
        row("2021 no October sports day", 2021, 10, 11, "");
        row("2024 autumn equinox on Sunday", 2024, 9, 22, "秋分の日");
        row("2024 its substitute", 2024, 9, 23, "振替休日");
        row("2025 spring equinox", 2025, 3, 20, "春分の日");
        row("2025 emperor's birthday substitute", 2025, 2, 24, "振替休日");
        row("2025 labour thanksgiving substitute", 2025, 11, 24, "振替休日");
        row("2026 coming of age", 2026, 1, 12, "成人の日");
        row("2026 not on 15 January", 2026, 1, 15, "");
        row("2026 greenery day", 2026, 5, 4, "みどりの日");
        row("2026 constitution day substitute", 2026, 5, 6, "振替休日");
        row("2026 marine day", 2026, 7, 20, "海の日");
        row("2026 silver week", 2026, 9, 22, "国民の休日");
        row("2026 autumn equinox", 2026, 9, 23, "秋分の日");
        row("2026 sports day", 2026, 10, 12, "スポーツの日");
        row("2026 ordinary Tuesday", 2026, 6, 16, "");
    }
    void nameOf() {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        // An empty expected string fails this comparison unless nameOf returns an empty name for
        // the date.
        QCOMPARE(holidays::nameOf(date), name);
    }
};

CASHBOOK_TEST(HolidaysTest)
#include "tst_holidays.moc"
