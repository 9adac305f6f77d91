/*
 * Tests how report items draw themselves. TWqRText, TWqRBox and TWqRvhLine are painted through
 * PrintMain4 onto either an image, where pixels are checked, or a RecordingDevice, where recorded
 * text positions, fills and strokes are checked; TStyleLine is also driven directly on a painter.
 * Sheet supplies a 96-ppi page with one free layer covering the paper, so item bounds are page
 * pixels, and its draw passes the scale a printer would use, such as 6.25 or 12.5. Many expected
 * values are derived from the screen font's advances, so printed spacing is compared with what the
 * preview shows.
 */
#include "report/reportmessages.h"
#include "report/styleline.h"
#include "report/wqbase.h"
#include "report/wqbox.h"
#include "report/wqtext.h"
#include "report/wqvhline.h"
#include "tests/report/fakereportprinter.h"
#include "tests/support/testregistry.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QColor black(Qt::black);
const QColor white(Qt::white);
const QColor yellow(Qt::yellow);

// Every text item made by Sheet uses this font, and screenAdvance measures with it too.
QFont gothic16() {
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(16);
    return f;
}

// Width of a character on the screen at 16 pixels, as the preview measures it.
int screenAdvance(const QString& ch) {
    // Integer advance measured without a paint device, as on the screen.
    return QFontMetrics(gothic16()).horizontalAdvance(ch);
}

// A 96-dpi page with one free layer; items are drawn straight onto an image or a recording device.
struct Sheet {
    TWqRBase page;
    TWqRLayer* layer;
    QImage image;

    // The image starts white, so dark and darkPixels see only what an item drew.
    explicit Sheet(QSize size = QSize(300, 300)) : image(size, QImage::Format_RGB32) {
        page.setScreenPpi(96);
        layer = placeOn(&page, std::make_unique<TWqRLayer>());
        // laNone with bounds equal to the paper keeps the layer from being aligned inside the
        // margins, so item positions are page pixels.
        layer->setWqAlign(TWqAlign::laNone);
        layer->setBounds(0, 0, 794, 1123);
        image.fill(Qt::white);
    }
    template <typename T> T* add(QRect bounds) {
        T* item = placeOn(layer, std::make_unique<T>());
        item->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        return item;
    }
    TWqRText* text(QRect bounds, const QString& s) {
        // LineWidth 0 and gTransParent leave only the glyphs, with no outline or background.
        auto* t = add<TWqRText>(bounds);
        t->Text = s;
        t->Font = gothic16();
        t->LineWidth = 0;
        t->gTransParent = true;
        return t;
    }
    static void draw(TCustomWqItem* item, QPaintDevice* device, double scale = 1.0,
                     TPrintStatus status = TPrintStatus::psNormal) {
        QPainter painter(device);
        // The item is drawn at its own bounds; the painter ends when it goes out of scope, so the
        // device can be read as soon as draw returns.
        item->PrintMain4(painter, item->boundsRect(), scale, status);
    }
    void draw(TCustomWqItem* item, double scale = 1.0) { draw(item, &image, scale); }
    // Dark means a grey level below 128, so light colours such as yellow do not count.
    bool dark(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
    // Columns holding a dark pixel between rows top and bottom.
    std::pair<int, int> darkColumns(int top, int bottom) const {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = top; y < bottom; ++y)
                if (dark(x, y)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    // break moves on to the next column after the first dark pixel; last is
                    // overwritten each time, so it ends as the rightmost dark column, and both
                    // stay -1 when nothing is dark.
                    break;
                }
        return {first, last};
    }
    int darkPixels() const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
};

} // namespace

class TestReportItems : public QObject {
    Q_OBJECT

private slots:
    // Each character is drawn as its own text item: the first at the item's left edge, the next
    // one screen advance further, all on a baseline one ascent below the top. Of "ABC\r" only
    // three characters are drawn.
    void plainTextStartsAtTheLeftEdge() {
        Sheet s;
        auto* t = s.text(QRect(20, 30, 100, 20), QStringLiteral("ABC\r"));
        RecordingDevice device;
        Sheet::draw(t, &device);
        const RecordingEngine& e = device.engine;
        QVERIFY(e.rects_.empty()); // no fill, no outline
        QCOMPARE(e.texts.size(), size_t(3));
        QCOMPARE(e.texts[0].text, QStringLiteral("A"));
        QCOMPARE(e.texts[0].baseline.x(), 20.0);
        QCOMPARE(e.texts[1].baseline.x(), 20.0 + screenAdvance("A"));
        QCOMPARE(e.texts[0].baseline.y(), 30.0 + QFontMetricsF(gothic16(), &device).ascent());

        s.draw(t);
        const auto [first, last] = s.darkColumns(30, 50);
        // The ink may start a pixel inside the advance, so 20 and 21 are both accepted.
        QVERIFY2(first >= 20 && first <= 21, qPrintable(QString::number(first)));
        // The corners stay white, since no outline is drawn.
        QVERIFY(!s.dark(20, 30) && !s.dark(119, 49));
    }

    // inset is four screen pixels times the scale, truncated: 4, 25 and 50, and 4 × 0.9 = 3.6
    // gives 3.
    void numberEndsInsideTheRightEdge_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("inset");
        QTest::newRow("preview") << 1.0 << 4.0;
        QTest::newRow("600 dpi") << 6.25 << 25.0;
        QTest::newRow("1200 dpi") << 12.5 << 50.0;
        QTest::newRow("small scale") << 0.9 << 3.0;
    }
    void numberEndsInsideTheRightEdge() {
        QFETCH(double, scale);
        QFETCH(double, inset);
        Sheet s;
        auto* t = s.text(QRect(0, 10, 100, 20), QStringLiteral("1,234"));
        // With cProportionalNumber the characters are laid from the right edge, so the last digit
        // is the one placed against it.
        t->cProportionalNumber = true;
        RecordingDevice device;
        Sheet::draw(t, &device, scale);
        const RecordingEngine& e = device.engine;
        QCOMPARE(e.texts.size(), size_t(5));
        QCOMPARE(e.texts.back().text, QStringLiteral("4"));
        // The right edge is the scaled width truncated, e.g. 625 at 6.25 and 90 at 0.9.
        const double right = int(100 * scale);
        const double advance = QFontMetricsF(gothic16(), &device).horizontalAdvance(QStringLiteral("4"));
        // The last glyph's advance, measured on the recording device, must end exactly at right -
        // inset.
        QCOMPARE(e.texts.back().baseline.x() + advance, right - inset);
    }

    void numberPixelsEndFourInside() {
        Sheet s;
        auto* t = s.text(QRect(0, 10, 100, 20), QStringLiteral("1,234"));
        t->cProportionalNumber = true;
        // A 2-pixel pitch widens the gaps but the right end stays at 96, and first > 40 shows the
        // string is packed against the right.
        t->CharPich = 2.0;
        s.draw(t);
        const auto [first, last] = s.darkColumns(10, 30);
        // The last digit's advance ends at 96; its ink stops a pixel or two before.
        QVERIFY2(last <= 95 && last >= 92, qPrintable(QString::number(last)));
        QVERIFY(first > 40);
    }

    // extra is the space added after a character: the pitch itself for half-width ones, twice the
    // pitch for full-width ones such as あ and い, and once for half-width kana; fractions such as
    // 2.1 are kept.
    void characterPitch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("extra");
        QTest::newRow("none") << QStringLiteral("AB") << 0.0 << 0.0;
        QTest::newRow("half-width") << QStringLiteral("AB") << 2.0 << 2.0;
        QTest::newRow("full-width doubles") << QStringLiteral("あい") << 2.0 << 4.0;
        QTest::newRow("half-width kana is one byte") << QStringLiteral("ｱｲ") << 2.0 << 2.0;
        QTest::newRow("fraction kept") << QStringLiteral("12") << 2.1 << 2.1;
    }
    void characterPitch() {
        QFETCH(QString, text);
        QFETCH(double, pitch);
        QFETCH(double, extra);
        Sheet s;
        auto* t = s.text(QRect(10, 10, 200, 20), text);
        t->CharPich = pitch;
        RecordingDevice device;
        Sheet::draw(t, &device);
        const RecordingEngine& e = device.engine;
        QCOMPARE(e.texts.size(), size_t(2));
        // Text positions reach the paint engine in 1/64 pixel.
        const double gap = e.texts[1].baseline.x() - e.texts[0].baseline.x();
        // The gap must equal the first character's screen advance plus extra.
        QVERIFY2(qAbs(gap - (screenAdvance(text.left(1)) + extra)) <= 1.0 / 64, qPrintable(QString::number(gap)));
    }

    // isDoubleByte decides which characters take the doubled pitch in characterPitch.
    void doubleByteCharacters_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("doubleByte");
        QTest::newRow("latin") << QStringLiteral("A") << false;
        QTest::newRow("digit") << QStringLiteral("9") << false;
        QTest::newRow("hiragana") << QStringLiteral("あ") << true;
        QTest::newRow("kanji") << QStringLiteral("繰") << true;
        QTest::newRow("full-width digit") << QStringLiteral("１") << true;
        QTest::newRow("half-width kana") << QStringLiteral("ｶ") << false;
        QTest::newRow("hangul has no place") << QStringLiteral("한") << false;
    }
    void doubleByteCharacters() {
        QFETCH(QString, character);
        QFETCH(bool, doubleByte);
        QCOMPARE(TWqRText::isDoubleByte(character), doubleByte);
    }

    // Printed positions are screen positions times 6.25: x 16 becomes 100, and the second
    // character starts 6.25 × (screen advance of A + 1) later, so printed spacing matches the
    // preview.
    void printedAdvancesFollowTheScreen() {
        TWqRBase page;
        FakeReportPrinter printer(600);
        page.setPrinter(&printer);
        page.setScreenPpi(96);
        auto* layer = placeOn(&page, std::make_unique<TWqRLayer>());
        layer->setWqAlign(TWqAlign::laNone);
        layer->setBounds(0, 0, 794, 1123);
        auto* t = placeOn(layer, std::make_unique<TWqRText>());
        t->setBounds(16, 8, 200, 20);
        t->Text = QStringLiteral("A現");
        t->Font = QFont(QStringLiteral("IPAGothic"));
        t->Font.setPointSize(12);
        // A pitch of 1 adds one screen pixel after A, the 1 in the expected gap below.
        t->CharPich = 1.0;
        t->LineWidth = 0;
        page.BeginDoc();
        page.PrintBase();
        page.EndDoc();
        const RecordingEngine& e = printer.device.engine;
        QCOMPARE(e.texts.size(), size_t(2));
        QCOMPARE(e.texts[0].pixelSize, 100); // 16 screen pixels × 6.25
        QCOMPARE(e.texts[0].baseline.x(), 100.0);
        QCOMPARE(e.texts[1].baseline.x(), 100.0 + 6.25 * (1 + screenAdvance("A")));
    }

    // At 6.25, (10, 10, 20, 20) scales to 62.5 → 62 and 187.5 → 187: the left rule covers 56 to 61
    // outside the fill, yellow runs from 62, and the right rule covers 181 to 186 inside the box.
    // At the corner the left rule cannot move out, so it covers 0 to 5 and yellow starts at 6.
    void boxOutlineAtPrinterScale_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<int>("outerLeft");
        QTest::addColumn<int>("innerLeft");
        QTest::addColumn<int>("innerRight");
        // scale 6.25: pen 6 pixels; left and top edges move out by 6, not below 0.
        QTest::newRow("inside the page") << QRect(10, 10, 20, 20) << 56 << 62 << 181;
        QTest::newRow("at the corner") << QRect(0, 0, 20, 20) << 0 << 6 << 119;
    }
    void boxOutlineAtPrinterScale() {
        QFETCH(QRect, bounds);
        QFETCH(int, outerLeft);
        QFETCH(int, innerLeft);
        QFETCH(int, innerRight);
        Sheet s;
        auto* box = s.add<TWqRBox>(bounds);
        box->BrushColor = Qt::yellow;
        box->ImagePrMode = TCustomWqItem::stDIBits;
        s.draw(box, 6.25);
        const int mid = 100;
        // A white column left of the outline exists only when the outline does not start at 0.
        if (outerLeft > 0)
            QCOMPARE(s.image.pixelColor(outerLeft - 1, mid), white);
        for (int x = outerLeft; x < innerLeft; ++x)
            QCOMPARE(s.image.pixelColor(x, mid), black);
        QCOMPARE(s.image.pixelColor(innerLeft, mid), yellow);
        QCOMPARE(s.image.pixelColor(innerRight - 1, mid), yellow);
        for (int x = innerRight; x < innerRight + 6; ++x)
            QCOMPARE(s.image.pixelColor(x, mid), black);
        QCOMPARE(s.image.pixelColor(innerRight + 6, mid), white);
        QCOMPARE(s.image.pixelColor(mid, innerLeft - 1), black); // top edge alike
        QCOMPARE(s.image.pixelColor(mid, innerLeft), yellow);
    }

    // At scale 1 a box's rules fall one pixel left of its left edge and on its last column, so a
    // at 10..30 and b at 30..50 both use column 29.
    void adjacentBoxesShareTheirEdge() {
        Sheet s;
        auto* a = s.add<TWqRBox>(QRect(10, 10, 20, 20));
        auto* b = s.add<TWqRBox>(QRect(30, 10, 20, 20));
        a->gTransParent = b->gTransParent = true;
        s.draw(a);
        s.draw(b);
        // One-pixel rules at 9, 29 and 49: a's right edge is b's left edge.
        const int row = 20;
        for (int x = 8; x < 52; ++x)
            QCOMPARE(s.dark(x, row), x == 9 || x == 29 || x == 49);
    }

    // The pdf rows fill to 363 (height 250), the bitmap rows to 375 (height 262); a white stDraw
    // fill without pdf mode counts as transparent and records no rectangle.
    void boxFill_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<TCustomWqItem::TImagePrMode>("mode");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("fill"); // null: no fill
        // scale 12.5 on (10, 10, 20, 20): scaled 125..375, drawn from 113.
        QTest::newRow("pdf") << true << TCustomWqItem::stDraw << white << QRect(113, 113, 262, 250);
        QTest::newRow("pdf colour") << true << TCustomWqItem::stDIBits << yellow << QRect(113, 113, 262, 250);
        QTest::newRow("bitmap transfer") << false << TCustomWqItem::stDIBits << white << QRect(113, 113, 262, 262);
        QTest::newRow("stretched, transparent colour") << false << TCustomWqItem::stDraw << white << QRect();
        QTest::newRow("stretched colour") << false << TCustomWqItem::stDraw << yellow << QRect(113, 113, 262, 262);
    }
    void boxFill() {
        QFETCH(bool, pdf);
        QFETCH(TCustomWqItem::TImagePrMode, mode);
        QFETCH(QColor, colour);
        QFETCH(QRect, fill);
        Sheet s;
        auto* box = s.add<TWqRBox>(QRect(10, 10, 20, 20));
        box->pdfLinePrintMode = pdf;
        box->ImagePrMode = mode;
        box->BrushColor = colour;
        box->LineWidth = 0;
        // The 1200-dpi device matches the 12.5 scale the box is drawn at.
        RecordingDevice device(1200, QSize(1000, 1000));
        Sheet::draw(box, &device, 12.5);
        const auto& rects = device.engine.rects_;
        // A null expected rectangle means no fill at all.
        if (fill.isNull()) {
            QVERIFY(rects.empty());
            return;
        }
        QCOMPARE(rects.size(), size_t(1));
        QCOMPARE(rects[0].rect, QRectF(fill));
        QCOMPARE(rects[0].color, colour);
    }

    void outlineLiesOverTransparentText() {
        Sheet s;
        auto* t = s.text(QRect(10, 10, 40, 8), QStringLiteral("■"));
        t->FontColor = Qt::red;
        t->LineWidth = 1;
        s.draw(t);
        // The glyph crosses the bottom edge (row 17); the outline is drawn over it.
        QCOMPARE(s.image.pixelColor(15, 17), black);
        // Above the edge the red glyph shows, so the glyph was drawn and only the outline row
        // covers it.
        QCOMPARE(s.image.pixelColor(15, 14), QColor(Qt::red));
    }

    // An opaque, outlined text under psLineOnly and a line under psEndNow draw nothing, neither
    // glyphs nor fill nor outline.
    void onlyNormalStatusDraws() {
        Sheet s;
        auto* t = s.text(QRect(10, 10, 40, 20), QStringLiteral("A"));
        t->gTransParent = false;
        t->LineWidth = 1;
        auto* line = s.add<TWqRvhLine>(QRect(0, 0, 10, 10));
        line->Points = QPolygon({QPoint(0, 0), QPoint(50, 0)});
        RecordingDevice device;
        Sheet::draw(t, &device, 1.0, TPrintStatus::psLineOnly);
        Sheet::draw(line, &device, 1.0, TPrintStatus::psEndNow);
        QVERIFY(device.engine.texts.empty());
        QVERIFY(device.engine.rects_.empty());
    }

    // Points are offsets from the item's top left and may reach far past its bounds: the 500-pixel
    // line from a 100 × 16 item covers y 10 to 509 in column 10 alone, one pixel wide.
    void longLineFromSmallItem() {
        Sheet s(QSize(40, 600));
        auto* line = s.add<TWqRvhLine>(QRect(10, 10, 100, 16));
        line->Points = QPolygon({QPoint(0, 0), QPoint(0, 500)});
        s.draw(line);
        QVERIFY(!s.dark(10, 9));
        for (int y = 10; y < 510; ++y)
            QVERIFY2(s.dark(10, y), qPrintable(QString::number(y)));
        QVERIFY(!s.dark(10, 510));
        QVERIFY(!s.dark(9, 200) && !s.dark(11, 200));
    }

    void lineWidths_data() {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRectF>("stroke"); // null: nothing drawn
        // A horizontal rule from (10, 20) to (40, 20): centred on the row, ends extended by half the pen.
        QTest::newRow("one pixel") << 1 << 1.0 << QRectF(10, 20, 30, 1);
        QTest::newRow("minus one is one pixel") << -1 << 1.0 << QRectF(10, 20, 30, 1);
        QTest::newRow("zero draws nothing") << 0 << 1.0 << QRectF();
        // At 12.5 the line width becomes a 12-pixel pen: the rule from x 125 to 500 at y 250
        // strokes 119..506 by 244..256.
        QTest::newRow("two points at 1200 dpi") << 1 << 12.5 << QRectF(125 - 6, 250 - 6, 375 + 12, 12);
        QTest::newRow("small scale keeps one pixel") << 1 << 0.5 << QRectF(5, 10, 15, 1);
    }
    void lineWidths() {
        QFETCH(int, lineWidth);
        QFETCH(double, scale);
        QFETCH(QRectF, stroke);
        Sheet s;
        auto* line = s.add<TWqRvhLine>(QRect(10, 20, 5, 5));
        line->Points = QPolygon({QPoint(0, 0), QPoint(30, 0)});
        line->LineWidth = lineWidth;
        RecordingDevice device(1200, QSize(1000, 1000));
        Sheet::draw(line, &device, scale);
        const auto& rects = device.engine.rects_;
        // A null stroke means nothing may be drawn, as for width 0.
        if (stroke.isNull()) {
            QVERIFY(rects.empty());
            return;
        }
        QCOMPARE(rects.size(), size_t(1));
        QCOMPARE(rects[0].rect, stroke);
    }

    // setLineWidth lifts anything below 1 to 1, and the lifted width still draws a one-pixel line.
    void styleLineKeepsWidthOne() {
        TStyleLine line;
        line.setLineWidth(0);
        QCOMPARE(line.LineWidth(), 1);
        line.setLineWidth(-4);
        QCOMPARE(line.LineWidth(), 1);
        line.setLineWidth(3);
        QCOMPARE(line.LineWidth(), 3);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        line.Canvas = &painter;
        line.setLineWidth(0);
        line.MoveTo({2, 10});
        line.LineTo({18, 10});
        painter.end();
        QCOMPARE(image.pixelColor(5, 10), black);
        QCOMPARE(image.pixelColor(5, 9), white);
        QCOMPARE(image.pixelColor(5, 11), white);
    }

    void dashPatterns_data() {
        QTest::addColumn<TStyleLine::TLStyle>("style");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<int>>("pattern");
        // 96 dpi: d = 4/3. Dash (1 + 23) × 4/3 = 32, gap (2 + 6) × 4/3 = 10.7; dot (1 + 3) × 4/3 = 5.3, gap 5.3.
        QTest::newRow("solid") << TStyleLine::lsSolid << 96 << 1 << 1.0 << QList<int>{};
        QTest::newRow("dash") << TStyleLine::lsDash << 96 << 1 << 1.0 << QList<int>{32, 11};
        QTest::newRow("dot") << TStyleLine::lsDot << 96 << 1 << 1.0 << QList<int>{5, 5};
        QTest::newRow("dash dot") << TStyleLine::lsDashDot << 96 << 1 << 1.0 << QList<int>{32, 11, 5, 5};
        QTest::newRow("dash dot dot") << TStyleLine::lsDashDotDot << 96 << 1 << 1.0 << QList<int>{32, 11, 5, 5, 5, 5};
        QTest::newRow("railway") << TStyleLine::lsRailWay << 96 << 1 << 1.0 << QList<int>{5, 5};
        // 600 dpi, pen 6 at scale 6.25: d = 25/3; dash 29 × 25/3 ÷ 6.25 = 38.7, gap 18 × 25/3 ÷ 6.25 = 24.
        QTest::newRow("dash at 600 dpi") << TStyleLine::lsDash << 600 << 6 << 6.25 << QList<int>{39, 24};
        // railway: (6 ÷ 6.25 + 3) × 25/3 = 33.
        QTest::newRow("railway at 600 dpi") << TStyleLine::lsRailWay << 600 << 6 << 6.25 << QList<int>{33, 33};
    }
    void dashPatterns() {
        QFETCH(TStyleLine::TLStyle, style);
        QFETCH(int, dpi);
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(QList<int>, pattern);
        RecordingDevice device(dpi);
        QPainter painter(&device);
        TStyleLine line;
        line.Canvas = &painter;
        line.Style = style;
        line.setLineWidth(width);
        line.PrintScale = scale;
        // The rows differ in the device's dpi, so pattern() takes the resolution from the device
        // behind Canvas, together with the width and PrintScale.
        const std::vector<int> p = line.pattern();
        QCOMPARE(QList<int>(p.begin(), p.end()), pattern);
    }

    // The dash pattern carries on across vertices: the 32-pixel dash covers the first 20-pixel
    // segment and 12 pixels of the second, the 11-pixel gap leaves 32 to 42 white, and drawing
    // resumes at 43 until the line ends at 60.
    void dashesContinueAcrossSegments() {
        QImage image(120, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TStyleLine line;
        line.Canvas = &painter;
        line.Style = TStyleLine::lsDash; // 32 drawn, 11 skipped at 96 dpi
        line.PolyLine(QPolygon({QPoint(0, 5), QPoint(20, 5), QPoint(60, 5)}));
        painter.end();
        for (int x = 0; x < 70; ++x) {
            const bool drawn = x < 60 && (x < 32 || x >= 43);
            QVERIFY2((image.pixelColor(x, 5) == black) == drawn, qPrintable(QString::number(x)));
        }
    }

    // On a railway line each station needs track to stand on: with a single point there is no
    // track, so each of the two stations reports the message once through OnMessage; with a
    // 200-pixel track both draw and nothing is reported.
    void stationWithoutTrackIsReported() {
        Sheet s;
        auto* line = s.add<TWqRvhLine>(QRect(10, 10, 100, 10));
        line->LineMode = TWqRvhLine::lmRailWay;
        line->Points = QPolygon({QPoint(0, 0)});
        line->Stations = QPolygon({QPoint(5, 0), QPoint(9, 0)});
        QStringList messages;
        line->OnMessage = [&](const QString& m) { messages << m; };
        s.draw(line);
        QCOMPARE(messages, QStringList(2, QStringLiteral("駅の印刷に失敗しました。")));

        line->Points = QPolygon({QPoint(0, 20), QPoint(200, 20)});
        messages.clear();
        s.draw(line);
        QVERIFY(messages.isEmpty());
        // The track at offset y 20 lies at page y 30, since the item starts at (10, 10).
        QVERIFY(s.dark(20, 30));
    }

    // The features a cash book page never uses still draw something sensible.
    void otherFeaturesDraw_data() {
        QTest::addColumn<QString>("feature");
        // Each name selects a branch in the test body; names not matched as a text or box feature
        // fall through to the line item.
        for (const char* f :
             {"vertical", "outlined",     "gradient text",    "picture text", "shadow",      "emboss", "fog",
              "centre",   "right",        "balance",          "middle",       "bottom",      "wrap",   "rounded box",
              "ellipse",  "gradient box", "semi-transparent", "hatched",      "picture box", "button", "dashed box",
              "railway",  "polygon",      "bezier",           "crop marks",   "arrows"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void otherFeaturesDraw() {
        QFETCH(QString, feature);
        Sheet s(QSize(200, 200));
        auto* t = s.text(QRect(20, 20, 120, 120), QStringLiteral("出納帳"));
        auto* line = s.add<TWqRvhLine>(QRect(20, 20, 100, 10));
        line->Points = QPolygon({QPoint(0, 0), QPoint(60, 30), QPoint(100, 100), QPoint(120, 40)});
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // TWqRText carries the box properties too, so the box rows reuse t.
        TCustomWqItem* item = t;
        if (feature == "vertical")
            t->vhMode = TWqRText::ptVert;
        else if (feature == "outlined")
            t->StringType = TWqRText::stFukuro;
        else if (feature == "gradient text")
            t->StringType = TWqRText::stGrade;
        else if (feature == "picture text")
            t->StringType = TWqRText::stImage, t->underSrcBmp = picture;
        else if (feature == "shadow")
            t->ShadowType = TWqRText::sdSingle;
        else if (feature == "emboss")
            t->ShadowType = TWqRText::sdGrEmbos;
        else if (feature == "fog")
            t->ShadowType = TWqRText::sdFog;
        else if (feature == "centre")
            t->TextXset = TWqRText::txCenter;
        else if (feature == "right")
            t->TextXset = TWqRText::txRight;
        else if (feature == "balance")
            t->TextXset = TWqRText::txBalance;
        else if (feature == "middle")
            t->TextYset = TWqRText::tyCenter;
        else if (feature == "bottom")
            t->TextYset = TWqRText::tyBottom;
        else if (feature == "wrap")
            t->WordWrap = true, t->Text = QStringLiteral("現金出納帳の印刷");
        else if (feature.endsWith(" box") || feature == "ellipse" || feature == "semi-transparent" ||
                 feature == "hatched" || feature == "button") {
            // Clearing the text and giving it an opaque green fill and an outline makes t draw as
            // a plain box for these rows.
            t->Text.clear();
            t->gTransParent = false;
            t->LineWidth = 1;
            t->BrushColor = Qt::green;
            t->ImagePrMode = TCustomWqItem::stDIBits;
            if (feature == "rounded box")
                t->strShape = TWqRBox::bkRectAngle, t->pRoundSize = 10;
            else if (feature == "ellipse")
                t->strShape = TWqRBox::bkCircle;
            else if (feature == "gradient box")
                t->BrushType = TWqRBox::brGrade;
            else if (feature == "semi-transparent")
                t->SemiParent = true, t->tParencyNum = 50;
            else if (feature == "hatched")
                t->BrushType = TWqRBox::brLine;
            else if (feature == "picture box")
                t->BrushType = TWqRBox::brImage, t->underSrcBmp = picture;
            else if (feature == "button")
                t->ButtonKind = 1;
            else if (feature == "dashed box")
                t->LineStyle = TStyleLine::lsDash, t->LineWidth = 2;
        } else {
            // The remaining rows draw the polyline instead of the text.
            item = line;
            if (feature == "railway")
                line->LineMode = TWqRvhLine::lmRailWay, line->LineWidth = 3;
            else if (feature == "polygon")
                line->LineMode = TWqRvhLine::lmPolygon, line->Color = Qt::green;
            else if (feature == "bezier")
                line->LineMode = TWqRvhLine::lmBeze;
            else if (feature == "crop marks")
                line->LineMode = TWqRvhLine::lmTonbo;
            else if (feature == "arrows")
                line->ArrowKindS = 1, line->ArrowKindE = 3, line->ArrowLogS = line->ArrowLogE = 12;
        }
        s.draw(item);
        // More than 20 non-white pixels shows the feature drew something.
        QVERIFY(s.darkPixels() > 20);
    }

    // The four lists are parallel, one entry each: characters 3 to 4, counted from 1, turn red, so
    // texts[2] and texts[3] change while texts[1] keeps the default black.
    void characterRangesTakeTheirColour() {
        Sheet s;
        auto* t = s.text(QRect(10, 10, 200, 20), QStringLiteral("AAAA"));
        t->ColorStList = QStringList{"3"};
        t->ColorEnList = QStringList{"4"};
        t->ColorList = QStringList{"$0000FF"}; // red in Windows colour order
        t->KindList = QStringList{"2"};
        RecordingDevice device;
        Sheet::draw(t, &device);
        const auto& texts = device.engine.texts;
        QCOMPARE(texts.size(), size_t(4));
        QCOMPARE(texts[1].color, black);
        QCOMPARE(texts[2].color, QColor(Qt::red));
        QCOMPARE(texts[3].color, QColor(Qt::red));
    }

    // Bold set on the Font and bold set through FontStyle both reach the drawn text, while an item
    // with neither stays regular.
    void fontStylesAdd() {
        Sheet s;
        auto* fromFont = s.text(QRect(10, 10, 100, 20), QStringLiteral("A"));
        fromFont->Font.setBold(true);
        auto* fromItem = s.text(QRect(10, 40, 100, 20), QStringLiteral("A"));
        fromItem->FontStyle = TWqRText::fsBold;
        auto* plain = s.text(QRect(10, 70, 100, 20), QStringLiteral("A"));
        RecordingDevice device;
        for (TWqRText* t : {fromFont, fromItem, plain})
            Sheet::draw(t, &device);
        const auto& texts = device.engine.texts;
        QCOMPARE(texts.size(), size_t(3));
        QVERIFY(texts[0].bold);
        QVERIFY(texts[1].bold);
        QVERIFY(!texts[2].bold);
    }

    // Three of these full-width characters fit in 60 pixels and a fourth does not, so the text
    // wraps after the third.
    void wrappedTextTakesTwoLines() {
        Sheet s;
        auto* t = s.text(QRect(10, 10, 60, 60), QStringLiteral("出納帳出納帳"));
        t->WordWrap = true;
        RecordingDevice device;
        Sheet::draw(t, &device);
        const auto& texts = device.engine.texts;
        QCOMPARE(texts.size(), size_t(6));
        QCOMPARE(texts[3].baseline.x(), 10.0); // the fourth character starts the second line
        QVERIFY(texts[3].baseline.y() > texts[0].baseline.y());
    }
};

CASHBOOK_TEST(TestReportItems)
#include "tst_reportitems.moc"
