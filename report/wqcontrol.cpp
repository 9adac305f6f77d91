/*
 * Keeps the tree of report controls. Each child is owned by raw pointer in its parent's list and
 * deleted by the parent. setParent checks placement and cycles, then detaches the control from its
 * old parent before attaching it. setBounds and setAlign trigger realign, which lays out the
 * aligned children edge by edge within clientRect.
 */
#include "report/wqcontrol.h"

#include "report/reportmessages.h"

#include <algorithm>

TWqControl::~TWqControl() {
    // Children go first, and then the control leaves its own parent's list.
    deleteChildren();
    detach();
}

void TWqControl::setParent(TWqControl* parent) {
    if (parent == m_parent)
        return;
    // Placement is checked before anything changes, so a refused control stays where it was.
    if (parent)
        checkParent(parent);
    // Walks up from the new parent; meeting this control would make it its own ancestor.
    for (const TWqControl* p = parent; p; p = p->m_parent) {
        if (p == this) // a panel inside itself would own itself; only panels hold panels
            throw ELRError(reportmsg::layerPlacement());
    }
    detach();
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        if (m_align != TAlign::alNone)
            parent->realign();
    }
}

void TWqControl::detach() {
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    TWqControl* old = m_parent;
    m_parent = nullptr;
    if (m_align != TAlign::alNone)
        old->realign();
}

void TWqControl::deleteChildren() {
    while (!m_children.empty())
        delete m_children.back(); // the destructor takes it out of the list
}

void TWqControl::setBounds(int left, int top, int width, int height) {
    // Negative sizes are clamped to 0.
    const QRect bounds(left, top, std::max(0, width), std::max(0, height));
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    realign();
    boundsChanged();
    // Only an aligned child changes its parent's layout.
    if (m_parent && m_align != TAlign::alNone)
        m_parent->realign();
}

void TWqControl::setAlign(TAlign align) {
    if (align == m_align)
        return;
    m_align = align;
    if (m_parent)
        m_parent->realign();
}

// Aligned children take their place in child order: top and bottom ones the full width, then
// left and right ones the remaining height, and a client one what is left.
void TWqControl::realign() {
    // Guards against realigning the same control again while its layout is still running.
    if (m_aligning)
        return;
    m_aligning = true;
    QRect area = clientRect();
    const TAlign order[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient};
    for (TAlign kind : order) {
        for (TWqControl* child : m_children) {
            if (child->m_align != kind)
                continue;
            const int w = child->width();
            const int h = child->height();
            QRect r;
            switch (kind) {
            case TAlign::alTop:
                r = QRect(area.left(), area.top(), area.width(), h);
                area.setTop(area.top() + h);
                break;
            case TAlign::alBottom:
                // For example, with area bottom 99 and h 20, the child is placed at top 80 and the
                // area shrinks to bottom 79.
                r = QRect(area.left(), area.bottom() + 1 - h, area.width(), h);
                area.setBottom(area.bottom() - h);
                break;
            case TAlign::alLeft:
                r = QRect(area.left(), area.top(), w, area.height());
                area.setLeft(area.left() + w);
                break;
            case TAlign::alRight:
                r = QRect(area.right() + 1 - w, area.top(), w, area.height());
                area.setRight(area.right() - w);
                break;
            default:
                r = area;
                break;
            }
            // m_bounds is set directly, not through setBounds, so laying out a child does not
            // realign this parent again.
            child->m_bounds = QRect(r.topLeft(), QSize(std::max(0, r.width()), std::max(0, r.height())));
            child->realign();
            child->boundsChanged();
        }
    }
    m_aligning = false;
}
