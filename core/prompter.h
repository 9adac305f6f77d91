#pragma once

#include "core/pickerlist.h"
#include "core/settings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// Every question and message the program puts to the user goes through a Prompter, so commands
// run the same with real dialogs and with a scripted test double.

// Dialog types of ShowMsgDlg, as stored values.
enum class MsgType { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

// Button set bits of ShowMsgDlg.
namespace MsgButton {
constexpr int Yes = 1 << 0;
constexpr int No = 1 << 1;
constexpr int OK = 1 << 2;
constexpr int Cancel = 1 << 3;
constexpr int All = 1 << 7;
constexpr int YesNo = Yes | No;
constexpr int OKCancel = OK | Cancel;
constexpr int YesNoCancel = Yes | No | Cancel;
} // namespace MsgButton

// Default button of ShowMsgDlg.
enum class MsgDefault { Yes = 0, No = 1, OK = 2, Cancel = 3 };

// Modal results.
namespace ModalResult {
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2; // also Esc and the close box
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 12;
} // namespace ModalResult

// A file dialog request. `filter` keeps the program's "caption(*.csv)|*.csv|…" form.
struct FileDialogRequest {
    QString title;
    QString initialDir;
    QString defaultExt;
    QString filter;
    QString fileName;
    bool mustExist = true;        // open dialog: the file must exist
    bool confirmOverwrite = true; // save dialog: ask before replacing a file
};

// The result a question gives when it is answered by its default button (unattended runs).
constexpr int defaultResult(MsgDefault defaultButton) {
    switch (defaultButton) {
    case MsgDefault::Yes:
        return ModalResult::mrYes;
    case MsgDefault::No:
        return ModalResult::mrNo;
    case MsgDefault::Cancel:
        return ModalResult::mrCancel;
    case MsgDefault::OK:
        break;
    }
    return ModalResult::mrOk;
}

struct MainState;
class QPrinter;

// The print dialog: the printer it sets up and the pages it offers.
struct PrintDialogRequest {
    QPrinter* printer = nullptr;
    int fromPage = 1;
    int toPage = 1;
    int maxPage = 1;
};
// The choice made in it: every page, or fromPage to toPage.
struct PrintDialogResult {
    bool accepted = false;
    bool allPages = true;
    int fromPage = 1;
    int toPage = 1;
};

// The help: a numbered topic of the program's help pages, or a plain text (Readme.txt) shown in the
// help window under its title.
struct HelpRequest {
    int topic = 0;
    QString title;
    QString text;
};

// The About box: what it shows, and whether its download button is offered.
struct AboutRequest {
    QString version;
    QString date;
    QString osLine;
    QString mailAddress; // empty: the link is disabled
    QString homePage;    // empty: the link is disabled
    bool downloadEnabled = false;
};
struct AboutResult {
    bool download = false; // the download button closed the box
};

// 年月日別集計's date range dialog: two six-digit dates, start and end.
struct SerchYmdResult {
    QString start;
    QString end;
};

// 摘要検索集計's search dialog: the text it proposes (the sheet's selected text, else the
// current row's tekiyou).
struct SerchRequest {
    QString proposed;
};

// The search and replace dialog. The histories are the texts used before, most recent first; the
// selected text of the sheet, when there is one, stands in the search box instead of the first.
enum class ReplaceMode { Kamoku, Tekiyou, All };
struct ReplaceRequest {
    ReplaceMode mode = ReplaceMode::Tekiyou;
    QStringList searchHistory;
    QStringList replaceHistory;
    QString selectedText;
};
struct ReplaceResult {
    QString search;
    QString replacement;
    bool fromTop = false; // ノートの先頭から; カーソル位置から otherwise
};

// The first-run setup dialog: shown once after an installation when no book was chosen yet.
struct FirstRunRequest {
    int screenPpi = 96;
    int fontSize = 9; // the main window's font size when the dialog opens
};
struct FirstRunResult {
    int fontSize = 0; // the text size chosen, 0 when the dialog was not shown
};

// The options dialog. The sheet shows a font chosen in it at once; `preview` hands the choice over.
struct FontPreview {
    QString name;
    int size = 0;
    bool wholeWindow = false; // the window takes the sheet font too (the scope 全体)
    int color = 0;            // a colour value: 0x00bbggrr
};
struct OptionsRequest {
    ComRec com;                // the settings as they stand
    QString senderStr;         // the page shown first: "PrintSheet", "FontSheet", "InpSheet", else 設定１
    int currentYear = 2019;    // today's year, for the era year box
    bool scaleChanged = false; // the screen scale changed during this run: no size changes
    std::function<void(const QString&)> inform;      // an information message (OK) of a live control
    std::function<void(const FontPreview&)> preview; // the sheet shows this font now
    std::function<void(int topic)> help;             // opens a help topic; none yet: the button does nothing
};
struct OptionsResult {
    bool ok = false;
    // On OK every option as the dialog left it. On Cancel the settings as they were, but for what
    // the dialog stores at once: the print offsets, the font colour and the era base.
    ComRec com;
};

// Every modal window goes through one funnel: the public calls run the owner's hook before the
// window opens (the main window brings the sheet on screen in line with the state, so a question
// about a cell shows that cell) and the hook after it closes (the idle count starts again), then
// hand over to the implementation's exec… methods. An implementation answers every one of them;
// a test double fails the test on one nobody scripted.
class Prompter {
public:
    virtual ~Prompter() = default;

    void setBeforeModal(std::function<void()> hook) { m_beforeModal = std::move(hook); }
    void setAfterModal(std::function<void()> hook) { m_afterModal = std::move(hook); }

    // Shows a message (after the warning beep) and returns the modal result.
    int ShowMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) {
        return modal([&] { return execMsgDlg(text, type, buttons, defaultButton); });
    }
    // Shorthand for the most common call: an information message with OK.
    int information(const QString& text) {
        return ShowMsgDlg(text, MsgType::Information, MsgButton::OK, MsgDefault::OK);
    }

    // Return the chosen path, or an empty text when cancelled.
    QString openFileDialog(const FileDialogRequest& request) {
        return modal([&] { return execOpenFileDialog(request); });
    }
    QString saveFileDialog(const FileDialogRequest& request) {
        return modal([&] { return execSaveFileDialog(request); });
    }

    FirstRunResult showFirstRunSetup(const FirstRunRequest& request) {
        return modal([&] { return execFirstRunSetup(request); });
    }
    OptionsResult showOptions(const OptionsRequest& request) {
        return modal([&] { return execOptions(request); });
    }
    // The start guide the idle timer opens; returns false when no guide was shown. Only a guide
    // that was shown restarts the idle count, or a missing guide would hold back the automatic
    // backup that counts on the same seconds.
    bool showStartGuide(MainState& s) {
        if (m_beforeModal)
            m_beforeModal();
        const bool shown = execStartGuide(s);
        if (shown && m_afterModal)
            m_afterModal();
        return shown;
    }

    // The kamoku and tekiyou pickers: the choice lands in s.KamokuItem, which stays empty on a
    // cancel. The date picker writes s.Calymd and s.CalSeireki and returns mrOk, or mrCancel.
    int showKamokuPicker(MainState& s) {
        return modal([&] { return execKamokuPicker(s); });
    }
    int showTekiyouPicker(MainState& s) {
        return modal([&] { return execTekiyouPicker(s); });
    }
    int showDatePicker(MainState& s) {
        return modal([&] { return execDatePicker(s); });
    }

    // The windows of the Settings menu, each created for one use. The list editor works on the
    // state's list files until it is closed. The note registry edits s.NoteRec and returns mrOk or
    // mrCancel. The column titles dialog returns the seven titles as edited, nothing on a cancel.
    void showListEditor(MainState& s, listfiles::ListKind kind) {
        modal([&] {
            execListEditor(s, kind);
            return 0;
        });
    }
    int showTitleDlg(MainState& s) {
        return modal([&] { return execTitleDlg(s); });
    }
    std::optional<std::array<QString, 7>> showKoumokuDlg(const std::array<QString, 7>& titles) {
        return modal([&] { return execKoumokuDlg(titles); });
    }

    // The system's print dialog on request.printer (where the user may also choose a PDF file).
    PrintDialogResult showPrintDialog(const PrintDialogRequest& request) {
        return modal([&] { return execPrintDialog(request); });
    }

    // Every help button and help menu item opens the help through this one call. The help window
    // stays open beside the program's windows: no modal hooks.
    void showHelp(const HelpRequest& request) { execShowHelp(request); }
    void showHelpTopic(int topic) { showHelp(HelpRequest{topic, {}, {}}); }
    AboutResult showAbout(const AboutRequest& request) {
        return modal([&] { return execAbout(request); });
    }

    // The Data menu's dialogs: nothing on a cancel. The dialogs check their boxes themselves before
    // they close with OK (a date of six digits, a search text).
    std::optional<SerchYmdResult> showSerchYmdDlg() {
        return modal([&] { return execSerchYmdDlg(); });
    }
    std::optional<QString> showSerchDlg(const SerchRequest& request) {
        return modal([&] { return execSerchDlg(request); });
    }
    std::optional<ReplaceResult> showReplaceDlg(const ReplaceRequest& request) {
        return modal([&] { return execReplaceDlg(request); });
    }

protected:
    virtual int execMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) = 0;
    virtual QString execOpenFileDialog(const FileDialogRequest& request) = 0;
    virtual QString execSaveFileDialog(const FileDialogRequest& request) = 0;
    virtual FirstRunResult execFirstRunSetup(const FirstRunRequest& request) = 0;
    virtual OptionsResult execOptions(const OptionsRequest& request) = 0;
    virtual bool execStartGuide(MainState& s) = 0;
    virtual int execKamokuPicker(MainState& s) = 0;
    virtual int execTekiyouPicker(MainState& s) = 0;
    virtual int execDatePicker(MainState& s) = 0;
    virtual void execListEditor(MainState& s, listfiles::ListKind kind) = 0;
    virtual int execTitleDlg(MainState& s) = 0;
    virtual std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>& titles) = 0;
    virtual PrintDialogResult execPrintDialog(const PrintDialogRequest& request) = 0;
    virtual void execShowHelp(const HelpRequest& request) = 0;
    virtual AboutResult execAbout(const AboutRequest& request) = 0;
    virtual std::optional<SerchYmdResult> execSerchYmdDlg() = 0;
    virtual std::optional<QString> execSerchDlg(const SerchRequest& request) = 0;
    virtual std::optional<ReplaceResult> execReplaceDlg(const ReplaceRequest& request) = 0;

private:
    template <typename Show> auto modal(Show show) -> decltype(show()) {
        if (m_beforeModal)
            m_beforeModal();
        auto result = show();
        if (m_afterModal)
            m_afterModal();
        return result;
    }

    std::function<void()> m_beforeModal;
    std::function<void()> m_afterModal;
};

// Answers every question with its default button, cancels every dialog and shows no window, so a
// command runs unattended; each text goes to `report` when one is given.
class UnattendedPrompter : public Prompter {
public:
    explicit UnattendedPrompter(std::function<void(const QString&)> report = {}) : m_report(std::move(report)) {}
    // The path every save dialog answers with (empty: cancelled).
    void setSavePath(const QString& path) { m_savePath = path; }

protected:
    int execMsgDlg(const QString& text, MsgType, int, MsgDefault defaultButton) override {
        if (m_report)
            m_report(text);
        return defaultResult(defaultButton);
    }
    QString execOpenFileDialog(const FileDialogRequest&) override { return {}; }
    QString execSaveFileDialog(const FileDialogRequest&) override { return m_savePath; }
    FirstRunResult execFirstRunSetup(const FirstRunRequest&) override { return {}; }
    OptionsResult execOptions(const OptionsRequest& request) override { return {false, request.com}; }
    bool execStartGuide(MainState&) override { return false; }
    int execKamokuPicker(MainState&) override { return ModalResult::mrCancel; }
    int execTekiyouPicker(MainState&) override { return ModalResult::mrCancel; }
    int execDatePicker(MainState&) override { return ModalResult::mrCancel; }
    void execListEditor(MainState&, listfiles::ListKind) override {}
    int execTitleDlg(MainState&) override { return ModalResult::mrCancel; }
    std::optional<std::array<QString, 7>> execKoumokuDlg(const std::array<QString, 7>&) override { return {}; }
    PrintDialogResult execPrintDialog(const PrintDialogRequest&) override { return {}; }
    void execShowHelp(const HelpRequest&) override {}
    AboutResult execAbout(const AboutRequest&) override { return {}; }
    std::optional<SerchYmdResult> execSerchYmdDlg() override { return {}; }
    std::optional<QString> execSerchDlg(const SerchRequest&) override { return {}; }
    std::optional<ReplaceResult> execReplaceDlg(const ReplaceRequest&) override { return {}; }

private:
    std::function<void(const QString&)> m_report;
    QString m_savePath;
};
