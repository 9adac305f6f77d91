/*
 * Implements, with Qt dialogs, the prompts the core asks for: messages, file dialogs, the pickers,
 * options, first-run setup, the start guide, help, the about box, and the Settings and Edit menus'
 * windows. A message gets a new dialog each time; the help window and about box are made once and
 * reused; the pickers are set from outside by setPickers and read through .data(), an empty one
 * counting as cancelled. Each exec method turns its dialog's outcome into a ModalResult value, a
 * result struct, or an optional that is empty on cancel.
 */
#include "dialogs/dialogprompter.h"

#include "core/mainstate.h"
#include "core/platform.h"
#include "dialogs/aboutbox.h"
#include "dialogs/calenderdlg.h"
#include "dialogs/cashinitdlg.h"
#include "dialogs/gidedlg.h"
#include "dialogs/helpwindow.h"
#include "dialogs/installdlg.h"
#include "editing/replacedlg.h"
#include "editing/serchdlg.h"
#include "lists/koumokudlg.h"
#include "lists/listeditform.h"
#include "lists/listpickers.h"
#include "lists/titledlg.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

int DialogPrompter::execMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) {
    // Each message gets a fresh dialog; only the font carries over from the one before.
    QFont font = m_fontSet ? m_font : QApplication::font();
    if (m_dialog) {
        font = m_dialog->font();
        delete m_dialog;
    }
    m_dialog = new TOKCancelDlg(m_parent);
    m_dialog->setFont(font);
    m_platform.beep();
    m_dialog->exMessageDlg2(text, type, buttons, defaultButton);
    const int result = m_dialog->exec();
    // A result of 0 maps to mrCancel; any other value is returned as the dialog set it.
    return result == 0 ? ModalResult::mrCancel : result;
}

void DialogPrompter::setFont(const QFont& font) {
    m_font = font;
    m_fontSet = true;
    if (m_dialog)
        m_dialog->setFont(font);
}

// Turns a "caption|patterns|caption|patterns" filter into Qt's form: "テキスト(*.txt)|*.txt;*.log"
// becomes "テキスト (*.txt *.log)". A trailing caption without patterns is dropped, and a caption's
// own parenthesised part is cut when it starts after the first character.
QString qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts.at(i);
        const qsizetype paren = caption.indexOf(QLatin1Char('('));
        if (paren > 0)
            caption.truncate(paren);
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << caption.trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

QString runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.initialDir, qtNameFilters(request.filter));
    dialog.setAcceptMode(mode);
    // Save dialogs, and open dialogs that don't need an existing file, accept any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && request.mustExist ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    if (!request.defaultExt.isEmpty())
        dialog.setDefaultSuffix(request.defaultExt);
    if (mode == QFileDialog::AcceptSave && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The proposed name is selected as a path inside initialDir.
    if (!request.fileName.isEmpty())
        dialog.selectFile(QDir(request.initialDir).filePath(request.fileName));
    // Cancelling or choosing nothing returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString DialogPrompter::execOpenFileDialog(const FileDialogRequest& request) {
    return runFileDialog(m_parent, request, QFileDialog::AcceptOpen);
}

QString DialogPrompter::execSaveFileDialog(const FileDialogRequest& request) {
    return runFileDialog(m_parent, request, QFileDialog::AcceptSave);
}

void DialogPrompter::setPickers(TListPickerForm* kamoku, TListPickerForm* tekiyou, TCalenderDlg* calender) {
    m_kamoku = kamoku;
    m_tekiyou = tekiyou;
    m_calender = calender;
}

namespace {

// A picker missing (closed with the program) counts as cancelled.
template <typename Picker> int pickerResult(Picker* picker) {
    return picker && picker->showPicker() == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}

} // namespace

int DialogPrompter::execKamokuPicker(MainState&) {
    return pickerResult(m_kamoku.data());
}

int DialogPrompter::execTekiyouPicker(MainState&) {
    return pickerResult(m_tekiyou.data());
}

int DialogPrompter::execDatePicker(MainState&) {
    return pickerResult(m_calender.data());
}

// The size counts however the dialog is closed.
FirstRunResult DialogPrompter::execFirstRunSetup(const FirstRunRequest& request) {
    TInstallDlg dialog(request, m_parent);
    dialog.exec();
    return {dialog.chosenSize()};
}

OptionsResult DialogPrompter::execOptions(const OptionsRequest& request) {
    TCashInitDlg dialog(request, m_parent);
    dialog.exec();
    return dialog.optionsResult();
}

bool DialogPrompter::execStartGuide(MainState& s) {
    TGideDlg guide(s, m_run, m_parent);
    guide.exec();
    // Returns true however the guide is closed.
    return true;
}

void DialogPrompter::execShowHelp(const HelpRequest& request) {
    // A window opened from a modal dialog has to belong to it, or the dialog would block it.
    QWidget* owner = QApplication::activeModalWidget();
    // Made on first use with m_parent as its parent, then kept.
    if (!m_help)
        m_help = new THelpWindow(m_platform, m_parent);
    m_help->keepBeside(owner ? owner : m_parent.data());
    // An empty text means a help topic is shown; otherwise the given title and text are.
    if (request.text.isEmpty())
        m_help->showTopic(request.topic);
    else
        m_help->showText(request.title, request.text);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

AboutResult DialogPrompter::execAbout(const AboutRequest& request) {
    // Made once and shown again at every request.
    if (!m_about)
        m_about = new TAboutBox(m_platform, m_parent);
    m_about->setRequest(request);
    m_about->exec();
    return {m_about->downloadChosen()};
}

THelpWindow* DialogPrompter::helpWindow() const {
    return m_help.data();
}

// The windows of the Settings menu are made for one showing.
void DialogPrompter::execListEditor(MainState& s, listfiles::ListKind kind) {
    TListEditForm form(s, kind, parentWidget());
    form.exec();
}

int DialogPrompter::execTitleDlg(MainState& s) {
    TTitleDlg dialog(s, parentWidget());
    return dialog.exec() == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}

std::optional<std::array<QString, 7>> DialogPrompter::execKoumokuDlg(const std::array<QString, 7>& titles) {
    TKoumokuDlg dialog(titles, parentWidget());
    // Cancelling returns an empty optional, so the caller keeps its titles.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.titles();
}

std::optional<SerchYmdResult> DialogPrompter::execSerchYmdDlg() {
    // The dialog shows its messages through this prompter's information.
    TSerchYmdDlg dialog([this](const QString& text) { information(text); }, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The two fields' text is returned as typed; nothing here checks it.
    return SerchYmdResult{dialog.Edit1->text(), dialog.Edit2->text()};
}

std::optional<QString> DialogPrompter::execSerchDlg(const SerchRequest& request) {
    TSerchDlg dialog(request.proposed, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.Edit1->text();
}

std::optional<ReplaceResult> DialogPrompter::execReplaceDlg(const ReplaceRequest& request) {
    TReplaceDlg dialog(
        request, [this](const QString& text) { information(text); }, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.result();
}
