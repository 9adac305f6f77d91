#include "lists/listeditor.h"

#include "core/codec.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/sheetmodel.h"
#include "lists/listmessages.h"
#include "lists/pickerload.h"

#include <QDir>
#include <QFileInfo>

using listfiles::ListKind;
using listfiles::ListRow;
using namespace listedit;

namespace listedit {

const Twin& twinOf(ListKind kind) {
    static const Twin kamoku{ListKind::Kamoku,
                             listmsg::kamokuEditorCaption,
                             {QStringLiteral("  No"), QStringLiteral("    科目名"), QStringLiteral("表示")},
                             QStringLiteral("16,4"),
                             QStringLiteral(".kmd"),
                             QStringLiteral("NewFile.kmd"),
                             10009,
                             true,
                             true,
                             false,
                             MsgType::Confirmation,
                             false};
    static const Twin tekiyou{
        ListKind::Tekiyou,
        listmsg::tekiyouEditorCaption,
        {QStringLiteral("  No"), QStringLiteral("            摘  要"), QStringLiteral("  科目名")},
        QStringLiteral("34,11"),
        QStringLiteral(".tkd"),
        QStringLiteral("NewFile.tkd"),
        10010,
        false,
        false,
        true,
        MsgType::Information,
        true};
    return kind == ListKind::Kamoku ? kamoku : tekiyou;
}

} // namespace listedit

namespace {

// A new list starts with this many empty rows.
constexpr int kNewRows = 14;
// Only a list of this many rows or more loses its empty end rows on closing.
constexpr int kTrimFrom = 20;

} // namespace

ListEditor::ListEditor(MainState& s, ListKind kind) : m_state(s), m_twin(twinOf(kind)) {
    m_openedName = listName();
    m_grid.setRowCount(1);
    for (int c = 0; c < kColumns; ++c)
        m_grid.set(0, c, m_twin.titles[std::size_t(c)]);
    m_grid.setFont(s.sheet.font());
    m_grid.setRowHeight(s.sheet.rowHeight());
    newRows(kNewRows);
}

QString& ListEditor::listName() {
    return m_twin.kind == ListKind::Kamoku ? m_state.com.KamokuName : m_state.com.TekiyouName;
}

ListPlace& ListEditor::place() {
    return m_twin.kind == ListKind::Kamoku ? m_state.kamokuEditor : m_state.tekiyouEditor;
}

QString ListEditor::noteName() {
    return listfiles::currentNote(m_state).TitleName;
}

// The file dialogs open in CodeDir, or in the data root's CashCode folder when it is gone.
QString ListEditor::listFolder() {
    if (!m_state.com.CodeDir.isEmpty() && QFileInfo(m_state.com.CodeDir).isDir())
        return m_state.com.CodeDir;
    return QDir::toNativeSeparators(QDir(m_state.dataRootDir).filePath(QStringLiteral("CashCode")));
}

QString ListEditor::maxText() const {
    return StatusText::maxText(rows());
}

void ListEditor::setCaptionFor(const QString& path) {
    m_fileName = path;
    m_caption = m_twin.caption + u'（' + QFileInfo(path).fileName() + u'）';
}

void ListEditor::FormCreate() {
    QString& name = listName();
    if (name.isEmpty()) {
        NoteRecord& note = listfiles::currentNote(m_state);
        QString& noteList = m_twin.kind == ListKind::Kamoku ? note.useKamoku : note.useTekiyou;
        if (noteList.isEmpty())
            noteList = listfiles::defaultListPath(m_state, m_twin.kind);
        name = noteList;
    }
    m_openedName = name;
    setCaptionFor(name);
    LoadFile(name);
    const ListPlace& remembered = place();
    row = std::clamp(remembered.selected, 1, std::max(1, rows()));
    topRow = std::clamp(remembered.top, 1, std::max(1, rows()));
    selection = QRect(col, row, 1, 1);
}

bool ListEditor::LoadFile(const QString& path) {
    const listfiles::ReadResult read = listfiles::readListFile(listfiles::resolveListPath(path));
    if (read.status == codec::Status::Missing) {
        m_state.prompter.information(m_twin.kind == ListKind::Kamoku ? listmsg::kamokuFileBad
                                                                     : listmsg::tekiyouFileBad);
        return false;
    }
    if (!read.ok()) {
        m_state.prompter.information(listmsg::readFailed(path));
        return false;
    }
    if (!read.rows.empty()) {
        m_grid.setRowCount(int(read.rows.size()) + 1);
        for (int r = 1; r <= rows(); ++r) {
            const ListRow& line = read.rows[std::size_t(r - 1)];
            m_grid.row(r) = Sheet::Row{line.no, line.name, line.third};
        }
    }
    clampCursor();
    gModified = false;
    sinki = false;
    return true;
}

// ---- files ----

listedit::SaveResult ListEditor::FileSave(bool saveAs) {
    QString target = listName();
    if (saveAs || sinki || target.isEmpty()) {
        FileDialogRequest request;
        request.initialDir = listFolder();
        request.defaultExt = m_twin.extension.mid(1);
        request.filter = noteName() + QStringLiteral("(*") + m_twin.extension + QStringLiteral(")|*") +
                         m_twin.extension + u'|' + listmsg::allFiles;
        request.fileName = QFileInfo(m_fileName).fileName();
        request.mustExist = false;
        request.confirmOverwrite = true;
        target = m_state.prompter.saveFileDialog(request);
        if (target.isEmpty())
            return SaveResult::Cancelled;
        // A copy on removable media is written, but the note keeps using its own list.
        if (!m_state.platform.isRemovablePath(target)) {
            listName() = target;
            m_state.com.CodeDir = QDir::toNativeSeparators(QFileInfo(target).path());
            setCaptionFor(target);
        }
    }
    std::vector<ListRow> lines;
    lines.reserve(std::size_t(rows()));
    for (int r = 1; r <= rows(); ++r)
        lines.push_back({m_grid.at(r, 0), m_grid.at(r, kNameCol), m_grid.at(r, kThirdCol)});
    const codec::WriteResult written = listfiles::writeListFile(target, lines);
    if (!written.ok()) {
        m_state.prompter.information(codec::describeWriteError(target, written));
        return SaveResult::Failed;
    }
    gModified = false;
    m_saved = true;
    return SaveResult::Saved;
}

// A changed list is saved first when the user wants it; a save that was cancelled or failed stops
// the command, so the list is never dropped unsaved.
bool ListEditor::askToSave() {
    if (!gModified)
        return true;
    if (m_twin.extraBeep)
        m_state.platform.beep();
    const int answer =
        m_state.prompter.ShowMsgDlg(listmsg::saveQuestion, MsgType::Confirmation, MsgButton::YesNo, MsgDefault::Yes);
    return answer != ModalResult::mrYes || FileSave(false) == SaveResult::Saved;
}

bool ListEditor::FileNew() {
    if (!askToSave())
        return false;
    m_fileName = m_twin.newFileName;
    m_caption = m_twin.caption + u'（' + m_twin.newFileName + u')';
    listName().clear();
    newRows(kNewRows);
    row = 1;
    col = kNameCol;
    selection = QRect(col, row, 1, 1);
    gModified = false;
    sinki = true;
    return true;
}

bool ListEditor::FileOpen() {
    FileDialogRequest request;
    request.initialDir = listFolder();
    request.defaultExt = m_twin.extension.mid(1);
    request.filter = noteName() + QStringLiteral("(*") + m_twin.extension + QStringLiteral(")|*") + m_twin.extension;
    request.mustExist = true;
    const QString chosen = m_state.prompter.openFileDialog(request);
    if (chosen.isEmpty() || !askToSave())
        return false;
    if (!chosen.contains(m_twin.extension, Qt::CaseInsensitive)) {
        m_state.prompter.information(listmsg::wrongListFile(noteName()));
        return false;
    }
    // The file becomes the list only once it was read: a later save must not replace a file
    // that could not be loaded with the rows shown.
    if (!LoadFile(chosen))
        return false;
    listName() = chosen;
    m_state.com.CodeDir = QDir::toNativeSeparators(QFileInfo(chosen).path());
    setCaptionFor(chosen);
    return true;
}

void ListEditor::trimEmptyEnd() {
    if (rows() < kTrimFrom)
        return;
    int last = rows();
    while (last > 1 && m_grid.at(last, kNameCol).isEmpty())
        --last;
    m_grid.setRowCount(last + 1);
    clampCursor();
}

bool ListEditor::checkShowFlags() {
    for (int r = 1; r <= rows(); ++r) {
        const QString& flag = m_grid.at(r, kThirdCol);
        if (flag == QStringLiteral("1") || flag == QStringLiteral("0"))
            continue;
        m_state.prompter.information(listmsg::badShowFlag(r));
        return false;
    }
    return true;
}

bool ListEditor::FormCloseQuery() {
    if (gModified) {
        trimEmptyEnd();
        if (m_twin.extraBeep)
            m_state.platform.beep();
        const int answer = m_state.prompter.ShowMsgDlg(listmsg::saveQuestion, m_twin.closeType, MsgButton::YesNoCancel,
                                                       MsgDefault::Yes);
        if (answer == ModalResult::mrCancel)
            return false;
        if (answer == ModalResult::mrYes) {
            if (m_twin.checksShowFlags && !checkShowFlags())
                return false;
            // Cancelling the file dialog of a new list closes without saving; a failed write
            // keeps the window open with the list still marked as changed.
            if (FileSave(false) == SaveResult::Failed)
                return false;
        }
    }
    // The sheet's number look-up reads the picker's rows: they follow a saved or another list.
    if (m_saved || listName() != m_openedName)
        listfiles::loadPicker(m_state, m_twin.kind);
    place() = {row, topRow};
    UndoListOld.clear();
    UndoListNew.clear();
    return true;
}

// ---- rows ----

void ListEditor::newRows(int count) {
    m_grid.setRowCount(count + 1);
    for (int r = 1; r <= count; ++r)
        m_grid.row(r) = Sheet::Row{listfiles::rowNumberText(r)};
}

void ListEditor::renumber(int from) {
    for (int r = std::max(1, from); r <= rows(); ++r)
        m_grid.set(r, 0, listfiles::rowNumberText(r));
}

void ListEditor::insertRowAt(int r) {
    m_grid.insertRow(r);
    renumber(r);
}

void ListEditor::appendRow() {
    m_grid.insertRow(rows() + 1);
    renumber(rows());
}

void ListEditor::clampCursor() {
    row = std::clamp(row, 1, std::max(1, rows()));
    col = std::clamp(col, kNameCol, kThirdCol);
}

bool ListEditor::rowLimitReached() {
    if (rows() < kMaxRows)
        return false;
    m_state.prompter.information(listmsg::rowLimit);
    return true;
}

// The rows share their texts with the list, so a snapshot costs little.
std::vector<Sheet::Row> ListEditor::snapshot() const {
    std::vector<Sheet::Row> kept;
    kept.reserve(std::size_t(rows()));
    for (int r = 1; r <= rows(); ++r)
        kept.push_back(m_grid.row(r));
    return kept;
}

void ListEditor::restore(const std::vector<Sheet::Row>& kept) {
    m_grid.setRowCount(int(kept.size()) + 1);
    for (int r = 1; r <= rows(); ++r)
        m_grid.row(r) = kept[std::size_t(r - 1)];
    clampCursor();
}

// Every row command records the list after it too, so a second undo always brings back the
// state the last command left.
void ListEditor::recordAfter() {
    UndoListNew = snapshot();
    oldOn = true;
    gModified = true;
}

void ListEditor::InsertLine() {
    if (rows() < 1 || rowLimitReached())
        return;
    recordBefore();
    insertRowAt(row);
    recordAfter();
}

void ListEditor::AddLine() {
    if (rowLimitReached())
        return;
    recordBefore();
    appendRow();
    recordAfter();
}

QString ListEditor::selectionText() const {
    QString text;
    for (int r = selection.top(); r <= selection.bottom(); ++r) {
        QStringList cells;
        for (int c = selection.left(); c <= selection.right(); ++c)
            cells << m_grid.at(r, c);
        text += cells.join(u'\t') + QStringLiteral("\r\n");
    }
    return text;
}

void ListEditor::Copy() {
    m_state.platform.setClipboardText(selectionText());
    line1 = selection.left() == kNameCol && selection.right() == kThirdCol;
}

void ListEditor::Cut() {
    if (rows() <= 1)
        return;
    recordBefore();
    Copy();
    const int top = std::clamp(selection.top(), 1, rows());
    const int bottom = std::clamp(selection.bottom(), top, rows());
    for (int r = bottom; r >= top; --r)
        m_grid.removeRow(r);
    // A list keeps one row to type into.
    if (rows() == 0)
        appendRow();
    renumber(top);
    row = top;
    clampCursor();
    selection = QRect(col, row, 1, 1);
    recordAfter();
}

bool ListEditor::canPaste() const {
    return !m_state.platform.clipboardText().isEmpty();
}

// One line of pasted text into row r, its TAB-separated fields from the block's left column on;
// fields beyond the last column are dropped. False when the row limit stops the paste.
bool ListEditor::pasteLine(const QString& line, int r) {
    if (line1 || r > rows()) {
        if (rowLimitReached())
            return false;
        line1 ? insertRowAt(r) : appendRow();
    }
    const QStringList fields = line.split(u'\t');
    for (int i = 0; i < fields.size() && selection.left() + i < kColumns; ++i)
        m_grid.set(r, selection.left() + int(i), fields.at(i));
    return true;
}

// Whole rows copied here are inserted before the block's top row; cells copied from here or
// elsewhere overwrite from the block's top left cell down, adding rows past the end. A last line
// without a line end is pasted too.
void ListEditor::Paste() {
    if (line1 && selection.left() != kNameCol) {
        m_state.prompter.information(listmsg::pasteNeedsNameCell);
        return;
    }
    const QString text = m_state.platform.clipboardText();
    if (text.isEmpty())
        return;
    recordBefore();
    int r = selection.top();
    for (const QString& line : codec::splitLines(text)) {
        if (!pasteLine(line, r))
            break;
        ++r;
    }
    recordAfter();
}

void ListEditor::Undo() {
    const std::vector<Sheet::Row>& back = oldOn ? UndoListOld : UndoListNew;
    if (back.empty())
        return;
    restore(back);
    oldOn = !oldOn;
    gModified = true;
    selection = QRect(col, row, 1, 1);
}

// ---- keys and mouse ----

void ListEditor::EnterKey() {
    const bool toNextRow =
        enterDirection == EnterDirection::Down || (enterDirection == EnterDirection::Right && col == kThirdCol);
    if (enterDirection == EnterDirection::Right)
        col = col == kThirdCol ? kNameCol : col + 1;
    if (toNextRow && row < kMaxRows) {
        if (row == rows())
            AddLine();
        row = std::min(row + 1, rows());
    }
    selection = QRect(col, row, 1, 1);
}

bool ListEditor::DownKey(bool shift) {
    if (row != rows())
        return false;
    if (!shift) {
        AddLine();
        row = rows();
        selection = QRect(col, row, 1, 1);
    }
    return true;
}

void ListEditor::KeyDown(bool ctrlAlone) {
    if (!ctrlAlone)
        SelectCellOk = false;
}

void ListEditor::CellSelected(int r, int c) {
    row = r;
    col = c;
    SelectCellOk = true;
}

void ListEditor::SelectRows(int from, int to) {
    from = std::clamp(from, 1, rows());
    to = std::clamp(to, 1, rows());
    row = to;
    col = kNameCol;
    selection = QRect(QPoint(kNameCol, std::min(from, to)), QPoint(kThirdCol, std::max(from, to)));
    SelectCellOk = true;
}

// ---- the Settings menu ----

namespace {

void showEditor(MainState& s, ListKind kind) {
    s.prompter.showListEditor(s, kind);
    s.TimeOver = 0;
}

} // namespace

void MakeKamokuClick(MainState& s) {
    showEditor(s, ListKind::Kamoku);
}

void MakeTekiyouClick(MainState& s) {
    showEditor(s, ListKind::Tekiyou);
}
