/*
 * Builds the modal column titles dialog: seven label and line-edit pairs in a grid filled from the
 * given titles, followed by OK, キャンセル and ヘルプ. Each label is its edit's buddy, and the edits are
 * named Edit1 to Edit7 in row order. titles() reads the edits back in the same order, so index i
 * names the same column in the array passed in and in the array returned.
 */
#include "lists/koumokudlg.h"

#include "lists/listmessages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char16_t* kLabels[] = {u"No", u"年月日", u"科目", u"摘要", u"収入金額", u"支出金額", u"差引残高"};
// Room for a title of a dozen full-width characters.
constexpr int kEditChars = 12;
// The help topic waits for the help pages.
constexpr int kHelpTopic = 10065;

} // namespace

TKoumokuDlg::TKoumokuDlg(const std::array<QString, 7>& titles, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KoumokuDlg"));
    setWindowTitle(listmsg::koumokuDlgCaption);
    setModal(true);
    if (parent)
        setFont(parent->font());
    auto* boxes = new QGridLayout;
    // The edit width is the width of twelve full-width characters in the dialog's font plus 12
    // pixels of frame and margin.
    const int editWidth = fontMetrics().horizontalAdvance(QString(kEditChars, u'国')) + 12;
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromUtf16(kLabels[i]), this);
        QLineEdit* edit = Edits[std::size_t(i)] = new QLineEdit(titles[std::size_t(i)], this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setMinimumWidth(editWidth);
        label->setBuddy(edit);
        boxes->addWidget(label, i, 0);
        boxes->addWidget(edit, i, 1);
    }
    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    CancelBtn = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    HelpBtn = buttons->addButton(QStringLiteral("ヘルプ"), QDialogButtonBox::HelpRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    // As the default button, OK is what Enter in any edit box triggers.
    OKBtn->setDefault(true);
    HelpBtn->setProperty("helpTopic", kHelpTopic);
    HelpBtn->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // SetFixedSize fixes the dialog at its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::array<QString, 7> TKoumokuDlg::titles() const {
    std::array<QString, 7> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = Edits[i]->text();
    return texts;
}
