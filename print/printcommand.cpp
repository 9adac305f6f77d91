/*
 * Runs the print and preview command. It refuses to run when the screen scale has changed, warns
 * when the first row's date is empty, and shows the print window through PrintForms. When
 * producing succeeds, it may ask whether the print came out well and offer the print position
 * dialog. After OK in that dialog on A4 paper, it recounts the rows per page and says so when the
 * count changed. addPrintCommands registers the command, choosing preview when the sender is the
 * preview command.
 */
#include "print/printcommand.h"

#include "core/commandtable.h"

#include "core/mainstate.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "print/pagelayout.h"
#include "print/printmessages.h"

#include <algorithm>

bool ScaleChenge(const MainState& s) {
    return s.platform.screenPixelsPerInch() != s.screenPpi;
}

bool isPdfPrinter(const QString& printerName) {
    return printerName.contains(QLatin1String("PDF")) || printerName.contains(QLatin1String("Acrobat")) ||
           printerName.contains(QLatin1String("ACROBAT"));
}

void Print1Click(MainState& s, PrintForms& forms, bool preview) {
    if (ScaleChenge(s)) {
        s.prompter.information(printmsg::scaleChanged);
        return;
    }
    // s.kno is saved here and put back after the print window returns.
    const int column = s.kno;
    if (s.maxl >= 1 && s.sheet.rowCount() > 1 && s.sheet.at(1, Col::Ymd).isEmpty())
        s.prompter.information(printmsg::firstDateEmpty);

    const bool failed = forms.showPrintForm(s, preview);
    // Back in the sheet, where the user was.
    s.kno = column;
    s.TimeOver = 0;
    if (failed)
        return;

    // Only while this setting is '0'. Any answer but No stores '1', so after a Yes the question is
    // not asked again, while a No leaves it to be asked next time.
    if (s.com.show(ShowPos::RowNumbers) == u'0') {
        // "No" would open the help on faulty printing.
        const int answer =
            s.prompter.ShowMsgDlg(printmsg::printedWell, MsgType::Information, MsgButton::YesNo, MsgDefault::Yes);
        if (answer != ModalResult::mrNo)
            s.com.setShow(ShowPos::RowNumbers, u'1');
    }
    // The position dialog is offered only while its setting is '0', and the rows are recounted
    // only when it ends with OK.
    if (s.com.show(ShowPos::PrintPosition) != u'0' || forms.showPrintPosDlg(s) != ModalResult::mrOk)
        return;
    if (s.com.PaperName != QLatin1String("A4"))
        return;
    const int before = s.pageRows;
    SetPageRowCount(s);
    if (s.pageRows != before)
        s.prompter.information(printmsg::rowsPerPageChanged);
}

void addPrintCommands(CommandTable& table, PrintForms& forms) {
    table.add(QStringLiteral("Print1Click"),
              [&forms](MainState& s, CommandCall& call) { Print1Click(s, forms, call.sender == Sender::PrintPrv); });
}
