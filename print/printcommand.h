#pragma once

#include <QString>

struct MainState;

// The windows the print command opens; the program shows the real ones, tests their own.
class PrintForms {
public:
    virtual ~PrintForms() = default;
    // The print window, shown modally to preview the book or to print it; returns whether
    // producing the pages failed (its PaperErorr).
    virtual bool showPrintForm(MainState& s, bool preview) = 0;
    // The print position dialog; ModalResult::mrOk or mrCancel.
    virtual int showPrintPosDlg(MainState& s) = 0;
};

// The screen's pixels per inch changed since the program started: the sheet's widths and the
// print scales were measured on the old screen.
bool ScaleChenge(const MainState& s);

// A printer that writes PDF files: its fills and frames go straight onto the page as vectors.
bool isPdfPrinter(const QString& printerName);

// 印刷プレビュー (preview) and 印刷: the checks, the print window, and the two follow-ups that
// help the user get the print position right.
void Print1Click(MainState& s, PrintForms& forms, bool preview);

class CommandTable;
// 印刷プレビュー and 印刷, from the File menu and the tool bar, shown in `forms`.
void addPrintCommands(CommandTable& table, PrintForms& forms);
