/*
 * Turns a copy's progress callbacks into a window-modal progress dialog and a wait cursor: step
 * makes both on its first call, and end removes them, from the copy or from the destructor.
 */
#include "dialogs/copyprogress.h"

#include <QApplication>
#include <QProgressDialog>

CopyWatch CopyProgressWindow::watch() {
    return {[this](const QString& title, int done, int total) { step(title, done, total); }, [this] { end(); }};
}

void CopyProgressWindow::step(const QString& title, int done, int total) {
    if (!m_busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
    }
    if (!m_dialog) {
        // The maximum is at least 1, so a total of 0 still gives a valid range; a null cancel text
        // shows no cancel button.
        m_dialog = new QProgressDialog(title, QString(), 0, std::max(total, 1), m_parent);
        m_dialog->setWindowTitle(title);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(300);
        m_dialog->setAutoClose(false);
    }
    m_dialog->setValue(std::min(done, m_dialog->maximum()));
}

void CopyProgressWindow::end() {
    // m_dialog is a QPointer, so deleting it when it was never made or is already gone deletes
    // null; m_busy makes the cursor restore match its one override.
    delete m_dialog;
    if (m_busy)
        QApplication::restoreOverrideCursor();
    m_busy = false;
}
