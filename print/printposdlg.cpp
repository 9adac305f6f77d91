/*
 * Builds the print position dialog. Two offset boxes, each limited to ±50, shift the print left or
 * right and up or down. A check box switches the dialog off for the future, and OK or Cancel close
 * it. Each arrow step or check box click writes straight into the settings and enables OK. Offsets
 * go into xMove1 and yMove1 when the paper name is A4, and into xMove2 and yMove2 for any other
 * paper. The boxes start from the stored offsets only when the print command opens the dialog;
 * otherwise they start at 0.
 */
#include "print/printposdlg.h"

#include "core/mainstate.h"
#include "print/printmessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The base step runs first, so the signal carries the new value already clamped to the range.
// Typing does not go through stepBy, so typed values are never reported or stored.
void TUpDownEdit::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    emit arrowClicked(value());
}

namespace {

// Both offset boxes range from -50 to 50.
constexpr int kOffsetLimit = 50;

TUpDownEdit* offsetBox(const QString& name, QWidget* parent) {
    auto* box = new TUpDownEdit(parent);
    box->setObjectName(name);
    box->setRange(-kOffsetLimit, kOffsetLimit);
    box->setAlignment(Qt::AlignRight);
    box->setValue(0);
    // Wide enough for the widest value "-000" plus 40 pixels.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 40);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, a button does not become the default merely by taking focus, so Enter
    // does not press it.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TOKHelpDlg::TOKHelpDlg(MainState& s, const QString& senderStr, QWidget* parent)
    : QDialog(parent), m_s(s), m_senderStr(senderStr) {
    setObjectName(QStringLiteral("OKHelpDlg"));
    setWindowTitle(printmsg::positionDesignCaption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    if (parent)
        setFont(parent->font());

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* group = new QGroupBox(QStringLiteral("印字位置微調整"), bevel);
    UpDown3 = offsetBox(QStringLiteral("UpDown3"), group);
    UpDown4 = offsetBox(QStringLiteral("UpDown4"), group);
    auto* offsets = new QGridLayout(group);
    offsets->addWidget(new QLabel(QStringLiteral("左右方向"), group), 0, 0);
    offsets->addWidget(UpDown3, 0, 1);
    offsets->addWidget(new QLabel(QStringLiteral("上下方向"), group), 1, 0);
    offsets->addWidget(UpDown4, 1, 1);

    auto* hints = new QVBoxLayout;
    hints->addWidget(new QLabel(QStringLiteral("【左右方向】＋で右へ、－で左へ"), bevel));
    hints->addWidget(new QLabel(QStringLiteral("【上下方向】＋で下へ、－で上へ"), bevel));
    auto* note =
        new QLabel(QStringLiteral("文字の大きさは「設定．．．オプション．．．フォント」で変更して下さい。"), bevel);
    note->setWordWrap(true);
    hints->addWidget(note);
    auto* inFrame = new QHBoxLayout(bevel);
    inFrame->addWidget(group);
    inFrame->addLayout(hints, 1);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    CheckBox1 = new QCheckBox(QStringLiteral("今後このメッセージは表示しない。"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* middle = new QHBoxLayout;
    middle->addWidget(picture);
    middle->addWidget(CheckBox1, 1);

    Button1 = button(QStringLiteral("Button1"), QStringLiteral("印刷異常の場合"), this);
    OKButton = button(QStringLiteral("OKButton"), QStringLiteral("摘要"), this);
    CancelButton = button(QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), this);
    HelpBtn = button(QStringLiteral("HelpBtn"), QStringLiteral("ヘルプ(&H)"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, OKButton, CancelButton, HelpBtn})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bevel, 1);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    resize(528, 281);

    // OK is enabled only by a change, so an accepted dialog always means something was stored.
    OKButton->setEnabled(false);
    // Other senders keep the design caption and leave both boxes at 0.
    if (m_senderStr == printmsg::positionSender) {
        setWindowTitle(printmsg::positionCaption);
        UpDown3->setValue(a4() ? s.com.xMove1 : s.com.xMove2);
        UpDown4->setValue(a4() ? s.com.yMove1 : s.com.yMove2);
    }
    connect(UpDown3, &TUpDownEdit::arrowClicked, this, &TOKHelpDlg::UpDown3Click);
    connect(UpDown4, &TUpDownEdit::arrowClicked, this, &TOKHelpDlg::UpDown4Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TOKHelpDlg::CheckBox1Click);
    // Only OK and Cancel are connected; Button1 and HelpBtn do nothing yet.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // 印刷異常の場合 and ヘルプ open the help on faulty printing and on this dialog, once the
    // program has its help.
}

bool TOKHelpDlg::a4() const {
    return m_s.com.PaperName == QLatin1String("A4");
}

// The conditional yields a reference to the stored offset, so the setting is written immediately;
// Cancel does not undo it.
void TOKHelpDlg::UpDown3Click(int position) {
    (a4() ? m_s.com.xMove1 : m_s.com.xMove2) = position;
    OKButton->setEnabled(true);
}

void TOKHelpDlg::UpDown4Click(int position) {
    (a4() ? m_s.com.yMove1 : m_s.com.yMove2) = position;
    OKButton->setEnabled(true);
}

// '1' hides the dialog from then on, because Print1Click opens it only while the setting is '0'.
void TOKHelpDlg::CheckBox1Click(bool checked) {
    m_s.com.setShow(ShowPos::PrintPosition, checked ? u'1' : u'0');
    OKButton->setEnabled(true);
}
