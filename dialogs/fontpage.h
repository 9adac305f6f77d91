#pragma once

#include "dialogs/optionpage.h"

class QComboBox;
class QPushButton;

// Page フォント: the sheet font's name, size and colour, and whether the whole window takes it.
// Every choice shows on the sheet at once.
class TFontPage : public OptionPageBase {
    Q_OBJECT

public:
    TFontPage(OptionsContext& ctx, QWidget* parent = nullptr);

    void load(const OptionForm& form) override;
    void store(OptionForm& form) const override;
    // On the GB607 form a proportional font gives way to the fixed-pitch sheet font.
    void checkFixedPitch();
    // The size the sheet takes; the box shows it.
    void showSize(int size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameChosen();
    void sizeChosen();
    void sizeHandling();
    void scopeChosen();
    void pickColour();
    void preview();
    void selectName(const QString& name);

    QComboBox* FoNameBox;
    QComboBox* FoSizeBox;
    QPushButton* ColorComboBox1;
    RadioGroup* FontEriaGroup;
};
