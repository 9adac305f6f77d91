#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The two small dialogs of the aggregation views. A fault found at OK is told through `inform`
// and the dialog stays open.
using InformCall = std::function<void(const QString&)>;

// 摘要検索: the text to search the tekiyou for.
class TSerchDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSerchDlg(const QString& proposed, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// 年月日別集計: the first and last date of the range, six digits each.
class TSerchYmdDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSerchYmdDlg(InformCall inform, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    void OKBtnClick();
    InformCall m_inform;
};
