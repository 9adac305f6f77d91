#pragma once

#include <QObject>
#include <QRect>

class QMouseEvent;
class QPainter;
class TExtGrid;
struct GridKey;
struct MainState;

// Connects the sheet grid ExtGrid1 and the totals bar ExtGrid2 to the state: every key, cell
// entry, edit and mouse action of the sheet goes to the editing rules, and the grids are brought
// in line with the state afterwards (rows added, cells rewritten by the recalculation, the cursor
// moved). The main window owns one and only forwards.
// The sheet's per-column input rules (from column 1): lengths, amounts with sign and separators
// in columns 4-6, no decimals, zero shown as an empty cell.
void applySheetColumnRules(TExtGrid& grid);

class SheetController : public QObject {
    Q_OBJECT

public:
    SheetController(MainState& s, TExtGrid* sheetGrid, TExtGrid* totalsGrid, QObject* parent = nullptr);

    // After a command changed the state outside the grid's events: cells, cursor and selection; a
    // changed row count rebuilds the grid, the same rows in view.
    void refresh();
    // After a command that may have replaced the sheet: the grid is rebuilt from it, the same rows
    // in view, the cursor and the selection where the state has them.
    void reload();
    // The sheet's column widths onto the sheet grid and the totals bar.
    void applyWidths();

signals:
    // The state's texts (page, insert mode, column copy, Max) or flags may have changed.
    void stateChanged();

private:
    struct Before {
        int row = 0;
        int col = 0;
        QString text;
    };
    Before before() const;
    QString currentText() const;
    int shownRows() const;
    void rebuild();
    void growInPlace();
    void sync(const Before& b, bool cellsTouched = true);
    void followWidths();
    void moveGridCursor();
    void syncSelection();
    void onSelectionChanged();

    void onKeyDown(GridKey* key);
    void onSelectCell(int row, int col);
    void onEditTextSet(int row, int col, const QString& text);
    void onMousePressed(QMouseEvent* event, int row, int col);
    void onMouseMoved(QMouseEvent* event, int row, int col);
    void onMouseReleased(QMouseEvent* event, int row, int col);
    void onDoubleClicked(int row, int col);
    void onDrawCell(QPainter* painter, int row, int col, const QRect& rect);
    void drawSearchHit(QPainter* painter, int row, int col, const QRect& rect);
    void onDrawTotalsCell(QPainter* painter, int row, int col, const QRect& rect);
    void selectRows(int from, int to);

    MainState& m_state;
    TExtGrid* m_grid;
    TExtGrid* m_totals;
    bool m_syncing = false;
    bool m_suspended = false;
    bool m_applyingSelection = false;
    int m_dragFrom = 0;   // row where a press on the row numbers began, 0 when none
    int m_resizedCol = 0; // column whose border the user dragged since the last release, 0 when none
};
