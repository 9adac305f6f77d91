#pragma once

#include "core/mainstate.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"

#include <QString>

// A fixture folder of the form tests/data/<area>/<case>/: book.csv, a cash book in the file format,
// and expected.csv, the book a command should leave. The book is read into a state the way a load
// leaves the sheet: rows numbered, amounts with separators, the trailer cells of the grand total
// row empty, maxl its row, useGoukei set by a month total row, the totals bar showing the grand
// total row's figures, the cursor on row 1.
struct FixtureBook {
    ScriptedPrompter prompter;
    FakePlatform platform;
    FixedClock clock;
    MainState s{prompter, platform, clock};
    QString folder;

    explicit FixtureBook(const QString& folder, const QDate& today = QDate(2024, 5, 20));

    // "1=1,10=1": options to set by ComList position.
    void setOptions(const QString& list);

    // The differences between the state and a book file of the folder (expected.csv unless named):
    // the rows, maxl and the totals bar. Empty when they agree.
    QString differencesFrom(const QString& file = QStringLiteral("expected.csv")) const;
};
