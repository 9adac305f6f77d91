#pragma once

#include <QDialog>
#include <QSpinBox>

struct MainState;
class QCheckBox;
class QPushButton;

// An offset box whose arrows (and arrow keys and wheel) report each step; typing does not.
class TUpDownEdit : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;
    void stepBy(int steps) override;

signals:
    void arrowClicked(int position);
};

// 印刷オプションの変更: shifts the print in small steps for the paper in use, and can be switched off
// for the future. Every change is stored in the settings at once; OK only tells the print
// command to apply the settings again.
class TOKHelpDlg : public QDialog {
    Q_OBJECT

public:
    // `senderStr` is the command that opens the dialog ("Print1Click" for the print command).
    TOKHelpDlg(MainState& s, const QString& senderStr, QWidget* parent = nullptr);

    TUpDownEdit* UpDown3 = nullptr; // left and right
    TUpDownEdit* UpDown4 = nullptr; // up and down
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void UpDown3Click(int position);
    void UpDown4Click(int position);
    void CheckBox1Click(bool checked);
    bool a4() const;

    MainState& m_s;
    QString m_senderStr;
};
