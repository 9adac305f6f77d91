#pragma once

#include "grid/editmodel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTimer>

#include <functional>

class Platform;
class QAbstractButton;
class SheetTableModel;
class GridHeader;
class GridDelegate;

// stExtGrid: the grid's own in-cell editor; stStringGrid: Qt's standard pop-up editor.
enum class TColumnMode { stExtGrid, stStringGrid };

// How the fixed cells and the selected block are drawn (表のスタイル): flat and raised, in the
// desktop's own header look, or shaded by a gradient.
enum class TGridStyle { gdsClassic, gdsThemed, gdsGradient };

// Input method state a column asks for when one of its cells is entered: left as it is, open,
// available with Latin input preferred (the user may still switch to Japanese), or off.
enum class TImeMode { imeKeep, imeOpen, imeLatin, imeClose };

// A key as the owner sees it before the grid acts on it. Setting handled stops the grid's own
// navigation for this key (the in-cell editor still sees it).
struct GridKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool handled = false;
};

// The grid control: a table of text cells with a fixed title row and a fixed first column (drawn
// as shaded header sections), per-column input rules and an in-cell editor with its own caret.
// Positions in this interface are sheet positions (row, column), row 0 and column 0 the fixed cells.
//
// An owner wires it like this: keyDown runs before the grid moves for a key (change the current cell
// or set handled there); setSelectCellFilter may refuse a cell; selectCell follows every accepted
// entry; editTextSet follows every change the editor makes to a cell (check or rewrite the cell
// there); drawCell paints marks over a drawn cell; the cellMouse signals report presses, moves and
// releases on cells, the fixed ones included. The fixed column cannot be current: to send the
// cursor to the first column of a row, make that cell current and mark the key handled.
class TExtGrid : public QTableView, private EditHost {
    Q_OBJECT

public:
    explicit TExtGrid(QWidget* parent = nullptr);
    ~TExtGrid() override;

    // Beeps for refused keys go to the platform; without one they go to QApplication::beep.
    void setPlatform(Platform* platform) { m_platform = platform; }
    void setSheetModel(SheetTableModel* model);
    SheetTableModel* sheetModel() const { return m_model; }

    // Column rules, as comma-separated lists from column 1.
    QString ColLenList() const { return m_edit.rules().ColLenList(); }
    void setColLenList(const QString& list);
    QString ColDotList() const { return m_edit.rules().ColDotList(); }
    void setColDotList(const QString& list) { m_edit.rules().setColDotList(list); }
    QString ColNumList() const { return m_edit.rules().ColNumList(); }
    void setColNumList(const QString& list);
    QString ColMinusList() const { return m_edit.rules().ColMinusList(); }
    void setColMinusList(const QString& list) { m_edit.rules().setColMinusList(list); }
    QString ColCommaList() const { return m_edit.rules().ColCommaList(); }
    void setColCommaList(const QString& list);
    QString ColShowZero() const { return m_edit.rules().ColShowZero(); }
    void setColShowZero(const QString& list) { m_edit.rules().setColShowZero(list); }
    const ColumnRules& rules() const { return m_edit.rules(); }
    ColumnRules& rules() { return m_edit.rules(); }

    bool CaretTakePos() const { return m_edit.CaretTakePos; }
    void setCaretTakePos(bool on) { m_edit.CaretTakePos = on; }
    TColumnMode ColumnMode() const { return m_mode; }
    void setColumnMode(TColumnMode mode);
    bool CellAllSelect() const { return m_edit.CellAllSelect; }
    void setCellAllSelect(bool on) { m_edit.CellAllSelect = on; }
    int LeftCount() const { return m_edit.LeftCount(); }
    void setLeftCount(int count) { m_edit.setLeftCount(count); }
    bool Modified() const { return m_edit.Modified(); }
    QString ShowText() const { return m_edit.ShowText(); }
    bool mInsertMode() const { return m_edit.insertMode(); }
    void setInsertMode(bool on);
    TGridStyle DrawingStyle() const { return m_style; }
    void setDrawingStyle(TGridStyle style);
    const EditState& editState() const { return m_edit.state(); }
    bool gStartShow() const { return m_edit.state().gStartShow; }
    void setStartShow(bool on) { m_edit.setStartShow(on); }
    double mFontWidth() const { return m_edit.fontInfo().mFontWidth; }
    int mPerInch() const { return m_perInch; }
    void setPerInch(int ppi);

    // Cells and geometry.
    int RowCount() const;
    int ColCount() const;
    int FixedRows() const;
    int FixedCols() const;
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    int Row() const;
    int Col() const;
    // Makes a cell current (a fixed cell cannot be); the entry rules run on it.
    void setCurrentCell(int row, int col);
    int TopRow() const;
    void setTopRow(int row);
    // After the sheet changed outside the grid (rows added or removed, the sheet replaced): the grid
    // shows it anew, the same rows in view.
    void reloadSheet();
    // The selected block: left/right are columns, top/bottom rows.
    QRect Selection() const;
    void setSelection(const QRect& cells);
    int ColWidths(int col) const;
    // A width below 0 hides the column.
    void setColWidths(int col, int width);
    int DefaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int height);
    // A cell's rectangle in widget coordinates; empty when it is out of view.
    QRect CellRect(int row, int col) const;
    // The cell under a point in widget coordinates; false outside the cells.
    bool MouseToCell(const QPoint& pos, int* row, int* col) const;

    // Operations of the editor and the number texts.
    void Clear();
    void UpdateCell();
    void PasteFromClipboard(const QString& text);
    void CellHideShow();
    int ChengeWidthSize(int col);
    void ApplyColLengths();
    QString ShowNumGrid(int col, const QString& s, bool sComma, bool* err = nullptr) const;
    static QString CommaCut(const QString& t);
    QString mSetTitleWidht(int col, const QString& title) const;

    // The input method now (imeKeep changes nothing), and what entering a cell of a column does to it.
    void setImeMode(TImeMode mode);
    TImeMode imeMode() const { return m_ime; }
    void setColumnIme(int col, TImeMode mode);
    QString preeditText() const { return m_preedit; }

    // Consulted before a cell becomes current by a key, a click or setCurrentCell; false refuses.
    void setSelectCellFilter(std::function<bool(int row, int col)> filter) { m_selectFilter = std::move(filter); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // Every key, before the grid moves for it.
    void keyDown(GridKey* key);
    // A cell became current (after the entry rules ran).
    void selectCell(int row, int col);
    // The editor changed a cell's text; the slot may check and rewrite the cell.
    void editTextSet(int row, int col, const QString& text);
    // After every insertion, deletion, sign or decimal change of the own editor.
    void changed();
    // After a cell (fixed cells included) was drawn; paint extra marks here.
    void drawCell(QPainter* painter, int row, int col, const QRect& rect);
    // Mouse events on cells; row and col are -1 outside them.
    void cellMousePressed(QMouseEvent* event, int row, int col);
    void cellMouseMoved(QMouseEvent* event, int row, int col);
    void cellMouseReleased(QMouseEvent* event, int row, int col);
    void cellDoubleClicked(int row, int col);
    void insertModeChanged(bool insert);
    // The user dragged a column border.
    void columnResized(int col, int width);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    friend class GridDelegate;
    friend class GridHeader;

    // EditHost
    QString cellText(int row, int col) const override { return cell(row, col); }
    void setCellText(int row, int col, const QString& text) override { setCell(row, col, text); }
    int colCount() const override { return ColCount(); }
    int colWidth(int col) const override { return ColWidths(col); }
    void setColWidth(int col, int width) override { setColWidths(col, width); }
    int spareWidth() const override;
    int textWidth(const QString& text) const override;
    void beep() override;
    void editChanged() override { emit changed(); }
    void notifyEditText(int row, int col, const QString& text) override { emit editTextSet(row, col, text); }

    bool ownEditor() const { return m_mode == TColumnMode::stExtGrid; }
    bool allowedCell(int row, int col);
    int sheetRowOf(const QModelIndex& index) const;
    int sheetColOf(const QModelIndex& index) const;
    QRect currentCellViewportRect() const;
    int xInText(const QModelIndex& index, const QPoint& viewportPos) const;
    // Width of the composition drawn at the caret, 0 when none.
    int composedWidth() const;
    void updateFontInfo();
    void applyWidths();
    void applyWidth(int col);
    void onSectionResized(int logical, int oldSize, int newSize);
    void onSheetReset();
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void commitComposition();
    void refreshCaret();
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void paintEditCell(QPainter* painter, const QRect& rect);
    void paintFixedCell(QPainter* painter, const QRect& rect, int row, int col);
    void paintFixedBackground(QPainter* painter, const QRect& rect, bool titleRow);
    QBrush selectionBrush(const QRect& rect) const;
    bool headerMouse(QObject* watched, QEvent* event);
    void stringEditorEdited(const QModelIndex& index, const QString& text);
    bool editorKeyDown(QKeyEvent* event);
    bool standardEditorHasFocus() const;
    bool extendBlock(QKeyEvent* event);
    static bool cursorActionOf(int key, CursorAction* action);

    EditModel m_edit{*this};
    SheetTableModel* m_model = nullptr;
    Platform* m_platform = nullptr;
    GridHeader* m_hHeader = nullptr;
    GridHeader* m_vHeader = nullptr;
    GridDelegate* m_delegate = nullptr;
    QAbstractButton* m_corner = nullptr; // the cell where the title row meets the first column
    TColumnMode m_mode = TColumnMode::stExtGrid;
    TGridStyle m_style = TGridStyle::gdsClassic;
    std::function<bool(int, int)> m_selectFilter;
    QList<TImeMode> m_columnIme;
    TImeMode m_ime = TImeMode::imeOpen; // left to the system until a column or the owner says otherwise
    QString m_preedit;
    QString m_dropEcho; // the input method's late echo of text already committed
    int m_perInch = 96;
    int m_rowHeight = 24;
    int m_busy = 0; // the editor is writing cells itself
    bool m_applyingWidths = false;
    bool m_programmaticMove = false;
    bool m_dragInCell = false;
    bool m_extending = false;
    bool m_viewKey = false;              // the view itself is handling a key (and may open the editor with it)
    QPoint m_resetCell{-1, -1};          // column and row current before the sheet was rebuilt
    QPersistentModelIndex m_rangeAnchor; // where a Shift-extended block starts
    bool m_caretOn = true;
    QTimer m_blink;
};
