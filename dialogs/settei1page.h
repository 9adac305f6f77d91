#pragma once

#include "dialogs/optionpage.h"

// Page 設定１: the calendar and the eras, the pickers, the closing mode, the carry amount, the row
// height and the totals options.
class TSettei1Page : public OptionPageBase {
    Q_OBJECT

public:
    TSettei1Page(OptionsContext& ctx, QWidget* parent = nullptr);

    void load(const OptionForm& form) override;
    void store(OptionForm& form) const override;
    // False, with the box's message, when the new era date cannot be stored.
    bool newEraDateAccepted();
    void focusNewEraDate();

private:
    void eraNameLeft();
    void newGenLeft();

    QLineEdit* nengouBox;
    QLineEdit* NenBox;
    QLineEdit* newGenBox;
    QSpinBox* Edit2;
};
