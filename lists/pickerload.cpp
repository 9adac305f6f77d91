/*
 * Chooses the file a list picker reads, loads it and fills the state's PickerList for that kind.
 * pickerListPath picks the path, and loadPicker reads it through readListFile and filters the rows
 * through showRows. loadPicker then builds the caption and the row count text. For settings older
 * than kFlagVersion the kamoku list is read with every flag forced to "1" and then written back.
 */
#include "lists/pickerload.h"

#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/settingsfile.h"
#include "core/sheetmodel.h"
#include "lists/listmessages.h"

#include <QDir>
#include <QFileInfo>

namespace listfiles {

namespace {

// Versions before 2.21 wrote kamoku lists without the 表示 flag.
constexpr int kFlagVersion = 221;

void showRows(PickerList& list, const std::vector<ListRow>& rows, ListKind kind) {
    list.items.clear();
    list.thirds.clear();
    for (const ListRow& row : rows) {
        // Tekiyou rows all pass. Kamoku rows with any other flag, empty included, are dropped, so
        // picker row numbers count only the kept rows; items and thirds stay the same length.
        if (kind == ListKind::Kamoku && row.third != QStringLiteral("1"))
            continue;
        list.items << row.name;
        list.thirds << row.third;
    }
}

// Writes the upgraded kamoku list back from the rows the picker shows, every flag "1".
void writeUpgraded(MainState& s, const QString& path, const PickerList& list) {
    std::vector<ListRow> rows;
    rows.reserve(std::size_t(list.rows()));
    // Rows are renumbered with padding, so the rewritten file numbers them "    1" onwards.
    for (int n = 1; n <= list.rows(); ++n)
        rows.push_back({rowNumberText(n), list.item(n), QStringLiteral("1")});
    const codec::WriteResult written = writeListFile(path, rows);
    // A failed write is only reported, and the load still counts as done.
    if (!written.ok())
        s.prompter.information(codec::describeWriteError(path, written));
}

} // namespace

QString defaultListPath(const MainState& s, ListKind kind) {
    const QString name = kind == ListKind::Kamoku ? QStringLiteral("Kamoku.kmd") : QStringLiteral("Tekiyou.tkd");
    return QDir::toNativeSeparators(QDir(QDir(s.dataRootDir).filePath(QStringLiteral("CashCode"))).filePath(name));
}

NoteRecord& currentNote(MainState& s) {
    const int index = s.noteIndex >= 0 && s.noteIndex < int(s.NoteRec.size()) ? s.noteIndex : 0;
    return s.NoteRec[std::size_t(index)];
}

QString pickerListPath(MainState& s, ListKind kind) {
    NoteRecord& note = currentNote(s);
    const bool kamoku = kind == ListKind::Kamoku;
    QString path = kamoku ? s.com.KamokuName : s.com.TekiyouName;
    if (path.isEmpty())
        path = kamoku ? note.useKamoku : note.useTekiyou;
    if (path.isEmpty()) {
        path = defaultListPath(s, kind);
        // Only the tekiyou default is stored in the note and written to NoteCom.ini at once; the
        // kamoku default is not stored.
        if (!kamoku) {
            note.useTekiyou = path;
            WriteNoteCom(s.NoteRec, s.dataRootDir, s.prompter);
        }
    }
    return resolveListPath(path);
}

PickerLoad loadPicker(MainState& s, ListKind kind) {
    PickerLoad load;
    if (s.instError || s.gSetup)
        return load; // no lists before the installation is complete
    const bool kamoku = kind == ListKind::Kamoku;
    const QString path = pickerListPath(s, kind);
    // A gVersion of 220 upgrades; 221 does not.
    const bool upgrade = kamoku && s.com.gVersion < kFlagVersion;
    const ReadResult read = readListFile(path, upgrade);
    // Both failures return before the PickerList is touched, so it keeps the rows loaded earlier.
    if (read.status == codec::Status::Missing) {
        s.prompter.information(kamoku ? listmsg::kamokuFileBad : listmsg::tekiyouFileBad);
        return load;
    }
    if (!read.ok()) {
        s.prompter.information(listmsg::readFailed(path));
        return load;
    }
    PickerList& list = kamoku ? s.kamokuPicker : s.tekiyouPicker;
    showRows(list, read.rows, kind);
    load.loaded = true;
    load.caption =
        (kamoku ? listmsg::kamokuCaption : listmsg::tekiyouCaption) + u'（' + QFileInfo(path).fileName() + u'）';
    load.maxText = StatusText::maxText(list.rows());
    // Written after the list is filled, from the rows it now holds.
    if (upgrade)
        writeUpgraded(s, path, list);
    return load;
}

} // namespace listfiles
