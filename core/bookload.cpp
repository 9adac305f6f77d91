#include "core/bookfile.h"

#include "core/amounttext.h"
#include "core/bookparts.h"
#include "core/codec.h"
#include "core/csvline.h"
#include "core/dates.h"
#include "core/filemessages.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/rowsnapshot.h"
#include "core/sheetmodel.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <cstdint>

// Loading a book: start-up, the open dialog and the file history.

using namespace bookparts;

namespace {

// Cells of the same text share one copy: a book repeats its dates, accounts, descriptions and
// amounts on many rows, and a shared text takes no memory of its own. The texts seen last are
// kept in a small table indexed by their hash.
class SharedTexts {
public:
    QString take(QStringView text) {
        if (text.isEmpty())
            return {};
        QString& slot = m_slots[hash(text) & (kSlots - 1)];
        if (slot != text)
            slot = text.toString();
        return slot;
    }

private:
    // A quick hash of a short text; a slot's text is compared before it is shared.
    static std::size_t hash(QStringView text) {
        std::size_t h = std::size_t(text.size());
        for (const QChar c : text)
            h = h * 31 + c.unicode();
        return h ^ (h >> 10);
    }

    static constexpr std::size_t kSlots = 1024;
    std::array<QString, kSlots> m_slots;
};

// The rows of a book file, read before the open book is touched: a file that is refused leaves
// the open book as it was.
struct FileRows {
    std::vector<Sheet::Row> rows;
    bool sibling = false; // a line of more than 9 fields: a book of the sibling program
    int blankLines = 0;   // blank lines not yet followed by a line with text
};

// Reads the file into rows of cells. A text editor may leave blank lines after the total line;
// they are no rows of the book.
codec::ReadResult readFileRows(const QString& path, FileRows& file) {
    SharedTexts texts;
    const auto expect = [&file](qsizetype lines) { file.rows.reserve(std::size_t(lines)); };
    return codec::readEachLine(path, expect, [&](QStringView line) {
        if (line.isEmpty()) {
            ++file.blankLines;
            return;
        }
        file.rows.resize(file.rows.size() + std::size_t(file.blankLines) + 1);
        file.blankLines = 0;
        if (file.sibling)
            return; // refused anyway; only the number of lines still counts
        Sheet::Row& row = file.rows.back();
        const qsizetype fields = forEachCsvField(line, [&](qsizetype c, QStringView field) {
            if (c < Col::Count)
                row[std::size_t(c)] = texts.take(field);
        });
        file.sibling = fields > Col::Count;
    });
}

bool hasBookExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName().toLower();
    return name.contains(QLatin1String(".csv")) || name.contains(QLatin1String(".cs~")) ||
           name.contains(QLatin1String(".old"));
}

// The trailer's version below 2.05 (or none) means a book written before rows carried codes.
bool versionBeforeCodes(const QString& version) {
    bool ok = false;
    const double value = version.trimmed().toDouble(&ok);
    return std::lround((ok ? value : 0.0) * 10000) < 20500;
}

// A sample book dated in the era, shown in Western dates: "06.04.01" becomes "2024.04.01".
void convertSampleDate(MainState& s, int row) {
    const QString ymd = s.sheet.at(row, Col::Ymd);
    bool ok = false;
    const int year = ymd.left(2).toInt(&ok);
    if (!ok || year <= 0)
        return;
    s.sheet.set(row, Col::Ymd, QString::number(year + s.com.jpSeireki) + u'.' + ymd.mid(3, 5));
    s.com.setOption(Opt::Seireki, u'0');
}

// The per-row rules of loading for row i (not the title row).
void takeRow(MainState& s, int i, bool convertSample) {
    Sheet& sh = s.sheet;
    if (convertSample)
        convertSampleDate(s, i);
    if (sh.at(i, Col::Ymd).size() == 10)
        s.com.setOption(Opt::Seireki, u'0'); // "yyyy.mm.dd": the book is kept in Western dates
    if (i == 1) {
        if (sh.at(i, Col::Code).startsWith(RowCode::TKR))
            s.com.setOption(Opt::Closing, u'1');
        if (sh.at(i, Col::Code).endsWith(u'X'))
            s.sortData = true;
    }
    if (sh.at(i, Col::Ymd).size() > 3 && sh.at(i, Col::Seireki).isEmpty()) {
        // A book from before the era-sign column: the era of its two-digit years must be asked once.
        if (i == 1 && s.com.optionIs(Opt::Seireki, u'1') && s.gengouBox == EraBox::None &&
            s.prompter.ShowMsgDlg(filemsg::heiseiQuestion(s.SaveName), MsgType::Information, MsgButton::YesNo,
                                  MsgDefault::Yes) == ModalResult::mrYes)
            s.gengouBox = EraBox::Heisei;
        SetEraSign(s, i);
        s.sheetModified = true;
    }
    if (sh.at(i, Col::Code) == RowCode::TGK)
        s.useGoukei = true;
}

// Puts the rows into the sheet and applies the per-row rules of loading.
void putRows(MainState& s, std::vector<Sheet::Row> rows, bool convertSample) {
    s.sheet.setRows(std::move(rows));
    for (int i = 1; i < s.sheet.rowCount(); ++i)
        takeRow(s, i, convertSample);
}

// A line added below the grand total line in a spreadsheet, or a second total line, would stop
// the totals early and have its own amounts overwritten by them. The grand total is a figure of
// the whole book: one total row stays, at the end (the last one, which carries the trailer the
// program writes), and every entry keeps its amounts. The figures of the total are recomputed.
void moveGrandTotalToEnd(MainState& s) {
    Sheet& sh = s.sheet;
    int total = -1;
    bool moved = false;
    for (int r = sh.rowCount() - 1; r >= 1; --r) {
        if (!isGrandTotalCode(sh.at(r, Col::Code)))
            continue;
        if (total >= 0) {
            sh.removeRow(r);
            --total;
            moved = true;
        } else {
            total = r;
        }
    }
    if (total >= 1 && total < sh.rowCount() - 1) {
        const Sheet::Row row = sh.row(total);
        sh.removeRow(total);
        sh.insertRow(sh.rowCount());
        sh.row(sh.rowCount() - 1) = row;
        moved = true;
    }
    if (!moved)
        return;
    s.maxl = sh.rowCount() - 1;
    s.sheetModified = true; // the book on disk still has its lines in the old order
}

// The last line is the trailer when it is the grand total row. A book without codes (written
// before they existed) gets them derived first; its total line then becomes the trailer.
void takeTrailer(MainState& s) {
    Sheet& sh = s.sheet;
    bool anyCode = false;
    for (int r = 1; r <= s.maxl && !anyCode; ++r)
        anyCode = !isOrdinaryCode(sh.at(r, Col::Code));
    bool derived = false;
    if (!isGrandTotalCode(sh.at(s.maxl, Col::Code)) && !anyCode) {
        setKurikosiCode(s);
        derived = true;
    }
    moveGrandTotalToEnd(s);
    const int last = s.maxl;
    const bool trailer = isGrandTotalCode(sh.at(last, Col::Code));
    s.oldVersion = trailer ? sh.at(last, Col::No) : QString();
    if (trailer && !derived && versionBeforeCodes(s.oldVersion)) {
        setKurikosiCode(s);
        moveGrandTotalToEnd(s);
    }
    GetNoteIndex(s);
    bool ok = false;
    const int ppi = trailer ? sh.at(last, Col::Ymd).trimmed().toInt(&ok) : 0;
    s.pxpInch = ok ? ppi : 96;
    if (trailer) {
        for (int c = Col::No; c <= Col::Kamoku; ++c)
            sh.set(last, c, QString());
    }
}

// The display texts of amounts, each made once and shared by the cells that show it.
class AmountTexts {
public:
    QString text(std::int32_t value) {
        Slot& slot = m_slots[std::uint32_t(value) * 2654435761u >> (32 - kBits)];
        if (!slot.made || slot.value != value)
            slot = {value, true, amountText(value)};
        return slot.text;
    }

private:
    struct Slot {
        std::int32_t value = 0;
        bool made = false;
        QString text;
    };
    static constexpr int kBits = 10;
    std::array<Slot, std::size_t(1) << kBits> m_slots;
};

// Reads the dates and amounts of every row once the rows stand where they stay (the trailer's
// cells emptied). An amount is read exactly or not at all, and a value that cannot be read keeps
// the file's text: nothing is guessed. Returns those cells, named for the message.
QStringList readValues(MainState& s) {
    Sheet& sh = s.sheet;
    QStringList unreadable;
    AmountTexts amounts;
    int dateColumn = 0;
    for (int r = 1; r < sh.rowCount(); ++r) {
        // The dates are checked once for each pair of texts: the rows of a day share them.
        const bool sameDates = r > 1 && sh.at(r, Col::Ymd) == sh.at(r - 1, Col::Ymd) &&
                               sh.at(r, Col::Seireki) == sh.at(r - 1, Col::Seireki);
        if (!sameDates)
            dateColumn = unreadableDateColumn(s, r);
        if (dateColumn)
            unreadable << cellName(r, dateColumn, sh.at(r, dateColumn));
        for (int c = Col::Inkin; c <= Col::Zan; ++c) {
            if (const auto value = readAmount(sh.at(r, c)))
                sh.set(r, c, amounts.text(*value));
            else
                unreadable << cellName(r, c, sh.at(r, c));
        }
    }
    return unreadable;
}

// The last row with a full date that can be read, 0 when none has one.
int lastDatedRow(const MainState& s) {
    for (int r = s.sheet.rowCount() - 1; r >= 1; --r) {
        if (s.sheet.at(r, Col::Ymd).size() > 7 && unreadableDateColumn(s, r) == 0)
            return r;
    }
    return 0;
}

// Writes the row's number in column No; the number the file gave it mostly stays as it is.
void numberRow(Sheet& sh, int r) {
    std::array<char16_t, 12> digits{};
    auto begin = digits.end();
    for (int v = r; v > 0; v /= 10)
        *--begin = char16_t(u'0' + v % 10);
    const QStringView number(begin, digits.end());
    if (sh.at(r, Col::No) != number)
        sh.set(r, Col::No, number.toString());
}

// Steps after the rows are in: trailer, values, recalculation, titles, the start snapshot, dates.
// Returns true when every value could be read.
bool finishLoad(MainState& s, Sender sender) {
    Sheet& sh = s.sheet;
    setOldName(s, sender, s.tempPathName);
    s.maxl = sh.rowCount() - 1;
    takeTrailer(s);
    const QStringList unreadable = readValues(s);
    if (!unreadable.isEmpty())
        inform(s, filemsg::unreadableCells(unreadable));
    RecalcLoadedBook(s);
    GetCellToTitle(s);
    MakeColum(s);
    DrawTitle(s, false);

    for (int r = 1; r <= s.maxl; ++r)
        numberRow(sh, r);
    // The book as loaded, for 初期画面に戻る (a conversion has no window to go back in); the undo
    // step of the previous book goes with it.
    s.UndoListStart = s.headless ? RowSnapshot() : takeRows(sh, 1, s.maxl);
    s.UndoListOld.clear();
    s.statusMax = QLatin1Char(' ') + StatusText::maxText(s.maxl); // the status field's leading blank

    if (const int lastDated = lastDatedRow(s))
        FinishDateCell(s, 1, lastDated);
    InitYearBox(s, false);
    s.insertModeText = s.insertMode ? StatusText::InsertOn : StatusText::InsertOff;
    s.showMarkChecked = s.com.optionIs(Opt::HideMark, u'0');
    s.showSeirekiChecked = s.com.optionIs(Opt::HideSeireki, u'0');
    if (sh.rowCount() > 1 && sh.at(1, Col::Ymd).isEmpty())
        inform(s, filemsg::kRowOneDateEmpty);
    return unreadable.isEmpty();
}

// The state every load starts from.
void resetForLoad(MainState& s) {
    s.gengouBox = EraBox::None;
    s.useGoukei = false;
    s.Sinki = false;
    s.sheetModified = false;
    s.sortView = SortView::Undo3;
    s.aggregateView = AggregateView::Undo4;
    s.secondToolBarVisible = false;
    // The file confirms these as it is read.
    s.com.setOption(Opt::Seireki, u'1');
    s.com.setOption(Opt::Closing, u'0');
}

// Reads the file at tempPathName into the sheet. Every check that can refuse the file runs before
// the open book is touched; on a refusal the message is shown, the open book stays and false is
// returned; clean tells whether every value could be read.
bool loadBook(MainState& s, Sender sender, bool convertSample, bool* clean) {
    FileRows file;
    const codec::ReadResult read = readFileRows(s.tempPathName, file);
    if (read.status == codec::Status::Missing) {
        inform(s, filemsg::fileMissing(s.SaveName));
        return false;
    }
    if (read.status == codec::Status::ReadFailed) {
        inform(s, filemsg::unreadable(s.SaveName, read.errorString));
        return false;
    }
    // Bytes that are not code page 932, or not even a title line and one row: not a book.
    if (read.status != codec::Status::Ok || file.rows.size() < 2) {
        inform(s, filemsg::brokenFile(s.SaveName));
        return false;
    }
    if (file.sibling) {
        inform(s, filemsg::kSiblingFile);
        return false;
    }
    resetForLoad(s);
    putRows(s, std::move(file.rows), convertSample);
    *clean = finishLoad(s, sender);
    return true;
}

// A new sheet in place of a book that cannot be found.
bool newSheetInstead(MainState& s) {
    if (!FileNew1Execute(s))
        return false;
    s.useGoukei = false;
    s.sortView = SortView::Undo3;
    s.aggregateView = AggregateView::Undo4;
    s.secondToolBarVisible = false;
    DrawTitle(s, true);
    return true;
}

// The open dialog and what follows it; returns the chosen path or an empty text to stop.
QString chooseBook(MainState& s, Sender sender, bool hadChanges, const QString& folder) {
    FileDialogRequest request;
    request.initialDir = folder;
    request.defaultExt = QStringLiteral("csv");
    const QString title = currentNote(s).TitleName;
    request.filter = sender == Sender::BackupOpen ? title + QStringLiteral("(*.cs~;*.old)|*.cs~;*.old")
                                                  : title + QStringLiteral("(*.csv)|*.csv");
    request.mustExist = true;
    const QString path = s.prompter.openFileDialog(request);
    if (path.isEmpty())
        return {};
    if (hadChanges && SaveMessage(s))
        return {};
    if (!hasBookExtension(path)) {
        inform(s, filemsg::notABook(title));
        return {};
    }
    return path;
}

} // namespace

bool FileOpen1Execute(MainState& s, Sender sender) {
    if (sender == Sender::OpenBtn)
        sender = Sender::FileOpen1;
    const bool hadChanges = s.sheetModified;
    if (!isFolder(s.com.DataDir))
        s.com.DataDir = cashBoxDir(s);
    const QString folder = s.tempDir.isEmpty() ? s.com.DataDir : s.tempDir;
    if (!isFolder(folder)) {
        if (s.start)
            inform(s, filemsg::folderMissing(native(folder)));
        return newSheetInstead(s);
    }

    const QString previousPath = s.tempPathName;
    const QString previousName = s.SaveName;
    QString chosen; // the file picked in the dialog
    if (!s.start) {
        chosen = chooseBook(s, sender, hadChanges, folder);
        if (chosen.isEmpty())
            return false;
    }
    s.tempPathName = s.start ? s.com.PathName : chosen;

    s.SaveName = QFileInfo(s.tempPathName).fileName();
    if (s.SaveName.isEmpty()) {
        GetNoteIndex(s);
        inform(s, filemsg::kNewFile);
        if (!FileNew1Execute(s))
            return false;
        GetCellToTitle(s);
        return true;
    }
    if (!QFileInfo::exists(s.tempPathName)) {
        inform(s, filemsg::fileMissing(s.SaveName));
        if (newSheetInstead(s))
            return true;
        s.tempPathName = previousPath;
        s.SaveName = previousName;
        return false;
    }
    if (s.tempPathName.contains(QLatin1String("cs~")))
        inform(s, isAutoBackupPath(s.tempPathName) ? filemsg::kAutoBackupShown : filemsg::kBackupShown);

    const bool convertSample = s.com.optionIs(Opt::Seireki, u'0') &&
                               (s.tempPathName == s.nSamplePath || s.tempPathName == s.tSamplePath) &&
                               !s.tempPathName.isEmpty();
    bool clean = false;
    if (!loadBook(s, sender, convertSample, &clean)) {
        s.tempPathName = previousPath;
        s.SaveName = previousName;
        return false;
    }
    if (!chosen.isEmpty()) {
        s.tempDir = QFileInfo(chosen).path();
        // A book on a fixed drive becomes the current one; removable media and automatic backups
        // are only looked at.
        if (!s.platform.isRemovablePath(chosen) && !isAutoBackupPath(chosen)) {
            s.com.PathName = chosen;
            s.com.DataDir = QFileInfo(chosen).path();
            // A book with unreadable amounts must not replace its good day backup.
            if (clean)
                BackupCashFile(s);
        }
    }
    return true;
}
