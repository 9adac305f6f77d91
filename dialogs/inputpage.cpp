/*
 * The options page for input: three radio groups tied to options through addRadio, laid out in two
 * columns. Choosing the standard input mode greys out the cursor group and informs the user.
 */
#include "dialogs/inputpage.h"

#include "dialogs/optionsmessages.h"
#include "dialogs/radiogroup.h"

namespace {
// The index of RadioGroup2's second item.
constexpr int kStandardInput = 1; // 標準入力モード
}

TInputPage::TInputPage(OptionsContext& ctx, QWidget* parent)
    : OptionPageBase(ctx, QStringLiteral("InpSheet"), parent),
      RadioGroup2(addRadio(QStringLiteral("RadioGroup2"), QStringLiteral("入力モード"),
                           {QStringLiteral("Lumo入力モード"), QStringLiteral("標準入力モード")}, Opt::InputMode)),
      RadioGroup7(addRadio(QStringLiteral("RadioGroup7"), QStringLiteral("カーソル右端"),
                           {QStringLiteral("全文字を選択"), QStringLiteral("選択しない")}, Opt::CursorSelect)) {
    auto* kamoku =
        addRadio(QStringLiteral("RadioGroup15"), QStringLiteral("科目セル"),
                 {QStringLiteral("半角入力を優先"), QStringLiteral("全角入力を優先"), QStringLiteral("前回入力に従う")},
                 Opt::KamokuInput);
    layOutColumns(this, {RadioGroup2, kamoku}, {RadioGroup7});
    connect(RadioGroup2, &RadioGroup::chosen, this, &TInputPage::inputModeChosen);
}

void TInputPage::load(const OptionForm& form) {
    OptionPageBase::load(form);
    // Runs the choice again after loading, so the cursor group's state and the notice follow the
    // loaded mode.
    inputModeChosen(RadioGroup2->index());
}

// The plain editor takes no minus sign: the cursor option is the own editor's.
void TInputPage::inputModeChosen(int index) {
    const bool standard = index == kStandardInput;
    RadioGroup7->setEnabled(!standard);
    if (standard)
        m_ctx.inform(optmsg::kStandardInput);
}
