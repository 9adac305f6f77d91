/*
 * Stands in for a printer in the report tests. beginDoc opens a QPainter on a RecordingDevice nine
 * by twelve inches in size at the given dpi, newPage counts sheets and endDoc counts finished
 * jobs, while setupPaper and setTitle record what they were given. The public fields let a test
 * read what happened and also steer the answers: refusing the paper or the job, or reporting
 * another resolution or offset.
 */
#pragma once

#include "report/reportprinter.h"
#include "tests/report/recordingdevice.h"

#include <QPainter>

#include <memory>
#include <utility>
#include <vector>

// A printer for tests: draws onto a recording device at the asked resolution and keeps every
// request it was given.
class FakeReportPrinter : public ReportPrinter {
public:
    // reportedDpi starts equal to the device's dpi, but a test may change it alone; the device
    // keeps drawing at the dpi given here.
    explicit FakeReportPrinter(int dpi = 600) : device(dpi, QSize(dpi * 9, dpi * 12)), reportedDpi(dpi) {}

    QString printerName() const override { return QStringLiteral("Test Printer"); }
    bool setupPaper(int paperCode, int orientation) override {
        papers.emplace_back(paperCode, orientation);
        return acceptPaper;
    }
    void setTitle(const QString& t) override { title = t; }
    QPainter* beginDoc() override {
        if (refuseJob)
            return nullptr;
        painter = std::make_unique<QPainter>(&device);
        // The first sheet exists as soon as the document opens, so a one-page job ends with sheets
        // at 1 and each newPage adds one.
        sheets = 1;
        return painter.get();
    }
    bool newPage() override {
        ++sheets;
        return true;
    }
    void endDoc() override {
        if (painter)
            painter->end();
        painter.reset();
        ++endedJobs;
    }
    bool printing() const override { return painter != nullptr; }
    int resolution() const override { return reportedDpi; }
    QPoint physicalOffset() const override { return offset; }

    RecordingDevice device;
    std::unique_ptr<QPainter> painter;
    std::vector<std::pair<int, int>> papers;
    QString title;
    int sheets = 0;
    int endedJobs = 0;
    bool acceptPaper = true;
    bool refuseJob = false;
    QPoint offset;
    int reportedDpi;
};
