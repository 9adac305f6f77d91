#pragma once

#include "report/wqtypes.h"

#include <QRect>

#include <memory>
#include <vector>

// A node of a report page: bounds in the parent's coordinates, alignment, enabled flag and the
// children it owns. Every kind checks where it may be placed when its parent is assigned.
class TWqControl {
public:
    TWqControl() = default;
    TWqControl(const TWqControl&) = delete;
    TWqControl& operator=(const TWqControl&) = delete;
    virtual ~TWqControl();

    // Places the control on `parent` (which then owns it) or removes it (nullptr: the caller owns
    // it again). Raises ELRError when the control may not stand on that parent.
    void setParent(TWqControl* parent);
    TWqControl* parent() const { return m_parent; }
    const std::vector<TWqControl*>& children() const { return m_children; }
    // Deletes every child (a page's layer is emptied after each page).
    void deleteChildren();

    QRect boundsRect() const { return m_bounds; }
    void setBounds(int left, int top, int width, int height);
    int left() const { return m_bounds.left(); }
    int top() const { return m_bounds.top(); }
    int width() const { return m_bounds.width(); }
    int height() const { return m_bounds.height(); }
    void setWidth(int width) { setBounds(left(), top(), width, height()); }
    void setHeight(int height) { setBounds(left(), top(), width(), height); }

    TAlign align() const { return m_align; }
    void setAlign(TAlign align);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The area inside which aligned children are laid out, in this control's own coordinates.
    virtual QRect clientRect() const { return QRect(0, 0, width(), height()); }
    // Lays the aligned children out again inside the client area.
    void realign();

protected:
    // Raises ELRError when this control may not stand on `parent` (never called with nullptr).
    virtual void checkParent(const TWqControl* parent) const = 0;
    virtual void boundsChanged() {}

private:
    void detach();

    TWqControl* m_parent = nullptr;
    std::vector<TWqControl*> m_children;
    QRect m_bounds;
    TAlign m_align = TAlign::alNone;
    bool m_enabled = true;
    bool m_aligning = false;
};

// Places a new control on its parent; when placing is refused the control is freed and the error passes on.
template <typename T> T* placeOn(TWqControl* parent, std::unique_ptr<T> control) {
    control->setParent(parent);
    return control.release();
}
