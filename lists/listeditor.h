#pragma once

#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/sheet.h"
#include "lists/listfiles.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

#include <array>

// The kamoku and tekiyou list editors without their window: the rows, the file commands, the row
// commands with the clipboard, and the undo that alternates between the state before and after
// the last row command.
namespace listedit {

// A list holds at most this many rows.
constexpr int kMaxRows = 999;
// Columns of the editor's grid: 0 the row number, 1 the kamoku (tekiyou), 2 the 表示 flag (kamoku).
constexpr int kNameCol = 1;
constexpr int kThirdCol = 2;
constexpr int kColumns = 3;

// What sets the tekiyou editor apart from its kamoku twin.
struct Twin {
    listfiles::ListKind kind;
    QString caption;               // "科目リストの作成"
    std::array<QString, 3> titles; // of the grid's title row
    QString colLenList;            // the grid's column lengths from column 1
    QString extension;             // ".kmd"
    QString newFileName;           // the caption's file name after 新規作成
    int helpTopic;
    bool newOpenKeys;      // 新規作成 and 開く have their Ctrl+N and Ctrl+O
    bool checksShowFlags;  // closing with Yes wants every 表示 to be "1" or "0"
    bool japaneseThirdCol; // the third column takes Japanese input (the tekiyou's kamoku)
    MsgType closeType;     // type of the question on closing
    bool extraBeep;        // an information beep before the save questions
};
const Twin& twinOf(listfiles::ListKind kind);

enum class SaveResult { Saved, Cancelled, Failed };

} // namespace listedit

class ListEditor {
public:
    ListEditor(MainState& s, listfiles::ListKind kind);

    const listedit::Twin& twin() const { return m_twin; }
    // Row 0 the titles, column 0 the row numbers; list row k is grid row k.
    Sheet& grid() { return m_grid; }
    const Sheet& grid() const { return m_grid; }
    int rows() const { return m_grid.rowCount() - 1; }
    QString caption() const { return m_caption; }
    // "Max:" and the number of rows.
    QString maxText() const;

    // The file, the caption and the rows of a window being opened; the remembered rows restored.
    void FormCreate();

    // File commands. New and open ask to save a changed list first; both return false when they
    // stopped.
    bool FileNew();
    bool FileOpen();
    listedit::SaveResult FileSave(bool saveAs);
    // Closing: trims a long list, asks to save, checks the flags. False keeps the window open.
    bool FormCloseQuery();

    // Row commands at the current cell and selection.
    void InsertLine();
    void AddLine();
    void Cut();
    void Copy();
    void Paste();
    void Undo();
    bool canUndo() const { return !UndoListOld.empty(); }
    bool canCutCopy() const { return SelectCellOk; }
    bool canPaste() const;

    // Keys and the mouse.
    void EnterKey();
    // Down on the last row adds a row; true when the key was used.
    bool DownKey(bool shift);
    void KeyDown(bool ctrlAlone);
    void CellSelected(int row, int col);
    void CellEdited() { gModified = true; }
    // A press or drag on the number column: whole rows from `from` to `to`.
    void SelectRows(int from, int to);

    // The window's current cell, block (columns left..right, rows top..bottom) and top row.
    int row = 1;
    int col = listedit::kNameCol;
    QRect selection = QRect(listedit::kNameCol, 1, 1, 1);
    int topRow = 1;
    EnterDirection enterDirection = EnterDirection::Right;

    bool gModified = false;
    bool sinki = false; // started with 新規作成, no file yet
    bool oldOn = true;  // the next undo restores the "before" snapshot
    bool line1 = false; // the last copy took whole rows
    bool SelectCellOk = false;
    std::vector<Sheet::Row> UndoListOld; // the list before the last row command
    std::vector<Sheet::Row> UndoListNew; // and after it

private:
    QString& listName();
    ListPlace& place();
    QString noteName();
    QString listFolder();
    bool LoadFile(const QString& path);
    bool askToSave();
    bool checkShowFlags();
    void trimEmptyEnd();
    void setCaptionFor(const QString& path);
    void newRows(int count);
    void insertRowAt(int r);
    void appendRow();
    void renumber(int from);
    std::vector<Sheet::Row> snapshot() const;
    void restore(const std::vector<Sheet::Row>& rows);
    void recordBefore() { UndoListOld = snapshot(); }
    void recordAfter();
    QString selectionText() const;
    bool pasteLine(const QString& line, int r);
    void clampCursor();
    bool rowLimitReached();

    MainState& m_state;
    const listedit::Twin& m_twin;
    Sheet m_grid;
    QString m_caption;
    QString m_fileName;   // the file being edited (the caption's)
    QString m_openedName; // the settings' list file when the window opened
    bool m_saved = false;
};

// The Settings menu's 科目リストの作成 and 摘要リストの作成: the editor window until it closes.
void MakeKamokuClick(MainState& s);
void MakeTekiyouClick(MainState& s);
