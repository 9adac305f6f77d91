/*
 * Shows the column titles dialog; on OK it stores the titles, redraws the title row and marks the
 * sheet modified.
 */
#include "lists/columntitles.h"

#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/sheetmodel.h"

void SetKoumokuClick(MainState& s) {
    if (const auto titles = s.prompter.showKoumokuDlg(s.fileTitles)) {
        s.fileTitles = *titles;
        DrawTitle(s, false);
        s.sheetModified = true;
    }
    s.TimeOver = 0;
}
