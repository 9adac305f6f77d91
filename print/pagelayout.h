#pragma once

#include "core/mainstate.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <map>
#include <vector>

class QPainter;
class TWqRBase;
class TWqRLayer;
class TWqRText;

// The cash book as printed pages: the ruled table on plain A4 paper, or the texts that go into
// the boxes of the GB607 cash book form. The preview, the printer, the PDF conversion and the
// tests all lay pages out through this code; it needs no window.

// Paper kinds of the layout.
constexpr int kPaperA4 = 0;
constexpr int kPaperGB607 = 4;
// The paper kind of a paper name: the GB607 form for "GB607" (and its "GB607S" variant), A4 otherwise.
int paperKindOf(const QString& paperName);

// Sheet rows per printed page for the paper and the sheet font size of the settings. A paper name
// the program does not know leaves s.pageRows as it is.
void SetPageRowCount(MainState& s);

// Which sheet rows start the pages. Page 1 takes pageRows rows; every later page takes one fewer,
// as its first line carries the totals of the pages before it.
struct PageMap {
    std::vector<int> RowArray; // one entry per sheet row: the page number at a page's first row, else -1
    int pMaxPage = 0;          // pages holding at least one row

    // First sheet row of a page; 0 for a page that does not exist.
    int firstRow(int page) const;
    // Last sheet row of a page (the row before the next page's first row, or maxl).
    int lastRow(int page) const;

private:
    std::vector<int> m_firstRows;
    friend PageMap MakePageMap(int maxl, int pageRows);
};
PageMap MakePageMap(int maxl, int pageRows);

// What the title is made of.
struct TitleFacts {
    bool yearInTitle = true; // ComList position 11 '0'
    bool eraDates = false;   // ComList position 1 '1'
    QString firstDate;       // the date of sheet row 1
    bool kamokuAggregation = false;
    QString KamokuItem;
    bool summaryTable = false;
    QString TitleName;
};
TitleFacts titleFactsOf(const MainState& s);
// "24年度" + the note's name (or the aggregated kamoku), + "（科目集計表）" for the summary table.
QString MakeTitleText(const TitleFacts& facts);
// The month of the first dated row at or after `firstRow` in full-width digits: "４月分", "１０月分".
QString MakeMonthText(const Sheet& sheet, int firstRow, int maxl, bool eraDates);

// The totals a carry row and a bottom row print.
struct CarriedTotals {
    double inkei = 0; // carried income, expense and balance
    double outkei = 0;
    double zankei = 0;
    double pginkei = 0; // page income, page expense and their difference
    double pgoutkei = 0;
    double pgzan = 0;
};

// The frame of an item from its corner points: their bounding box widened by half the line width,
// then pulled in at the right and bottom (and, for an odd line width, at the left and top) so that
// a frame drawn with line width 1 covers exactly the cell.
QRect FitBoundsToPoints(const std::array<QPoint, 4>& wakuPoint, int lineWidth);

// Page size and margins in pixels for the paper at a layout scale, with the print offsets.
struct PageGeometry {
    int width = 0;
    int height = 0;
    int Lmrg = 0;
    int Tmrg = 0;
    int Bmrg = 0;
};
PageGeometry pageGeometryOf(int paperKind, double prScale, int xMove, int yMove);

// The layout scale of the screen-size preview, to two decimals: the page (its size W × H at the
// current scale `current`) shrunk into the scroll box (outer size `box`, client size `client`);
// k is the screen's pixels per inch ÷ 96.
double FitPreviewScale(QSize page, QSize box, QSize client, double k, double current);

// The layout state of the print window and the pages it produces. Scales are fixed-point values
// with four decimals; positions are page pixels.
class CashBookLayout {
public:
    explicit CashBookLayout(const MainState& s);

    // Zoom state (set by the print window).
    bool printing = false; // false: previewing
    bool pdfMode = false;  // items draw fills and frames straight onto the canvas
    double prScale = 1.0;
    double minScale = 1.0;
    int PaneScale = 100;
    int tableFontSize = 12; // FoSize, or the fitted size at screen-size preview

    // Page geometry of the last production.
    int paperKind = kPaperA4;
    int bsWidth = 0;
    int pageHeight = 0;
    int Lmrg = 0;
    int Tmrg = 0;
    int Bmrg = 0;
    int gridTop = 0;
    int gridHeight = 0;
    int gridWidth = 0;
    std::array<int, 8> cellWidth{};

    // Pages.
    PageMap map;
    int pStartPg = 1;
    int pEndPg = 1;
    int pMaxPage = 0;
    bool kuripg = false; // a carry row was generated on the page being laid out
    CarriedTotals totals;

    // The scales of printing: the page in 96-dpi pixels, the sheet's screen widths brought to them.
    void UsePrintScale();
    // The scales of the preview at 100 %: the page in the screen's own pixels.
    void UsePreviewScale();

    // Sizes the page component and places the layer for the paper, the scale and the offsets.
    void ApplyGeometry(TWqRBase& page, TWqRLayer& layer);
    // Lays page p out on the layer (which must be empty). Returns false for a page that is not
    // produced: an A4 page holding only the grand total row while overflow totals are off.
    bool LayOutPage(int p, TWqRLayer& layer);
    // Produces pStartPg.. onto the page component, which is previewing (one page, drawn on
    // `previewCanvas`) or printing (through pEndPg). The layer is empty afterwards when printing.
    void ProducePages(TWqRBase& page, TWqRLayer& layer, QPainter* previewCanvas);

    // The totals through the end of page q (all rows so far, or page q's own rows when the bottom
    // row prints page subtotals).
    CarriedTotals SumCarriedTotals(int q);

    // The table font size of a screen-size preview: the largest size whose characters shrink a
    // sheet column of width w to about t pixels.
    int FitPreviewFontSize(int w, int t);

    // Width of a text at a font size, measured as the screen draws it.
    int W(const QString& text, int pointSize);

private:
    enum class SlotKind { Titles, Carry, Sheet, Bottom, Empty };
    struct Slot {
        SlotKind kind = SlotKind::Empty;
        int row = 0; // the sheet row shown (the carry row: the row the next slot prints)
    };
    struct TextSpec {
        QRect frame;
        QString text;
        int size = 12;
        bool number = false;  // right-aligned number
        double pitch = 0;     // extra character pitch
        bool painted = false; // background painted white
    };

    Slot nextSlot(int p, int k, int& i);
    bool monthlyClosing() const;
    bool pageSubtotals() const;
    void addRow(CarriedTotals& t, int row) const;

    void LayOutPlainPage(int p);
    int LayOutPlainHeader(int p, int f);
    void LayOutColumns();
    void LayOutPlainRow(const Slot& slot, int k, int y, int h);
    QString plainCellText(const Slot& slot, int c) const;
    void LayOutFormPage(int p);
    void LayOutFormRow(const Slot& slot, int k, int y, int pitch);
    std::array<QString, 6> formFields(const Slot& slot) const;

    int scaledSize(int size) const; // a fixed font size, shrunk with the preview
    QFont fontAt(int pointSize) const;
    void AddTextItem(const TextSpec& spec);
    void AddBoxItem(const QRect& frame);
    void AddLineItem(QPoint from, QPoint to);

    const MainState& m_s;
    int m_maxl = 0;
    int m_pageRows = 30;
    QFont m_font; // FoName and FoStyle
    int m_fontStyle = 0;
    QColor m_fontColor;
    TWqRLayer* m_layer = nullptr;
    std::map<int, QFontMetrics> m_metrics;
    bool m_widthMessageShown = false;
    // Running totals through the end of a page, continued by the next page's computation.
    struct Running {
        int endRow = -1;
        CarriedTotals totals;
    } m_running;
};
