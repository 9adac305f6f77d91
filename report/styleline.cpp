/*
 * Draws report rules and shapes onto a QPainter. Dash lengths come from pattern(), turned from
 * points into device pixels by the canvas's logical dpi and divided by the print scale.
 * restartPattern caches that pattern together with the position inside it, and drawPatterned walks
 * it, so a dash left unfinished at one segment's end carries on along the next. A pattern restarts
 * only at MoveTo, so changes to Style, the width or PrintScale reach patterned lines from the next
 * MoveTo. Horizontal and vertical strokes are filled rectangles; slanted ones use a pen.
 */
#include "report/styleline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

// Indexes outside the enum's range fall back to solid, so a stored value can never yield an
// unlisted style.
TStyleLine::TLStyle TStyleLine::styleOf(int index) {
    if (index < lsSolid || index > lsRailWay)
        return lsSolid;
    return static_cast<TLStyle>(index);
}

std::vector<int> TStyleLine::pattern() const {
    // d turns points into device pixels: on a 600 dpi canvas it is 600/72, about 8.33; without a
    // canvas 96 dpi is assumed.
    const double d = Canvas && Canvas->device() ? Canvas->device()->logicalDpiX() / 72.0 : 96.0 / 72.0;
    const double w = m_lineWidth;
    // A non-positive print scale counts as 1, so the divisions below stay finite and positive.
    const double s = PrintScale > 0 ? PrintScale : 1.0;
    // Each length rounds to at least one pixel, so no pattern entry is zero and the walk in
    // drawPatterned always moves on.
    auto len = [](double v) { return std::max(1, static_cast<int>(std::lround(v))); };
    // Example: width 1, 96 dpi, scale 1 gives d = 1.333, dash round(24 × 1.333) = 32, dash gap
    // round(8 × 1.333) = 11, dot 5 and dot gap 5.
    const int dash = len((w + 23) * d / s);
    const int dashGap = len((2 * w + 6) * d / s);
    const int dot = len((w + 3) * d / s);
    const int dotGap = len((2 * w + 2) * d / s);
    switch (Style) {
    case lsDash:
        return {dash, dashGap};
    case lsDot:
        return {dot, dotGap};
    case lsDashDot:
        return {dash, dashGap, dot, dotGap};
    case lsDashDotDot:
        return {dash, dashGap, dot, dotGap, dot, dotGap};
    case lsRailWay: {
        // Only the width is divided by the scale here, so the fixed 3-point part of the equal dash
        // and gap does not shrink with the scale.
        const int seg = len((w / s + 3) * d);
        return {seg, seg};
    }
    case lsSolid:
        break;
    }
    return {};
}

void TStyleLine::restartPattern() {
    m_pattern = pattern();
    m_patternTotal = 0;
    // The total lets LineTo tell a loaded pattern from an empty one.
    for (int v : m_pattern)
        m_patternTotal += v;
    m_index = 0;
    m_reached = 0;
}

void TStyleLine::MoveTo(QPoint p) {
    m_pos = p;
    restartPattern();
}

void TStyleLine::LineTo(QPoint p) {
    const QPoint from = m_pos;
    m_pos = p;
    // The position moves even when nothing is drawn, so the next LineTo starts from p.
    if (!Canvas || NullPen || m_lineWidth <= 0 || from == p)
        return;
    // A zero total means no pattern has been loaded since the last MoveTo, so the line is drawn
    // solid.
    if (Style == lsSolid || m_patternTotal <= 0)
        drawSolid(from, p, true);
    else
        drawPatterned(from, p);
}

void TStyleLine::PolyLine(const QPolygon& points) {
    if (points.isEmpty())
        return;
    MoveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        LineTo(points[i]);
}

// Axis-parallel strokes are filled rectangles: exact on a raster and a plain rectangle in a PDF.
// The pen is centred on the line; `caps` extends the ends by half the width so corners close.
void TStyleLine::drawSolid(QPointF a, QPointF b, bool caps) const {
    const int w = m_lineWidth;
    const int half = w / 2;
    if (a.y() == b.y() || a.x() == b.x()) {
        const bool horizontal = a.y() == b.y();
        const double from = horizontal ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
        const double to = horizontal ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
        const int ext = caps ? half : 0;
        const int start = static_cast<int>(std::floor(from)) - ext;
        const int end = static_cast<int>(std::floor(to)) + ext;
        // The stroke is centred on the line: width 3 on y = 10 gives half 1, so rows 9 to 11 are
        // filled.
        const int across = static_cast<int>(std::floor(horizontal ? a.y() : a.x())) - half;
        const QRect r = horizontal ? QRect(start, across, end - start, w) : QRect(across, start, w, end - start);
        Canvas->fillRect(r, Color);
        return;
    }
    Canvas->save();
    // Square caps match the rectangles' end extension; dash pieces use flat caps to keep their
    // measured length.
    QPen pen(Color, w, Qt::SolidLine, caps ? Qt::SquareCap : Qt::FlatCap);
    Canvas->setPen(pen);
    Canvas->drawLine(a, b);
    Canvas->restore();
}

void TStyleLine::drawPatterned(QPointF a, QPointF b) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    double done = 0;
    while (done < length) {
        // left is what remains of the current dash or gap, so a step never crosses an entry's end
        // or the line's end.
        const double left = m_pattern[m_index] - m_reached;
        const double step = std::min(left, length - done);
        // Even entries are dashes and are drawn; odd entries are gaps.
        if (m_index % 2 == 0) {
            const QPointF p(a.x() + dx * done / length, a.y() + dy * done / length);
            const QPointF q(a.x() + dx * (done + step) / length, a.y() + dy * (done + step) / length);
            drawSolid(p, q, false);
        }
        done += step;
        m_reached += step;
        // Example: pattern {32, 11} on a 40-pixel line draws 32, uses 8 of the gap, and the next
        // LineTo starts with the 3 gap pixels left.
        if (m_reached >= m_pattern[m_index]) {
            m_reached = 0;
            m_index = (m_index + 1) % static_cast<int>(m_pattern.size());
        }
    }
}

void TStyleLine::RectAngle(const QRect& rect) {
    if (!Canvas || NullPen || rect.isEmpty())
        return;
    const int w = m_lineWidth;
    if (Style == lsSolid) {
        // A box too small for two borders is filled whole: width 5 on a box 9 wide leaves no inner
        // hole.
        if (2 * w >= rect.width() || 2 * w >= rect.height()) {
            Canvas->fillRect(rect, Color);
            return;
        }
        // Top and bottom bands span the full width; the sides fill only between them, so no pixel
        // is painted twice.
        Canvas->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), Color);
        Canvas->fillRect(QRect(rect.left(), rect.bottom() + 1 - w, rect.width(), w), Color);
        Canvas->fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), Color);
        Canvas->fillRect(QRect(rect.right() + 1 - w, rect.top() + w, w, rect.height() - 2 * w), Color);
        return;
    }
    // Only patterned outlines fill the interior, since the solid branch has returned already.
    if (!TransParent)
        Canvas->fillRect(rect, BrushColor);
    const int l = rect.left();
    const int t = rect.top();
    // r and b lie one past the right and bottom edges; each side starts with its own MoveTo, so
    // the dash pattern restarts at every corner.
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    MoveTo({l, t});
    LineTo({r, t});
    MoveTo({r - 1, t});
    LineTo({r - 1, b});
    MoveTo({r, b - 1});
    LineTo({l, b - 1});
    MoveTo({l, b});
    LineTo({l, t});
}

void TStyleLine::Ellipse(const QRect& rect) {
    if (!Canvas || NullPen)
        return;
    Canvas->save();
    Canvas->setRenderHint(QPainter::Antialiasing);
    Canvas->setBrush(TransParent ? QBrush(Qt::NoBrush) : QBrush(BrushColor));
    const int w = m_lineWidth;
    Canvas->setPen(QPen(Color, w, Style == lsSolid ? Qt::SolidLine : Qt::DashLine));
    // Shrinking by half the pen width keeps the stroke inside rect.
    Canvas->drawEllipse(QRectF(rect).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    Canvas->restore();
}

void TzArrow::Draw(QPainter& canvas, QPointF tip, QPointF from, int kind, double angleDegrees, double length,
                   double neck, const QColor& color) {
    // Kind 0 or below, or a non-positive length, draws nothing.
    if (kind <= 0 || length <= 0)
        return;
    const double direction = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    // The angle is the head's full opening, so each side turns by half of it in radians: 30
    // degrees gives about 0.26.
    const double half = angleDegrees * M_PI / 360.0;
    const QPointF left(tip.x() - length * std::cos(direction - half), tip.y() - length * std::sin(direction - half));
    const QPointF right(tip.x() - length * std::cos(direction + half), tip.y() - length * std::sin(direction + half));
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    if (kind == 2) {
        // Open heads are two stroked sides whose pen is an eighth of the length wide, at least 1.
        canvas.setPen(QPen(color, std::max(1.0, length / 8), Qt::SolidLine, Qt::RoundCap));
        canvas.drawLine(left, tip);
        canvas.drawLine(right, tip);
    } else {
        QPolygonF head{tip, left};
        if (kind >= 3) {
            // The neck is clamped to the head's length; back is the notch's distance from the tip,
            // so length 10 with neck 4 gives 6.
            const double back = length - std::clamp(neck, 0.0, length);
            head << QPointF(tip.x() - back * std::cos(direction), tip.y() - back * std::sin(direction));
        }
        head << right;
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(color);
        canvas.drawPolygon(head);
    }
    canvas.restore();
}
