#pragma once

#include "report/wqbase.h"

#include <QImage>

class TStyleLine;

// A box: a fill and an outline. The square box with a thin outline is the one a cash book page
// uses; the other shapes and fills have simple renderings of their own.
class TWqRBox : public TCustomWqItem {
public:
    enum TBrushType { brClear, brColor, brLine, brGrade, brImage };
    enum TBoxKind { bkAngle, bkRectAngle, bkCircle };

    TWqRBox();

    QColor BrushColor = Qt::white;
    TBrushType BrushType = brClear;
    bool LineOnly = false;
    TBoxKind strShape = bkAngle;
    int pRoundSize = 0;
    bool RoundSinc = false;
    int RoundTL = 0;
    int RoundTR = 0;
    int RoundBL = 0;
    int RoundBR = 0;
    bool OutMrgin = false; // draw in the item's own bounds instead of the given rectangle
    bool SemiParent = false;
    int tParencyNum = 0; // percent of transparency of a semi-transparent fill
    int GradAngle = 1;   // 0 left to right, otherwise top to bottom
    QColor StartColor = Qt::white;
    QColor MidColor = QColor(0, 255, 0);
    QColor EndColor = QColor(0, 0, 255);
    int GradeErea = 50; // percent of the way where the middle colour sits
    int pGradeType = 0;
    int ButtonKind = 0;
    QColor BrightColor = Qt::white;
    QColor DarkColor = Qt::black;
    int BtnHeight = 8;
    int BtnEdghSize = 2;
    int BtnDshadow = 2;
    int EdghGrade = 1;
    QColor ShadowBaranceColor = Qt::black;
    int ShadowWidth = 0;
    QImage underSrcBmp;

    void PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus& status) override;

protected:
    // The rectangle the item draws in, in device pixels.
    QRect deviceRect(const QRect& rect, double printScale) const;
    // Fill and outline.
    void PrintFrame(QPainter& canvas, const QRect& scaled, double printScale);
    void PrintOutline(QPainter& canvas, const QRect& scaled, double printScale);
    bool rounded() const;

private:
    QRect drawingRect(const QRect& scaled, double printScale) const;
    void fillPlain(QPainter& canvas, const QRect& drawing, double printScale);
    void fillShaped(QPainter& canvas, const QRect& drawing, double printScale);
    QPainterPath shapePath(const QRect& drawing, double printScale) const;
    void setUpLine(TStyleLine& line, QPainter& canvas, double printScale) const;
};
