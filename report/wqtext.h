#pragma once

#include "report/wqbox.h"

#include <QFont>
#include <QStringList>

#include <vector>

// A box that also draws text. The cash book page uses one-line texts aligned left and top, or
// right-aligned numbers, with an optional extra character pitch; the other kinds of lettering
// have simple renderings.
class TWqRText : public TWqRBox {
public:
    enum TvhMode { ptHorz, ptVert };
    enum TTextXset { txLeft, txCenter, txRight, txBalance };
    enum TTextYset { tyTop, tyCenter, tyBottom };
    enum TStringType { stNormal, stFukuro, stGrade, stImage };
    enum TGrdType { grNormal, grSingle, grDouble };
    enum TShadowType { sdNormal, sdSingle, sdGradation, sdTParent, sdFog, sdGrShadow, sdGrEmbos };
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

    TWqRText();

    QString Text; // line breaks separate lines
    QFont Font;
    QColor FontColor = Qt::black;
    int FontStyle = 0; // TFontStyle bits, applied to the font in horizontal writing
    TvhMode vhMode = ptHorz;
    TTextXset TextXset = txLeft;
    TTextYset TextYset = tyTop;
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    double CharPich = 0; // extra space after every character, twice after a double-byte one
    int LinePich = 0;
    int WordSpace = 5; // extra space after a blank when words wrap
    bool WordWrap = false;
    bool OutStrPrint = true; // false clips the characters to the frame
    TStringType StringType = stNormal;
    TStringType StringType2 = stNormal;
    TGrdType grdType = grSingle;
    TShadowType ShadowType = sdNormal;
    QColor ShadowColor = Qt::black;
    QColor ShadowEndColor = Qt::white;
    int bkStrWidth = 2;
    QColor bkStrColor = QColor(255, 255, 0);
    int wbkStrWidth = 2;
    QColor wbkStrColor = Qt::black;
    // Character ranges (1-based, inclusive) with their own colour and kind ("2" bold, "3"
    // underline, "5" strike-out).
    QStringList KindList;
    QStringList ColorList;
    QStringList ColorStList;
    QStringList ColorEnList;
    int ZoomScale = 100; // percent of the measured line height
    // Right-aligned number: the last character ends a fixed distance inside the right edge.
    bool cProportionalNumber = false;

    void PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus& status) override;

    // True for a character that takes two bytes in code page 932.
    static bool isDoubleByte(const QString& character);

private:
    struct Glyph {
        QString text;
        int index = 0; // 1-based position in Text
        double advance = 0;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;
    };
    struct Context {
        QPainter* canvas = nullptr;
        QRect frame; // device pixels
        double printScale = 1;
        TPrintEnv env;
        QFont font;       // on the device
        QFont screenFont; // as the screen shows it: characters are measured on it
    };

    std::vector<Line> layoutLines(const Context& ctx) const;
    void wrap(std::vector<Line>& lines, double available) const;
    void drawHorizontal(const Context& ctx, const std::vector<Line>& lines);
    void drawNumberLine(const Context& ctx, const Line& line, double y);
    // Draws the characters of a line with their left edges at xs.
    void drawLine(const Context& ctx, const Line& line, const std::vector<double>& xs, double top);
    void drawVertical(const Context& ctx, const std::vector<Line>& lines);
    void drawGlyph(const Context& ctx, const Glyph& glyph, QPointF topLeft);
    QFont fontFor(const Context& ctx, int index, QColor* color) const;
};
