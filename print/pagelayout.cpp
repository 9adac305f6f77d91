/*
 * Lays out the cash book for printing, PDF and preview: page geometry, a map of sheet rows to
 * pages, titles, carried totals, and the text, box and rule items placed on a TWqRLayer. A
 * CashBookLayout is built from MainState, then UsePrintScale or UsePreviewScale sets the scales
 * and ApplyGeometry sizes page and layer. ProducePages then calls LayOutPage for each page, which
 * branches to the ruled A4 table or the GB607 form. Both page kinds take their rows from nextSlot
 * and their totals from SumCarriedTotals, which caches running totals across calls. Item frames
 * are given in page coordinates and shifted by Lmrg and Tmrg when placed.
 */
#include "print/pagelayout.h"

#include "core/amounttext.h"
#include "core/prompter.h"
#include "core/startup.h"
#include "core/utils.h"
#include "print/printmessages.h"
#include "report/wqbase.h"
#include "report/wqdraw.h"
#include "report/wqtext.h"
#include "report/wqvhline.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Layout arithmetic is fixed point with four decimals, as the page positions were worked out.
double fix4(double v) {
    // Rounds half away from zero at the fourth decimal: 1.23456 becomes 1.2346 and -0.00005
    // becomes -0.0001.
    return RoundHalfAway(v * 10000.0) / 10000.0;
}
// Values beyond the int range of RoundHalfAway do not occur: scales stay below 10.
int truncFix(double v) {
    // Rounds to four decimals before dropping the fraction, so 2.99996 gives 3 but 2.99994 gives
    // 2.
    return static_cast<int>(std::trunc(fix4(v)));
}

bool isCarryCode(const QString& code) {
    // Matched by prefix, so any code beginning with either prefix counts as a carry row.
    return code.startsWith(QLatin1String("TKR")) || code.startsWith(QLatin1String("HKR"));
}

// Rows whose amounts are already in the totals of other rows.
bool isComputedCode(const QString& code) {
    // These five match exactly; NKR and the carry codes match by prefix.
    static const QStringList computed = {QStringLiteral("SK"), QStringLiteral("KSK"), QStringLiteral("TGK"),
                                         QStringLiteral("TRK"), QStringLiteral("NGK")};
    return code.startsWith(QLatin1String("NKR")) || isCarryCode(code) || computed.contains(code);
}

QString trimLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    // Only plain spaces are skipped, not other whitespace.
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString fullWidthDigits(const QString& text) {
    QString wide = text;
    for (QChar& c : wide) {
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(0xFF10 + (c.unicode() - u'0')));
    }
    return wide;
}

QString totalText(double value) {
    // Rounded to whole units with no decimals before ShowNumGrid formats it.
    return ShowNumGrid(QString::number(value, 'f', 0), true);
}

// An amount for the digit boxes of the form: no separators, right-justified in ten characters.
// A longer amount is printed whole: cutting it would drop digits or its minus sign.
QString formAmount(const QString& cell) {
    QString t = trimLeadingBlanks(cell);
    if (t.isEmpty())
        return {};
    t.remove(u',');
    // For example "1,234" becomes "1234" with six leading spaces, ten characters in all.
    return t.size() >= 10 ? t : QString(10 - t.size(), u' ') + t;
}

// "2024.04.01" or "06.04.01" → "04 01".
QString formMonthDay(const QString& date) {
    if (date.isEmpty())
        return {};
    // Expects the date to end in two month digits, a separator and two day digits; the separator
    // becomes a space.
    const QString md = date.right(5);
    return md.left(2) + u' ' + md.right(2);
}

// Windows colour numbers are $00BBGGRR.
QColor colourOf(int value) {
    // For example 0x0000FF gives pure red.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Left edge and width of the six form fields at scale 1, in formFields order; LayOutFormRow scales
// both by prScale.
constexpr int kFormPositions[6] = {4, 52, 162, 359, 464, 571};
constexpr int kFormWidths[6] = {45, 109, 189, 110, 110, 110};

} // namespace

int paperKindOf(const QString& paperName) {
    // Any name starting with GB607, GB607S included, is the form; every other name is A4.
    return paperName.startsWith(QLatin1String("GB607")) ? kPaperGB607 : kPaperA4;
}

void SetPageRowCount(MainState& s) {
    const QString& paper = s.com.PaperName;
    // Any other paper name leaves s.pageRows as it was.
    if (paper != QLatin1String("A4") && paper != QLatin1String("GB607") && paper != QLatin1String("GB607S"))
        return;
    s.pageRows = pageRowsFor(paper, s.com.FoSize);
}

// ---- page map ----

PageMap MakePageMap(int maxl, int pageRows) {
    PageMap map;
    // Indexed by row number 1 to maxl, with index 0 unused. Only each page's first row gets its
    // page number; every other entry stays -1.
    map.RowArray.assign(std::size_t(std::max(0, maxl) + 1), -1);
    int row = 1;
    for (int page = 1; row <= maxl; ++page) {
        map.RowArray[std::size_t(row)] = page;
        map.m_firstRows.push_back(row);
        // Page 1 takes pageRows rows and later pages one fewer, at least one, since their slot 1
        // may hold the carried totals. For maxl 50 and pageRows 20 the first rows are 1, 21 and
        // 40, giving three pages.
        row += page == 1 ? pageRows : std::max(1, pageRows - 1);
    }
    map.pMaxPage = int(map.m_firstRows.size());
    return map;
}

int PageMap::firstRow(int page) const {
    // 0 for any page outside 1 to pMaxPage.
    return page >= 1 && page <= pMaxPage ? m_firstRows[std::size_t(page - 1)] : 0;
}

int PageMap::lastRow(int page) const {
    if (page < 1 || page > pMaxPage)
        return 0;
    // The last page ends at maxl, the last index of RowArray. In the example above, page 2 ends at
    // 39 and page 3 at 50.
    return page < pMaxPage ? firstRow(page + 1) - 1 : int(RowArray.size()) - 1;
}

// ---- titles ----

TitleFacts titleFactsOf(const MainState& s) {
    TitleFacts t;
    t.yearInTitle = s.com.optionIs(Opt::PrintTitle, u'0');
    t.eraDates = s.com.optionIs(Opt::Seireki, u'1');
    // Empty when there is no data row.
    t.firstDate = s.maxl >= 1 && s.sheet.rowCount() > 1 ? s.sheet.at(1, Col::Ymd) : QString();
    t.kamokuAggregation = s.aggregateView == AggregateView::KamokuSerch;
    t.KamokuItem = s.KamokuItem;
    t.summaryTable = s.aggregateView == AggregateView::KamokuAll;
    // An out-of-range note index leaves the title name empty.
    if (s.noteIndex >= 0 && s.noteIndex < int(s.NoteRec.size()))
        t.TitleName = s.NoteRec[std::size_t(s.noteIndex)].TitleName;
    return t;
}

QString MakeTitleText(const TitleFacts& facts) {
    QString title;
    if (facts.yearInTitle)
        title = (facts.eraDates ? facts.firstDate.left(2) : facts.firstDate.mid(2, 2)) + printmsg::yearSuffix;
    if (facts.kamokuAggregation)
        title += printmsg::kamokuTitleOpen + facts.KamokuItem + printmsg::kamokuTitleClose;
    else
        title += facts.TitleName;
    if (facts.summaryTable)
        title += printmsg::summaryTitle;
    return title;
}

QString MakeMonthText(const Sheet& sheet, int firstRow, int maxl, bool eraDates) {
    QString date;
    // Takes the first non-empty date from firstRow on; when every date is empty the month part is
    // empty.
    for (int r = std::max(1, firstRow); r <= maxl && r < sheet.rowCount() && date.isEmpty(); ++r)
        date = sheet.at(r, Col::Ymd);
    // "06.04.01" and "2024.04.01" both give 04.
    QString month = eraDates ? date.mid(3, 2) : date.mid(5, 2);
    if (month.startsWith(u'0'))
        month.remove(u'0');
    return fullWidthDigits(month) + printmsg::monthSuffix;
}

// ---- geometry ----

QRect FitBoundsToPoints(const std::array<QPoint, 4>& wakuPoint, int lineWidth) {
    // Bounding box of the four points, then widened by about half the line width.
    int l = wakuPoint[0].x(), r = l, t = wakuPoint[0].y(), b = t;
    for (const QPoint& p : wakuPoint) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    // With line width 1 a rectangle's corners come back as that rectangle, for example width 100
    // stays 100. With width 0 the result is one pixel narrower and one shorter.
    const int half = RoundHalfAway(lineWidth / 2.0);
    l -= half;
    t -= half;
    r += half - 1;
    b += half - 1;
    if (lineWidth % 2 != 0) {
        ++l;
        ++t;
    }
    return QRect(l, t, r - l, b - t);
}

namespace {

std::array<QPoint, 4> cornersOf(const QRect& r) {
    // Right and bottom are x + width and y + height, one beyond QRect's own right() and bottom().
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    return {QPoint(r.x(), r.y()), QPoint(right, r.y()), QPoint(right, bottom), QPoint(r.x(), bottom)};
}

// A margin of `base` offset steps: one step is 2.5399 pixels (about 0.67 mm) at scale 1.
int marginOf(double base, double prScale) {
    // For example base 20 at scale 1: 20 × 2.5399 = 50.798, rounded to 51.
    return RoundHalfAway(fix4(fix4(base * 2.5399) * prScale));
}

double baseOf(double edge, int offset) {
    // For example edge 15 with no offset gives 8.3333 + 15 = 23.3333, which marginOf turns into 59
    // at scale 1.
    return fix4(edge / 1.8) + edge + offset;
}

} // namespace

PageGeometry pageGeometryOf(int paperKind, double prScale, int xMove, int yMove) {
    const bool form = paperKind == kPaperGB607;
    PageGeometry g;
    // 227 × 254 mm for the form and 210 × 297 mm for A4, converted with wq::pixelsPerMm and the
    // scale, then truncated.
    g.width = truncFix((form ? 227 : 210) * wq::pixelsPerMm * prScale);
    g.height = truncFix((form ? 254 : 297) * wq::pixelsPerMm * prScale);
    g.Lmrg = marginOf(baseOf(form ? 32 : 15, xMove), prScale);
    g.Tmrg = marginOf(baseOf(form ? 18 : 15, yMove), prScale);
    g.Bmrg = marginOf(baseOf(form ? 10 : 20, yMove), prScale);
    return g;
}

// A portrait page is fitted to the height when the box is too short, then capped by the width; a
// landscape page the other way round; a square page keeps current. Thirty pixels stay free. The
// result is truncated to two decimals, so 0.8765 gives 0.87.
double FitPreviewScale(QSize page, QSize box, QSize client, double k, double current) {
    const double w = page.width();
    const double h = page.height();
    double s = current;
    if (w < h) {
        if (box.height() - 30 < h)
            s = (client.height() * k - 30) / h;
        s = std::min(s, (client.width() * k - 30) / w);
    } else if (h < w) {
        if (box.width() < w)
            s = (client.width() * k - 30) / w;
        s = std::min(s, (client.height() * k - 30) / h);
    }
    return std::trunc(fix4(s) * 100) / 100;
}

// ---- the layout ----

CashBookLayout::CashBookLayout(const MainState& s) : m_s(s) {
    // Never lays out rows beyond the sheet's last row, and a page always has at least two rows.
    m_maxl = std::min(s.maxl, s.sheet.rowCount() - 1);
    m_pageRows = std::max(2, s.pageRows);
    paperKind = paperKindOf(s.com.PaperName);
    map = MakePageMap(m_maxl, m_pageRows);
    pMaxPage = map.pMaxPage;
    pEndPg = pMaxPage;
    tableFontSize = std::max(1, s.com.FoSize);
    m_font = sheetFontOf(s.com, QFont());
    m_fontStyle = s.com.FoStyle;
    m_fontColor = colourOf(s.com.FoColor);
    wq::registerFontSubstitutes();
}

bool CashBookLayout::monthlyClosing() const {
    return m_s.com.optionIs(Opt::Closing, u'1');
}

// Only a bottom row that says "ページ小計" prints a page's own totals; a bottom row that says
// "次ページへ繰越" always carries the running totals.
bool CashBookLayout::pageSubtotals() const {
    return paperKind == kPaperA4 && monthlyClosing() && m_s.com.optionIs(Opt::A4BottomRow, u'1');
}

QFont CashBookLayout::fontAt(int pointSize) const {
    QFont f = m_font;
    f.setPointSize(std::max(1, pointSize));
    return f;
}

int CashBookLayout::W(const QString& text, int pointSize) {
    // Metrics are cached per point size and measured with the screen font at screenPpi, so widths
    // are in screen pixels.
    auto it = m_metrics.find(pointSize);
    if (it == m_metrics.end())
        it = m_metrics.emplace(pointSize, QFontMetrics(wq::screenFont(fontAt(pointSize), m_s.screenPpi))).first;
    return it->second.horizontalAdvance(text);
}

int CashBookLayout::scaledSize(int size) const {
    // Printing uses the size as given; the preview scales by minScale and never goes below 1.
    return printing ? size : std::max(1, truncFix(minScale * size));
}

void CashBookLayout::UsePrintScale() {
    printing = true;
    prScale = 1.0;
    // A4 widths are measured on screen and brought to 96 ppi, so 144 ppi gives 0.6667.
    minScale = paperKind == kPaperGB607 ? 1.0 : fix4(96.0 / std::max(1, m_s.screenPpi));
    tableFontSize = std::max(1, m_s.com.FoSize);
}

void CashBookLayout::UsePreviewScale() {
    printing = false;
    // For example 120 ppi gives 1.25.
    prScale = fix4(m_s.screenPpi / 96.0);
    minScale = 1.0;
    PaneScale = 100;
    tableFontSize = std::max(1, m_s.com.FoSize);
}

void CashBookLayout::ApplyGeometry(TWqRBase& page, TWqRLayer& layer) {
    const bool form = paperKind == kPaperGB607;
    // The form always prints at scale 1, whatever the scale call set.
    if (printing && form) {
        prScale = 1.0;
        minScale = 1.0;
    }
    // Form and A4 each use their own offset pair from the settings.
    const PageGeometry g = form ? pageGeometryOf(paperKind, prScale, m_s.com.xMove2, m_s.com.yMove2)
                                : pageGeometryOf(paperKind, prScale, m_s.com.xMove1, m_s.com.yMove1);
    page.setScreenPpi(m_s.screenPpi);
    if (form) {
        page.setPaperSize(TPaperSize::psNone); // the printer keeps the form's own paper set-up
    } else {
        page.setZoomScale(prScale);
        page.ppInch = m_s.screenPpi;
        page.setPaperSize(TPaperSize::psA4);
    }
    page.setBounds(0, 0, g.width, g.height);
    bsWidth = g.width;
    pageHeight = g.height;
    Lmrg = g.Lmrg;
    Tmrg = g.Tmrg;
    Bmrg = g.Bmrg;
    page.setMarginLeft(Lmrg);
    page.setMarginTop(Tmrg);
    page.setMarginRight(1);
    page.setMarginBottom(Bmrg);
    layer.setWqAlign(TWqAlign::laNone);
    // The layer starts at the margins, which is why every placed item subtracts Lmrg and Tmrg.
    layer.setBounds(Lmrg, Tmrg, g.width, g.height);
}

void CashBookLayout::ProducePages(TWqRBase& page, TWqRLayer& layer, QPainter* previewCanvas) {
    m_widthMessageShown = false;
    // Preview lays out only pStartPg and stops. Printing runs to pEndPg or until a page is not
    // produced. Children are cleared before each preview page and after each printed one.
    for (int p = pStartPg; p <= pMaxPage; ++p) {
        if (!printing)
            layer.deleteChildren();
        else if (p > pEndPg)
            break;
        const bool produced = LayOutPage(p, layer);
        if (!printing) {
            // A page that is not produced shows as an empty sheet.
            if (previewCanvas)
                page.Preview(*previewCanvas);
            break;
        }
        if (!produced)
            break;
        page.PrintBase();
        page.NewPage();
        layer.deleteChildren();
    }
}

bool CashBookLayout::LayOutPage(int p, TWqRLayer& layer) {
    m_layer = &layer;
    if (paperKind == kPaperGB607) {
        // Form rows are placed at fixed offsets below this grid top, which sits 74 pixels above
        // the top margin.
        gridTop = Tmrg - 74;
        LayOutFormPage(p);
        return true;
    }
    const int f = map.firstRow(p);
    // A page outside the map produces nothing, which ends printing.
    if (f < 1)
        return false;
    // With this option a page whose first row has code NGK is not printed, and printing stops
    // there.
    if (m_s.com.optionIs(Opt::PrintOverflow, u'0') && m_s.sheet.at(f, Col::Code).trimmed() == QLatin1String("NGK"))
        return false;
    LayOutPlainPage(p);
    return true;
}

// ---- slots: the rows a page shows ----

CashBookLayout::Slot CashBookLayout::nextSlot(int p, int k, int& i) {
    // Slot 0 shows the column titles and steps i from f - 1 to f. i advances only on title and
    // sheet slots.
    if (k == 0)
        return {SlotKind::Titles, i++};
    const bool monthly = monthlyClosing();
    const bool carryRowThere = i <= m_maxl && isCarryCode(m_s.sheet.at(i, Col::Code));
    // Later pages show carried totals in slot 1 unless monthly closing is on and the page's first
    // row is already a carry row. kuripg records that the carry slot was used.
    if (p > 1 && k == 1 && !(monthly && carryRowThere)) {
        kuripg = true;
        return {SlotKind::Carry, i};
    }
    // A page that starts with a month's carry row shows one sheet row fewer.
    if (monthly && p > 1 && k == m_pageRows && !kuripg)
        return {SlotKind::Empty, i};
    if (i > m_maxl)
        return {SlotKind::Empty, i};
    return {SlotKind::Sheet, i++};
}

// ---- totals ----

void CashBookLayout::addRow(CarriedTotals& t, int row) const {
    const Sheet::Row& cells = m_s.sheet.row(row);
    // Computed rows are skipped so their amounts are not counted twice; row 1 is always counted.
    if (row != 1 && isComputedCode(cells[Col::Code].trimmed()))
        return;
    const double in = amountOf(cells[Col::Inkin]);
    const double out = amountOf(cells[Col::Outkin]);
    t.inkei += in;
    t.outkei += out;
    // Row 1 holds the opening balance even when it has no amount of its own.
    if (in != 0 || out != 0 || (row == 1 && !CommaCut(cells[Col::Zan]).isEmpty()))
        t.zankei = amountOf(cells[Col::Zan]);
    // Row 1 enters the page sums only when the data is sorted.
    if (row > 1 || m_s.sortData) {
        t.pginkei += in;
        t.pgoutkei += out;
        t.pgzan = t.pginkei - t.pgoutkei;
    }
}

CarriedTotals CashBookLayout::SumCarriedTotals(int q) {
    // Page 0, as asked for page 1's carry, and pages past the map give zero totals.
    if (q < 1 || q > pMaxPage)
        return {};
    const int e = map.lastRow(q);
    // With page subtotals, a later page's totals cover only its own rows and are rebuilt on every
    // call; page 1 falls through to running totals.
    if (q > 1 && pageSubtotals()) {
        CarriedTotals t;
        for (int r = map.firstRow(q); r <= e; ++r)
            addRow(t, r);
        return t;
    }
    // Running totals grow from where the last computation stopped.
    CarriedTotals t;
    int from = 1;
    // The cache is reused only when it ends at or before this page's last row; asking for an
    // earlier page restarts from row 1. Asking for pages 1, 2 and 3 in turn adds each row once.
    if (m_running.endRow >= 0 && m_running.endRow <= e) {
        t = m_running.totals;
        from = m_running.endRow + 1;
    }
    for (int r = from; r <= e; ++r)
        addRow(t, r);
    m_running = {e, t};
    return t;
}

// ---- the plain A4 page ----

void CashBookLayout::LayOutPlainPage(int p) {
    const int f = map.firstRow(p);
    // The grid starts below the header's title height.
    gridTop = Tmrg + LayOutPlainHeader(p, f);
    LayOutColumns();

    const bool bottomRow = !m_s.com.optionIs(Opt::A4BottomRow, u'0');
    // Slots are the titles row, pageRows rows, and the bottom row when it is on.
    const int slotCount = m_pageRows + (bottomRow ? 2 : 1);
    const int h = gridHeight / slotCount;
    // For example gridHeight 1003 over 22 slots gives h = 45 and spare 13. One pixel goes above
    // slot 0 and the other twelve widen the next twelve slots.
    int spare = gridHeight - h * slotCount; // spread a pixel at a time over the first slots
    int y = 0;
    if (spare > 0) {
        y = 1;
        --spare;
    }
    kuripg = false;
    // The carry slot shows totals through the previous page's last row.
    totals = SumCarriedTotals(p - 1);
    int i = f - 1;
    for (int k = 0; k <= m_pageRows; ++k) {
        LayOutPlainRow(nextSlot(p, k, i), k, y, h);
        // Without a bottom row the loop ends after the last slot, with no rule below it.
        if (!bottomRow && k == m_pageRows)
            break;
        y += h;
        if (spare > 0) {
            ++y;
            --spare;
        }
        // Rules are drawn only inside the grid.
        if (y < gridHeight)
            AddLineItem(QPoint(Lmrg, gridTop + y), QPoint(Lmrg + gridWidth, gridTop + y));
    }
    if (bottomRow) {
        // The bottom row shows totals through this page.
        totals = SumCarriedTotals(p);
        // When rounding has pushed y into the last h pixels, the bottom row moves up one slot so
        // it stays inside the frame.
        if (y > gridHeight - h)
            y -= h;
        LayOutPlainRow({SlotKind::Bottom, 0}, m_pageRows + 1, y, h);
    }
    AddBoxItem(FitBoundsToPoints(cornersOf(QRect(Lmrg, gridTop, gridWidth + 1, gridHeight)), 1));

    int used = 0;
    for (int w : cellWidth)
        used += w;
    // Shown at most once per ProducePages run, when the columns reach past the paper.
    if (Lmrg + used > bsWidth - 2 && !m_widthMessageShown) {
        m_widthMessageShown = true;
        m_s.prompter.information(printmsg::paperTooNarrow);
    }
}

// Month header, title and page number; returns the title's height.
int CashBookLayout::LayOutPlainHeader(int p, int f) {
    const int ppi = std::max(1, m_s.screenPpi);
    // Printed frames are measured on the screen and brought back to 96 pixels per inch.
    const auto frameHeight = [&](int size) {
        const int wide = W(printmsg::wideSample, size);
        // For example a 40-pixel sample at 120 ppi prints as 32 + 6 = 38.
        return printing ? RoundHalfAway(wide * 96.0 / ppi + 6) : wide + truncFix(prScale * 6);
    };
    const auto frameLength = [&](const QString& text, int size) {
        const int w = W(text, size);
        // For example 250 pixels at 120 ppi prints as 200 + 10 = 210.
        return printing ? int(std::trunc(w * 96.0 / ppi)) + 10 : w + truncFix(prScale * 10);
    };
    if (m_s.com.optionIs(Opt::PrintMonth, u'1')) {
        const int size = scaledSize(14);
        const QString month = MakeMonthText(m_s.sheet, f, m_maxl, m_s.com.optionIs(Opt::Seireki, u'1'));
        const QRect frame(Lmrg, Tmrg + truncFix(minScale * 6), W(month, size) + truncFix(prScale * 10),
                          W(printmsg::wideSample, size) + 6);
        AddTextItem({frame, month, size});
    }
    const int titleSize = scaledSize(20);
    const QString title = MakeTitleText(titleFactsOf(m_s));
    const int titleHeight = frameHeight(titleSize);
    const int titleLength = frameLength(title, titleSize);
    // With this font the title sits 10 pixels above the top margin, otherwise 5.
    const int titleTop = Tmrg - (m_s.com.FoName == QLatin1String("メイリオ") ? 10 : 5);
    // Centred on the page width.
    AddTextItem({QRect(bsWidth / 2 - titleLength / 2, titleTop, titleLength, titleHeight), title, titleSize});

    const int numberLength = frameLength(printmsg::pageSample, tableFontSize);
    // Its right edge sits 30 pixels in from the page's right edge.
    const QRect numberFrame(bsWidth - numberLength - 30, Tmrg + truncFix(minScale * 6), numberLength,
                            frameHeight(tableFontSize));
    AddTextItem({numberFrame, printmsg::pagePrefix + QString::number(p), tableFontSize});
    return titleHeight;
}

// Column widths and the vertical rules. A column that runs past the paper is still printed but
// gets no rule, and the columns after it are left out.
void CashBookLayout::LayOutColumns() {
    // The number column is included only with the row-number option; columns run in order up to
    // Col::Zan.
    const int first = m_s.com.optionIs(Opt::PrintRowNumbers, u'1') ? Col::No : Col::Ymd;
    int screenSum = 0;
    for (int c = first; c <= Col::Zan; ++c)
        screenSum += std::max(0, m_s.sheet.colWidth(c));
    // Sum of the screen widths plus 8, scaled by minScale.
    gridWidth = truncFix((screenSum + 8) * minScale);
    gridHeight = pageHeight - gridTop - Bmrg;
    // Columns left out stay 0 so LayOutPlainRow skips them.
    cellWidth.fill(0);
    int x = Lmrg;
    int sum = 0;
    for (int c = first; c <= Col::Zan; ++c) {
        // Each column gets one extra pixel for its rule before truncation.
        const int w = truncFix(std::max(0, m_s.sheet.colWidth(c)) * minScale + 1);
        x += w;
        cellWidth[std::size_t(c)] = w;
        sum += w;
        // The column that crosses the paper edge keeps its width but gets no rule and ends the
        // loop.
        if (sum > bsWidth - Lmrg)
            break;
        if (c < Col::Zan)
            AddLineItem(QPoint(x, gridTop), QPoint(x, gridTop + gridHeight));
    }
}

void CashBookLayout::LayOutPlainRow(const Slot& slot, int k, int y, int h) {
    if (slot.kind == SlotKind::Empty)
        return;
    // Text starts a fifth of the slot down with this font, otherwise a quarter.
    const int top = gridTop + y + (m_s.com.FoName == QLatin1String("メイリオ") ? h / 5 : h / 4);
    int x = Lmrg + 5;
    for (int c = Col::No; c <= Col::Zan; ++c) {
        const int w = cellWidth[std::size_t(c)];
        if (w <= 0)
            continue;
        // The number column's text starts 4 pixels further left.
        int left = c == Col::No ? x - 4 : x;
        int right = x + w;
        // The titles slot, k 0, is never treated as numbers.
        const bool number = k > 0 && (c == Col::No || c >= Col::Inkin);
        // Numbers keep clear of the rule on their right, at every zoom of the preview as on paper.
        if (number) {
            const int shift = c == Col::No ? 3 : 2;
            left -= shift;
            right -= shift;
        }
        const QString text = plainCellText(slot, c);
        if (!text.isEmpty())
            AddTextItem({QRect(left, top, right - left, h), text, tableFontSize, number});
        x += w;
    }
}

QString CashBookLayout::plainCellText(const Slot& slot, int c) const {
    // Columns from Col::Inkin index this array as income, expense, balance, so Inkin, Outkin and
    // Zan must be consecutive.
    const std::array<double, 3> carried = {totals.inkei, totals.outkei, totals.zankei};
    switch (slot.kind) {
    case SlotKind::Titles: {
        const QString& title = m_s.sheet.at(0, c);
        // A row-number title gets one leading space unless it already starts with two.
        return c == Col::No && !title.startsWith(QLatin1String("  ")) ? u' ' + title : title;
    }
    case SlotKind::Carry:
        if (c == Col::Tekiyou)
            return printmsg::carryIn;
        return c >= Col::Inkin ? totalText(carried[std::size_t(c - Col::Inkin)]) : QString();
    case SlotKind::Bottom: {
        // Without page subtotals the bottom row carries the running totals out.
        if (!pageSubtotals()) {
            if (c == Col::Tekiyou)
                return printmsg::carryOut;
            return c >= Col::Inkin ? totalText(carried[std::size_t(c - Col::Inkin)]) : QString();
        }
        const std::array<double, 3> page = {totals.pginkei, totals.pgoutkei, totals.pgzan};
        if (c == Col::Tekiyou)
            return printmsg::pageSubtotal;
        return c >= Col::Inkin ? totalText(page[std::size_t(c - Col::Inkin)]) : QString();
    }
    case SlotKind::Sheet: {
        const QString& cell = m_s.sheet.at(slot.row, c);
        // Number and amount cells lose leading spaces; text cells keep them.
        return c == Col::No || c >= Col::Inkin ? trimLeadingBlanks(cell) : cell;
    }
    case SlotKind::Empty:
        break;
    }
    return {};
}

// ---- the GB607 form page ----

void CashBookLayout::LayOutFormPage(int p) {
    const int f = map.firstRow(p);
    const QString title = MakeTitleText(titleFactsOf(m_s));
    if (printing) {
        // The nominal title length is 28 pixels for each character after the first, and left puts
        // that length's middle 95 mm right of the left margin.
        const int length = int(title.size()) * 28 - 28;
        // A short title still gets a frame its characters fit in.
        const int fit = int(std::trunc(W(title, 16) * 96.0 / std::max(1, m_s.screenPpi))) + 10;
        const int left = Lmrg + truncFix(wq::pixelsPerMm * 95 * prScale) - length / 2;
        AddTextItem({FitBoundsToPoints(cornersOf(QRect(left, Tmrg - 50, std::max(length + 10, fit), 28)), 0), title, 16,
                     false, 0, true});
    } else {
        const int size = scaledSize(16);
        const QRect frame((bsWidth - Lmrg) / 2 + 7, Tmrg - truncFix(minScale * 50), W(title, size) + 10,
                          W(printmsg::wideSample, size) + 6);
        AddTextItem({FitBoundsToPoints(cornersOf(frame), 0), title, size, false, 0, true});
    }
    const int numberSize = scaledSize(12);
    // Printing uses a fixed 16-pixel height; the preview rounds the sample width to an even
    // number.
    const int numberHeight = printing ? 16 : 2 * RoundHalfAway(W(printmsg::wideSample, numberSize) / 2.0);
    const QRect numberFrame(Lmrg + truncFix(wq::pixelsPerMm * 162 * prScale), Tmrg - truncFix(minScale * 47), 50,
                            numberHeight);
    AddTextItem({FitBoundsToPoints(cornersOf(numberFrame), 0), QString::number(p), numberSize, false, 0, true});

    // Row k sits 90 + k × pitch below gridTop, and the pitch is 32 pixels at scale 1.
    const int pitch = truncFix(prScale * 32);
    kuripg = false;
    totals = SumCarriedTotals(p - 1);
    int i = f - 1;
    for (int k = 0; k <= m_pageRows; ++k) {
        const Slot slot = nextSlot(p, k, i);
        if (slot.kind != SlotKind::Empty)
            LayOutFormRow(slot, k, 90 + k * pitch, pitch);
    }
    // Page subtotals are off for the form, so the bottom row always shows running totals through
    // this page.
    totals = SumCarriedTotals(p);
    LayOutFormRow({SlotKind::Bottom, 0}, m_pageRows + 1, 90 + (m_pageRows + 1) * pitch, pitch);
}

void CashBookLayout::LayOutFormRow(const Slot& slot, int k, int y, int pitch) {
    const int size = scaledSize(12);
    // The titles row is raised 8 pixels.
    const int top = gridTop + y - (k == 0 ? 8 : 0);
    // The digits fall into the form's digit boxes with this extra pitch.
    const double amountPitch = printing ? fix4(m_s.screenPpi / 96.0 * 2.1) : 2.0;
    const std::array<QString, 6> fields = formFields(slot);
    for (std::size_t n = 0; n < fields.size(); ++n) {
        if (fields[n].isEmpty())
            continue;
        const int left = Lmrg + truncFix(kFormPositions[n] * prScale);
        const int width = truncFix(kFormWidths[n] * prScale);
        // Each field is two pixels smaller than its slot both ways.
        const QRect field(left, top, width - 2, pitch - 2);
        AddTextItem({FitBoundsToPoints(cornersOf(field), 0), fields[n], size, false, n >= 3 ? amountPitch : 0, true});
    }
}

// Date, kamoku, tekiyou, income, expense and balance of a form row.
std::array<QString, 6> CashBookLayout::formFields(const Slot& slot) const {
    std::array<QString, 6> f;
    const auto cell = [&](int row, int c) { return row >= 1 && row <= m_maxl ? m_s.sheet.at(row, c) : QString(); };
    switch (slot.kind) {
    case SlotKind::Titles: // the year above the first row
        // The first two of the first data row's last eight characters: "2024.04.01" gives 24.
        f[0] = cell(slot.row + 1, Col::Ymd).right(8).left(2);
        return f;
    case SlotKind::Bottom:
    case SlotKind::Carry:
        if (slot.kind == SlotKind::Carry)
            f[0] = formMonthDay(cell(slot.row, Col::Ymd));
        f[2] = slot.kind == SlotKind::Carry ? printmsg::carryIn : printmsg::carryOut;
        f[3] = totalText(totals.inkei);
        f[4] = totalText(totals.outkei);
        f[5] = totalText(totals.zankei);
        break;
    case SlotKind::Sheet:
        f[0] = formMonthDay(cell(slot.row, Col::Ymd));
        for (int c = Col::Kamoku; c <= Col::Zan; ++c)
            f[std::size_t(c - 1)] = cell(slot.row, c);
        break;
    case SlotKind::Empty:
        return f;
    }
    // Titles and empty slots returned early, so only the amounts of sheet, carry and bottom rows
    // are shaped for the digit boxes.
    for (std::size_t n = 3; n < 6; ++n)
        f[n] = formAmount(f[n]);
    return f;
}

// ---- preview font ----

int CashBookLayout::FitPreviewFontSize(int w, int t) {
    const int foSize = std::max(1, m_s.com.FoSize);
    // At 100 % or with no width the settings' size is used.
    if (PaneScale == 100 || w <= 0)
        return foSize;
    // h is half the sample width at the settings' size, and n is how many such halves fit into w,
    // less one.
    const double h = fix4(W(printmsg::halfWidthSample, foSize) / 2.0);
    if (h <= 0)
        return foSize;
    const int n = std::max(0, int(std::trunc(w / h)) - 1);
    // The half width the characters should have: about h × t ÷ w.
    const auto throughN = [&](double half) { return n == 0 ? 0.0 : fix4(fix4(half * n) / n); };
    // The target half width g is about h × t ÷ w, in the same four-decimal steps.
    const double g = n == 0 ? 0.0 : fix4(fix4(t * fix4(fix4(h * n) / w)) / n);
    // Returns the size just below the first one whose half width reaches g, at least 1. If no size
    // below 200 reaches it, the settings' size is returned.
    for (int size = 1; size < 200; ++size) {
        if (throughN(fix4(W(printmsg::halfWidthSample, size) / 2.0)) >= g)
            return std::max(1, size - 1);
    }
    return foSize;
}

// ---- items ----

void CashBookLayout::AddTextItem(const TextSpec& spec) {
    try {
        auto* t = placeOn(m_layer, std::make_unique<TWqRText>());
        t->setBounds(spec.frame.x() - Lmrg, spec.frame.y() - Tmrg, spec.frame.width(), spec.frame.height());
        t->cProportionalNumber = spec.number;
        t->ImagePrMode = TCustomWqItem::stDIBits;
        t->gTransParentColor = Qt::white;
        t->CharPich = spec.pitch;
        t->LineStyle = 0;
        t->LineWidth = 0;
        t->LineColor = Qt::black;
        t->BrushColor = Qt::white;
        // Only painted specs get the white background; the others are transparent.
        t->gTransParent = !spec.painted;
        t->OutStrPrint = false;
        t->Font = fontAt(spec.size);
        t->FontColor = m_fontColor;
        t->FontStyle = m_fontStyle;
        // Non-empty text ends with a carriage return.
        t->Text = spec.text.isEmpty() ? QString() : spec.text + u'\r';
        t->pdfLinePrintMode = pdfMode;
    } catch (const std::exception&) {
        m_s.prompter.information(printmsg::textItemFailed);
    }
}

void CashBookLayout::AddBoxItem(const QRect& frame) {
    try {
        auto* box = placeOn(m_layer, std::make_unique<TWqRText>());
        box->setBounds(frame.x() - Lmrg, frame.y() - Tmrg, frame.width(), frame.height());
        box->ImagePrMode = TCustomWqItem::stDraw;
        // A right-angled rectangle outline with a 1-pixel black line and a transparent fill.
        box->strShape = TWqRBox::bkAngle;
        box->LineStyle = 0;
        box->LineColor = Qt::black;
        box->LineWidth = 1;
        box->BrushColor = Qt::white;
        box->gTransParent = true;
        box->pdfLinePrintMode = pdfMode;
    } catch (const std::exception&) {
        m_s.prompter.information(printmsg::boxItemFailed);
    }
}

void CashBookLayout::AddLineItem(QPoint from, QPoint to) {
    try {
        auto* line = placeOn(m_layer, std::make_unique<TWqRvhLine>());
        // The bounds start at the smaller coordinates and the points are relative to that origin,
        // so a line can be given in either direction.
        const QPoint origin(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
        line->setBounds(origin.x() - Lmrg, origin.y() - Tmrg, std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        line->Points = QPolygon({from - origin, to - origin});
        line->MarginLeft = Lmrg;
        line->MarginTop = Tmrg;
        line->LineStyle = 0;
        line->LineColor = Qt::black;
        line->LineWidth = 1;
        line->pdfLinePrintMode = pdfMode;
    } catch (const std::exception&) {
        m_s.prompter.information(printmsg::lineItemFailed);
    }
}
