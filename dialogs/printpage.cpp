/*
 * Builds the 印刷 options page and keeps the two print offset boxes in step with the chosen paper.
 * load sets the paper radio from form.gb607 and runs choosePaper, which records the choice in the
 * shared context, shows that paper's pair of offsets and emits paperChosen. A change in either
 * spin box writes straight into the context's com offsets for the current paper. store only copies
 * the paper choice back to the form. The other radios and checks are given their Opt keys through
 * addRadio and addCheck.
 */
#include "dialogs/printpage.h"

#include "dialogs/radiogroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Both offset spin boxes accept -50 to 50.
constexpr int kOffsetRange = 50;
}

TPrintPage::TPrintPage(OptionsContext& ctx, QWidget* parent)
    : OptionPageBase(ctx, QStringLiteral("PrintSheet"), parent),
      RadioGroup8(addRadio(QStringLiteral("RadioGroup8"), QStringLiteral("用紙選択"),
                           {QStringLiteral("Ａ４普通紙"), QStringLiteral("ヒサゴＧＢ６０７")}, 0)),
      UpDown3(spinBox(QStringLiteral("UpDown3"), -kOffsetRange, kOffsetRange, this)),
      UpDown4(spinBox(QStringLiteral("UpDown4"), -kOffsetRange, kOffsetRange, this)) {
    auto* title = addRadio(QStringLiteral("RadioGroup12"), QStringLiteral("タイトルの印刷"),
                           {QStringLiteral("年号＋ノート名"), QStringLiteral("ノート名のみ")}, Opt::PrintTitle);
    auto* widths = addRadio(QStringLiteral("RadioGroup9"), QStringLiteral("項目幅"),
                            {QStringLiteral("セル連動項目"), QStringLiteral("固定項目")}, Opt::TitleWidth);
    auto* offsets = new QGroupBox(QStringLiteral("印字位置微調整"), this);
    auto* offsetLayout = new QGridLayout(offsets);
    offsetLayout->addWidget(new QLabel(QStringLiteral("左右方向"), offsets), 0, 0);
    offsetLayout->addWidget(UpDown3, 0, 1);
    offsetLayout->addWidget(new QLabel(QStringLiteral("上下方向"), offsets), 1, 0);
    offsetLayout->addWidget(UpDown4, 1, 1);
    offsetLayout->setColumnStretch(2, 1);
    auto* bottom = addRadio(QStringLiteral("RadioGroup13"), QStringLiteral("Ａ４用紙最下行（月締）"),
                            {QStringLiteral("印刷しない"), QStringLiteral("「ページ小計」を印刷"),
                             QStringLiteral("「次ページへ繰越」を印刷")},
                            Opt::A4BottomRow);
    auto* printer =
        addRadio(QStringLiteral("RadioGroup14"), QStringLiteral("プリンタの種類"),
                 {QStringLiteral("ネットワークプリンタ"), QStringLiteral("ローカルプリンタ")}, Opt::PrinterKind);
    auto* checkBoxes = new QWidget(this);
    auto* checks = new QVBoxLayout(checkBoxes);
    checks->setContentsMargins(0, 0, 0, 0);
    checks->addWidget(addCheck(QStringLiteral("CheckBox1"), QStringLiteral("行番号を印刷する"), Opt::PrintRowNumbers));
    checks->addWidget(addCheck(QStringLiteral("CheckBox2"), QStringLiteral("「○○月分」を印刷する"), Opt::PrintMonth));
    checks->addWidget(
        addCheck(QStringLiteral("CheckBox3"), QStringLiteral("はみ出し合計を印刷する"), Opt::PrintOverflow));
    auto* titles = new QWidget(this);
    auto* titleRow = new QHBoxLayout(titles);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(title);
    titleRow->addWidget(widths);
    // Left column: paper, offsets and printer kind. Right column: the title and width radios side
    // by side, then the bottom row choice and the checks.
    layOutColumns(this, {RadioGroup8, offsets, printer}, {titles, bottom, checkBoxes});

    // Only user clicks reach choosePaper through chosen, because RadioGroup::setIndex emits
    // nothing; load therefore calls choosePaper itself.
    connect(RadioGroup8, &RadioGroup::chosen, this, &TPrintPage::choosePaper);
    connect(UpDown3, &QSpinBox::valueChanged, this, &TPrintPage::storeOffsets);
    connect(UpDown4, &QSpinBox::valueChanged, this, &TPrintPage::storeOffsets);
}

void TPrintPage::load(const OptionForm& form) {
    OptionPageBase::load(form);
    RadioGroup8->setIndex(form.gb607 ? 1 : 0);
    // Calling choosePaper here shows the loaded paper's offsets and emits paperChosen, as a click
    // would.
    choosePaper(RadioGroup8->index());
}

void TPrintPage::store(OptionForm& form) const {
    OptionPageBase::store(form);
    // The paper is taken from the context, not from RadioGroup8, because choosePaper keeps the two
    // equal.
    form.gb607 = m_ctx.gb607;
}

void TPrintPage::choosePaper(int index) {
    // Index 1 is ヒサゴＧＢ６０７; any other index means Ａ４普通紙.
    m_ctx.gb607 = index == 1;
    showOffsets();
    emit paperChosen(m_ctx.gb607);
}

// Each paper has its own pair of offsets.
void TPrintPage::showOffsets() {
    // Without the blockers, setting UpDown3 would run storeOffsets while UpDown4 still showed the
    // old paper's value, and that value would be written into the new paper's vertical offset.
    const QSignalBlocker blockX(UpDown3);
    const QSignalBlocker blockY(UpDown4);
    UpDown3->setValue(m_ctx.gb607 ? m_ctx.com.xMove2 : m_ctx.com.xMove1);
    UpDown4->setValue(m_ctx.gb607 ? m_ctx.com.yMove2 : m_ctx.com.yMove1);
}

// The offsets count from the moment they are changed, whatever becomes of the dialog.
void TPrintPage::storeOffsets() {
    (m_ctx.gb607 ? m_ctx.com.xMove2 : m_ctx.com.xMove1) = UpDown3->value();
    (m_ctx.gb607 ? m_ctx.com.yMove2 : m_ctx.com.yMove1) = UpDown4->value();
}
