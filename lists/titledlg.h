#pragma once

#include "lists/notes.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class SheetTableModel;
class TExtGrid;

// ノート名の設定: the 20 notes' names in a grid, the selected note's titles and list files in
// edit boxes, and OK, キャンセル and ヘルプ. All it decides is the NoteRegistry's.
class TTitleDlg : public QDialog {
    Q_OBJECT

public:
    explicit TTitleDlg(MainState& s, QWidget* parent = nullptr);
    ~TTitleDlg() override;

    NoteRegistry& registry() { return m_registry; }
    void reject() override;

    TExtGrid* ExtGrid1 = nullptr;
    std::array<QLineEdit*, 9> Edits{}; // Edit1 to Edit9
    QLabel* Panel2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGroups();
    QWidget* buildButtons();
    void showEdits();
    int longestListPath() const;
    void OKBtnClick();

    MainState& m_state;
    NoteRegistry m_registry;
    SheetTableModel* m_model = nullptr;
};
