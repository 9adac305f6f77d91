#pragma once

#include "lists/listeditor.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QToolBar;
class SheetTableModel;
class TExtGrid;
struct GridKey;

// The kamoku list editor TForm2 and its tekiyou twin TForm3: one window over a ListEditor, with
// the menus, the tool bar, the pop-up menu and the grid. Every command runs on the editor and
// the window is redrawn from it; Esc, the close box and 閉じる go through the editor's closing.
class TListEditForm : public QDialog {
    Q_OBJECT

public:
    TListEditForm(MainState& s, listfiles::ListKind kind, QWidget* parent = nullptr);
    ~TListEditForm() override;

    ListEditor& editor() { return m_editor; }
    void reject() override;

    // The width of a number column that shows "  999" whole in the font.
    static int numberColumnWidth(const QFontMetrics& metrics);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildGrid();
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QString& keys,
                        std::function<void()> command);
    void run(const std::function<void()>& command);
    void pull();
    void push();
    void redrawEnabling();
    void selectRows(int from, int to);

    void onKeyDown(GridKey* key);
    void onSelectCell(int row, int col);
    void onMousePressed(QMouseEvent* event, int row, int col);
    void onMouseMoved(QMouseEvent* event, int row, int col);

    MainState& m_state;
    ListEditor m_editor;
    TExtGrid* ExtGrid1 = nullptr;
    SheetTableModel* m_model = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QLabel* MaxText = nullptr;
    QLabel* InsertText = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    bool m_syncing = false;
    bool m_justSelected = false;
    int m_dragFrom = 0; // row where a press on the row numbers began, 0 when none
};
