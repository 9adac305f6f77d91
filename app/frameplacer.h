#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Places the main window at a stored placement, which is the whole window's, frame included, as
// closing stores it. Under a window manager the frame is known only once the window has been
// framed, a moment after it was shown; until then the placement stays pending and is applied again
// whenever the window moves or is activated, so that the window does not grow by its frame at
// every start.
class FramePlacer {
public:
    // A placement larger than the screen or off it is brought onto the screen.
    void request(const QRect& outer, const QRect& screen);
    bool pending() const { return !m_outer.isNull(); }
    // The frame's top-left and the size inside the frame for the frame known now; a null rectangle
    // when nothing is pending. The placement is settled once the frame is known, or when `final`
    // (the window is active, so a frame it has not got now it will not get).
    QRect settle(const QMargins& frame, bool final);
    // settle() for the window's own frame, applied to it.
    void apply(QWidget& window);

private:
    QRect m_outer;
};
