#pragma once

#include "core/prompter.h"

#include <QStringList>

#include <deque>
#include <functional>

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

    // Queues what the next first-run setup dialog answers; or just the text size chosen in it.
    using FirstRunAnswer = std::function<FirstRunResult(const FirstRunRequest&)>;
    void answerFirstRun(FirstRunAnswer answer) { m_firstRunAnswers.push_back(std::move(answer)); }
    void chooseFirstRunSize(int fontSize) {
        answerFirstRun([fontSize](const FirstRunRequest&) { return FirstRunResult{fontSize}; });
    }
    // Queues what the next options dialog does with its request: the answer gives the result.
    using OptionsAnswer = std::function<OptionsResult(const OptionsRequest&)>;
    void answerOptions(OptionsAnswer answer) { m_options.push_back(std::move(answer)); }
    // Queue the next date range, search text and replace dialog's answers (nullopt = cancelled).
    void answerSerchYmd(std::optional<SerchYmdResult> range) { m_serchYmds.push_back(std::move(range)); }
    void answerSerch(std::optional<QString> text) { m_serches.push_back(std::move(text)); }
    void answerReplace(std::optional<ReplaceResult> result) { m_replaces.push_back(std::move(result)); }
    // What the search and replace dialogs were shown with.
    const std::vector<SerchRequest>& serchRequests() const { return m_serchRequests; }
    const std::vector<ReplaceRequest>& replaceRequests() const { return m_replaceRequests; }

    // Queues whether the next start guide is shown.
    void showGuide(bool shown) { m_guides.push_back(shown); }

    // Queues the next print dialog's answer (accepted false = cancelled); `use` runs on the
    // dialog's printer first, as the user's choice of printer or PDF file would.
    void answerPrintDialog(PrintDialogResult result, std::function<void(QPrinter*)> use = {}) {
        m_printAnswers.push_back({result, std::move(use)});
    }
    const std::vector<PrintDialogRequest>& printDialogs() const { return m_printDialogs; }
    // Queues whether the next About box is left by its download button.
    void chooseAboutDownload(bool download) { m_abouts.push_back(download); }
    // The help opened, in order (a help window needs no answer: it is only recorded).
    const std::vector<HelpRequest>& helpShown() const { return m_help; }
    const std::vector<AboutRequest>& aboutRequests() const { return m_aboutRequests; }

    // Names of the pickers shown, in order ("kamoku", "tekiyou", "date").
    const QStringList& pickersShown() const { return m_pickersShown; }

    QStringList texts() const;
    const std::vector<Shown>& shown() const { return m_shown; }
    const std::vector<FileDialogRequest>& dialogs() const { return m_dialogs; }
    const std::vector<FirstRunRequest>& firstRunRequests() const { return m_firstRuns; }
    const std::vector<OptionsRequest>& optionsRequests() const { return m_optionsRequests; }
    void clear() {
        m_shown.clear();
        m_dialogs.clear();
    }
    bool allAnswersUsed() const {
        return m_answers.empty() && m_paths.empty() && m_kamokuPicks.empty() && m_tekiyouPicks.empty() &&
               m_datePicks.empty() && m_firstRunAnswers.empty() && m_guides.empty() && m_printAnswers.empty() &&
               m_abouts.empty() && m_options.empty() && m_serchYmds.empty() && m_serches.empty() && m_replaces.empty();
    }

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
    // The Settings menu's windows have no script of their own: a test that opens one overrides these.
    void execListEditor(MainState& s, listfiles::ListKind kind) override;
    int execTitleDlg(MainState& s) override;
    std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>& titles) override;
    PrintDialogResult execPrintDialog(const PrintDialogRequest& request) override;
    void execShowHelp(const HelpRequest& request) override { m_help.push_back(request); }
    AboutResult execAbout(const AboutRequest& request) override;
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
    std::deque<FirstRunAnswer> m_firstRunAnswers;
    std::vector<FirstRunRequest> m_firstRuns;
    std::deque<bool> m_guides;
    std::deque<std::pair<PrintDialogResult, std::function<void(QPrinter*)>>> m_printAnswers;
    std::vector<PrintDialogRequest> m_printDialogs;
    std::vector<HelpRequest> m_help;
    std::deque<bool> m_abouts;
    std::vector<AboutRequest> m_aboutRequests;
    std::deque<OptionsAnswer> m_options;
    std::vector<OptionsRequest> m_optionsRequests;
    std::deque<std::optional<SerchYmdResult>> m_serchYmds;
    std::deque<std::optional<QString>> m_serches;
    std::deque<std::optional<ReplaceResult>> m_replaces;
    std::vector<SerchRequest> m_serchRequests;
    std::vector<ReplaceRequest> m_replaceRequests;
};
