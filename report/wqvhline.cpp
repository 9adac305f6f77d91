/*
 * Draws a line item in device pixels. Its points, relative to the item's origin, are scaled and
 * offset by the scaled frame, and may be forced level or plumb. They are then drawn by mode,
 * through a styled-line helper or the painter directly. Railway mode draws its first segment as a
 * two-layer track with stations on it, and arrow heads come last in every mode.
 */
#include "report/wqvhline.h"

#include "report/reportmessages.h"
#include "report/styleline.h"
#include "report/wqdraw.h"

#include <QPainter>
#include <QPainterPath>

TWqRvhLine::TWqRvhLine() {
    setBounds(0, 0, 100, 10);
}

void TWqRvhLine::PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus& status) {
    // Nothing is drawn unless status is psNormal, the width is nonzero and there is at least one
    // point, so first() below has a point to return.
    if (status != TPrintStatus::psNormal || LineWidth == 0 || Points.isEmpty())
        return;
    // The width is at least one device pixel: width 1 at scale 0.5 would truncate to 0.
    const int width = std::max(1, wq::trunc(LineWidth * printScale));
    const QRect frame = wq::scaledRect(rect, printScale);
    QPolygon pts;
    for (QPoint p : Points) {
        // Only the first point keeps both coordinates; the rest take its row or column.
        if (vhVectol == lvHorz)
            p.setY(Points.first().y());
        else if (vhVectol == lvVert)
            p.setX(Points.first().x());
        pts << QPoint(frame.left() + wq::trunc(p.x() * printScale), frame.top() + wq::trunc(p.y() * printScale));
    }
    TStyleLine line;
    line.Canvas = &canvas;
    line.PrintScale = printScale;
    line.Style = TStyleLine::styleOf(LineStyle);
    line.Color = LineColor;
    line.BrushColor = Color;
    line.TransParent = true;
    line.setLineWidth(width);

    switch (LineMode) {
    case lmNormal:
    case lmPolyLine:
        line.PolyLine(pts);
        break;
    case lmRailWay:
        drawRailWay(canvas, pts, printScale, width);
        break;
    case lmPolygon: {
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(QPen(LineColor, width));
        canvas.setBrush(gTransParent ? QBrush(Qt::NoBrush) : QBrush(Color));
        canvas.drawPolygon(pts);
        canvas.restore();
        break;
    }
    case lmBeze: {
        // Cubic pieces: each three points after the first make one curve.
        QPainterPath path(pts.first());
        // Points that make no whole curve are ignored: five points give one curve through points 1
        // to 3, and the fifth goes unused.
        for (int i = 1; i + 2 < pts.size(); i += 3)
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.strokePath(path, QPen(LineColor, width));
        canvas.restore();
        break;
    }
    case lmTonbo:
        // Crop marks: strokes of one pixel between the pairs of points.
        line.setLineWidth(1);
        // Points are taken in pairs, so an odd last point draws nothing.
        for (int i = 0; i + 1 < pts.size(); i += 2) {
            line.MoveTo(pts[i]);
            line.LineTo(pts[i + 1]);
        }
        break;
    }
    if (anArrow || ArrowKindS > 0 || ArrowKindE > 0)
        drawArrows(canvas, pts, printScale);
}

// A railway as on a map: a dark track with light dashes, stations as rings.
void TWqRvhLine::drawRailWay(QPainter& canvas, const QPolygon& pts, double printScale, int width) {
    if (pts.size() >= 2) {
        TStyleLine track;
        track.Canvas = &canvas;
        track.PrintScale = printScale;
        track.Color = LineColor;
        // The dark stroke is wider by at least one pixel on each side. The white railway stroke is
        // drawn over it afterwards, so this order leaves a dark border.
        track.setLineWidth(width + 2 * std::max(1, wq::trunc(printScale)));
        track.MoveTo(pts[0]);
        track.LineTo(pts[1]);
        track.Style = TStyleLine::lsRailWay;
        track.Color = Qt::white;
        track.setLineWidth(width);
        track.MoveTo(pts[0]);
        track.LineTo(pts[1]);
    }
    for (QPoint s : Stations) {
        // A station stands on a track; without one it has no place.
        if (pts.size() < 2) {
            if (OnMessage)
                OnMessage(reportmsg::stationFailed());
            continue;
        }
        // A station's offset is scaled and measured from the first point.
        const QPoint at(pts[0].x() + wq::trunc(s.x() * printScale), pts[0].y() + wq::trunc(s.y() * printScale));
        const double r = 2.0 * width;
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(QPen(LineColor, std::max(1, width / 2)));
        canvas.setBrush(Qt::white);
        canvas.drawEllipse(QPointF(at), r, r);
        canvas.restore();
    }
}

void TWqRvhLine::drawArrows(QPainter& canvas, const QPolygon& pts, double printScale) {
    if (pts.size() < 2)
        return;
    // The start head points from the first point toward the second, and the end head from the last
    // point toward the one before it.
    TzArrow::Draw(canvas, pts.first(), pts[1], ArrowKindS, ArrowAngS, ArrowLogS * printScale, ArrowNecS * printScale,
                  LineColor);
    TzArrow::Draw(canvas, pts.last(), pts[pts.size() - 2], ArrowKindE, ArrowAngE, ArrowLogE * printScale,
                  ArrowNecE * printScale, LineColor);
}
