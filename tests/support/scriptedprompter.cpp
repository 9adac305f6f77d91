#include "tests/support/scriptedprompter.h"

#include "core/mainstate.h"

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

PrintDialogResult ScriptedPrompter::showPrintDialog(const PrintDialogRequest& request) {
    m_printDialogs.push_back(request);
    if (m_printAnswers.empty()) {
        QTest::qFail("unexpected print dialog", __FILE__, __LINE__);
        return {};
    }
    auto [result, use] = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (use && request.printer)
        use(request.printer);
    return result;
}

QStringList ScriptedPrompter::texts() const {
    QStringList all;
    for (const Shown& s : m_shown)
        all << s.text;
    return all;
}

namespace {

int pickRow(std::deque<int>& picks, PickerList& list, QString& item, const char* what) {
    if (picks.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected picker: ") + QLatin1String(what)), __FILE__, __LINE__);
        return ModalResult::mrCancel;
    }
    const int row = picks.front();
    picks.pop_front();
    if (row == 0)
        return ModalResult::mrCancel;
    list.selected = row;
    item = list.item(row);
    return ModalResult::mrOk;
}

} // namespace

int ScriptedPrompter::showKamokuPicker(MainState& s) {
    m_pickersShown << QStringLiteral("kamoku");
    return pickRow(m_kamokuPicks, s.kamokuPicker, s.KamokuItem, "kamoku");
}

int ScriptedPrompter::showTekiyouPicker(MainState& s) {
    m_pickersShown << QStringLiteral("tekiyou");
    return pickRow(m_tekiyouPicks, s.tekiyouPicker, s.KamokuItem, "tekiyou");
}

int ScriptedPrompter::showDatePicker(MainState& s) {
    m_pickersShown << QStringLiteral("date");
    if (m_datePicks.empty()) {
        QTest::qFail("unexpected date picker", __FILE__, __LINE__);
        return ModalResult::mrCancel;
    }
    const auto [calymd, seireki] = m_datePicks.front();
    m_datePicks.pop_front();
    if (calymd.isEmpty())
        return ModalResult::mrCancel;
    s.Calymd = calymd;
    s.CalSeireki = seireki;
    s.sheetModified = true;
    return ModalResult::mrOk;
}
