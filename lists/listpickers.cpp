/*
 * A modal dialog shows a kamoku or tekiyou list in a read-only three-column grid and hands the
 * chosen row's name to MainState::KamokuItem. Each time the dialog goes from hidden to shown,
 * setVisible reloads the list through loadPicker, fills the grid from the state's PickerList and
 * places the window. done writes the selected and top rows back into that PickerList and saves the
 * window's place and size in the state's ComRec. An event filter on the grid turns Enter, Esc and
 * mouse presses into accept or reject, and m_settingUp and m_shown stop set-up resizes from
 * marking the sheet modified.
 */
#include "lists/listpickers.h"

#include "core/mainstate.h"
#include "lists/listmessages.h"
#include "lists/pickerload.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

using listfiles::ListKind;

namespace {

// Pixel widths of the No, name and third columns, with their header texts; the third column has no
// title.
struct PickerLayout {
    std::array<int, 3> widths;
    QStringList titles;
};

PickerLayout layoutOf(ListKind kind) {
    if (kind == ListKind::Kamoku)
        return {{46, 128, 46}, {QStringLiteral("  No"), QStringLiteral("    科目名"), QString()}};
    return {{46, 251, 97}, {QStringLiteral("  No"), QStringLiteral("           摘  要"), QString()}};
}

// Size of a tekiyou picker that was never placed: wide enough for its three columns.
constexpr int kTekiyouDefaultWidth = 430;
constexpr int kTekiyouDefaultHeight = 487;

} // namespace

// The saved width and height are used only when positive; otherwise a kamoku picker opens 268 by
// 487 and a tekiyou picker at the defaults above.
TListPickerForm::TListPickerForm(MainState& s, ListKind kind, QWidget* parent)
    : QDialog(parent), m_state(s), m_kind(kind), StringGrid1(new QTableWidget(this)), StaticText1(new QLabel(this)),
      OkButton1(new QPushButton(QStringLiteral("OK"), this)),
      Button2(new QPushButton(QStringLiteral("キャンセル"), this)) {
    setModal(true);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    OkButton1->setObjectName(QStringLiteral("OkButton1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setFixedSize(90, 22);
    OkButton1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    StringGrid1->setColumnCount(3);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    const PickerLayout layout = layoutOf(kind);
    for (int c = 0; c < 3; ++c)
        StringGrid1->setColumnWidth(c, layout.widths[std::size_t(c)]);
    writeTitles();
    // The filter on the grid itself gets its key presses, and the one on its viewport gets mouse
    // presses over the cells.
    StringGrid1->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this);

    connect(OkButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(kind == ListKind::Kamoku ? listmsg::kamokuCaption : listmsg::tekiyouCaption);
    if (kind == ListKind::Kamoku)
        resize(s.com.kmkWidth > 0 ? s.com.kmkWidth : 268, s.com.kmkHeight > 0 ? s.com.kmkHeight : 487);
    else
        resize(s.com.tekWidth > 0 ? s.com.tekWidth : kTekiyouDefaultWidth,
               s.com.tekHeight > 0 ? s.com.tekHeight : kTekiyouDefaultHeight);
}

void TListPickerForm::writeTitles() {
    StringGrid1->setHorizontalHeaderLabels(layoutOf(m_kind).titles);
}

// The window takes the main window's font; the buttons grow with it, so that キャンセル keeps clear
// of its button's edges.
void TListPickerForm::applyFonts() {
    if (parentWidget())
        setFont(parentWidget()->font());
    const QFontMetrics metrics(Button2->font());
    // The buttons are at least 80 by 26; a caption 60 pixels wide in a font 16 pixels high gives
    // 84 by 26.
    const QSize size(std::max(80, metrics.horizontalAdvance(Button2->text()) + 24),
                     std::max(26, metrics.height() + 10));
    OkButton1->setFixedSize(size);
    Button2->setFixedSize(size);
    layOut();
}

bool TListPickerForm::FileOpen() {
    applyFonts();
    StringGrid1->setFont(m_state.sheet.font());
    StringGrid1->verticalHeader()->setDefaultSectionSize(m_state.sheet.rowHeight());
    writeTitles();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const listfiles::PickerLoad load = listfiles::loadPicker(m_state, m_kind);
    QApplication::restoreOverrideCursor();
    // After a failed load the grid keeps the rows it showed before, and the title is left as it
    // was.
    if (!load.loaded)
        return false;
    setWindowTitle(load.caption);
    StaticText1->setText(load.maxText);
    fillGrid();
    return true;
}

void TListPickerForm::fillGrid() {
    const PickerList& list = m_kind == ListKind::Kamoku ? m_state.kamokuPicker : m_state.tekiyouPicker;
    StringGrid1->clearContents();
    StringGrid1->setRowCount(list.rows());
    const QColor fixedColour = palette().color(QPalette::Button);
    for (int n = 1; n <= list.rows(); ++n) {
        auto* no = new QTableWidgetItem(listfiles::rowNumberText(n));
        no->setBackground(fixedColour);
        // Right-aligned, so a narrow column cuts the leading blanks rather than the number.
        no->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(n - 1, 0, no);
        StringGrid1->setItem(n - 1, 1, new QTableWidgetItem(list.item(n)));
        StringGrid1->setItem(n - 1, 2, new QTableWidgetItem(list.third(n)));
    }
    // Returning here also keeps the clamps below valid, since std::clamp needs its lower bound 1
    // not to exceed the row count.
    if (list.rows() == 0)
        return;
    const int selected = std::clamp(list.selected, 1, list.rows());
    StringGrid1->setCurrentCell(selected - 1, 1);
    // top is the first visible row saved at the last close, so reopening scrolls back to where the
    // list was left.
    const int top = std::clamp(list.top, 1, list.rows());
    StringGrid1->scrollTo(StringGrid1->model()->index(top - 1, 0), QAbstractItemView::PositionAtTop);
}

int TListPickerForm::showPicker() {
    return exec();
}

void TListPickerForm::setVisible(bool visible) {
    // Hiding, or showing a dialog that is already visible, passes straight through; only the
    // change from hidden to shown reloads and places. exec() shows the dialog through this
    // override, so every showPicker reloads the list.
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    // Held true during the load and placement so the resizes they cause do not mark the sheet
    // modified.
    m_settingUp = true;
    FileOpen();
    placeWindow();
    QDialog::setVisible(true);
    StringGrid1->setFocus();
    m_settingUp = false;
    m_shown = true;
}

void TListPickerForm::placeWindow() {
    const ComRec& com = m_state.com;
    const bool kamoku = m_kind == ListKind::Kamoku;
    const int left = kamoku ? com.kmkLeft : com.tekLeft;
    // A saved left edge of 0 counts as never placed. The window then goes 20 pixels in from the
    // right of the primary screen and 50 down, for example x = 1920 - 268 - 20 = 1632.
    if (left != 0) {
        move(left, kamoku ? com.kmkTop : com.tekTop);
        const int w = kamoku ? com.kmkWidth : com.tekWidth;
        const int h = kamoku ? com.kmkHeight : com.tekHeight;
        if (w > 0 && h > 0)
            resize(w, h);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    move(screenWidth - width() - 20, 50);
}

int TListPickerForm::selectedRow() const {
    const int row = StringGrid1->currentRow();
    return row < 0 ? 0 : row + 1;
}

void TListPickerForm::storePlace() {
    ComRec& com = m_state.com;
    // Only the kamoku picker's left edge is compared with the saved one to mark the sheet
    // modified; the tekiyou branch never sets sheetModified.
    if (m_kind == ListKind::Kamoku) {
        // The picker's place is saved with the book's settings: moving it counts as a change.
        if (x() != com.kmkLeft)
            m_state.sheetModified = true;
        com.kmkLeft = x();
        com.kmkTop = y();
        com.kmkWidth = width();
        com.kmkHeight = height();
        return;
    }
    com.tekLeft = x();
    com.tekTop = y();
    com.tekWidth = width();
    com.tekHeight = height();
}

// accept and reject both end here, so every close keeps the selection and the window's place.
void TListPickerForm::done(int result) {
    PickerList& list = m_kind == ListKind::Kamoku ? m_state.kamokuPicker : m_state.tekiyouPicker;
    const int selected = selectedRow();
    // With an empty list nothing is stored, so the previous selected and top stay.
    if (selected > 0) {
        list.selected = selected;
        // rowAt(0) is the row at the top of the viewport, or -1 when there is none, which max
        // turns into 1.
        list.top = std::max(1, StringGrid1->rowAt(0) + 1);
    }
    // The kamoku and the tekiyou picker both write the picked name to KamokuItem.
    if (result == QDialog::Accepted)
        m_state.KamokuItem = list.item(selected);
    storePlace();
    QDialog::done(result);
}

// Only a kamoku resize after the first showing and outside set-up counts as a change to the saved
// settings.
void TListPickerForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut();
    if (m_kind == ListKind::Kamoku && m_shown && !m_settingUp)
        m_state.sheetModified = true;
}

void TListPickerForm::layOut() {
    const int w = width();
    // The label sits one label width in from the right edge.
    StaticText1->move(w - 2 * StaticText1->width(), 0);
    const int gridTop = StaticText1->height();
    // The grid takes the height left after the label and three button heights. At 487 high with a
    // 22-pixel label and 26-pixel buttons that is 387, and the buttons sit at 22 + 387 + 10 = 419.
    const int gridHeight = std::max(0, height() - StaticText1->height() - 3 * OkButton1->height());
    StringGrid1->setGeometry(0, gridTop, w, gridHeight);
    const int buttonTop = gridTop + gridHeight + 10;
    // OK ends 10 pixels left of the centre and キャンセル starts at the centre; at width 268 with
    // 80-pixel buttons they sit at x 54 and 144.
    OkButton1->move(w / 2 - OkButton1->width() - 10, buttonTop);
    Button2->move(OkButton1->x() + OkButton1->width() + 10, buttonTop);
    writeTitles();
}

bool TListPickerForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true keeps the grid from handling the key as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A left press picks the pressed row; any other button the row already selected.
        if (press->button() == Qt::LeftButton) {
            // A press below the last row finds no row and keeps the current one; the press accepts
            // either way.
            const int row = StringGrid1->rowAt(press->position().toPoint().y());
            if (row >= 0)
                StringGrid1->setCurrentCell(row, 1);
        }
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TKamokuForm::TKamokuForm(MainState& s, QWidget* parent) : TListPickerForm(s, ListKind::Kamoku, parent) {
    setObjectName(QStringLiteral("KamokuForm"));
}

TTekiyouForm::TTekiyouForm(MainState& s, QWidget* parent) : TListPickerForm(s, ListKind::Tekiyou, parent) {
    setObjectName(QStringLiteral("TekiyouForm"));
}
