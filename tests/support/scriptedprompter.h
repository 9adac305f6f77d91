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

    // Queues the next print dialog's answer (accepted false = cancelled); `use` runs on the
    // dialog's printer first, as the user's choice of printer or PDF file would.
    void answerPrintDialog(PrintDialogResult result, std::function<void(QPrinter*)> use = {}) {
        m_printAnswers.push_back({result, std::move(use)});
    }
    PrintDialogResult showPrintDialog(const PrintDialogRequest& request) override;
    const std::vector<PrintDialogRequest>& printDialogs() const { return m_printDialogs; }

    int showKamokuPicker(MainState& s) override;
    int showTekiyouPicker(MainState& s) override;
    int showDatePicker(MainState& s) override;
    // Names of the pickers shown, in order ("kamoku", "tekiyou", "date").
    const QStringList& pickersShown() const { return m_pickersShown; }

    int ShowMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;

    QStringList texts() const;
    const std::vector<Shown>& shown() const { return m_shown; }
    const std::vector<FileDialogRequest>& dialogs() const { return m_dialogs; }
    void clear() {
        m_shown.clear();
        m_dialogs.clear();
    }
    bool allAnswersUsed() const {
        return m_answers.empty() && m_paths.empty() && m_kamokuPicks.empty() && m_tekiyouPicks.empty() &&
               m_datePicks.empty() && m_printAnswers.empty();
    }

private:
    std::deque<int> m_answers;
    std::deque<QString> m_paths;
    std::vector<Shown> m_shown;
    std::vector<FileDialogRequest> m_dialogs;
    std::deque<int> m_kamokuPicks;
    std::deque<int> m_tekiyouPicks;
    std::deque<std::pair<QString, QString>> m_datePicks;
    QStringList m_pickersShown;
    std::deque<std::pair<PrintDialogResult, std::function<void(QPrinter*)>>> m_printAnswers;
    std::vector<PrintDialogRequest> m_printDialogs;
};
