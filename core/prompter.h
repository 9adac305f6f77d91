#pragma once

#include <QString>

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

class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows a message (after the warning beep) and returns the modal result.
    virtual int ShowMsgDlg(const QString& text, MsgType type, int buttons, MsgDefault defaultButton) = 0;

    // Return the chosen path, or an empty text when cancelled.
    virtual QString openFileDialog(const FileDialogRequest& request) = 0;
    virtual QString saveFileDialog(const FileDialogRequest& request) = 0;

    // The first-run setup dialog, shown once after an installation when no book was chosen yet.
    virtual void showFirstRunSetup(MainState&) {}
    // The start guide the idle timer opens; returns false when no guide was shown.
    virtual bool showStartGuide(MainState&) { return false; }

    // The kamoku and tekiyou pickers: the choice lands in s.KamokuItem, which stays empty on a
    // cancel. The date picker writes s.Calymd and s.CalSeireki and returns mrOk, or mrCancel.
    virtual int showKamokuPicker(MainState&) { return ModalResult::mrCancel; }
    virtual int showTekiyouPicker(MainState&) { return ModalResult::mrCancel; }
    virtual int showDatePicker(MainState&) { return ModalResult::mrCancel; }

    // The system's print dialog on request.printer (where the user may also choose a PDF file).
    virtual PrintDialogResult showPrintDialog(const PrintDialogRequest&) { return {}; }

    // Shorthand for the most common call: an information message with OK.
    int information(const QString& text) {
        return ShowMsgDlg(text, MsgType::Information, MsgButton::OK, MsgDefault::OK);
    }
};
