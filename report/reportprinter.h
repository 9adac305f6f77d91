#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

// The printer a page prints on: job control, paper set-up and the device facts the print scale
// needs. The Qt implementation drives a QPrinter (a real printer or a PDF file); tests use their own.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual QString printerName() const = 0;
    // Sets the paper by its number (9 A4, 12 B4, 13 B5, 8 A3, 11 A5) and the orientation
    // (1 portrait, 2 landscape); false when the printer does not take it.
    virtual bool setupPaper(int paperCode, int orientation) = 0;
    virtual void setTitle(const QString& title) = 0;
    // Starts the job and returns the canvas of its first sheet, or nullptr when it cannot start.
    virtual QPainter* beginDoc() = 0;
    virtual bool newPage() = 0;
    virtual void endDoc() = 0;
    virtual bool printing() const = 0;
    // Vertical dots per inch; 0 or less when the printer cannot tell.
    virtual int resolution() const = 0;
    // Distance of the canvas origin from the paper's top left corner, in device pixels.
    virtual QPoint physicalOffset() const = 0;
};

class QtReportPrinter : public ReportPrinter {
public:
    // Uses `printer` without owning it.
    explicit QtReportPrinter(QPrinter* printer);
    ~QtReportPrinter() override;

    QPrinter* printer() const { return m_printer; }

    QString printerName() const override;
    bool setupPaper(int paperCode, int orientation) override;
    void setTitle(const QString& title) override;
    QPainter* beginDoc() override;
    bool newPage() override;
    void endDoc() override;
    bool printing() const override;
    int resolution() const override;
    QPoint physicalOffset() const override;

private:
    QPrinter* m_printer;
    std::unique_ptr<QPainter> m_painter;
};
