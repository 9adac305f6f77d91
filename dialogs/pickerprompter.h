#pragma once

#include "dialogs/msgdlg.h"

#include <QPointer>

class TCalenderDlg;
class TListPickerForm;

// The program's Prompter with the windows created once at start-up: the kamoku and tekiyou
// pickers and the date picker, shown modally when a command asks for them.
class PickerPrompter : public DialogPrompter {
public:
    using DialogPrompter::DialogPrompter;

    void setPickers(TListPickerForm* kamoku, TListPickerForm* tekiyou, TCalenderDlg* calender);

    int showKamokuPicker(MainState& s) override;
    int showTekiyouPicker(MainState& s) override;
    int showDatePicker(MainState& s) override;
    void showListEditor(MainState& s, listfiles::ListKind kind) override;
    int showTitleDlg(MainState& s) override;
    std::optional<std::array<QString, 7>> showKoumokuDlg(const std::array<QString, 7>& titles) override;

private:
    QPointer<TListPickerForm> m_kamoku;
    QPointer<TListPickerForm> m_tekiyou;
    QPointer<TCalenderDlg> m_calender;
};
