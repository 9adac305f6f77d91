#include "core/dates.h"

#include "core/mainstate.h"

// Date entry is not written yet; these keep the cells as they are.
QString CutPiriod(MainState& s, int, int mRow, QString& dsgYear) {
    dsgYear = QStringLiteral("0");
    return s.sheet.at(mRow, Col::Ymd);
}
QString CalenderYMD(const MainState& s, bool, bool) { return s.Calymd; }
void FinishDateCell(MainState&, int, int) {}
void SetEraSign(MainState&, int) {}
void InitYearBox(MainState&, bool) {}
QString TodayYMD(const MainState& s, bool, bool) { return s.clock.today().toString(QStringLiteral("yyyy.MM.dd")); }
void ShowEraDates(MainState&) {}
void ShowWesternDates(MainState&) {}
