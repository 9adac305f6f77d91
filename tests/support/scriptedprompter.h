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

    int ShowMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;

    QStringList texts() const;
    const std::vector<Shown>& shown() const { return m_shown; }
    const std::vector<FileDialogRequest>& dialogs() const { return m_dialogs; }
    void clear() { m_shown.clear(); m_dialogs.clear(); }
    bool allAnswersUsed() const { return m_answers.empty() && m_paths.empty(); }

private:
    std::deque<int> m_answers;
    std::deque<QString> m_paths;
    std::vector<Shown> m_shown;
    std::vector<FileDialogRequest> m_dialogs;
};
