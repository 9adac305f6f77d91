/*
 * Builds the first-run dialog from installSetupFor's answer for the request's screen and font
 * size. Only the size group can be used; the closing and date groups show their first item and
 * cannot be changed. Choosing a size sets the whole dialog's font, and chosenSize reads that font
 * back. So the answer is the size on show, however the dialog ends.
 */
#include "dialogs/installdlg.h"

#include "dialogs/radiogroup.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    // The texts break their lines with "\r", which the label needs as "\n".
    auto* l = new QLabel(QString(text).replace(u'\r', u'\n'), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

RadioGroup* shownOnly(const QString& name, const QString& title, const QStringList& items, QWidget* parent) {
    auto* group = new RadioGroup(name, title, items, parent);
    group->setIndex(0);
    group->setEnabled(false);
    return group;
}

} // namespace

TInstallDlg::TInstallDlg(const FirstRunRequest& request, QWidget* parent)
    : QDialog(parent), m_setup(installSetupFor(request.screenPpi, request.fontSize)), defFosize(m_setup.startSize),
      RadioGroup3(new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("文字の大きさ"), {}, this)),
      Label1(label(QStringLiteral("Label1"), m_setup.sample, this)) {
    setObjectName(QStringLiteral("InstallDlg"));
    setWindowTitle(QStringLiteral("インストール時の初期設定"));
    // The dialog opens in the setup's startSize, on the parent's font or else the application's.
    QFont font = parent ? parent->font() : QApplication::font();
    font.setPointSize(defFosize);
    setFont(font);

    QStringList captions;
    for (const SizeChoice& choice : m_setup.choices)
        captions << choice.caption;
    RadioGroup3->setItems(captions);
    // This is 0 unless the setup says otherwise. On a 96 ppi screen the group is disabled with its
    // third choice selected.
    RadioGroup3->setIndex(m_setup.selected);
    RadioGroup3->setEnabled(m_setup.choicesEnabled);
    RadioGroup3->setToolTip(QStringLiteral("「現在のサイズ」とは、あなたのマシンがいつも使っている文字の大きさです。"));
    auto* closing = shownOnly(QStringLiteral("RadioGroup2"), QStringLiteral("合計、繰り越し"),
                              {QStringLiteral("年次締め"), QStringLiteral("月次締め")}, this);
    auto* dates = shownOnly(QStringLiteral("RadioGroup1"), QStringLiteral("年月日の入力"),
                            {QStringLiteral("和暦を使用する"), QStringLiteral("西暦を使用する")}, this);
    QLabel* Label5 =
        label(QStringLiteral("Label5"),
              QStringLiteral("年次締めでは１年の最後に合計、繰り越しされ、サンプルは年次締用が表示されます。"), this);
    QLabel* Label2 = label(QStringLiteral("Label2"), QStringLiteral("和暦入力の場合、22.04.25と表示されます。"), this);
    // The texts beside the choices keep their width whatever the size: they wrap instead.
    const int textWidth = fontMetrics().horizontalAdvance(QString(20, QChar(0x3042)));
    for (QLabel* l : {Label1, Label5, Label2})
        l->setFixedWidth(textWidth);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(
        label(QStringLiteral("Label6"), QStringLiteral("ここでの設定は最初に表示されるサンプルで利用されます。"), this),
        0, 0, 1, 2);
    layout->addWidget(label(QStringLiteral("Label3"),
                            QStringLiteral("『設定．．．オプション』で後からでも自由に変更できます。"), this),
                      1, 0, 1, 2);
    layout->addWidget(RadioGroup3, 2, 0);
    layout->addWidget(Label1, 2, 1);
    layout->addWidget(closing, 3, 0);
    layout->addWidget(Label5, 3, 1);
    layout->addWidget(dates, 4, 0);
    layout->addWidget(Label2, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons, 5, 0, 1, 2);
    // The dialog takes its layout's size, so it grows and shrinks with each font change.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(RadioGroup3, &RadioGroup::chosen, this, &TInstallDlg::sizeChosen);
}

int TInstallDlg::chosenSize() const {
    // Read from the font, not from RadioGroup3's index. Until a choice is made, this is the
    // opening size.
    return font().pointSize();
}

// The whole dialog, the sample among it, shows in the size chosen.
void TInstallDlg::sizeChosen(int index) {
    // An index outside the choices, such as -1, changes nothing.
    if (index < 0 || index >= m_setup.choices.size())
        return;
    QFont f = font();
    f.setPointSize(m_setup.choices.at(index).size);
    setFont(f);
}
