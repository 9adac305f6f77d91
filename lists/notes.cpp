/*
 * Backs the note registry dialog with a Sheet listing the notes and nine edit buffers for the
 * selected note's seven column titles and two list files. selectRow copies a note into the
 * buffers, and StoreNoteFields copies them back into the state's NoteRec. OKBtnClick checks the
 * list files before its final store. FormCloseQuery writes NoteCom.ini, may switch the current
 * note, then reads the file again. After an OK, ApplyNoteTitles pushes the current note's titles
 * and list paths into the settings and reloads both pickers.
 */
#include "lists/notes.h"

#include "core/platform.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/sheetmodel.h"
#include "lists/listfiles.h"
#include "lists/listmessages.h"
#include "lists/pickerload.h"

#include <QDir>
#include <QFileInfo>

using listfiles::ListKind;

namespace {

// A list file box that names only a folder holds no file.
bool namesFile(const QString& path) {
    return !QFileInfo(QDir::fromNativeSeparators(path)).fileName().isEmpty();
}

QString codeFolder(const MainState& s) {
    return QDir(s.dataRootDir).filePath(QStringLiteral("CashCode"));
}

} // namespace

// Grid row r shows note r - 1; row 0 holds the headers.
NoteRegistry::NoteRegistry(MainState& s) : oldTitle(s.noteIndex), m_state(s) {
    m_grid.setRowCount(kNoteCount + 1);
    m_grid.set(0, 0, QStringLiteral(" No"));
    m_grid.set(0, 1, QStringLiteral("      出納帳名"));
    for (int r = 1; r <= kNoteCount; ++r) {
        m_grid.set(r, 0, listfiles::rowNumberText(r));
        m_grid.set(r, 1, noteOf(r).TitleName);
    }
    m_grid.setFont(s.sheet.font());
    m_grid.setRowHeight(s.sheet.rowHeight());
    // noteIndex is 0-based and grid rows are 1-based; the clamp keeps an out-of-range index on a
    // real note.
    selectRow(std::clamp(s.noteIndex, 0, kNoteCount - 1) + 1);
}

void NoteRegistry::selectRow(int row) {
    m_row = std::clamp(row, 1, kNoteCount);
    const NoteRecord& note = noteOf(m_row);
    m_edits = {note.NoTxt,     note.ymdTxt, note.kamokuTxt, note.tekiyouTxt, note.inkinTxt,
               note.outkinTxt, note.zanTxt, note.useKamoku, note.useTekiyou};
    // An empty file box starts in the list folder.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(m_state.com.CodeDir) + u'/');
    for (const int edit : {kKamokuEdit, kTekiyouEdit}) {
        if (m_edits[std::size_t(edit)].isEmpty())
            m_edits[std::size_t(edit)] = folder;
    }
}

void NoteRegistry::StoreNoteFields() {
    NoteRecord& note = noteOf(m_row);
    const QString& name = m_grid.at(m_row, 1);
    note.TitleName = name;
    // A note with no name keeps its previous titles and list files.
    if (name.isEmpty())
        return;
    std::array<QString*, kTitleEdits> titles{&note.NoTxt,    &note.ymdTxt,    &note.kamokuTxt, &note.tekiyouTxt,
                                             &note.inkinTxt, &note.outkinTxt, &note.zanTxt};
    for (int i = 0; i < kTitleEdits; ++i)
        *titles[std::size_t(i)] = m_edits[std::size_t(i)];
    // The folder a box starts in is no list file: such a note keeps to the default list.
    const QString& kamoku = m_edits[kKamokuEdit];
    const QString& tekiyou = m_edits[kTekiyouEdit];
    // A box naming only a folder, such as the one selectRow filled in, stores an empty path.
    note.useKamoku = namesFile(kamoku) ? kamoku : QString();
    note.useTekiyou = namesFile(tekiyou) ? tekiyou : QString();
}

void NoteRegistry::chooseListFile(bool tekiyou) {
    FileDialogRequest request;
    request.initialDir = QDir::toNativeSeparators(codeFolder(m_state));
    request.defaultExt = tekiyou ? QStringLiteral("tkd") : QStringLiteral("kmd");
    request.filter = tekiyou ? listmsg::tekiyouFileFilter : listmsg::kamokuFileFilter;
    request.mustExist = true;
    const QString chosen = m_state.prompter.openFileDialog(request);
    // An empty result means the chooser was cancelled, and the box is left alone.
    if (chosen.isEmpty())
        return;
    m_edits[std::size_t(tekiyou ? kTekiyouEdit : kKamokuEdit)] = chosen;
    // The choice goes into the note at once, without waiting for OK.
    StoreNoteFields();
}

// A named list file must exist and must not lie on removable media.
bool NoteRegistry::checkListFile(int edit) {
    const QString& path = m_edits[std::size_t(edit)];
    // A box naming only a folder passes, because the default list is used.
    if (!namesFile(path))
        return true;
    const bool tekiyou = edit == kTekiyouEdit;
    // Looked up through resolveListPath, so a name differing only in letter case still counts as
    // present.
    if (!QFileInfo::exists(listfiles::resolveListPath(path))) {
        // Only the tekiyou check beeps before its message.
        if (tekiyou)
            m_state.platform.beep();
        m_state.prompter.information(tekiyou ? listmsg::tekiyouFileMissing : listmsg::kamokuFileMissing);
        return false;
    }
    const QString drive = m_state.platform.removableRootOf(path);
    if (drive.isEmpty())
        return true;
    const QString shown = QDir::toNativeSeparators(drive);
    m_state.prompter.information(tekiyou ? listmsg::tekiyouOnRemovable(shown) : listmsg::kamokuOnRemovable(shown));
    return false;
}

QString NoteRegistry::listOrDefault(int edit, bool tekiyou) const {
    const QString& path = m_edits[std::size_t(edit)];
    return namesFile(path) ? path : listfiles::defaultListPath(m_state, tekiyou ? ListKind::Tekiyou : ListKind::Kamoku);
}

bool NoteRegistry::OKBtnClick() {
    // The kamoku box is checked first, and a failure stops there; the note is changed only once
    // both files pass.
    if (!checkListFile(kKamokuEdit) || !checkListFile(kTekiyouEdit))
        return false;
    StoreNoteFields();
    NoteRecord& note = noteOf(m_row);
    // Unlike StoreNoteFields, these put the default CashCode path in place of a folder-only box,
    // and they run even when the name is empty.
    note.useKamoku = listOrDefault(kKamokuEdit, false);
    note.useTekiyou = listOrDefault(kTekiyouEdit, true);
    return true;
}

bool NoteRegistry::FormCloseQuery(bool ok) {
    if (ok) {
        // A table that could not be written keeps the dialog open, with the edits.
        if (!WriteNoteCom(m_state.NoteRec, m_state.dataRootDir, m_state.prompter))
            return false;
        // oldTitle is 0-based and m_row 1-based, so this compares the selected row with the note
        // that was current at open.
        if (m_row != oldTitle + 1) {
            m_state.platform.beep();
            const int answer = m_state.prompter.ShowMsgDlg(listmsg::noteChangeQuestion, MsgType::Warning,
                                                           MsgButton::YesNo, MsgDefault::Yes);
            // Answering No keeps the current note, with the table already written.
            if (answer == ModalResult::mrYes) {
                if (noteOf(m_row).TitleName.isEmpty()) {
                    m_state.platform.beep();
                    m_state.prompter.information(listmsg::emptyNoteChosen);
                    return false;
                }
                m_state.noteIndex = m_row - 1;
                // Exactly one note ends with useNameFlg 1.
                for (int i = 0; i < kNoteCount; ++i)
                    m_state.NoteRec[std::size_t(i)].useNameFlg = i == m_state.noteIndex ? 1 : 0;
                if (!WriteNoteCom(m_state.NoteRec, m_state.dataRootDir, m_state.prompter))
                    return false;
            }
        }
    }
    // Reached on cancel too: the table is read back from NoteCom.ini, replacing unsaved edits in
    // NoteRec.
    ReadNoteCom(m_state.NoteRec, m_state.dataRootDir, m_state.prompter);
    return true;
}

void ApplyNoteTitles(MainState& s) {
    DrawTitle(s, true);
    GetCellToTitle(s);
    SetNoteCaption(s);
    NoteRecord& note = s.NoteRec[std::size_t(s.noteIndex)];
    if (!note.useKamoku.isEmpty()) {
        // The kamoku list's own folder becomes CodeDir, so a default tekiyou path made below lies
        // beside the kamoku file.
        s.com.CodeDir = QDir::toNativeSeparators(QFileInfo(note.useKamoku).path());
        s.com.KamokuName = note.useKamoku;
    } else {
        s.com.CodeDir = QDir::toNativeSeparators(codeFolder(s));
        s.com.KamokuName = QDir::toNativeSeparators(QDir(s.com.CodeDir).filePath(QStringLiteral("Kamoku.kmd")));
    }
    // The default tekiyou path is stored in the note in memory too.
    if (note.useTekiyou.isEmpty())
        note.useTekiyou = QDir::toNativeSeparators(QDir(s.com.CodeDir).filePath(QStringLiteral("Tekiyou.tkd")));
    s.com.TekiyouName = note.useTekiyou;
    // The titles are saved with the book.
    s.sheetModified = true;
    // The sheet's number look-up follows the note's lists at once.
    listfiles::loadPicker(s, ListKind::Kamoku);
    listfiles::loadPicker(s, ListKind::Tekiyou);
}

void SetTitleClick(MainState& s) {
    if (s.prompter.showTitleDlg(s) == ModalResult::mrOk)
        ApplyNoteTitles(s);
    // Reset whichever way the dialog closed.
    s.TimeOver = 0;
}
