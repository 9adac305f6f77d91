#pragma once

#include "dialogs/optionpage.h"

// Page 印刷: the paper, the print offsets (stored at once) and what the printed pages show.
class TPrintPage : public OptionPageBase {
    Q_OBJECT

public:
    TPrintPage(OptionsContext& ctx, QWidget* parent = nullptr);

    void load(const OptionForm& form) override;
    void store(OptionForm& form) const override;

signals:
    // A paper was chosen, by the user or by the settings while the dialog opens.
    void paperChosen(bool gb607);

private:
    void choosePaper(int index);
    void showOffsets();
    void storeOffsets();

    RadioGroup* RadioGroup8;
    QSpinBox* UpDown3;
    QSpinBox* UpDown4;
};
