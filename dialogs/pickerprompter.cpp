#include "dialogs/pickerprompter.h"

#include "core/mainstate.h"
#include "dialogs/calenderdlg.h"
#include "lists/listpickers.h"

void PickerPrompter::setPickers(TListPickerForm* kamoku, TListPickerForm* tekiyou, TCalenderDlg* calender) {
    m_kamoku = kamoku;
    m_tekiyou = tekiyou;
    m_calender = calender;
}

// Every modal window restarts the idle count when it closes.
int PickerPrompter::showKamokuPicker(MainState& s) {
    const int result = m_kamoku ? m_kamoku->showPicker() : ModalResult::mrCancel;
    s.TimeOver = 0;
    return result == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}

int PickerPrompter::showTekiyouPicker(MainState& s) {
    const int result = m_tekiyou ? m_tekiyou->showPicker() : ModalResult::mrCancel;
    s.TimeOver = 0;
    return result == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}

int PickerPrompter::showDatePicker(MainState& s) {
    const int result = m_calender ? m_calender->showPicker() : ModalResult::mrCancel;
    s.TimeOver = 0;
    return result == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}
