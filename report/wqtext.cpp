#include "report/wqtext.h"

#include "core/codec.h"
#include "report/wqdraw.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <array>
#include <cmath>

namespace {

// Characters of a text, a surrogate pair kept whole.
std::vector<QString> charactersOf(const QString& text) {
    std::vector<QString> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result.push_back(text.mid(i, 2));
            ++i;
        } else {
            result.push_back(QString(text[i]));
        }
    }
    return result;
}

// A colour of a character range: a Windows colour number ($00BBGGRR) or a colour name.
QColor colourFromText(const QString& text) {
    QString t = text.trimmed();
    bool ok = false;
    const qlonglong value = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok);
    if (ok)
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    if (t.startsWith(QLatin1String("cl")))
        t = t.mid(2);
    const QColor named = QColor::fromString(t.toLower());
    return named.isValid() ? named : QColor(Qt::black);
}

} // namespace

TWqRText::TWqRText() {
    wq::registerFontSubstitutes();
}

bool TWqRText::isDoubleByte(const QString& character) {
    if (character.size() != 1) {
        const codec::Encoded e = codec::encode(character);
        return e.ok && e.bytes.size() == 2;
    }
    // Every character of every page asks: the answers are kept (0 not asked yet, 1 no, 2 yes).
    static std::array<quint8, 0x10000> known{};
    quint8& answer = known[character.at(0).unicode()];
    if (answer == 0) {
        const codec::Encoded e = codec::encode(character);
        answer = e.ok && e.bytes.size() == 2 ? 2 : 1;
    }
    return answer == 2;
}

void TWqRText::PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus& status) {
    if (status != TPrintStatus::psNormal)
        return;
    Context ctx;
    ctx.canvas = &canvas;
    ctx.frame = deviceRect(rect, printScale);
    ctx.printScale = printScale;
    ctx.env = printEnv();
    QFont f = Font;
    if (vhMode == ptHorz) {
        // Added to the font's own style, so a style set on the font alone is kept too.
        f.setBold(f.bold() || (FontStyle & fsBold));
        f.setItalic(f.italic() || (FontStyle & fsItalic));
        f.setUnderline(f.underline() || (FontStyle & fsUnderline));
        f.setStrikeOut(f.strikeOut() || (FontStyle & fsStrikeOut));
    }
    ctx.font = wq::deviceFont(f, ctx.env);
    ctx.screenFont = wq::screenFont(f, ctx.env.screenPpi);

    if (ShadowType != sdTParent && ShadowType != sdFog)
        PrintFrame(canvas, ctx.frame, printScale);
    const std::vector<Line> lines = layoutLines(ctx);
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    if (vhMode == ptVert)
        drawVertical(ctx, lines);
    else
        drawHorizontal(ctx, lines);
    canvas.restore();
    // A transparent box keeps its outline on top of the text.
    if (LineWidth > 0 && gTransParent && !SemiParent)
        PrintOutline(canvas, ctx.frame, printScale);
}

// Advances are measured on the screen font and scaled, so a printed line keeps the length it has
// in the preview whatever the printer's font hinting does.
std::vector<TWqRText::Line> TWqRText::layoutLines(const Context& ctx) const {
    QString text = Text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    if (Text.isEmpty())
        parts.clear();

    Context screen = ctx;
    screen.font = ctx.screenFont;
    // Without character ranges every character has the same font: one set of metrics will do.
    const bool oneFont = ColorStList.isEmpty() || ColorEnList.isEmpty();
    const QFontMetrics plainMetrics(ctx.screenFont);
    std::vector<Line> lines;
    int index = 1;
    for (const QString& part : parts) {
        Line line;
        for (const QString& ch : charactersOf(part)) {
            QColor dummy;
            const QFontMetrics fm = oneFont ? plainMetrics : QFontMetrics(fontFor(screen, index, &dummy));
            const double pitch = isDoubleByte(ch) ? 2 * CharPich : CharPich;
            // A single character needs no shaping: the font's own advance is the width.
            const int width = ch.size() == 1 ? fm.horizontalAdvance(ch.at(0)) : fm.horizontalAdvance(ch);
            double advance = ctx.env.moduleScale * (pitch + width);
            if (WordWrap && ch == QLatin1String(" "))
                advance += WordSpace * ctx.printScale;
            line.glyphs.push_back({ch, index, advance});
            line.width += advance;
            index += ch.size();
        }
        ++index; // the line break
        lines.push_back(line);
    }
    if (WordWrap && vhMode == ptHorz) {
        const double available =
            ctx.frame.width() - wq::trunc(MarginLeft * ctx.printScale) - wq::trunc(MarginRight * ctx.printScale);
        wrap(lines, available);
    }
    return lines;
}

// Breaks a line after its last blank that fits, or before the character that does not fit.
void TWqRText::wrap(std::vector<Line>& lines, double available) const {
    std::vector<Line> result;
    for (Line& line : lines) {
        while (line.width > available && line.glyphs.size() > 1) {
            double used = 0;
            size_t fit = 0;
            size_t lastBlank = 0;
            while (fit < line.glyphs.size() && used + line.glyphs[fit].advance <= available) {
                used += line.glyphs[fit].advance;
                if (line.glyphs[fit].text == QLatin1String(" "))
                    lastBlank = fit + 1;
                ++fit;
            }
            const size_t cut = lastBlank > 0 ? lastBlank : std::max<size_t>(1, fit);
            Line head;
            head.glyphs.assign(line.glyphs.begin(), line.glyphs.begin() + cut);
            line.glyphs.erase(line.glyphs.begin(), line.glyphs.begin() + cut);
            for (const Glyph& g : head.glyphs)
                head.width += g.advance;
            line.width -= head.width;
            result.push_back(head);
        }
        result.push_back(line);
    }
    lines = result;
}

void TWqRText::drawHorizontal(const Context& ctx, const std::vector<Line>& lines) {
    const QFontMetrics fm(ctx.font, ctx.canvas->device());
    double lineHeight = fm.height() + wq::trunc(LinePich * ctx.printScale);
    if (ZoomScale != 100)
        lineHeight = lineHeight * ZoomScale / 100.0;
    const double block = lineHeight * static_cast<double>(lines.size());
    const QRect& f = ctx.frame;
    double y = f.top() + wq::trunc(MarginTop * ctx.printScale);
    if (TextYset == tyCenter)
        y = f.top() + (f.height() - block) / 2;
    else if (TextYset == tyBottom)
        y = f.top() + f.height() - block - wq::trunc(MarginBottom * ctx.printScale);

    for (const Line& line : lines) {
        if (cProportionalNumber) {
            drawNumberLine(ctx, line, y);
            y += lineHeight;
            continue;
        }
        const int marginLeft = wq::trunc(MarginLeft * ctx.printScale);
        const int marginRight = wq::trunc(MarginRight * ctx.printScale);
        double x = f.left() + marginLeft;
        double spread = 0;
        if (TextXset == txCenter)
            x = f.left() + (f.width() - line.width) / 2;
        else if (TextXset == txRight)
            x = f.left() + f.width() - line.width - marginRight;
        else if (TextXset == txBalance && !line.glyphs.empty())
            spread = std::max(0.0, (f.width() - marginLeft - marginRight - line.width) / line.glyphs.size());
        std::vector<double> xs;
        for (const Glyph& g : line.glyphs) {
            xs.push_back(x);
            x += g.advance + spread;
        }
        drawLine(ctx, line, xs, y);
        y += lineHeight;
    }
}

// Each character is placed from the right edge by the width of the rest of the line on the output
// device, so the number ends at the same place whatever the font and the device. The rest is the
// sum of the characters' advances: numbers are not kerned.
void TWqRText::drawNumberLine(const Context& ctx, const Line& line, double y) {
    const double right = ctx.frame.left() + ctx.frame.width();
    const int inset = wq::trunc(4 * ctx.printScale);
    const size_t n = line.glyphs.size();
    // The rest of the line from each character, summed from the end.
    const QFontMetricsF fm(ctx.font, ctx.canvas->device());
    std::vector<double> xs(n);
    double rest = 0;
    for (size_t i = n; i-- > 0;) {
        const QString& ch = line.glyphs[i].text;
        rest += ch.size() == 1 ? fm.horizontalAdvance(ch.at(0)) : fm.horizontalAdvance(ch);
        xs[i] = right - rest - CharPich * ctx.printScale * double(n - i - 1) - inset;
    }
    drawLine(ctx, line, xs, y);
}

// The characters of a line at their places. On a PDF writer, plain lettering in one font goes out
// as one run of glyphs: a text object per character would make the file and the work several
// times larger. Anything else, or a character the font lacks (the painter would take it from
// another font), is drawn character by character.
void TWqRText::drawLine(const Context& ctx, const Line& line, const std::vector<double>& xs, double top) {
    if (line.glyphs.empty())
        return;
    const QFont& f = ctx.font;
    const QPaintEngine* engine = ctx.canvas->paintEngine();
    const bool plain = engine && engine->type() == QPaintEngine::Pdf && ShadowType == sdNormal &&
                       StringType == stNormal && (ColorStList.isEmpty() || ColorEnList.isEmpty()) && !f.bold() &&
                       !f.italic() && !f.underline() && !f.strikeOut();
    QList<quint32> indexes;
    QRawFont raw;
    if (plain) {
        QString text;
        for (const Glyph& g : line.glyphs)
            text += g.text;
        raw = QRawFont::fromFont(f);
        indexes = raw.isValid() ? raw.glyphIndexesForString(text) : QList<quint32>();
    }
    if (indexes.size() != qsizetype(line.glyphs.size()) || indexes.contains(0u)) {
        for (size_t i = 0; i < line.glyphs.size(); ++i)
            drawGlyph(ctx, line.glyphs[i], QPointF(xs[i], top));
        return;
    }
    const double baseline = top + QFontMetricsF(f, ctx.canvas->device()).ascent();
    QList<QPointF> positions;
    for (double x : xs)
        positions << QPointF(x, baseline);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    QPainter& p = *ctx.canvas;
    p.save();
    if (!OutStrPrint)
        p.setClipRect(ctx.frame);
    p.setPen(FontColor);
    p.drawGlyphRun(QPointF(0, 0), run);
    p.restore();
}

// Vertical writing: each line is a column, the first at the right edge, characters stacked downward.
void TWqRText::drawVertical(const Context& ctx, const std::vector<Line>& lines) {
    const QFontMetricsF fm(ctx.font, ctx.canvas->device());
    const double column = fm.height() + wq::trunc(LinePich * ctx.printScale);
    double x = ctx.frame.left() + ctx.frame.width() - wq::trunc(MarginRight * ctx.printScale) - column;
    for (const Line& line : lines) {
        double y = ctx.frame.top() + wq::trunc(MarginTop * ctx.printScale);
        for (const Glyph& g : line.glyphs) {
            const double w = fm.horizontalAdvance(g.text);
            drawGlyph(ctx, g, QPointF(x + (column - w) / 2, y));
            y += fm.height() + (isDoubleByte(g.text) ? 2 : 1) * CharPich * ctx.env.moduleScale;
        }
        x -= column;
    }
}

QFont TWqRText::fontFor(const Context& ctx, int index, QColor* color) const {
    QFont f = ctx.font;
    *color = FontColor;
    for (qsizetype i = 0; i < ColorStList.size() && i < ColorEnList.size(); ++i) {
        if (index < ColorStList[i].toInt() || index > ColorEnList[i].toInt())
            continue;
        if (i < ColorList.size())
            *color = colourFromText(ColorList[i]);
        const QString kind = i < KindList.size() ? KindList[i].trimmed() : QString();
        if (kind == QLatin1String("2"))
            f.setBold(true);
        else if (kind == QLatin1String("3"))
            f.setUnderline(true);
        else if (kind == QLatin1String("5"))
            f.setStrikeOut(true);
    }
    return f;
}

void TWqRText::drawGlyph(const Context& ctx, const Glyph& glyph, QPointF topLeft) {
    QPainter& p = *ctx.canvas;
    QColor color;
    const QFont f = fontFor(ctx, glyph.index, &color);
    const double ascent = QFontMetricsF(f, p.device()).ascent();
    const QPointF base(topLeft.x(), topLeft.y() + ascent);
    p.save();
    if (!OutStrPrint)
        p.setClipRect(ctx.frame);
    p.setFont(f);

    const double sx = ShadowX * ctx.printScale;
    const double sy = ShadowY * ctx.printScale;
    auto plain = [&](QPointF at, const QColor& c) {
        p.setPen(c);
        p.drawText(at, glyph.text);
    };
    switch (ShadowType) {
    case sdSingle:
        plain(base + QPointF(sx, sy), ShadowColor);
        break;
    case sdGradation:
    case sdGrShadow:
        plain(base + QPointF(sx, sy), ShadowEndColor);
        plain(base + QPointF(sx / 2, sy / 2), ShadowColor);
        break;
    case sdTParent:
    case sdFog: {
        QColor c = ShadowColor;
        c.setAlpha(96);
        plain(base + QPointF(sx, sy), c);
        break;
    }
    case sdGrEmbos:
        plain(base - QPointF(ctx.printScale, ctx.printScale), Qt::white);
        plain(base + QPointF(ctx.printScale, ctx.printScale), ShadowColor);
        break;
    case sdNormal:
        break;
    }

    if (StringType == stNormal) {
        plain(base, color);
    } else {
        QPainterPath path;
        path.addText(base, f, glyph.text);
        p.setRenderHint(QPainter::Antialiasing);
        if (StringType == stFukuro) {
            p.strokePath(path, QPen(wbkStrColor, (bkStrWidth + wbkStrWidth) * ctx.printScale));
            p.strokePath(path, QPen(bkStrColor, bkStrWidth * ctx.printScale));
            p.fillPath(path, color);
        } else if (StringType == stGrade) {
            QLinearGradient g(ctx.frame.topLeft(), ctx.frame.bottomLeft());
            g.setColorAt(0, StartColor);
            if (grdType == grDouble)
                g.setColorAt(0.5, MidColor);
            g.setColorAt(1, EndColor);
            p.fillPath(path, g);
        } else if (!underSrcBmp.isNull()) {
            p.fillPath(path, QBrush(underSrcBmp.scaled(ctx.frame.size())));
        } else {
            p.fillPath(path, color);
        }
    }
    p.restore();
}
