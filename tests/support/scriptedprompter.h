#pragma once

#include "core/prompter.h"

#include <QStringList>

#include <deque>

// A Prompter for tests: answers questions from a queue, records every message shown, and fails
// the test on a question nobody scripted.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString text;
        MsgType type;
        int buttons;
        MsgDefault defaultButton;
    };

    // Queues the result of the next ShowMsgDlg call that has more than an OK button.
    void answer(int modalResult) { m_answers.push_back(modalResult); }
    // Queues the path returned by the next file dialog (empty = cancelled).
    void choosePath(const QString& path) { m_paths.push_back(path); }

    // Queues the row chosen in the next kamoku or tekiyou picker (0 = cancelled).
    void pickKamoku(int row) { m_kamokuPicks.push_back(row); }
    void pickTekiyou(int row) { m_tekiyouPicks.push_back(row); }
    // Queues the next date picker's result (an empty Calymd = cancelled).
    void pickDate(const QString& calymd, const QString& calSeireki) { m_datePicks.push_back({calymd, calSeireki}); }

    // Queue the next date range, search text and replace dialog's answers (nullopt = cancelled).
    void answerSerchYmd(std::optional<SerchYmdResult> range) { m_serchYmds.push_back(std::move(range)); }
    void answerSerch(std::optional<QString> text) { m_serches.push_back(std::move(text)); }
    void answerReplace(std::optional<ReplaceResult> result) { m_replaces.push_back(std::move(result)); }
    // What the search and replace dialogs were shown with.
    const std::vector<SerchRequest>& serchRequests() const { return m_serchRequests; }
    const std::vector<ReplaceRequest>& replaceRequests() const { return m_replaceRequests; }

    // Queues the text size chosen in the next first-run setup dialog.
    void chooseFirstRunSize(int fontSize) { m_firstRunSizes.push_back(fontSize); }
    // Queues whether the next start guide is shown.
    void showGuide(bool shown) { m_guides.push_back(shown); }

    // Names of the pickers shown, in order ("kamoku", "tekiyou", "date").
    const QStringList& pickersShown() const { return m_pickersShown; }

    QStringList texts() const;
    const std::vector<Shown>& shown() const { return m_shown; }
    const std::vector<FileDialogRequest>& dialogs() const { return m_dialogs; }
    const std::vector<FirstRunRequest>& firstRunRequests() const { return m_firstRuns; }
    void clear() { m_shown.clear(); m_dialogs.clear(); }
    bool allAnswersUsed() const {
        return m_answers.empty() && m_paths.empty() && m_kamokuPicks.empty() && m_tekiyouPicks.empty() &&
               m_datePicks.empty() && m_firstRunSizes.empty() && m_guides.empty() && m_serchYmds.empty() &&
               m_serches.empty() && m_replaces.empty();
    }

protected:
    int execMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) override;
    QString execOpenFileDialog(const FileDialogRequest& request) override;
    QString execSaveFileDialog(const FileDialogRequest& request) override;
    FirstRunResult execFirstRunSetup(const FirstRunRequest& request) override;
    bool execStartGuide(MainState& s) override;
    int execKamokuPicker(MainState& s) override;
    int execTekiyouPicker(MainState& s) override;
    int execDatePicker(MainState& s) override;
    // The Settings menu's windows have no script of their own: a test that opens one overrides these.
    void execListEditor(MainState& s, listfiles::ListKind kind) override;
    int execTitleDlg(MainState& s) override;
    std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>& titles) override;
    std::optional<SerchYmdResult> execSerchYmdDlg() override;
    std::optional<QString> execSerchDlg(const SerchRequest& request) override;
    std::optional<ReplaceResult> execReplaceDlg(const ReplaceRequest& request) override;

private:
    std::deque<int> m_answers;
    std::deque<QString> m_paths;
    std::vector<Shown> m_shown;
    std::vector<FileDialogRequest> m_dialogs;
    std::deque<int> m_kamokuPicks;
    std::deque<int> m_tekiyouPicks;
    std::deque<std::pair<QString, QString>> m_datePicks;
    QStringList m_pickersShown;
    std::deque<int> m_firstRunSizes;
    std::vector<FirstRunRequest> m_firstRuns;
    std::deque<bool> m_guides;
    std::deque<std::optional<SerchYmdResult>> m_serchYmds;
    std::deque<std::optional<QString>> m_serches;
    std::deque<std::optional<ReplaceResult>> m_replaces;
    std::vector<SerchRequest> m_serchRequests;
    std::vector<ReplaceRequest> m_replaceRequests;
};
