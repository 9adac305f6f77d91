#pragma once

#include "report/wqcontrol.h"
#include "report/wqtypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class NullPaintDevice;
class QPrinter;
class ReportPrinter;
class TWqRBase;

// Device facts an item needs while it draws: the factor from screen to output dots (printer dpi ÷
// screen dpi when printing, 1 when previewing) and the screen resolution the layout was measured on.
struct TPrintEnv {
    double moduleScale = 1.0;
    int screenPpi = 96;
};

// Base of the printable items. Positions are logical pixels; PrintMain4 draws the item inside the
// given rectangle (logical, already moved to page coordinates) scaled by the print scale.
class TCustomWqItem : public TWqControl {
public:
    enum TImagePrMode { stDIBits, stDraw, stCopy, stPng };

    TCustomWqItem();

    TImagePrMode ImagePrMode = stDraw;
    QColor gTransParentColor = Qt::white;
    bool ShadowFog = false;
    bool wGradation = false;
    int ShadowX = 3;
    int ShadowY = 3;
    bool gTransParent = false; // the background is not filled
    int LineStyle = 0;         // index of the TStyleLine styles
    QColor LineColor = Qt::black;
    int LineWidth = 1;
    // Fills and frames go straight to the canvas, which a PDF writer keeps as vectors.
    bool pdfLinePrintMode = false;

    virtual void PrintMain4(QPainter& canvas, const QRect& rect, double printScale, TPrintStatus& status);

    // The page this item stands on, if any.
    TWqRBase* page() const;
    TPrintEnv printEnv() const;

protected:
    void checkParent(const TWqControl* parent) const override;
};

// A container that prints its children: layers and child panels.
class TCustomWqPanel : public TWqControl {
public:
    using TBeforePrintEvent = std::function<void(TCustomWqPanel* sender, const QRect& rect, TPrintStatus& status)>;
    using TNotifyEvent = std::function<void(TCustomWqPanel* sender)>;

    TCustomWqPanel();

    TBeforePrintEvent BeforePrint;
    TNotifyEvent AfterPrint;
    QColor Color = Qt::white;

    // Prints the children in child order inside `rect` (page coordinates).
    void PrintLayer(QPainter& canvas, const QRect& rect, double printScale);

protected:
    void checkParent(const TWqControl* parent) const override;
};

class TWqRLayer : public TCustomWqPanel {
public:
    TWqAlign WqAlign() const;
    void setWqAlign(TWqAlign align);
};

class TWqChildPanel : public TCustomWqPanel {};

// The page: holds the layers, knows its paper, and drives printing, previewing and pagination.
class TWqRBase : public TWqControl {
public:
    using TNotifyEvent = std::function<void(TWqRBase* sender)>;

    TWqRBase();
    ~TWqRBase() override;

    // Fired at the start of a document when PaperSize is psNone: the owner sets the printer up.
    TNotifyEvent OnSetPrinter;
    QString Title;
    bool Visible = false; // the page is a layout container, never shown as a control
    int FirstPage = 0;
    int LastPage = 0; // 0: to the last page
    // Pixels per inch of the screen the layout was made for.
    int ppInch = 96;

    // The printer used; without one, a printer of the page's own is made on first use.
    void setPrinter(ReportPrinter* printer) { m_printer = printer; }
    ReportPrinter* printer();
    // Screen resolution the texts are measured on (the primary screen's by default).
    int screenPpi() const { return m_screenPpi; }
    void setScreenPpi(int ppi) { m_screenPpi = ppi; }

    int MarginTop() const { return m_margins.top(); }
    int MarginLeft() const { return m_margins.left(); }
    int MarginRight() const { return m_margins.right(); }
    int MarginBottom() const { return m_margins.bottom(); }
    void setMarginTop(int value);
    void setMarginLeft(int value);
    void setMarginRight(int value);
    void setMarginBottom(int value);

    TPaperSize PaperSize() const { return m_paperSize; }
    void setPaperSize(TPaperSize size);
    TPrinterOrientation Orientation() const { return m_orientation; }
    void setOrientation(TPrinterOrientation orientation);
    double ZoomScale() const { return m_zoomScale; }
    void setZoomScale(double scale) { m_zoomScale = scale; }
    void ApplyPaperSize();

    TPrintMode PrintMode() const { return m_printMode; }
    int PageNumber() const { return m_printMode == TPrintMode::pmNone ? 0 : m_pageNumber; }
    int TotalPages() const;
    bool LargeMode() const { return m_largeMode; }
    double PrintScale() const { return m_printScale; }
    TPrintEnv printEnv() const { return {m_moduleScale, m_screenPpi}; }
    // The canvas of the page being drawn (between pages of a document, the printer's); nullptr
    // when nothing is being drawn.
    QPainter* PrintCanvas() const {
        return m_canvas ? m_canvas : (m_printMode == TPrintMode::pmPrint ? m_printerCanvas : nullptr);
    }

    void BeginDoc();
    void EndDoc();
    void BeginPreview();
    void EndPreview();
    void Preview(QPainter& canvas);
    void ScaledPreview(QPainter& canvas, int x, int y, int scalePercent, QImage::Format format);
    void SmallPreview(QPainter& canvas, int x, int y, int scalePercent);
    void PrintBase();
    void NewPage();
    void BeginPaginate();
    void Paginate();
    void EndPaginate();
    void BeginLargeMode();
    void StretchDIBDraw(const QRect& rect, const QImage& graphic);
    void TextRect(const QRect& rect, int x, int y, const QString& text, const QFont& font);
    static QString GetVersionText();

    QRect clientRect() const override;

protected:
    void checkParent(const TWqControl* parent) const override;

private:
    void SetupPrinterPaper();
    // `onPaper`: logical 0 is moved to the paper's edge.
    void PrintLayers(QPainter& canvas, bool onPaper);
    void printOnDummy();
    bool inRange(int page) const;
    void computePrintScale();

    ReportPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_ownQPrinter;
    std::unique_ptr<ReportPrinter> m_ownPrinter;
    std::unique_ptr<NullPaintDevice> m_dummy;
    QPainter* m_canvas = nullptr;
    QPainter* m_printerCanvas = nullptr;
    QMargins m_margins;
    TPaperSize m_paperSize = TPaperSize::psA4;
    TPrinterOrientation m_orientation = TPrinterOrientation::poPortrait;
    double m_zoomScale = 1.0;
    TPrintMode m_printMode = TPrintMode::pmNone;
    int m_pageNumber = 0;
    int m_totalPages = -1;
    bool m_largeMode = false;
    bool m_sheetPending = false;
    double m_printScale = 1.0;
    double m_moduleScale = 1.0;
    int m_screenPpi = 96;
};
