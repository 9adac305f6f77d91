#pragma once

#include "core/mainstate.h"
#include "core/sheet.h"

#include <QString>

#include <array>

// The note registry (ノート名の設定) without its window. It edits the state's note table in
// place; closing with OK writes NoteCom.ini and may make another note current, and every close
// reads NoteCom.ini again, so a cancel drops the edits.
class NoteRegistry {
public:
    // The edit boxes: Edit1 to Edit7 the seven column titles, Edit8 and Edit9 the list files.
    static constexpr int kTitleEdits = 7;
    static constexpr int kKamokuEdit = 7;
    static constexpr int kTekiyouEdit = 8;
    using Edits = std::array<QString, 9>;

    explicit NoteRegistry(MainState& s);

    // Row 0 the titles, then a row a note: column 0 its number, column 1 its name.
    Sheet& grid() { return m_grid; }
    int row() const { return m_row; }
    const Edits& edits() const { return m_edits; }
    void setEdit(int index, const QString& text) { m_edits[std::size_t(index)] = text; }

    // Selecting a grid row shows its note in the edit boxes.
    void selectRow(int row);
    // The grid row's name, titles and list files into its note; an empty name only clears the name.
    void StoreNoteFields();
    // The file chooser of KamokuButton (tekiyou: TekiyouButton) into Edit8 (Edit9).
    void chooseListFile(bool tekiyou);
    // The checks of OKBtn; false keeps the dialog open.
    bool OKBtnClick();
    // Closing with OK or cancelling; false keeps the dialog open.
    bool FormCloseQuery(bool ok);

    int oldTitle; // the note current when the dialog opened

private:
    NoteRecord& noteOf(int row) { return m_state.NoteRec[std::size_t(row - 1)]; }
    bool checkListFile(int edit);
    QString listOrDefault(int edit, bool tekiyou) const;

    MainState& m_state;
    Sheet m_grid;
    int m_row = 1;
    Edits m_edits;
};

// The Settings menu's 出納帳名の設定: the note registry, then on OK the sheet takes the current
// note's titles, name and list files.
void SetTitleClick(MainState& s);
void ApplyNoteTitles(MainState& s);
