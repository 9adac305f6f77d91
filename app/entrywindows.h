#pragma once

class TCalenderDlg;
class TForm1;
class TKamokuForm;
class TTekiyouForm;

// The windows created once after the main window and kept for the whole run, in this order:
// the date picker, the tekiyou picker and the kamoku picker. The main window owns them; the
// pickers load their lists at once unless the start failed.
struct EntryWindows {
    TCalenderDlg* calender = nullptr;
    TTekiyouForm* tekiyou = nullptr;
    TKamokuForm* kamoku = nullptr;
};
EntryWindows createEntryWindows(TForm1& form);
