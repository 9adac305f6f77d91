#pragma once

#include "lists/listfiles.h"

#include <QString>

struct MainState;
struct NoteRecord;

// Loading a list picker, without the window: which file, the kamoku flag filter and upgrade, the
// caption and the row count the window shows. The loaded rows go into the state's PickerList so
// the sheet's number look-up sees exactly what the picker shows.
namespace listfiles {

// The note chosen as current (note 0 while the index is out of range).
NoteRecord& currentNote(MainState& s);
// A list's default file in the data root's CashCode folder: Kamoku.kmd or Tekiyou.tkd.
QString defaultListPath(const MainState& s, ListKind kind);

// The file the picker reads: the settings' KamokuName (TekiyouName), else the current note's
// useKamoku (useTekiyou), else the default in the CashCode folder. The tekiyou picker stores that
// default into the note.
QString pickerListPath(MainState& s, ListKind kind);

struct PickerLoad {
    bool loaded = false;
    QString caption; // "科目リスト（Kamoku.kmd）"
    QString maxText; // "Max:3"
};

// Reads the list into s.kamokuPicker or s.tekiyouPicker. A missing or unreadable file shows its
// message and keeps the rows loaded before. The kamoku picker keeps only rows whose flag is "1",
// numbered in the order kept; settings written before version 2.21 have every flag set to "1"
// and the file written back.
PickerLoad loadPicker(MainState& s, ListKind kind);

} // namespace listfiles
