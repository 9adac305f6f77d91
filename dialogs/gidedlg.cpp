/*
 * Shows the guide as a dialog that stays on top, with its rows in a two-column grid and the
 * controls for switching it off and for its delay below. The constructor fills the grid from
 * GideItems, asks GideShow whether the idle timer opened it, and enables those controls only in
 * that case. Return or a click on a cell passes the current row, counted from 1, to GideChoose.
 * The checkbox and spin box write straight into the shared MainState, and done runs GideClose on
 * every way the dialog closes.
 */
#include "dialogs/gidedlg.h"

#include "dialogs/helpmessages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid's minimum width is 40 + 389 + 24 = 453 pixels.
constexpr int kNumberWidth = 40;
constexpr int kItemWidth = 389;

} // namespace

TGideDlg::TGideDlg(MainState& s, RunCommand run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_state(s), m_run(std::move(run)) {
    setObjectName(QStringLiteral("GideDlg"));
    setWindowTitle(helpmsg::kGideCaption);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(2);
    // The number column has an empty header.
    StringGrid1->setHorizontalHeaderLabels({QString(), helpmsg::kGideTitle});
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setColumnWidth(0, kNumberWidth);
    StringGrid1->setColumnWidth(1, kItemWidth);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setMinimumWidth(kNumberWidth + kItemWidth + 24);
    StringGrid1->setMinimumHeight(380);
    // The viewport gets its own filter because a scroll area's mouse events go to its viewport,
    // not to the view itself.
    StringGrid1->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this);
    // The list takes the sheet's font and row height, as the sheet shows its rows.
    if (!s.sheet.font().family().isEmpty())
        StringGrid1->setFont(s.sheet.font());
    if (s.sheet.rowHeight() > 0)
        StringGrid1->verticalHeader()->setDefaultSectionSize(s.sheet.rowHeight());

    CheckBox2 = new QCheckBox(helpmsg::kGideNever, this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Label2 = new QLabel(helpmsg::kGideAgain, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(kHintTimeMin, kHintTimeMax);
    // The line edit inside the spin box is looked up by type so that it can be named and made
    // read-only.
    auto* Edit1 = UpDown1->findChild<QLineEdit*>();
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true); // the number is set with the arrows only
    Label1 = new QLabel(helpmsg::kGideSeconds, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CancelBtn = new QPushButton(helpmsg::kClose, this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Turning off auto-default keeps Close from becoming the default button that Return would
    // press.
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(UpDown1);
    bottom->addWidget(Label1);
    bottom->addStretch(1);
    bottom->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(CheckBox2);
    layout->addWidget(Label2);
    layout->addLayout(bottom);

    fillList();
    // GideShow must run here, before the controls are enabled, because it decides m_openedByTimer
    // and clears the menu's mark.
    m_openedByTimer = GideShow(s);
    CheckBox2->setChecked(GideNeverShown(s));
    // The values are set before the connections below, so showing them writes nothing back. An
    // out-of-range hintTime shows clamped to 5 to 60 but stays stored until it is changed or the
    // dialog closes.
    UpDown1->setValue(s.com.hintTime);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, Label2, UpDown1, Label1})
        w->setEnabled(m_openedByTimer);
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool checked) { GideNeverShow(m_state, checked); });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int value) { m_state.com.hintTime = value; });
    StringGrid1->setFocus();
}

void TGideDlg::fillList() {
    const auto items = GideItems();
    StringGrid1->setRowCount(int(items.size()));
    for (int r = 0; r < int(items.size()); ++r) {
        // The number is padded to width 4 with leading spaces, so row 7 shows as "   7".
        auto* number = new QTableWidgetItem(QStringLiteral("%1").arg(r + 1, 4));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StringGrid1->setItem(r, 0, number);
        StringGrid1->setItem(r, 1, new QTableWidgetItem(QString::fromUtf16(items[std::size_t(r)].text)));
    }
    // The list starts on its first row, in the text column.
    StringGrid1->setCurrentCell(0, 1);
}

void TGideDlg::chooseCurrent() {
    // currentRow is -1 when no row is current; otherwise 1 is added for GideChoose's numbering.
    if (StringGrid1->currentRow() >= 0)
        GideChoose(m_state, StringGrid1->currentRow() + 1, m_run);
}

bool TGideDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so neither the grid nor the dialog also acts on Return.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            return true;
        }
    }
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release over a cell counts. The call is queued so that the choice, which may open
        // modal windows, runs after this release has been handled.
        if (StringGrid1->indexAt(mouse->position().toPoint()).isValid())
            QMetaObject::invokeMethod(this, &TGideDlg::chooseCurrent, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TGideDlg::done(int result) {
    // accept, reject and closing the window all end here, so GideClose runs whichever way the
    // guide is closed.
    GideClose(m_state, m_openedByTimer);
    QDialog::done(result);
}
