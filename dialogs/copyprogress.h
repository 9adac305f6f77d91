#pragma once

#include "core/migration.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

// The window of a copy of the data folder: a progress window titled as the copy asks, and the busy
// cursor until the copy ends.
class CopyProgressWindow {
public:
    explicit CopyProgressWindow(QWidget* parent) : m_parent(parent) {}
    ~CopyProgressWindow() { end(); }
    CopyProgressWindow(const CopyProgressWindow&) = delete;
    CopyProgressWindow& operator=(const CopyProgressWindow&) = delete;

    // What the copy commands are given.
    CopyWatch watch();

private:
    void step(const QString& title, int done, int total);
    void end();

    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_dialog;
    bool m_busy = false;
};
