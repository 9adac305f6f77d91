/*
 * Draws a box item in device pixels. The rectangle is scaled, then PrintFrame draws an optional
 * shadow, then the fill, then the outline. Plain fills use fillRect. Gradient, image, hatched,
 * semi-transparent, rounded and circular fills go through a QPainterPath built by shapePath. The
 * outline is drawn as raised-button edges, an ellipse, a stroked rounded path, or a TStyleLine
 * rectangle, in that order of precedence.
 */
#include "report/wqbox.h"

#include "report/styleline.h"
#include "report/wqdraw.h"

#include <QLinearGradient>
#include <QPainterPath>

TWqRBox::TWqRBox() {
    setBounds(0, 0, 100, 60);
}

QRect TWqRBox::deviceRect(const QRect& rect, double printScale) const {
    // With OutMrgin, the item's own bounds are used instead of the rectangle the panel passes.
    return wq::scaledRect(OutMrgin ? boundsRect() : rect, printScale);
}

void TWqRBox::PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus&) {
    PrintFrame(canvas, deviceRect(rect, printScale), printScale);
}

bool TWqRBox::rounded() const {
    // Only bkRectAngle can be rounded, and only when some radius is positive.
    return strShape == bkRectAngle && (pRoundSize > 0 || RoundTL > 0 || RoundTR > 0 || RoundBL > 0 || RoundBR > 0);
}

// Left and top edges move out by one scaled pixel: the outline of a box then lies on the same
// device pixels as the right or bottom outline of the box before it.
QRect TWqRBox::drawingRect(const QRect& scaled, double printScale) const {
    const int out = wq::trunc(printScale);
    QRect r = scaled;
    // The edges are clamped at 0, so a box at the page edge does not start at a negative
    // coordinate.
    r.setLeft(std::max(0, r.left() - out));
    r.setTop(std::max(0, r.top() - out));
    return r;
}

void TWqRBox::PrintFrame(QPainter& canvas, const QRect& scaled, double printScale) {
    const QRect drawing = drawingRect(scaled, printScale);
    if (ShadowWidth > 0 && !gTransParent) {
        // The shadow is filled first, shifted right and down by the scaled ShadowWidth, so the
        // fill covers all of it but that offset strip.
        const int off = wq::trunc(ShadowWidth * printScale);
        canvas.fillRect(drawing.translated(off, off), ShadowBaranceColor);
    }
    if (!gTransParent && !LineOnly) {
        if (SemiParent || BrushType == brGrade || BrushType == brImage || BrushType == brLine || rounded() ||
            strShape == bkCircle)
            fillShaped(canvas, drawing, printScale);
        else
            fillPlain(canvas, drawing, printScale);
    }
    PrintOutline(canvas, scaled, printScale);
}

void TWqRBox::fillPlain(QPainter& canvas, const QRect& drawing, double printScale) {
    if (pdfLinePrintMode) {
        QRect r = drawing;
        if (printScale > 1)
            r.setBottom(r.bottom() - wq::trunc(printScale));
        canvas.fillRect(r, BrushColor);
        return;
    }
    // A stretched bitmap of one colour: its transparent colour shows nothing when drawn
    // transparently, and the bitmap transfer modes copy it as it is.
    if (ImagePrMode == stDraw && BrushColor == gTransParentColor)
        return;
    canvas.fillRect(drawing, BrushColor);
}

QPainterPath TWqRBox::shapePath(const QRect& drawing, double printScale) const {
    QPainterPath path;
    const QRectF r(drawing);
    if (strShape == bkCircle) {
        path.addEllipse(r);
        return path;
    }
    if (!rounded()) {
        path.addRect(r);
        return path;
    }
    // Radii are scaled and capped at half the side. For example, radius 10 at scale 6.25 is 62.5,
    // capped to 20 on a 40-wide box, so the arcs never cross.
    auto radius = [&](int value) { return std::min({value * printScale, r.width() / 2, r.height() / 2}); };
    // With RoundSinc, RoundTL is used for all corners. Otherwise a positive pRoundSize is used for
    // all corners. Otherwise each corner uses its own value.
    const int tl = RoundSinc ? RoundTL : (pRoundSize > 0 ? pRoundSize : RoundTL);
    const double a = radius(tl);
    const double b = radius(RoundSinc || pRoundSize > 0 ? tl : RoundTR);
    const double c = radius(RoundSinc || pRoundSize > 0 ? tl : RoundBR);
    const double d = radius(RoundSinc || pRoundSize > 0 ? tl : RoundBL);
    // The outline runs clockwise from the top edge, with an arc at each corner.
    path.moveTo(r.left() + a, r.top());
    path.lineTo(r.right() - b, r.top());
    path.arcTo(r.right() - 2 * b, r.top(), 2 * b, 2 * b, 90, -90);
    path.lineTo(r.right(), r.bottom() - c);
    path.arcTo(r.right() - 2 * c, r.bottom() - 2 * c, 2 * c, 2 * c, 0, -90);
    path.lineTo(r.left() + d, r.bottom());
    path.arcTo(r.left(), r.bottom() - 2 * d, 2 * d, 2 * d, 270, -90);
    path.lineTo(r.left(), r.top() + a);
    path.arcTo(r.left(), r.top(), 2 * a, 2 * a, 180, -90);
    path.closeSubpath();
    return path;
}

void TWqRBox::fillShaped(QPainter& canvas, const QRect& drawing, double printScale) {
    QBrush brush(BrushColor);
    if (BrushType == brGrade) {
        QLinearGradient gradient(drawing.topLeft(), GradAngle == 0 ? drawing.topRight() : drawing.bottomLeft());
        gradient.setColorAt(0, StartColor);
        // The middle colour sits at GradeErea percent, clamped, so 50 puts it halfway along.
        gradient.setColorAt(std::clamp(GradeErea, 0, 100) / 100.0, MidColor);
        gradient.setColorAt(1, EndColor);
        brush = QBrush(gradient);
    } else if (BrushType == brImage && !underSrcBmp.isNull()) {
        QTransform fit;
        fit.translate(drawing.left(), drawing.top());
        // The image is stretched to fill the drawing rectangle exactly.
        fit.scale(double(drawing.width()) / underSrcBmp.width(), double(drawing.height()) / underSrcBmp.height());
        brush = QBrush(underSrcBmp);
        brush.setTransform(fit);
    } else if (BrushType == brLine) {
        brush = QBrush(BrushColor, Qt::DiagCrossPattern);
    }
    if (SemiParent) {
        QColor c = BrushColor;
        // A semi-transparent fill replaces any other brush with plain BrushColor. tParencyNum 25
        // gives alpha 255·75/100 = 191.
        c.setAlpha(255 * (100 - std::clamp(tParencyNum, 0, 100)) / 100);
        brush = QBrush(c);
    }
    canvas.save();
    // Antialiasing is off only for the square-cornered kind, so its edges land on whole pixels.
    canvas.setRenderHint(QPainter::Antialiasing, strShape != bkAngle);
    canvas.fillPath(shapePath(drawing, printScale), brush);
    canvas.restore();
}

void TWqRBox::setUpLine(TStyleLine& line, QPainter& canvas, double printScale) const {
    line.Canvas = &canvas;
    line.PrintScale = printScale;
    line.Style = TStyleLine::styleOf(LineStyle);
    line.Color = LineColor;
    line.TransParent = true;
    line.setLineWidth(wq::trunc(printScale * LineWidth));
}

void TWqRBox::PrintOutline(QPainter& canvas, const QRect& scaled, double printScale) {
    // A zero line width means no outline at all, including no button edges.
    if (LineWidth == 0)
        return;
    const QRect drawing = drawingRect(scaled, printScale);
    TStyleLine line;
    setUpLine(line, canvas, printScale);
    if (ButtonKind >= 1) {
        // Raised button: light upper and left edges, dark lower and right ones.
        const int e = std::max(1, wq::trunc(BtnEdghSize * printScale));
        canvas.fillRect(QRect(drawing.left(), drawing.top(), drawing.width(), e), BrightColor);
        canvas.fillRect(QRect(drawing.left(), drawing.top(), e, drawing.height()), BrightColor);
        // bottom()+1−e puts the strip's last row on the rectangle's last row.
        canvas.fillRect(QRect(drawing.left(), drawing.bottom() + 1 - e, drawing.width(), e), DarkColor);
        canvas.fillRect(QRect(drawing.right() + 1 - e, drawing.top(), e, drawing.height()), DarkColor);
        return;
    }
    if (strShape == bkCircle) {
        line.Ellipse(drawing);
        return;
    }
    if (rounded()) {
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        const int w = line.LineWidth();
        canvas.setPen(QPen(LineColor, w, line.Style == TStyleLine::lsSolid ? Qt::SolidLine : Qt::DashLine));
        canvas.setBrush(Qt::NoBrush);
        // The path is inset by half the pen width so the stroke stays inside the box. For example,
        // w 5 insets 2 at left and top and 3 at right and bottom.
        canvas.drawPath(shapePath(drawing.adjusted(w / 2, w / 2, -(w - w / 2), -(w - w / 2)), printScale));
        canvas.restore();
        return;
    }
    line.RectAngle(drawing);
}
