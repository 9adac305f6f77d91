/*
 * Shows the program's pickers and dialogs for the commands and turns each window's QDialog result
 * into ModalResult mrOk or mrCancel. The kamoku, tekiyou and date pickers are handed in once
 * through setPickers and held as QPointer, so a picker that was never set or has been deleted
 * answers mrCancel without showing anything. The list editor, title and koumoku dialogs are built
 * on the stack for each call and destroyed when it returns.
 */
#include "dialogs/pickerprompter.h"

#include "core/mainstate.h"
#include "dialogs/calenderdlg.h"
#include "lists/koumokudlg.h"
#include "lists/listeditform.h"
#include "lists/listpickers.h"
#include "lists/titledlg.h"

void PickerPrompter::setPickers(TListPickerForm* kamoku, TListPickerForm* tekiyou, TCalenderDlg* calender) {
    m_kamoku = kamoku;
    m_tekiyou = tekiyou;
    m_calender = calender;
}

// Every modal window restarts the idle count when it closes.
int PickerPrompter::showKamokuPicker(MainState& s) {
    const int result = m_kamoku ? m_kamoku->showPicker() : ModalResult::mrCancel;
    s.TimeOver = 0;
    // Only a result equal to QDialog::Accepted becomes mrOk; any other result becomes mrCancel.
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

// The windows of the Settings menu are made for one showing.
void PickerPrompter::showListEditor(MainState& s, listfiles::ListKind kind) {
    TListEditForm form(s, kind, parentWidget());
    form.exec();
}

int PickerPrompter::showTitleDlg(MainState& s) {
    TTitleDlg dialog(s, parentWidget());
    return dialog.exec() == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}

// An empty optional means the dialog was not accepted; otherwise the caller gets the seven titles
// as they stand in the dialog when it closes.
std::optional<std::array<QString, 7>> PickerPrompter::showKoumokuDlg(const std::array<QString, 7>& titles) {
    TKoumokuDlg dialog(titles, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.titles();
}
