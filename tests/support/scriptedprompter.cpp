/*
 * Stands in for every dialog the program can show, answering each from a queue that a test fills
 * beforehand and recording what it was asked. Each exec method first records its request, then
 * takes the front of its own queue through takeNext. When that queue is empty the test is marked
 * failed and the method returns a cancel-like fallback, so the code under test can carry on. The
 * pickers and the date picker write their answers into MainState as a real dialog would.
 */
#include "tests/support/scriptedprompter.h"

#include "core/mainstate.h"

#include <QTest>

#include <optional>

namespace {

// The next scripted answer, or a failed test when nobody scripted one.
template <typename T> std::optional<T> takeNext(std::deque<T>& queue, const QString& what) {
    // An empty queue means the code under test asked something no test scripted; qFail only
    // records the failure and does not return, so nullopt lets each caller choose its own
    // fallback.
    if (queue.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected ") + what), __FILE__, __LINE__);
        return std::nullopt;
    }
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

int pickRow(std::deque<int>& picks, PickerList& list, QString& item, const QString& what) {
    // A missing pick counts as 0, so an unscripted picker reads as cancelled; a nonzero row
    // becomes the list's selection and its item text, e.g. a queued 3 sets selected to 3 and item
    // to the list's row 3.
    const int row = takeNext(picks, QStringLiteral("picker: ") + what).value_or(0);
    if (row == 0)
        return ModalResult::mrCancel;
    list.selected = row;
    item = list.item(row);
    return ModalResult::mrOk;
}

} // namespace

int ScriptedPrompter::execMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) {
    // Every message is recorded, even an OK-only one, before deciding whether a scripted answer is
    // needed; a question with nothing queued returns mrCancel.
    m_shown.push_back({text, type, buttons, defaultButton});
    if (buttons == MsgButton::OK)
        return ModalResult::mrOk; // a plain message needs no script
    return takeNext(m_answers, QStringLiteral("question: ") + text).value_or(ModalResult::mrCancel);
}

QString ScriptedPrompter::execOpenFileDialog(const FileDialogRequest& request) {
    m_dialogs.push_back(request);
    // Open and save dialogs share one path queue, so a test queues paths in the order the dialogs
    // appear; an empty path stands for cancel.
    return takeNext(m_paths, QStringLiteral("open dialog")).value_or(QString());
}

QString ScriptedPrompter::execSaveFileDialog(const FileDialogRequest& request) {
    m_dialogs.push_back(request);
    return takeNext(m_paths, QStringLiteral("save dialog")).value_or(QString());
}

FirstRunResult ScriptedPrompter::execFirstRunSetup(const FirstRunRequest& request) {
    m_firstRuns.push_back(request);
    const auto answer = takeNext(m_firstRunAnswers, QStringLiteral("first-run setup dialog"));
    // A queued answer is a function of the request, so a test can check or reuse what the dialog
    // was given; without one a default-built result comes back.
    return answer ? (*answer)(request) : FirstRunResult{};
}

OptionsResult ScriptedPrompter::execOptions(const OptionsRequest& request) {
    m_optionsRequests.push_back(request);
    const auto answer = takeNext(m_options, QStringLiteral("options dialog"));
    // Without a scripted answer the result is false and carries the request's own com back
    // unchanged.
    return answer ? (*answer)(request) : OptionsResult{false, request.com};
}

bool ScriptedPrompter::execStartGuide(MainState&) {
    return takeNext(m_guides, QStringLiteral("start guide")).value_or(false);
}

AboutResult ScriptedPrompter::execAbout(const AboutRequest& request) {
    m_aboutRequests.push_back(request);
    return {takeNext(m_abouts, QStringLiteral("About box")).value_or(false)};
}

int ScriptedPrompter::execKamokuPicker(MainState& s) {
    m_pickersShown << QStringLiteral("kamoku");
    return pickRow(m_kamokuPicks, s.kamokuPicker, s.KamokuItem, QStringLiteral("kamoku"));
}

int ScriptedPrompter::execTekiyouPicker(MainState& s) {
    m_pickersShown << QStringLiteral("tekiyou");
    return pickRow(m_tekiyouPicks, s.tekiyouPicker, s.KamokuItem, QStringLiteral("tekiyou"));
}

int ScriptedPrompter::execDatePicker(MainState& s) {
    m_pickersShown << QStringLiteral("date");
    const auto pick = takeNext(m_datePicks, QStringLiteral("date picker"));
    // A missing or empty date leaves the state untouched; otherwise both date texts go into the
    // state and the sheet is marked modified.
    if (!pick || pick->first.isEmpty())
        return ModalResult::mrCancel;
    s.Calymd = pick->first;
    s.CalSeireki = pick->second;
    s.sheetModified = true;
    return ModalResult::mrOk;
}

void ScriptedPrompter::execListEditor(MainState&, listfiles::ListKind) {
    QTest::qFail("unexpected list editor", __FILE__, __LINE__);
}

int ScriptedPrompter::execTitleDlg(MainState&) {
    QTest::qFail("unexpected note registry", __FILE__, __LINE__);
    return ModalResult::mrCancel;
}

std::optional<std::array<QString, 7>> ScriptedPrompter::execKoumokuDlg(const std::array<QString, 7>&) {
    QTest::qFail("unexpected column titles dialog", __FILE__, __LINE__);
    return {};
}

PrintDialogResult ScriptedPrompter::execPrintDialog(const PrintDialogRequest& request) {
    m_printDialogs.push_back(request);
    auto answer = takeNext(m_printAnswers, QStringLiteral("print dialog"));
    if (!answer)
        return {};
    // The printer callback runs only when a callback was queued and the request has a printer, and
    // it runs before the scripted result is returned.
    auto& [result, use] = *answer;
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

std::optional<SerchYmdResult> ScriptedPrompter::execSerchYmdDlg() {
    // Queue entries are themselves optional; value_or flattens them, so an unscripted dialog and a
    // queued nullopt both read as cancelled.
    return takeNext(m_serchYmds, QStringLiteral("date range dialog")).value_or(std::nullopt);
}

std::optional<QString> ScriptedPrompter::execSerchDlg(const SerchRequest& request) {
    m_serchRequests.push_back(request);
    return takeNext(m_serches, QStringLiteral("search dialog")).value_or(std::nullopt);
}

std::optional<ReplaceResult> ScriptedPrompter::execReplaceDlg(const ReplaceRequest& request) {
    m_replaceRequests.push_back(request);
    return takeNext(m_replaces, QStringLiteral("replace dialog")).value_or(std::nullopt);
}
