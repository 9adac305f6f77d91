#include "tests/support/scriptedprompter.h"

#include <QTest>

int ScriptedPrompter::ShowMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) {
    m_shown.push_back({text, type, buttons, defaultButton});
    if (buttons == MsgButton::OK)
        return ModalResult::mrOk; // a plain message needs no script
    if (m_answers.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + text), __FILE__, __LINE__);
        return ModalResult::mrCancel;
    }
    const int result = m_answers.front();
    m_answers.pop_front();
    return result;
}

QString ScriptedPrompter::openFileDialog(const FileDialogRequest& request) {
    m_dialogs.push_back(request);
    if (m_paths.empty()) {
        QTest::qFail("unexpected open dialog", __FILE__, __LINE__);
        return {};
    }
    const QString path = m_paths.front();
    m_paths.pop_front();
    return path;
}

QString ScriptedPrompter::saveFileDialog(const FileDialogRequest& request) {
    m_dialogs.push_back(request);
    if (m_paths.empty()) {
        QTest::qFail("unexpected save dialog", __FILE__, __LINE__);
        return {};
    }
    const QString path = m_paths.front();
    m_paths.pop_front();
    return path;
}

QStringList ScriptedPrompter::texts() const {
    QStringList all;
    for (const Shown& s : m_shown)
        all << s.text;
    return all;
}
