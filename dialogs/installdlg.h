#pragma once

#include "core/prompter.h"
#include "dialogs/installrules.h"

#include <QDialog>

class QLabel;
class RadioGroup;

// The first-run setup dialog: the text size of the program and of the sample books, shown once
// after an installation. The size chosen counts however the dialog is closed.
class TInstallDlg : public QDialog {
    Q_OBJECT

public:
    explicit TInstallDlg(const FirstRunRequest& request, QWidget* parent = nullptr);

    // The text size the dialog shows, which the program takes.
    int chosenSize() const;

private:
    void sizeChosen(int index);

    InstallSetup m_setup;
    int defFosize;
    RadioGroup* RadioGroup3;
    QLabel* Label1;
};
