#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <vector>

class QPainter;

// Draws lines and outlines with dash patterns whose lengths follow the print scale, so that a
// dashed rule looks the same on screen and on paper. A pattern continues across the segments of
// a polyline.
class TStyleLine {
public:
    enum TLStyle { lsSolid, lsDash, lsDot, lsDashDot, lsDashDotDot, lsRailWay };

    // The style of an item's LineStyle index (out of range: solid).
    static TLStyle styleOf(int index);

    QPainter* Canvas = nullptr;
    double PrintScale = 1.0;
    TLStyle Style = lsSolid;
    QColor Color = Qt::black;
    bool NullPen = false; // nothing is drawn
    bool TransParent = false;
    QColor BrushColor = Qt::white;
    int Width = 30;
    int Height = 30;
    int Left = 1;
    int Top = 1;

    int LineWidth() const { return m_lineWidth; }
    // A width of 0 or less is kept as 1: a line is never invisible by its width.
    void setLineWidth(int width) { m_lineWidth = width <= 0 ? 1 : width; }

    void MoveTo(QPoint p);
    void LineTo(QPoint p);
    void PolyLine(const QPolygon& points);
    // Outline of the rectangle; the pen lies inside it, so boxes side by side share their edge.
    void RectAngle(const QRect& rect);
    void Ellipse(const QRect& rect);

    // Dash pattern of the current style in device pixels (alternately drawn and skipped).
    std::vector<int> pattern() const;

private:
    void restartPattern();
    void drawSolid(QPointF a, QPointF b, bool caps) const;
    void drawPatterned(QPointF a, QPointF b);

    int m_lineWidth = 1;
    QPoint m_pos;
    std::vector<int> m_pattern;
    int m_patternTotal = 0;
    int m_index = 0;      // segment of the pattern reached
    double m_reached = 0; // length already used inside that segment
};

// Arrow heads at the end of a line: 1 a filled head, 2 an open head, 3 and above a head with a
// notch (its neck).
class TzArrow {
public:
    // `tip` is where the line ends, `from` a point the line comes from; sizes in device pixels.
    static void Draw(QPainter& canvas, QPointF tip, QPointF from, int kind, double angleDegrees, double length,
                     double neck, const QColor& color);
};
