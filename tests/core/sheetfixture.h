#pragma once

#include "core/mainstate.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"

#include <QStringList>

// A main state without a window over a sheet written by hand. Rows are given as texts of cells
// 1-8 separated by "|": "date|kamoku|tekiyou|income|expense|balance|code|yyyymmdd"; missing
// trailing cells are empty.
struct Book {
    ScriptedPrompter prompter;
    FakePlatform platform;
    FixedClock clock{QDateTime(QDate(2024, 5, 20), QTime(10, 0))};
    MainState s{prompter, platform, clock};

    explicit Book(const QStringList& rows = {}) { fill(rows); }

    // Row 0 gets the titles; maxl is the last row given.
    void fill(const QStringList& rows) {
        s.sheet.setRowCount(int(rows.size()) + 1);
        const QStringList titles{"No",       "年月日",   "科目", "摘  要",  "収入金額",
                                 "支出金額", "差引残高", "ｺｰﾄﾞ", "西暦符号"};
        for (int c = 0; c < Col::Count; ++c)
            s.sheet.set(0, c, titles.at(c));
        for (int r = 1; r <= rows.size(); ++r) {
            const QStringList cells = rows.at(r - 1).split(u'|');
            s.sheet.set(r, Col::No, QString::number(r));
            for (int c = 1; c < Col::Count; ++c)
                s.sheet.set(r, c, c - 1 < cells.size() ? cells.at(c - 1) : QString());
        }
        s.maxl = int(rows.size());
        s.lno = 1;
    }

    // "income|expense|balance" of a row, as the sheet shows them.
    QString figures(int row) const {
        return s.sheet.at(row, Col::Inkin) + u'|' + s.sheet.at(row, Col::Outkin) + u'|' + s.sheet.at(row, Col::Zan);
    }
    QStringList allFigures() const {
        QStringList all;
        for (int r = 1; r <= s.maxl; ++r)
            all << figures(r);
        return all;
    }
    // Every cell of rows 1..maxl, for comparing two sheets whole.
    QStringList allCells() const {
        QStringList all;
        for (int r = 1; r < s.sheet.rowCount(); ++r)
            all << QStringList(s.sheet.row(r).begin(), s.sheet.row(r).end()).join(u'|');
        return all;
    }
    // "9=1,22=1": options to set by ComList position.
    void setOptions(const QString& list) {
        for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
            const QStringList kv = item.split(u'=');
            s.com.setOption(kv.at(0).toInt(), kv.at(1).at(0));
        }
    }
};
