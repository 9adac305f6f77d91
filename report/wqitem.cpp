/*
 * Gives report items and panels their default bounds, placement checks, owning page and print
 * settings, and panel printing. A panel offsets each enabled child's bounds by its own origin. It
 * sends items to PrintMain4 and nested panels back into PrintLayer, so the tree prints depth first
 * in child order.
 */
#include "report/wqbase.h"

#include "report/reportmessages.h"

#include <QGuiApplication>
#include <QScreen>

TCustomWqItem::TCustomWqItem() {
    setBounds(0, 0, 65, 17);
}

void TCustomWqItem::PrintMain4(QPainter&, const QRect&, double, TPrintStatus&) {}

TWqRBase* TCustomWqItem::page() const {
    // The nearest ancestor page wins, however deeply panels nest.
    for (TWqControl* p = parent(); p; p = p->parent()) {
        if (auto* base = dynamic_cast<TWqRBase*>(p))
            return base;
    }
    return nullptr;
}

TPrintEnv TCustomWqItem::printEnv() const {
    if (const TWqRBase* base = page())
        return base->printEnv();
    // Without a page, only the screen density comes from the primary screen.
    TPrintEnv env;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        env.screenPpi = qRound(screen->logicalDotsPerInchY());
    return env;
}

void TCustomWqItem::checkParent(const TWqControl* parent) const {
    // Items belong only in panels; any other parent throws.
    if (!dynamic_cast<const TCustomWqPanel*>(parent))
        throw ELRError(reportmsg::itemPlacement());
}

// ---- panels ----

TCustomWqPanel::TCustomWqPanel() {
    setBounds(0, 0, 185, 100);
    setAlign(TAlign::alTop);
}

void TCustomWqPanel::checkParent(const TWqControl* parent) const {
    if (!dynamic_cast<const TWqRBase*>(parent) && !dynamic_cast<const TCustomWqPanel*>(parent))
        throw ELRError(reportmsg::layerPlacement());
}

void TCustomWqPanel::PrintLayer(QPainter& canvas, const QRect& rect, double printScale) {
    TPrintStatus status = TPrintStatus::psNormal;
    if (BeforePrint)
        BeforePrint(this, rect, status);
    // psEndNow from BeforePrint skips the children and AfterPrint alike; any other status goes on
    // to each item.
    if (status == TPrintStatus::psEndNow)
        return;
    // Copy: a handler may not change the children, but an item's drawing must not see a list in flux.
    const std::vector<TWqControl*> list = children();
    for (TWqControl* child : list) {
        if (!child->enabled())
            continue;
        const QRect r = child->boundsRect().translated(rect.topLeft());
        if (auto* item = dynamic_cast<TCustomWqItem*>(child))
            item->PrintMain4(canvas, r, printScale, status);
        else if (auto* panel = dynamic_cast<TCustomWqPanel*>(child))
            panel->PrintLayer(canvas, r, printScale);
    }
    if (AfterPrint)
        AfterPrint(this);
}

TWqAlign TWqRLayer::WqAlign() const {
    switch (align()) {
    case TAlign::alTop:
        return TWqAlign::laTop;
    case TAlign::alBottom:
        return TWqAlign::laBottom;
    case TAlign::alLeft:
        return TWqAlign::laLeft;
    case TAlign::alRight:
        return TWqAlign::laRight;
    default:
        // alNone and alClient both read back as laClient.
        return TWqAlign::laClient;
    }
}

void TWqRLayer::setWqAlign(TWqAlign align) {
    static constexpr TAlign map[] = {TAlign::alTop,    TAlign::alLeft,   TAlign::alRight,
                                     TAlign::alBottom, TAlign::alClient, TAlign::alNone};
    // The table follows TWqAlign's order, so the enum value indexes it directly.
    setAlign(map[static_cast<int>(align)]);
}
