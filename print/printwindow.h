#pragma once

#include "print/pagelayout.h"
#include "print/printcommand.h"
#include "report/reportprinter.h"
#include "report/wqtypes.h"

#include <QDialog>
#include <QPointer>
#include <QPrinter>

#include <memory>

class QLabel;
class QScrollArea;
class QToolBar;
class QToolButton;
class TWqRBase;
class TWqRLayer;

// 現金出納帳の印刷: previews the book a page at a time, or prints the pages chosen in the print
// dialog. The caption "プレビュー" selects the preview. The pages come from CashBookLayout.
class TPrintForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TPrintForm2(MainState& s, QWidget* parent = nullptr);
    ~TPrintForm2() override;

    TPrintMode prvMode = TPrintMode::pmPreview;
    bool pdfMode = false;
    bool midPg = false;    // printing starts after page 1
    bool endPrint = false; // every chosen page went to the printer
    bool PaperErorr = false;
    int beforpg = 1; // the page shown before the last page change
    // Scales, zoom and pages (prScale, minScale, PaneScale, pStartPg, pEndPg, pMaxPage).
    CashBookLayout& pageLayout() { return m_layout; }
    QPrinter& printer() { return m_printer; }
    // Tests print through their own printer; the print dialog still sets up printer().
    void setReportPrinter(ReportPrinter* printer);

    // Opening: the mode, the scales, the print dialog when printing, and the first production.
    void FormShow();
    // The preview's stored bounds and its zoom, when the window first becomes active.
    void FormActivate();

    // Page navigation (also Home, Page Up, Page Down and End).
    void StartPgButtonClick();
    void FrontPgButtonClick();
    void NextPgButtonClick();
    void EndPgButtonClick();
    // Zoom: 100 % or the screen size; the current zoom as the next opening's.
    void ZoomInButtonClick();
    void ZoomOutButtonClick();
    void SizeInitButtonClick();
    // Prints the page shown, without the print dialog.
    void PrintButtonClick();

    QToolBar* ToolBar1 = nullptr;
    QToolButton* StartPgButton = nullptr;
    QToolButton* FrontPgButton = nullptr;
    QToolButton* NextPgButton = nullptr;
    QToolButton* EndPgButton = nullptr;
    QToolButton* ZoomOutButton = nullptr;
    QToolButton* ZoomInButton = nullptr;
    QToolButton* SizeInitButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QLabel* StaticText1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* PrvImage = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void Produce();
    void producePreview();
    void producePrint();
    void placePage();
    void goToPage(int page);
    void enableNavigation();
    bool preview() const { return prvMode == TPrintMode::pmPreview; }

    MainState& m_s;
    CashBookLayout m_layout;
    QPrinter m_printer{QPrinter::HighResolution};
    QtReportPrinter m_qtPrinter{&m_printer};
    ReportPrinter* m_reportPrinter = &m_qtPrinter;
    std::unique_ptr<TWqRBase> BaseObj;
    TWqRLayer* LayerObj = nullptr;
    QWidget* m_pagePane = nullptr; // the scroll box's contents: the page and its border
    bool m_singlePage = false;
    bool m_shown = false;
};

// The real print window and print position dialog.
class QtPrintForms : public PrintForms {
public:
    explicit QtPrintForms(QWidget* parent) : m_parent(parent) {}

    bool showPrintForm(MainState& s, bool preview) override;
    int showPrintPosDlg(MainState& s) override;

private:
    QPointer<QWidget> m_parent;
};
