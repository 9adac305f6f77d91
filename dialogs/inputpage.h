#pragma once

#include "dialogs/optionpage.h"

// Page 入力: the input mode, the selection on entering a cell and the kamoku cell's input.
class TInputPage : public OptionPageBase {
    Q_OBJECT

public:
    TInputPage(OptionsContext& ctx, QWidget* parent = nullptr);

    void load(const OptionForm& form) override;

private:
    void inputModeChosen(int index);

    RadioGroup* RadioGroup2;
    RadioGroup* RadioGroup7;
};
