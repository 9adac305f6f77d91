/*
 * Creates the three entry windows as children of the main window, each sharing its state.
 */
#include "app/entrywindows.h"

#include "app/form1.h"
#include "dialogs/calenderdlg.h"
#include "lists/listpickers.h"

EntryWindows createEntryWindows(TForm1& form) {
    MainState& s = form.state();
    EntryWindows windows;
    windows.calender = new TCalenderDlg(s, &form);
    windows.tekiyou = new TTekiyouForm(s, &form);
    windows.kamoku = new TKamokuForm(s, &form);
    // After an install error, or while gSetup is set, the pickers open no list file.
    if (!s.instError && !s.gSetup) {
        windows.tekiyou->FileOpen();
        windows.kamoku->FileOpen();
    }
    return windows;
}
