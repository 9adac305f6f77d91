#pragma once

#include "core/mainstate.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// The helpers of the state fixture, over any main state.
namespace statefixture {

// The moment the fixture's clock stands at unless a test names another.
inline QDateTime defaultNow() {
    return QDateTime(QDate(2024, 5, 20), QTime(10, 0));
}

// Row 0 gets the titles; rows are texts of cells 1-8 separated by "|":
// "date|kamoku|tekiyou|income|expense|balance|code|yyyymmdd", missing trailing cells empty. maxl is
// the last row given, the cursor on row 1.
void loadRows(MainState& s, const QStringList& rows);
// `entries` blank entry rows (1..entries) and the grand total row below them.
void loadBlankBook(MainState& s, int entries);
// The lines of a book file as a load leaves the sheet: rows numbered, amounts with separators, the
// trailer cells of the grand total row empty, maxl its row, useGoukei set by a month total row,
// the totals bar showing the grand total row's figures, the cursor on row 1.
void loadCsv(MainState& s, const QStringList& lines);
// The sheet the lines of a book file give, as loadCsv leaves it.
Sheet sheetOfCsv(const QStringList& lines);
// The lines of a book file; the test stops when it cannot be read.
QStringList csvLines(const QString& path);
// "9=1,22=1": options to set by ComList position.
void setOptions(MainState& s, const QString& list);
// "income|expense|balance" of a row, as the sheet shows them.
QString figures(const MainState& s, int row);
// Every cell of a row joined by "|".
QString rowText(const Sheet& sheet, int row);
// Every cell of the rows below the titles, a row a text, for comparing two sheets whole.
QStringList cells(const MainState& s);

} // namespace statefixture

// A main state without a window: the scripted prompter, a fake platform, a clock standing still
// and a temporary folder a test may use as its data root. The prompter may be a test's own
// ScriptedPrompter with more scripted dialogs.
template <class ScriptedPrompterType = ScriptedPrompter> struct StateFixtureOf {
    QTemporaryDir tmp;
    ScriptedPrompterType prompter;
    FakePlatform platform;
    FixedClock clock;
    MainState s{prompter, platform, clock};

    explicit StateFixtureOf(const QDateTime& now = statefixture::defaultNow()) : clock(now) {}
    explicit StateFixtureOf(const QStringList& rows, const QDateTime& now = statefixture::defaultNow()) : clock(now) {
        loadRows(rows);
    }

    // ---- the temporary data root

    QString dataPath(const QString& relative) const { return tmp.filePath(relative); }
    // The temporary folder becomes the data root with its CashBox folder, the current data folder.
    QString useCashBox() {
        s.dataRootDir = tmp.path();
        const QString cashBox = dataPath(QStringLiteral("CashBox"));
        QDir().mkpath(cashBox);
        s.com.DataDir = cashBox;
        return cashBox;
    }
    // The temporary folder becomes the data root with an empty CashCode folder, of a program that
    // has run before.
    void useCashCode() {
        s.dataRootDir = tmp.path();
        QDir().mkpath(dataPath(QStringLiteral("CashCode")));
        s.com.gVersion = 333;
    }

    // ---- the sheet

    void loadRows(const QStringList& rows) { statefixture::loadRows(s, rows); }
    void loadBlankBook(int entries) { statefixture::loadBlankBook(s, entries); }
    void loadCsv(const QStringList& lines) { statefixture::loadCsv(s, lines); }
    void loadBookFile(const QString& path) { loadCsv(statefixture::csvLines(path)); }
    void setOptions(const QString& list) { statefixture::setOptions(s, list); }

    QString figures(int row) const { return statefixture::figures(s, row); }
    QStringList allFigures() const {
        QStringList all;
        for (int r = 1; r <= s.maxl; ++r)
            all << figures(r);
        return all;
    }
    QStringList allCells() const { return statefixture::cells(s); }
};

using StateFixture = StateFixtureOf<>;
