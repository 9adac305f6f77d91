/*
 * The two dialogs of the aggregation views, built from shared helpers for the window setup, the OK
 * and cancel buttons and the date boxes. TSerchDlg accepts directly. TSerchYmdDlg accepts only
 * when aggregation::serchYmdError finds no fault in the two dates; otherwise it passes the message
 * to `inform` and stays open.
 */
#include "editing/serchdlg.h"

#include "editing/aggregation.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// OK (default) and キャンセル under the boxes.
QDialogButtonBox* okCancel(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
    // Only cancel is wired here. Each dialog connects OK itself, so TSerchYmdDlg can check before
    // accepting.
    auto* buttons = new QDialogButtonBox(dialog);
    ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void setUp(QDialog* dialog, const char* name, const QString& caption, QWidget* parent) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    // Takes the parent's font when there is a parent.
    if (parent)
        dialog->setFont(parent->font());
}

QLineEdit* dateEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(6);
    edit->setAlignment(Qt::AlignRight);
    // The pattern allows zero to six digits, so a date typed in part still passes while typing.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), edit));
    // The input method is off, so digits go straight into the box.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Seven zeros plus a margin, room for the six digits.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    return edit;
}

} // namespace

TSerchDlg::TSerchDlg(const QString& proposed, QWidget* parent) : QDialog(parent) {
    setUp(this, "SerchDlg", QStringLiteral("摘要検索"), parent);
    Label1 = new QLabel(QStringLiteral("検索したい文字を入力して下さい。"), this);
    Edit1 = new QLineEdit(proposed, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(fontMetrics().horizontalAdvance(QString(16, u'国')));
    // The proposed text starts selected, so typing replaces it.
    Edit1->selectAll();
    QDialogButtonBox* buttons = okCancel(this, OKBtn, CancelBtn);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TSerchYmdDlg::TSerchYmdDlg(InformCall inform, QWidget* parent) : QDialog(parent), m_inform(std::move(inform)) {
    setUp(this, "SerchYmdDlg", QStringLiteral("年月日別集計"), parent);
    Edit1 = dateEdit(this, "Edit1");
    Edit2 = dateEdit(this, "Edit2");
    auto* range = new QGridLayout;
    range->addWidget(Edit1, 0, 0);
    range->addWidget(new QLabel(QStringLiteral("日から"), this), 0, 1);
    range->addWidget(Edit2, 1, 0);
    range->addWidget(new QLabel(QStringLiteral("日までを集計します。"), this), 1, 1);
    auto* example = new QLabel(QStringLiteral("年月日の入力例"), this);
    example->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    QDialogButtonBox* buttons = okCancel(this, OKBtn, CancelBtn);
    connect(buttons, &QDialogButtonBox::accepted, this, &TSerchYmdDlg::OKBtnClick);
    // Enter in the start box goes on to the end box; in the end box it is OK.
    connect(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(); });
    // OK is not the default button, so Enter in the start box moves on instead of closing the
    // dialog.
    OKBtn->setAutoDefault(false);
    OKBtn->setDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addSpacing(8);
    layout->addWidget(example);
    layout->addWidget(new QLabel(QStringLiteral("和暦（平成２８年５月２０日）．．．280520"), this));
    layout->addWidget(new QLabel(QStringLiteral("西暦（２０１６年１０月３日）．．．161003"), this));
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Enter in the end box runs the same check as the OK button.
    connect(Edit2, &QLineEdit::returnPressed, this, &TSerchYmdDlg::OKBtnClick);
}

void TSerchYmdDlg::OKBtnClick() {
    // An empty message means both dates passed the check.
    const QString error = aggregation::serchYmdError(Edit1->text(), Edit2->text());
    if (error.isEmpty()) {
        accept();
        return;
    }
    if (m_inform)
        m_inform(error);
}
