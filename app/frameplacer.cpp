/*
 * Holds a requested outer placement, clamped onto the screen, until apply() can take the native
 * window's frame margins off it and move and resize the widget. The placement is dropped once a
 * frame is seen or the window is active.
 */
#include "app/frameplacer.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

void FramePlacer::request(const QRect& outer, const QRect& screen) {
    if (screen.isEmpty()) {
        m_outer = outer;
        return;
    }
    const QSize size = outer.size().boundedTo(screen.size());
    // Example: screen left 0, width 1920, outer left 1800, width 400: the upper bound is 1520, so
    // the window moves left to 1520.
    const int left = std::clamp(outer.left(), screen.left(), screen.left() + screen.width() - size.width());
    const int top = std::clamp(outer.top(), screen.top(), screen.top() + screen.height() - size.height());
    m_outer = QRect(QPoint(left, top), size);
}

QRect FramePlacer::settle(const QMargins& frame, bool final) {
    if (!pending())
        return {};
    const QRect placed(m_outer.topLeft(), m_outer.size().shrunkBy(frame));
    if (!frame.isNull() || final)
        m_outer = QRect();
    return placed;
}

void FramePlacer::apply(QWidget& window) {
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QRect placed = settle(frame, window.isActiveWindow());
    if (placed.isNull())
        return;
    window.move(placed.topLeft()); // a top-level window moves by its frame's corner
    window.resize(placed.size());
}
