#pragma once

#include "dialogs/gide.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The small help guide "スタートガイド": common questions; choosing one opens its help topic or the
// option that answers it. It stays on top of the program's windows.
class TGideDlg : public QDialog {
    Q_OBJECT

public:
    TGideDlg(MainState& s, RunCommand run, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void chooseCurrent();

    MainState& m_state;
    RunCommand m_run;
    bool m_openedByTimer = true;
    QTableWidget* StringGrid1;
    QCheckBox* CheckBox2;
    QLabel* Label2;
    QSpinBox* UpDown1;
    QLabel* Label1;
    QPushButton* CancelBtn;
};
