#pragma once

#include "core/prompter.h"
#include "dialogs/gide.h"
#include "dialogs/msgdlg.h"

#include <QFont>
#include <QPointer>

class Platform;
class QWidget;
class TAboutBox;
class TCalenderDlg;
class THelpWindow;
class TListPickerForm;

// The program's Prompter: the message dialog, the system's file dialogs, and the pickers and the
// date picker that the start-up creates once and that are shown modally when a command asks.
class DialogPrompter : public Prompter {
public:
    DialogPrompter(Platform& platform, QWidget* parent = nullptr) : m_platform(platform), m_parent(parent) {}

    void setParent(QWidget* parent) { m_parent = parent; }
    void setPickers(TListPickerForm* kamoku, TListPickerForm* tekiyou, TCalenderDlg* calender);
    // The guide's actions run the main window's commands (the options dialog, the list editor).
    void setCommandRunner(RunCommand run) { m_run = std::move(run); }
    // The help window, once it has been opened (tests look at it).
    THelpWindow* helpWindow() const;
    // The main window hands its font to the message dialog once its own fonts are settled.
    void setFont(const QFont& font);
    // The dialog of the message being shown, or of the last one (tests look at it).
    TOKCancelDlg* dialog() const { return m_dialog; }
    // The window the program's dialogs belong to and take their font from.
    QWidget* parentWidget() const { return m_parent; }

protected:
    int execMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) override;
    QString execOpenFileDialog(const FileDialogRequest& request) override;
    QString execSaveFileDialog(const FileDialogRequest& request) override;
    FirstRunResult execFirstRunSetup(const FirstRunRequest& request) override;
    OptionsResult execOptions(const OptionsRequest& request) override;
    bool execStartGuide(MainState& s) override;
    int execKamokuPicker(MainState& s) override;
    int execTekiyouPicker(MainState& s) override;
    int execDatePicker(MainState& s) override;
    void execListEditor(MainState& s, listfiles::ListKind kind) override;
    int execTitleDlg(MainState& s) override;
    std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>& titles) override;
    PrintDialogResult execPrintDialog(const PrintDialogRequest& request) override; // printdialog.cpp
    void execShowHelp(const HelpRequest& request) override;
    AboutResult execAbout(const AboutRequest& request) override;
    std::optional<SerchYmdResult> execSerchYmdDlg() override;
    std::optional<QString> execSerchDlg(const SerchRequest& request) override;
    std::optional<ReplaceResult> execReplaceDlg(const ReplaceRequest& request) override;

private:
    Platform& m_platform;
    QPointer<QWidget> m_parent;
    QPointer<TOKCancelDlg> m_dialog;
    QFont m_font;
    bool m_fontSet = false;
    QPointer<TListPickerForm> m_kamoku;
    QPointer<TListPickerForm> m_tekiyou;
    QPointer<TCalenderDlg> m_calender;
    QPointer<THelpWindow> m_help;
    QPointer<TAboutBox> m_about;
    RunCommand m_run;
};

// "caption(*.csv)|*.csv|…" as a Qt name filter list.
QString qtNameFilters(const QString& filter);
