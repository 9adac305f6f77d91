/*
 * Paints TExtGrid's cells. paintCell draws an ordinary cell from cell() with the palette's
 * colours. When the grid's own editor has focus, it passes the current cell to paintEditCell,
 * which draws m_edit's text, its selection band, the pending composition and the caret. Fixed
 * title cells go through paintFixedBackground in the look chosen by m_style, with the title
 * centred when it fits. Each painter emits drawCell at the end so the owner can draw over the
 * finished cell.
 */
#include "grid/textgrid.h"

#include "grid/busyscope.h"
#include "grid/sheettablemodel.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

const QColor FixedColor(0xE8, 0xEA, 0xED);
const QColor FixedLineColor(0xA8, 0xAC, 0xB2);
const QColor CurrentFrameColor(0x20, 0x4A, 0x87);

} // namespace

// ---- painting ----

void TExtGrid::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The painter is saved and clipped to the cell so text cannot spill into its neighbours. It is
    // restored before drawCell, so the owner gets the painter as it was before this cell.
    const int row = sheetRowOf(index);
    const int col = sheetColOf(index);
    const QRect rect = option.rect;
    const bool current = index == currentIndex();
    painter->save();
    painter->setClipRect(rect);
    // Only a focused grid using its own editor shows the edit text. An unfocused grid draws the
    // current cell from its stored text like any other cell.
    if (current && ownEditor() && hasFocus()) {
        paintEditCell(painter, rect);
    } else {
        // In the own editor the current cell is never drawn as selected: it shows its edit text.
        const bool selected = option.state.testFlag(QStyle::State_Selected) && !(current && ownEditor());
        painter->fillRect(rect, selected ? selectionBrush(rect) : palette().base());
        painter->setPen(selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
        const QString text = cell(row, col);
        // Numeric columns are right-aligned with a 3-pixel gap at the right edge; all other
        // columns start at TextLeftMargin.
        if (m_edit.rules().isNumeric(col))
            painter->drawText(rect.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        else
            painter->drawText(rect.adjusted(EditModel::TextLeftMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              text);
    }
    // A disabled grid only shows figures (the totals bar): no cell is marked as current there.
    if (current && isEnabled()) {
        // The frame is 2 pixels wide and inset by 1 pixel so it stays inside the clip.
        painter->setPen(QPen(CurrentFrameColor, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
    emit drawCell(painter, row, col, rect);
}

void TExtGrid::paintEditCell(QPainter* painter, const QRect& rect) {
    {
        BusyScope busy(m_busy);
        // SyncWithCell runs first so the state, caret and text measured below match the cell's
        // current text.
        m_edit.SyncWithCell();
    }
    painter->fillRect(rect, palette().base());
    const EditState& st = m_edit.state();
    const QRect textRect = m_edit.EditTextRect(rect, rect.height());
    // A composition is shown at the caret, underlined; in a text what follows the caret moves right.
    const int composed = composedWidth();
    const int shift = m_edit.TextShift(rect, composed);
    const QPoint caret = m_edit.CaretPoint(rect, rect.height(), composed);
    // In a text cell with a composition open, the text before the caret (FCellText) and the text
    // after it (RightStr) are drawn separately, with the composition in between. Numeric cells
    // draw DrawnText whole and overlay the composition.
    const bool split = composed > 0 && !st.NumCellType;
    const QString text = split ? st.FCellText : m_edit.DrawnText();
    // The draw rectangle starts at the shifted text origin and reaches past the cell's right edge,
    // so shifted text still fills the cell. With a text left of 10, a text width of 50, a right
    // edge of 100 and a shift of -20, it runs from -10 with width max(50, 90) + 4 + 20 = 114.
    const QRect drawRect(textRect.left() + shift, rect.top(),
                         std::max(textRect.width(), rect.right() - textRect.left()) + 4 - shift, rect.height());
    painter->setPen(palette().color(QPalette::Text));
    painter->drawText(drawRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    // The band is filled first, and the same text is then drawn again clipped to the band in the
    // highlighted colour, so only the selected characters change colour.
    const QRect selection = m_edit.SelectionRect(rect, rect.height(), composed);
    if (!selection.isEmpty()) {
        const QRect band(selection.left(), rect.top() + 2, selection.width(), rect.height() - 4);
        painter->fillRect(band, palette().highlight());
        painter->save();
        painter->setClipRect(band);
        painter->setPen(palette().color(QPalette::HighlightedText));
        painter->drawText(drawRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
    if (composed > 0) {
        // The composition box starts 1 pixel right of the caret and is as wide as the composed
        // text. Its underline sits 2 pixels below the font's baseline.
        const QRect pre(caret.x() + 1, rect.top() + 1, composed, rect.height() - 2);
        painter->setPen(palette().color(QPalette::Text));
        painter->drawText(pre, Qt::AlignLeft | Qt::AlignVCenter, m_preedit);
        const int underline = textRect.top() + fontMetrics().ascent() + 2;
        painter->drawLine(pre.left(), underline, pre.left() + composed - 2, underline);
        // The text after the caret resumes just right of the composition box.
        if (split)
            painter->drawText(drawRect.adjusted(pre.right() + 1 - drawRect.left(), 0, 0, 0),
                              Qt::AlignLeft | Qt::AlignVCenter, st.RightStr);
    } else if (m_caretOn && !st.jpInp && !st.HideCell) {
        painter->fillRect(QRect(caret.x(), caret.y(), 1, m_edit.fontInfo().FFontHeight),
                          palette().color(QPalette::Text));
    }
}

QBrush TExtGrid::selectionBrush(const QRect& rect) const {
    const QColor highlight = palette().color(QPalette::Highlight);
    // Only gdsGradient shades the selection, from a lighter highlight at the top to the plain
    // highlight at the bottom; every other style gets the flat highlight colour.
    if (m_style != TGridStyle::gdsGradient)
        return highlight;
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, highlight.lighter(140));
    gradient.setColorAt(1, highlight);
    return gradient;
}

void TExtGrid::paintFixedBackground(QPainter* painter, const QRect& rect, bool titleRow) {
    // The themed look draws the style's header section and returns before the dividing lines
    // below. The gradient and classic looks both end with darker lines on the right and bottom
    // edges.
    switch (m_style) {
    case TGridStyle::gdsThemed: {
        QStyleOptionHeader option;
        option.initFrom(this);
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        option.rect = rect;
        option.orientation = titleRow ? Qt::Horizontal : Qt::Vertical;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        return;
    }
    case TGridStyle::gdsGradient: {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, palette().color(QPalette::Base));
        gradient.setColorAt(1, FixedColor.darker(108));
        painter->fillRect(rect, gradient);
        break;
    }
    case TGridStyle::gdsClassic:
        painter->fillRect(rect, FixedColor);
        // A raised edge: light along the top and the left.
        painter->setPen(palette().color(QPalette::Base));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
        break;
    }
    painter->setPen(FixedLineColor);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

void TExtGrid::paintFixedCell(QPainter* painter, const QRect& rect, int row, int col) {
    // Row 0 is drawn as a horizontal header section and every other fixed cell as a vertical one.
    paintFixedBackground(painter, rect, row == 0);
    // Titles stay as dark as the cells when the grid is disabled: the greyed text was too faint on
    // the shading.
    painter->setPen(palette().color(QPalette::Active, QPalette::WindowText));
    const QString text = cell(row, col);
    const QString title = text.trimmed();
    painter->setClipRect(rect);
    // A title row whose trimmed text fits with 4 pixels to spare is centred. Otherwise the
    // untrimmed text is left-aligned and clipped: with a 60-pixel cell, a 58-pixel title is
    // left-aligned.
    if (row == 0 && fontMetrics().horizontalAdvance(title) + 4 <= rect.width())
        painter->drawText(rect, Qt::AlignCenter, title);
    else
        painter->drawText(rect.adjusted(EditModel::TextLeftMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    // Clipping is switched off before drawCell, so the owner's drawing is not limited to the cell.
    painter->setClipping(false);
    emit drawCell(painter, row, col, rect);
}
