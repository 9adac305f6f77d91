#pragma once

#include "report/wqbase.h"

#include <QPolygon>

#include <functional>

// A line through points given relative to the item's origin (so it may run outside the item's
// own bounds). The cash book page draws two-point solid rules; the other modes are simple.
class TWqRvhLine : public TCustomWqItem {
public:
    enum TLineMode { lmNormal, lmRailWay, lmPolyLine, lmPolygon, lmBeze, lmTonbo };
    enum TLineVector { lvNone, lvHorz, lvVert };

    TWqRvhLine();

    QPolygon Points; // PointCount is its size
    int PointCount() const { return static_cast<int>(Points.size()); }
    TLineMode LineMode = lmNormal;
    TLineVector vhVectol = lvNone; // forces every point onto the first point's row or column
    int MarginLeft = 0;            // the page margins the points were laid out with
    int MarginTop = 0;
    bool anArrow = false;
    int ArrowAngS = 30;
    int ArrowAngE = 30;
    int ArrowLogS = 10;
    int ArrowLogE = 10;
    int ArrowKindS = 0; // 0 none
    int ArrowKindE = 0;
    int ArrowNecS = 3;
    int ArrowNecE = 3;
    QPolygon Stations; // station marks of a railway line
    QColor Color = Qt::white;
    // Where a message about a part that could not be drawn goes (drawing goes on).
    std::function<void(const QString&)> OnMessage;

    void PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus& status) override;

private:
    void drawRailWay(QPainter& canvas, const QPolygon& pts, double printScale, int width);
    void drawArrows(QPainter& canvas, const QPolygon& pts, double printScale);
};
