#pragma once

#include "dialogs/optionpage.h"

// Page バックアップ: the copy kept on saving and the automatic backup with its interval.
class TBackupPage : public OptionPageBase {
    Q_OBJECT

public:
    TBackupPage(OptionsContext& ctx, QWidget* parent = nullptr);

    void load(const OptionForm& form) override;
    void store(OptionForm& form) const override;

private:
    void followChoices();

    RadioGroup* RadioGroup5;
    RadioGroup* RadioGroup6;
    QSpinBox* Edit1;
    QLabel* Label1;
};
