#pragma once

#include "core/prompter.h"
#include "editing/serchdlg.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

// 置換: the search text and the replacement text, each an editable drop-down of the texts used
// before, and where to start. OK with an empty search text is told through `inform`.
class TReplaceDlg : public QDialog {
    Q_OBJECT

public:
    TReplaceDlg(const ReplaceRequest& request, InformCall inform, QWidget* parent = nullptr);

    ReplaceResult result() const;

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* FromCursor = nullptr; // 置換開始位置: カーソル位置から
    QRadioButton* FromTop = nullptr;    //              ノートの先頭から
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* Button1 = nullptr; // ヘルプ

private:
    void OKBtnClick();
    InformCall m_inform;
};
