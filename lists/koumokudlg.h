#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

// 項目の設定: seven edit boxes for the open book's column titles, OK, キャンセル and ヘルプ.
class TKoumokuDlg : public QDialog {
    Q_OBJECT

public:
    explicit TKoumokuDlg(const std::array<QString, 7>& titles, QWidget* parent = nullptr);

    // The boxes' texts as typed.
    std::array<QString, 7> titles() const;

    std::array<QLineEdit*, 7> Edits{}; // Edit1 to Edit7
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};
