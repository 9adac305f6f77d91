/*
 * Captures drawing instead of rasterising it. RecordingDevice reports a fixed size and resolution
 * through metric and hands every QPainter its one RecordingEngine, whose draw calls append to
 * public vectors that tests inspect afterwards. The engine follows the painter's pen, brush and
 * transform through updateState, and each recorded item is mapped by the current transform, so
 * positions come out in device pixels. Text keeps the pen colour, pixel size and boldness,
 * rectangles keep the brush colour, polygons are stored as paths, and pixmaps and images keep only
 * their target rectangle.
 */
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <vector>

// A paint device that keeps what was drawn on it: texts with their baseline positions, filled
// rectangles with their colours and lines, in device coordinates, at the resolution asked for.
class RecordingEngine : public QPaintEngine {
public:
    struct Text {
        QString text;
        QPointF baseline;
        QColor color;
        int pixelSize;
        bool bold;
    };
    struct Rect {
        QRectF rect;
        QColor color;
    };

    // Claiming every feature stops QPainter from emulating or pre-transforming primitives, so the
    // transform reaches this engine as state and is applied here.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Only the three parts of the state the recorders read are kept; font, clip and hint changes
    // are ignored.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        images.push_back(m_transform.mapRect(r));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        images.push_back(m_transform.mapRect(r));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        texts.push_back({item.text(), m_transform.map(p), m_pen.color(), item.font().pixelSize(), item.font().bold()});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            rects_.push_back({m_transform.mapRect(rects[i]), m_brush.color()});
    }
    // Integer rectangles go into the same rects_ list as QRectF ones, so a test need not care
    // which overload the item used.
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i)
            rects_.push_back({m_transform.mapRect(QRectF(rects[i])), m_brush.color()});
    }
    void drawPath(const QPainterPath& path) override { paths.push_back(m_transform.map(path)); }
    // A polygon is turned into a path, so tests find polygons among the paths next to those from
    // drawPath.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        paths.push_back(m_transform.map(path));
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            lines_.push_back(m_transform.map(lines[i]));
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Text> texts;
    std::vector<Rect> rects_;
    std::vector<QLineF> lines_;
    std::vector<QPainterPath> paths;
    std::vector<QRectF> images;

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(int dpi = 96, QSize size = QSize(800, 1200)) : m_dpi(dpi), m_size(size) {}
    ~RecordingDevice() override = default;
    // engine is mutable because paintEngine is const yet must hand out a writable engine; every
    // painter opened on this device shares it, so records pile up across painters until the device
    // is destroyed.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Millimetres come from pixels ÷ dpi × 25.4 in integer arithmetic: 800 pixels at 96
            // dpi give 203200 ÷ 960 = 211.
            return m_size.width() * 254 / (10 * m_dpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * m_dpi);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // Logical and physical resolution are the same, so fonts given in points are sized for
            // m_dpi.
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            // Any other metric reads as 0.
            return 0;
        }
    }

private:
    int m_dpi;
    QSize m_size;
};
