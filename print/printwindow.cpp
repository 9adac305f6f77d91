/*
 * Implements the print window. It is a modal dialog that previews one page of the cash book as an
 * image in a scroll box. When printing, it is never shown: it asks for a page range and sends
 * those pages to the printer. CashBookLayout holds the scales and page numbers, BaseObj is the
 * page component, and LayerObj is the layer items are laid onto. Produce applies the geometry,
 * then takes the preview or the print path, and records any failure in PaperErorr. QtPrintForms
 * opens this window and the position dialog for the print command.
 */
#include "print/printwindow.h"

#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/utils.h"
#include "print/printmessages.h"
#include "print/printposdlg.h"
#include "report/wqbase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// Pixels left free on each side of the page inside the scroll pane.
constexpr int kPageBorder = 20; // around the page in the scroll box

// Matches the layout's four-decimal fixed-point scales: 1.333333 becomes 13333.33, rounds to 13333
// and gives 1.3333.
double fourDecimals(double v) {
    return RoundHalfAway(v * 10000.0) / 10000.0;
}

// The hourglass while pages are produced, however producing ends.
class WaitCursor {
public:
    // The cursor is restored on every exit from the scope, including an exception that leaves
    // Produce.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TPrintForm2::TPrintForm2(MainState& s, QWidget* parent) : QDialog(parent), m_s(s), m_layout(s) {
    setObjectName(QStringLiteral("PrintForm2"));
    setWindowTitle(printmsg::windowCaption);
    if (parent)
        setFont(parent->font());
    resize(969, 598);
    buildToolBar();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setBackgroundRole(QPalette::Mid);
    m_pagePane = new QWidget;
    PrvImage = new QLabel(m_pagePane);
    PrvImage->setObjectName(QStringLiteral("PrvImage"));
    ScrollBox1->setWidget(m_pagePane);
    ScrollBox1->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ScrollBox1, 1);

    // The page is a layout container, never a widget: margins 36, the printer's own paper.
    BaseObj = std::make_unique<TWqRBase>();
    BaseObj->setPaperSize(TPaperSize::psNone);
    BaseObj->setPrinter(m_reportPrinter);
    LayerObj = placeOn(BaseObj.get(), std::make_unique<TWqRLayer>());
}

TPrintForm2::~TPrintForm2() = default;

// Sets the printer on both the form and the page component. FormShow reads the printer's name
// through m_reportPrinter, so this must be called before the window is shown.
void TPrintForm2::setReportPrinter(ReportPrinter* printer) {
    m_reportPrinter = printer;
    BaseObj->setPrinter(printer);
}

void TPrintForm2::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // SP_CustomBase means no icon, giving a text-only button. An empty text makes the hint serve
    // as the label.
    const auto addButton = [this](const QString& name, const QString& hint, const QString& text,
                                  QStyle::StandardPixmap icon, void (TPrintForm2::*click)()) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        if (icon != QStyle::SP_CustomBase) {
            b->setIcon(style()->standardIcon(icon));
            b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        } else {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        b->setText(text.isEmpty() ? hint : text);
        connect(b, &QToolButton::clicked, this, click);
        ToolBar1->addWidget(b);
        return b;
    };
    ToolBar1->addSeparator();
    StartPgButton = addButton(QStringLiteral("StartPgButton"), QStringLiteral("先頭ページへ戻る"),
                              QStringLiteral("先頭頁"), QStyle::SP_MediaSkipBackward, &TPrintForm2::StartPgButtonClick);
    FrontPgButton = addButton(QStringLiteral("FrontPgButton"), QStringLiteral("前のページ"), {},
                              QStyle::SP_MediaSeekBackward, &TPrintForm2::FrontPgButtonClick);
    NextPgButton = addButton(QStringLiteral("NextPgButton"), QStringLiteral("次のページ"), {},
                             QStyle::SP_MediaSeekForward, &TPrintForm2::NextPgButtonClick);
    EndPgButton = addButton(QStringLiteral("EndPgButton"), QStringLiteral("最終ページへ進む"), {},
                            QStyle::SP_MediaSkipForward, &TPrintForm2::EndPgButtonClick);
    ToolBar1->addSeparator();
    ZoomOutButton = addButton(QStringLiteral("ZoomOutButton"), QStringLiteral("画面サイズで表示"),
                              QStringLiteral("画面サイズ"), QStyle::SP_CustomBase, &TPrintForm2::ZoomOutButtonClick);
    ZoomInButton = addButton(QStringLiteral("ZoomInButton"), QStringLiteral("１００％サイズで表示"),
                             QStringLiteral("100%"), QStyle::SP_CustomBase, &TPrintForm2::ZoomInButtonClick);
    // The click handlers keep these two checked buttons exclusive; 100% is the starting state.
    ZoomOutButton->setCheckable(true);
    ZoomInButton->setCheckable(true);
    ZoomInButton->setChecked(true);
    ToolBar1->addSeparator();
    SizeInitButton = addButton(QStringLiteral("SizeInitButton"), QStringLiteral("現在のサイズを初期値とする"),
                               QStringLiteral("初期値"), QStyle::SP_CustomBase, &TPrintForm2::SizeInitButtonClick);
    PrintButton = addButton(QStringLiteral("PrintButton"), QStringLiteral("現在のページだけを印刷"),
                            QStringLiteral("印刷"), QStyle::SP_CustomBase, &TPrintForm2::PrintButtonClick);
    ToolBar1->addSeparator();
    StaticText1 = new QLabel(ToolBar1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setAutoFillBackground(true);
    StaticText1->setStyleSheet(QStringLiteral("background: white;"));
    ToolBar1->addWidget(StaticText1);
}

// ---- opening ----

void TPrintForm2::FormShow() {
    // Resets the state of each showing. The mode comes from the title: showPrintForm sets the
    // preview caption only for a preview, so any other title means printing.
    midPg = false;
    endPrint = false;
    m_layout.UsePreviewScale();
    StaticText1->setText(printmsg::printerLabel + m_reportPrinter->printerName());
    beforpg = 1;
    m_layout.pStartPg = 1;
    m_layout.pEndPg = m_layout.pMaxPage;
    prvMode = windowTitle() == printmsg::previewCaption ? TPrintMode::pmPreview : TPrintMode::pmPrint;

    if (!preview()) {
        m_layout.UsePrintScale();
        // At least 1, so the dialog offers a valid range even with no pages: a pMaxPage of 0 gives
        // 1..1.
        const int last = std::max(1, m_layout.pEndPg);
        const PrintDialogResult chosen = m_s.prompter.showPrintDialog({&m_printer, 1, last, last});
        if (!chosen.accepted) {
            prvMode = TPrintMode::pmCancel;
            return;
        }
        // The chosen range is clamped into 1..last with the end never before the start. With last
        // 7, from 5 and to 3 give 5..5. midPg records that printing does not start at page 1.
        m_layout.pStartPg = std::clamp(chosen.fromPage, 1, last);
        m_layout.pEndPg = std::clamp(chosen.toPage, m_layout.pStartPg, last);
        midPg = m_layout.pStartPg > 1;
        // The printer chosen in the dialog is the one printed to.
        StaticText1->setText(printmsg::printerLabel + m_reportPrinter->printerName());
    }
    // Decided after the print dialog, so the printer chosen there counts.
    pdfMode = isPdfPrinter(m_reportPrinter->printerName());
    enableNavigation();
    Produce();
}

void TPrintForm2::FormActivate() {
    if (!preview())
        return;
    const ComRec& c = m_s.com;
    move(std::max(0, c.PrintFormLeft), c.PrintFormTop);
    // The outer frame's extra size is taken off the stored outer bounds. If the frame adds 16 × 39
    // pixels, a stored 1000 × 700 gives a client size of 984 × 661.
    const QSize frame = frameGeometry().size() - size();
    resize(QSize(c.PrintFormWidth, c.PrintFormHeight) - frame);
    BaseObj->EndPreview();
    // 'S' is stored by SizeInitButtonClick to start the preview at screen size.
    if (m_s.com.show(ShowPos::PreviewScale) != u'S')
        return;
    // The fit needs the scroll box's size at the new bounds.
    if (QLayout* l = layout())
        l->activate();
    ZoomOutButtonClick();
}

void TPrintForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow and FormActivate run only on the first show, so later show events do not reset the
    // page or the zoom.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
    FormActivate();
}

// The requested result is ignored. In preview, the bounds are saved for FormActivate, PaneScale
// returns to 100 and the layer is emptied.
void TPrintForm2::done(int) {
    if (preview()) {
        const QRect bounds = frameGeometry();
        m_s.com.PrintFormLeft = bounds.x();
        m_s.com.PrintFormTop = bounds.y();
        m_s.com.PrintFormWidth = bounds.width();
        m_s.com.PrintFormHeight = bounds.height();
        m_layout.PaneScale = 100;
        LayerObj->deleteChildren();
    }
    // Closing is a normal end unless the print dialog was cancelled.
    QDialog::done(prvMode == TPrintMode::pmCancel ? QDialog::Rejected : QDialog::Accepted);
}

// ---- producing ----

void TPrintForm2::Produce() {
    const WaitCursor hourglass;
    // Cleared for each production, so it reflects the last one; showPrintForm returns it.
    PaperErorr = false;
    m_layout.pdfMode = pdfMode;
    m_layout.printing = !preview();
    try {
        // Applied before every production, since the scale or the paper offsets may have changed
        // since the last one.
        m_layout.ApplyGeometry(*BaseObj, *LayerObj);
        BaseObj->FirstPage = 1;
        if (preview())
            producePreview();
        else
            producePrint();
    } catch (const std::exception& e) {
        // In print mode, a document begun by producePrint is ended before the failure is recorded.
        if (BaseObj->PrintMode() == TPrintMode::pmPrint)
            BaseObj->EndDoc();
        PaperErorr = true;
        // The report engine's failures carry a text the user can act on (no printer, a busy one).
        if (const auto* engine = dynamic_cast<const ELRError*>(&e))
            m_s.prompter.information(engine->text());
    }
    // Emptied after every production, successful or not, because LayOutPage requires an empty
    // layer.
    LayerObj->deleteChildren();
}

void TPrintForm2::producePreview() {
    // Placed first, using the page size that ApplyGeometry just set.
    placePage();
    // A preview shows pStartPg alone, so the last page and pEndPg are both set to it.
    BaseObj->LastPage = m_layout.pStartPg;
    m_layout.pEndPg = m_layout.pStartPg;
    BaseObj->BeginPreview();
    QImage image(BaseObj->width(), BaseObj->height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        m_layout.ProducePages(*BaseObj, *LayerObj, &painter);
    }
    PrvImage->setPixmap(QPixmap::fromImage(image));
}

void TPrintForm2::producePrint() {
    // Counts the pages of the job: pages 3 through 5 give 3.
    BaseObj->LastPage = m_layout.pEndPg - m_layout.pStartPg + 1;
    BaseObj->BeginDoc();
    m_layout.ProducePages(*BaseObj, *LayerObj, nullptr);
    BaseObj->EndDoc();
    // Only a full-range print sets endPrint; the single page from PrintButton returns to the
    // preview.
    if (!m_singlePage)
        endPrint = true;
}

// The page 20 pixels inside the scroll box; centred when it is narrower than the box.
void TPrintForm2::placePage() {
    const QSize page(BaseObj->width(), BaseObj->height());
    const QSize view = ScrollBox1->viewport()->size();
    // With a viewport 900 wide and a page 600 wide, x is 150. A page 1000 wide gets x = 20 and a
    // pane 1040 wide that scrolls.
    const int x = std::max(kPageBorder, (view.width() - page.width()) / 2);
    // The pane is at least as wide as the viewport so a narrow page stays centred; its height is
    // always the page plus 40.
    m_pagePane->resize(std::max(view.width(), page.width() + 2 * kPageBorder), page.height() + 2 * kPageBorder);
    PrvImage->setGeometry(QRect(QPoint(x, kPageBorder), page));
}

// ---- navigation ----

void TPrintForm2::goToPage(int page) {
    // beforpg keeps the page shown before the move.
    beforpg = m_layout.pStartPg;
    m_layout.pStartPg = page;
    Produce();
    enableNavigation();
}

// The back buttons work from page 2 and the forward ones below pMaxPage. With one page or none,
// all four are disabled on page 1.
void TPrintForm2::enableNavigation() {
    const bool back = m_layout.pStartPg > 1;
    const bool on = m_layout.pStartPg < m_layout.pMaxPage;
    StartPgButton->setEnabled(back);
    FrontPgButton->setEnabled(back);
    NextPgButton->setEnabled(on);
    EndPgButton->setEnabled(on);
}

void TPrintForm2::StartPgButtonClick() {
    // This guard repeats the button's enabling rule, because the keys reach these handlers even
    // when the buttons are disabled.
    if (m_layout.pStartPg < 2)
        return;
    goToPage(1);
}

void TPrintForm2::FrontPgButtonClick() {
    if (m_layout.pStartPg < 2)
        return;
    goToPage(m_layout.pStartPg - 1);
}

void TPrintForm2::NextPgButtonClick() {
    if (m_layout.pStartPg >= m_layout.pMaxPage)
        return;
    goToPage(m_layout.pStartPg + 1);
}

void TPrintForm2::EndPgButtonClick() {
    if (m_layout.pStartPg >= m_layout.pMaxPage)
        return;
    goToPage(m_layout.pMaxPage);
}

void TPrintForm2::keyPressEvent(QKeyEvent* event) {
    // Only a preview navigates by keys; while printing, every key goes to the dialog.
    if (!preview()) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Home:
        StartPgButtonClick();
        break;
    case Qt::Key_PageUp:
        FrontPgButtonClick();
        break;
    case Qt::Key_PageDown:
        NextPgButtonClick();
        break;
    case Qt::Key_End:
        EndPgButtonClick();
        break;
    default:
        QDialog::keyPressEvent(event); // Escape closes
        return;
    }
    // Navigation keys are consumed even when the page did not change.
    event->accept();
}

// One notch of the wheel (120) scrolls 300 pixels.
bool TPrintForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        QScrollBar* bar = ScrollBox1->verticalScrollBar();
        // A delta of 120 scrolls 300 pixels up and -120 scrolls down. Small touchpad deltas are
        // truncated, so a delta of 1 gives 2.5 and moves 2.
        bar->setValue(bar->value() - int(std::trunc(static_cast<QWheelEvent*>(event)->angleDelta().y() * 2.5)));
        // Returning true stops the scroll area from also scrolling by its own step.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- zoom ----

void TPrintForm2::ZoomInButtonClick() {
    m_layout.UsePreviewScale();
    ZoomInButton->setChecked(true);
    ZoomOutButton->setChecked(false);
    m_printer.setCopyCount(1);
    Produce();
}

void TPrintForm2::ZoomOutButtonClick() {
    // k is the screen's pixels per inch ÷ 96: 120 gives 1.25 and 144 gives 1.5.
    const double k = fourDecimals(m_s.screenPpi / 96.0);
    // The fit is computed only from a scale of at least 1. Once already fitted below 1, the scale,
    // scroll position and minScale are kept and only the font is worked out again.
    if (m_layout.prScale >= 1.0) {
        const double fitted = FitPreviewScale(QSize(BaseObj->width(), BaseObj->height()), ScrollBox1->size(),
                                              ScrollBox1->viewport()->size(), k, m_layout.prScale);
        m_layout.prScale = std::max(0.1, fitted); // a window too small to fit into still shows the page
        ScrollBox1->horizontalScrollBar()->setValue(0);
        ScrollBox1->verticalScrollBar()->setValue(0);
        // minScale removes the screen factor: prScale 0.6 with k 1.25 gives 0.48.
        m_layout.minScale = fourDecimals(m_layout.prScale / k);
    }
    // The scale as a truncated percentage: 0.6 gives 60 and 1.0 gives 100.
    m_layout.PaneScale = int(std::trunc(fourDecimals(m_layout.prScale * 100)));
    const int w = m_s.sheet.colWidth(Col::Ymd);
    // At any scale but 100, the font is fitted so the date column of width w shrinks to w ×
    // minScale pixels: w 80 and minScale 0.48 give 38. At 100 it is FoSize, but at least 1.
    m_layout.tableFontSize = m_layout.PaneScale != 100
                                 ? m_layout.FitPreviewFontSize(w, int(std::trunc(fourDecimals(w * m_layout.minScale))))
                                 : std::max(1, m_s.com.FoSize);
    ZoomOutButton->setChecked(true);
    ZoomInButton->setChecked(false);
    m_printer.setCopyCount(1);
    Produce();
}

void TPrintForm2::SizeInitButtonClick() {
    const bool hundred = ZoomInButton->isChecked();
    m_s.prompter.information(hundred ? printmsg::sizeAtHundred : printmsg::sizeAtScreen);
    // '0' starts later previews at 100% and 'S' at screen size; FormActivate reads this.
    m_s.com.setShow(ShowPos::PreviewScale, hundred ? u'0' : u'S');
    m_s.sheetModified = true; // so that the setting is saved
}

// Prints only the page shown, without the print dialog, then returns to the preview at the same
// zoom.
void TPrintForm2::PrintButtonClick() {
    if (ScaleChenge(m_s)) {
        m_s.prompter.information(printmsg::scaleChanged);
        return;
    }
    struct Zoom {
        double prScale, minScale;
        int PaneScale, tableFontSize;
    };
    // UsePrintScale replaces the scales, so the preview's zoom is saved here to be restored
    // afterwards.
    const Zoom zoom{m_layout.prScale, m_layout.minScale, m_layout.PaneScale, m_layout.tableFontSize};
    m_singlePage = true;
    LayerObj->deleteChildren();
    const int end = m_layout.pEndPg;
    // pEndPg is narrowed to the shown page for this print and put back afterwards.
    m_layout.pEndPg = m_layout.pStartPg;
    prvMode = TPrintMode::pmPrint;
    m_layout.UsePrintScale();
    m_printer.setCopyCount(1);
    Produce(); // to the selected printer, without the print dialog

    // The page range, the mode and the zoom are restored, and the page is produced again as a
    // preview.
    m_layout.pEndPg = end;
    endPrint = false;
    prvMode = TPrintMode::pmPreview;
    m_singlePage = false;
    m_layout.prScale = zoom.prScale;
    m_layout.minScale = zoom.minScale;
    m_layout.PaneScale = zoom.PaneScale;
    m_layout.tableFontSize = zoom.tableFontSize;
    Produce();
}

// ---- the real windows of the print command ----

bool QtPrintForms::showPrintForm(MainState& s, bool preview) {
    // A new window is made for each call, so no page or zoom state carries over; its PaperErorr is
    // read before it is destroyed.
    TPrintForm2 form(s, m_parent);
    if (!preview) {
        // Printing needs no window: the print dialog, then the pages.
        form.FormShow();
        return form.PaperErorr;
    }
    form.setWindowTitle(printmsg::previewCaption);
    form.exec();
    return form.PaperErorr;
}

int QtPrintForms::showPrintPosDlg(MainState& s) {
    TOKHelpDlg dialog(s, printmsg::positionSender, m_parent);
    // Only OK accepts the dialog, and OK is enabled only after a change, so mrOk means an offset
    // or the check box was changed.
    return dialog.exec() == QDialog::Accepted ? ModalResult::mrOk : ModalResult::mrCancel;
}
