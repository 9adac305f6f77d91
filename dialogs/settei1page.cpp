/*
 * Builds the 設定１ options page: the calendar and era boxes, list popup, closing mode, carry amount,
 * a read-only row height and two totals checks. load and store move the three era texts between
 * the form and the boxes; the cell height is loaded but never stored. Leaving the era name box, or
 * pressing Enter in it or in the year box, recomputes the year from the era name, the shared com
 * settings and the request's current year. Leaving the new-era box warns when the text is not
 * eight digits. newEraDateAccepted is the check the dialog can run at OK, and focusNewEraDate
 * returns the user to the box.
 */
#include "dialogs/settei1page.h"

#include "dialogs/optionsmessages.h"
#include "dialogs/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

TSettei1Page::TSettei1Page(OptionsContext& ctx, QWidget* parent)
    : OptionPageBase(ctx, QStringLiteral("SetSheet"), parent),
      nengouBox(lineEdit(QStringLiteral("nengouBox"), QStringLiteral("和暦の年号"), true, this)),
      NenBox(lineEdit(QStringLiteral("NenBox"), QStringLiteral("現在の和暦年"), false, this)),
      newGenBox(lineEdit(QStringLiteral("newGenBox"), QStringLiteral("新元号の開始年月日（西暦）"), false, this)),
      Edit2(spinBox(QStringLiteral("Edit2"), 1, 99, this)) {
    auto* calendar = addRadio(QStringLiteral("RadioGroup1"), QStringLiteral("西暦・和暦の選択"),
                              {QStringLiteral("西暦"), QStringLiteral("和暦")}, Opt::Seireki);
    auto* era = new QGroupBox(QStringLiteral("年号"), this);
    nengouBox->setMaxLength(4);
    NenBox->setMaxLength(3);
    newGenBox->setMaxLength(8);
    // The validator admits up to eight digits and nothing else, so a date can be typed without
    // separators and be incomplete while typing.
    newGenBox->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), this));
    const int digit = fontMetrics().horizontalAdvance(u'0');
    // The era box is sized for four wide characters plus two digits; the year box is six digits
    // wide for at most three typed, and the date box twelve for eight.
    nengouBox->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("令和令和")) + digit * 2);
    NenBox->setFixedWidth(digit * 6);
    newGenBox->setFixedWidth(digit * 12);
    auto* eraLayout = new QGridLayout(era);
    eraLayout->addWidget(nengouBox, 0, 0);
    eraLayout->addWidget(NenBox, 0, 1);
    eraLayout->addWidget(new QLabel(QStringLiteral("年"), era), 0, 2);
    eraLayout->addWidget(new QLabel(QStringLiteral("新元号"), era), 1, 0);
    eraLayout->addWidget(newGenBox, 1, 1, 1, 2);
    eraLayout->setColumnStretch(3, 1);

    auto* lists = addRadio(QStringLiteral("RadioGroup3"), QStringLiteral("リストの表示"),
                           {QStringLiteral("ダブルクリックで表示"), QStringLiteral("シングルクリックで表示"),
                            QStringLiteral("使用しない")},
                           Opt::ListPopup);
    auto* closing = addRadio(QStringLiteral("RadioGroup11"), QStringLiteral("合計・繰越"),
                             {QStringLiteral("年次締め"), QStringLiteral("月次締め")}, Opt::Closing);
    auto* carry = addRadio(QStringLiteral("RadioGroup10"), QStringLiteral("前月繰越金額"),
                           {QStringLiteral("自動表示"), QStringLiteral("表示しない")}, Opt::CarryAmount);
    // The row height follows the font; the box only shows it.
    auto* height = new QGroupBox(QStringLiteral("セルの高さ"), this);
    auto* heightLayout = new QHBoxLayout(height);
    heightLayout->addWidget(Edit2);
    heightLayout->addWidget(new QLabel(QStringLiteral("ピクセル"), height));
    heightLayout->addStretch();
    // Being disabled, Edit2 cannot be edited, and store writes nothing back for it.
    height->setEnabled(false);
    auto* zandaka =
        addCheck(QStringLiteral("ZandakaChkBox"), QStringLiteral("科目集計表の残高が必要"), Opt::SummaryBalance);
    auto* getuji =
        addCheck(QStringLiteral("GetujiKeisanBox"), QStringLiteral("月次計に１行目を加算しない"), Opt::MonthSkipsRow1);

    layOutColumns(this, {calendar, lists, height}, {era, closing, carry}, {zandaka, getuji});

    // The year is recomputed when the era box is left and on Enter in either box; leaving the year
    // box keeps whatever was typed there.
    whenLeft(nengouBox, [this] { eraNameLeft(); });
    onEnterKey(nengouBox, [this] { eraNameLeft(); });
    onEnterKey(NenBox, [this] { eraNameLeft(); });
    whenLeft(newGenBox, [this] { newGenLeft(); });
}

void TSettei1Page::load(const OptionForm& form) {
    OptionPageBase::load(form);
    nengouBox->setText(form.nengou);
    NenBox->setText(form.nen);
    newGenBox->setText(form.newGen);
    Edit2->setValue(form.cellPixels);
}

void TSettei1Page::store(OptionForm& form) const {
    OptionPageBase::store(form);
    form.nengou = nengouBox->text();
    form.nen = NenBox->text();
    form.newGen = newGenBox->text();
}

bool TSettei1Page::newEraDateAccepted() {
    // The message is shown only on failure; the caller decides whether to call focusNewEraDate.
    if (newEraDateValid(newGenBox->text()))
        return true;
    m_ctx.inform(optmsg::kNewEraDate);
    return false;
}

void TSettei1Page::focusNewEraDate() {
    newGenBox->setFocus();
    newGenBox->selectAll();
}

void TSettei1Page::eraNameLeft() {
    // The computed year replaces anything typed in NenBox.
    NenBox->setText(eraYearFor(nengouBox->text(), m_ctx.com, m_ctx.request.currentYear));
}

void TSettei1Page::newGenLeft() {
    // OK checks the date itself and Cancel drops it: a dialog button taking the focus says nothing.
    if (qobject_cast<QPushButton*>(QApplication::focusWidget()))
        return;
    // Only the length is checked here, so an empty box or seven digits both warn; the fuller check
    // belongs to newEraDateAccepted.
    if (newGenBox->text().size() != 8)
        m_ctx.inform(optmsg::kNewEraDate);
}
