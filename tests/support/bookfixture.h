#pragma once

#include "tests/support/statefixture.h"

#include <QRect>
#include <QString>

// A fixture folder of the form tests/data/<area>/<case>/: book.csv, a cash book in the file format,
// and expected.csv, the book a command should leave. The book is read into the state as
// StateFixture::loadCsv leaves it.
struct FixtureBook : StateFixture {
    QString folder;

    explicit FixtureBook(const QString& folder, const QDate& today = QDate(2024, 5, 20));

    // The differences between the state and a book file of the folder (expected.csv unless named):
    // the rows, maxl and the totals bar. Empty when they agree.
    QString differencesFrom(const QString& file = QStringLiteral("expected.csv")) const;
};

// Whole rows top..bottom (columns 1 to 8), as a drag on the row numbers selects them.
inline QRect wholeRows(int top, int bottom) {
    return QRect(QPoint(Col::Ymd, top), QPoint(Col::Seireki, bottom));
}
