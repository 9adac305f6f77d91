#include "core/bookfile.h"

#include "core/amounttext.h"
#include "core/bookparts.h"
#include "core/codec.h"
#include "core/csvline.h"
#include "core/filemessages.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "core/startupmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

// Saving the book: its lines, the save commands and the save question.

using namespace bookparts;

namespace {

// The first amount of rows 1 and below that readAmount cannot read, named; empty when none.
QString firstUnreadableAmount(const Sheet& sh) {
    for (int r = 1; r < sh.rowCount(); ++r) {
        for (int c = Col::Inkin; c <= Col::Zan; ++c) {
            if (!isAmountText(sh.at(r, c)))
                return cellName(r, c, sh.at(r, c));
        }
    }
    return {};
}

// The file quotes nothing but a comma and escapes nothing: a cell beginning with a double quote,
// or holding one beside a comma, would be read back cut short and push the next cells out of
// their columns, and a line break would split the row. Such characters are written as their
// full-width forms so every cell stays in place.
QString storableCell(const QString& cell) {
    QString out = cell;
    if (out.startsWith(u'"') || (out.contains(u',') && out.contains(u'"')))
        out.replace(u'"', QChar(0xFF02));
    if (out.contains(u'\r') || out.contains(u'\n')) {
        out.replace(QLatin1String("\r\n"), QLatin1String(" "));
        out.replace(u'\r', u' ');
        out.replace(u'\n', u' ');
    }
    return out;
}

// True when storableCell would change the cell or the line needs it quoted: it holds a double
// quote, a comma or a line break. An amount is also cut (CommaCut) when it begins with a blank.
bool needsReshaping(QStringView cell, bool amount) {
    if (amount && !cell.isEmpty() && cell.front().unicode() < 33)
        return true;
    return std::any_of(cell.begin(), cell.end(), [amount](QChar c) {
        const char16_t u = c.unicode();
        return u == u'"' || u == u'\r' || u == u'\n' || (u == u',' && !amount);
    });
}

// Writes a cell of the sheet as the file stores it at out, with the comma after it: as
// storableCell leaves it, an amount without separators (CommaCut). Most cells are taken as they
// stand. out has room for the cell and 3 more characters; returns the end.
char16_t* writeCell(char16_t* out, QStringView cell, bool amount) {
    if (needsReshaping(cell, amount)) {
        const QString stored = storableCell(cell.toString());
        return writeCsvField(out, amount ? CommaCut(stored) : stored);
    }
    if (amount)
        out = std::remove_copy(cell.utf16(), cell.utf16() + cell.size(), out, u',');
    else
        out = std::copy(cell.utf16(), cell.utf16() + cell.size(), out);
    *out++ = u',';
    return out;
}

// The trailer's texts, on the grand total row when it is the last row.
struct Trailer {
    bool present = false;
    QString ppi;
    QString title;
};

Trailer trailerOf(const MainState& s, int r) {
    const Sheet& sh = s.sheet;
    // The trailer rides on the grand total row only, so a reader can tell it from an entry.
    if (r != sh.rowCount() - 1 || r == 0 || !isGrandTotalCode(sh.at(r, Col::Code)))
        return {};
    return {true, QString::number(s.platform.screenPixelsPerInch()), storableCell(currentNote(s).TitleName)};
}

// The texts row r is written with: a row without a code is an ordinary one, an undated row
// keeps no era sign, the grand total row carries the trailer in its first three fields.
std::array<QStringView, Col::Count> lineCells(const Sheet& sh, int r, const Trailer& trailer) {
    std::array<QStringView, Col::Count> cells;
    for (int c = 0; c < Col::Count; ++c)
        cells[std::size_t(c)] = sh.at(r, c);
    if (cells[Col::Code].isEmpty())
        cells[Col::Code] = RowCode::Ordinary;
    if (r > 0 && cells[Col::Ymd].isEmpty())
        cells[Col::Seireki] = {};
    if (trailer.present) {
        cells[Col::No] = kBookVersion;
        cells[Col::Ymd] = trailer.ppi;
        cells[Col::Kamoku] = trailer.title;
    }
    return cells;
}

// Row r of the sheet as a line of the file, appended to line.
void appendBookLine(const MainState& s, int r, QString& line) {
    const Trailer trailer = trailerOf(s, r);
    const std::array<QStringView, Col::Count> cells = lineCells(s.sheet, r, trailer);
    qsizetype room = 0;
    for (const QStringView cell : cells)
        room += cell.size() + 3;
    const qsizetype at = line.size();
    line.resize(at + room);
    char16_t* const begin = reinterpret_cast<char16_t*>(line.data());
    char16_t* out = begin + at;
    for (int c = 0; c < Col::Count; ++c) {
        const QStringView cell = cells[std::size_t(c)];
        out = trailer.present && c <= Col::Kamoku ? writeCsvField(out, cell)
                                                  : writeCell(out, cell, c >= Col::Inkin && c <= Col::Zan);
    }
    line.truncate(out - begin);
}

// Writes the sheet's lines to path.
codec::WriteResult writeSheet(const MainState& s, const QString& path) {
    return codec::writeEachLine(path, s.sheet.rowCount(), [&s](int r, QString& line) {
        appendBookLine(s, r, line);
        return QStringView(line);
    });
}

} // namespace

QStringList bookLines(const MainState& s) {
    QStringList lines;
    lines.reserve(s.sheet.rowCount());
    for (int r = 0; r < s.sheet.rowCount(); ++r) {
        QString line;
        appendBookLine(s, r, line);
        lines << line;
    }
    return lines;
}

namespace {

bool isPlainSave(Sender sender) {
    return sender == Sender::FileSave1 || sender == Sender::SaveAsBtn || sender == Sender::MainWindow;
}

void reportWriteError(MainState& s, const QString& path, const codec::WriteResult& result) {
    // A book's lines are its rows, counted from the title line, row 0, as the row numbers show them.
    s.prompter.ShowMsgDlg(codec::describeWriteError(path, result, 0), MsgType::Error, MsgButton::OK, MsgDefault::OK);
}

// The file a save in place writes: the book that is open. A book opened from removable media
// never becomes PathName (it is not reopened at the next start) but is still the one open; an
// automatic backup that was opened is written back as the book it was made from.
QString openBookPath(const MainState& s) {
    const QString& open = s.tempPathName;
    return open.isEmpty() || isAutoBackupPath(open) ? s.com.PathName : open;
}

// The plain save's refusals and its overwrite question; false stops the save.
bool plainSaveMayGoOn(MainState& s, Sender sender) {
    if (s.sortedView()) {
        inform(s, filemsg::kSortedNoOverwrite);
        return false;
    }
    if (s.aggregatedView()) {
        inform(s, filemsg::kAggregatedNoOverwrite);
        return false;
    }
    if (s.Sinki || sender == Sender::MainWindow)
        return true;
    if (s.prompter.ShowMsgDlg(filemsg::kOverwriteQuestion, MsgType::Information, MsgButton::OKCancel, MsgDefault::OK) !=
        ModalResult::mrOk)
        return false;
    if (!QFileInfo::exists(s.tempPathName)) {
        inform(s, filemsg::overwriteMissing(native(s.tempPathName)));
        return false;
    }
    return true;
}

// The save dialog; sets tempPathName and tempDir. Returns the chosen path, empty when the save stops.
QString chooseSaveName(MainState& s) {
    FileDialogRequest request;
    request.initialDir = isFolder(s.com.DataDir) ? s.com.DataDir : cashBoxDir(s);
    request.defaultExt = QStringLiteral("csv");
    request.filter = currentNote(s).TitleName + QStringLiteral("(*.csv)|*.csv|すべてのﾌｧｲﾙ(*.*)|*.*");
    const QString open = s.tempPathName;
    request.fileName = QFileInfo(open).fileName();
    request.mustExist = false;
    request.confirmOverwrite = true;
    const QString chosen = s.prompter.saveFileDialog(request);
    if (chosen.isEmpty())
        return {};
    const bool sameFile =
        !open.isEmpty() && QString::compare(QDir::cleanPath(chosen), QDir::cleanPath(open), Qt::CaseInsensitive) == 0;
    if (sameFile && (s.aggregatedView() || s.sortedView())) {
        inform(s, s.aggregatedView() ? filemsg::kAggregatedSameName : filemsg::kSortedSameName);
        return {};
    }
    s.tempDir = QFileInfo(chosen).path();
    s.tempPathName = chosen;
    return chosen;
}

// The bytes of the file about to be replaced, for its ".cs~" copy; empty when there is none.
QByteArray previousBytes(const QString& path, bool* exists) {
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

// Writes the book; with keepBackup the replaced version becomes the ".cs~" file. The new text is
// written first and the old one kept afterwards, so a failed write leaves the book where it was.
bool writeBook(MainState& s, const QString& target, bool keepBackup) {
    const QString backup = saveBackupPath(target);
    bool hadFile = false;
    const QByteArray old = keepBackup && backup != target ? previousBytes(target, &hadFile) : QByteArray();
    const codec::WriteResult result = writeSheet(s, target);
    if (!result.ok()) {
        reportWriteError(s, target, result);
        return false;
    }
    if (hadFile) {
        const codec::WriteResult kept = codec::writeBytes(backup, old);
        if (!kept.ok())
            reportWriteError(s, backup, kept); // the book itself is saved
    }
    return true;
}

// The automatic backup: the sheet as it stands, into AutoBak; the book itself is not touched.
bool writeAutoBackup(MainState& s) {
    if (s.tempPathName.isEmpty())
        return true;
    const QString target = autoBackupPath(s, s.tempPathName);
    QDir().mkpath(QFileInfo(target).path());
    const codec::WriteResult result = writeSheet(s, target);
    if (!result.ok()) {
        reportWriteError(s, target, result);
        return false;
    }
    return true;
}

// Everything of the save but the flags; true when the target was written.
bool saveSheet(MainState& s, Sender sender) {
    if (NoteKeisan(s, sender, false, false)) {
        inform(s, filemsg::kRecalcFailed);
        return false;
    }
    // The book is never written with an amount it would not read back as the same number. The
    // automatic backup keeps the sheet as it stands: it is a copy, not the book.
    if (sender != Sender::Timer1) {
        if (const QString bad = firstUnreadableAmount(s.sheet); !bad.isEmpty()) {
            inform(s, filemsg::unreadableAmountSave(bad));
            return false;
        }
    }
    const QString open = openBookPath(s);
    const QString openDir = s.tempDir;
    s.tempPathName = open;
    if (isPlainSave(sender) && !plainSaveMayGoOn(s, sender))
        return false;
    if (sender == Sender::Timer1)
        return writeAutoBackup(s); // never a dialog from the idle timer
    QString chosen;
    if (s.Sinki || sender == Sender::FileSaveAs1 || s.tempPathName.isEmpty()) {
        chosen = chooseSaveName(s);
        if (chosen.isEmpty())
            return false;
    }
    const bool keepBackup =
        s.com.optionIs(Opt::SaveBackup, u'1') && (sender == Sender::FileSave1 || sender == Sender::MainWindow);
    if (!writeBook(s, s.tempPathName, keepBackup)) {
        s.tempPathName = open; // a name that was not written does not become the open book
        s.tempDir = openDir;
        return false;
    }
    // Files on removable drives never become the current book.
    if (!chosen.isEmpty() && !s.platform.isRemovablePath(chosen)) {
        s.com.PathName = chosen;
        s.com.DataDir = QFileInfo(chosen).path();
    }
    SetNoteCaption(s);
    setOldName(s, sender, s.tempPathName);
    return true;
}

} // namespace

void FileSave1Execute(MainState& s, Sender sender) {
    s.SaveError = true;
    s.timerEnabled = false;
    const bool written = saveSheet(s, sender);
    // A save that wrote nothing keeps the changes marked and tells its caller through SaveError.
    s.SaveError = !written;
    s.timerEnabled = true;
    if (written && sender != Sender::Timer1)
        s.sheetModified = false;
}

bool SaveMessage(MainState& s) {
    if (!s.sheetModified)
        return false;
    if (s.prompter.ShowMsgDlg(startmsg::kSaveQuestion, MsgType::Information, MsgButton::YesNo, MsgDefault::Yes) !=
        ModalResult::mrYes)
        return false;
    FileSave1Execute(s, Sender::FileSaveAs1);
    const bool failed = s.SaveError;
    s.SaveError = false;
    return failed;
}
