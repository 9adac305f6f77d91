#include "core/bookfile.h"

#include "core/amounttext.h"
#include "core/codec.h"
#include "core/csvline.h"
#include "core/dates.h"
#include "core/filestamp.h"
#include "core/platform.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "core/startupmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The texts of the file commands, each in this one place.
namespace msg {

const QString kRestartAdvice = QStringLiteral(
    "再起動しても改善されない場合、　《ファイル．．．バックアップの読込》　でＯＬＤファイルを開いて下さい。");
const QString kTodayWarning = QStringLiteral(
    "ご注意：　この問題は本日中に解決して下さい。明日になるとバックアップファイル内容も異常となります。");

QString folderMissing(const QString& folder) {
    return QStringLiteral("フォルダ『") + folder + QStringLiteral("』が見つからないので自動読込ができません。") +
           QStringLiteral("\r") + QStringLiteral("《ファイル．．．開く》で捜し、手動で読み込んで下さい。");
}
QString fileMissing(const QString& name) {
    return QStringLiteral("『") + name + QStringLiteral("』が見つからないので自動読込ができません。") +
           QStringLiteral("\r") + QStringLiteral("《ファイル．．．開く》で捜し、手動で読み込んで下さい。");
}
QString notABook(const QString& titleName) {
    return titleName + QStringLiteral("以外が指定されました。読込できません。");
}
const QString kNewFile = QStringLiteral("ファイルを新規に作成します。");
const QString kAutoBackupShown = QStringLiteral("　これから表示されるファイルは自動バックアップされたものです。");
const QString kBackupShown = QStringLiteral("　これから表示されるファイルはバックアップされたものです。");
QString heiseiQuestion(const QString& name) {
    return QStringLiteral("今、開こうとしている出納帳（") + name +
           QStringLiteral("）には「平成」のデータが入っていますか？");
}
const QString kAmountError = QStringLiteral("ファイル読込時にエラーが発生しました。金額を再確認して下さい。\r"
                                            "または、マシンを再起動してみて下さい。\r\r") +
                             kRestartAdvice + QStringLiteral("\r\r") + kTodayWarning;
// The cells a load could not read, listed under the amount message: each stays as the file has it.
QString unreadableCells(const QStringList& cells) {
    constexpr qsizetype kShown = 10;
    QString text = kAmountError + QStringLiteral("\r\r読めない値（ファイルのまま残してあります）：");
    for (qsizetype i = 0; i < cells.size() && i < kShown; ++i)
        text += u'\r' + cells.at(i);
    if (cells.size() > kShown)
        text += QStringLiteral("\rほか%1件").arg(cells.size() - kShown);
    return text;
}
QString unreadableAmountSave(const QString& cell) {
    return QStringLiteral("保存できません。") + cell +
           QStringLiteral("は金額として読めません。\r正しい金額に直してから保存して下さい。");
}
const QString kSiblingFile =
    QStringLiteral("このファイルは「現金出納帳Ｐａｖｏ」のものです。\r"
                   "《ファイル．．．開く》で別なファイル（現金出納帳Lumo用）を読み込んで下さい。\r\r"
                   "間違いなく「現金出納帳Ｌｕｍｏ」ファイルの場合、ファイル破損の可能性があります。\r"
                   "《ファイル．．．バックアップの読込》　でＯＬＤファイルを開いて下さい。\r\r") +
    kTodayWarning;
const QString kRowOneDateEmpty =
    QStringLiteral("【警告】１行目の年月日が空白です。印刷不良となる場合がありますのでご注意下さい。");
QString brokenFile(const QString& name) {
    return QStringLiteral("「") + name + QStringLiteral("」が異常です。マシンを再起動してみて下さい。") +
           QStringLiteral("\r\r") + kRestartAdvice + QStringLiteral("\r\r") + kTodayWarning;
}
QString unreadable(const QString& name, const QString& reason) {
    return QStringLiteral("「") + name + QStringLiteral("」を読み込めませんでした。\r") + reason;
}

const QString kRecalcFailed = QStringLiteral("計算異常のため保存できません。マシンを再起動してみて下さい。");
const QString kSortedNoOverwrite =
    QStringLiteral("これは並べ替えられたデータです。\r「名前を付けて保存」を実行下さい。");
const QString kAggregatedNoOverwrite =
    QStringLiteral("集計表を上書き保存はできません。\r「名前を付けて保存」を行って下さい。");
const QString kOverwriteQuestion = QStringLiteral("元の内容に上書きされます。よろしいですか？");
QString overwriteMissing(const QString& path) {
    return QStringLiteral("上書きしようとしましたが") + path + QStringLiteral("が見つかりません。") +
           QStringLiteral("\r") + QStringLiteral("「名前を付けて保存」を実行下さい。");
}
const QString kAggregatedSameName = QStringLiteral("これは集計されたデータです。元のファイル名では保存できません。");
const QString kSortedSameName = QStringLiteral("これは並べ替えられたデータです。元のファイル名では保存できません。");

} // namespace msg

const QString kNewFileName = QStringLiteral("新規１.csv");
constexpr int kNewSheetRows = 15;
constexpr int kHistorySize = 4;
constexpr int kHistoryPathLimit = 255; // a longer path does not fit a history line of the settings
constexpr int kDayBackupAge = 3;       // days the book must be newer than its ".old" copy

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The automatic backups live in the folder AutoBak; opening one never makes it the book.
bool isAutoBackupPath(const QString& path) {
    return path.contains(QLatin1String("AutoBak"));
}

QString cashBoxDir(const MainState& s) {
    return QDir(s.dataRootDir).filePath(QStringLiteral("CashBox"));
}

const NoteRecord& currentNote(const MainState& s) {
    return s.NoteRec[std::size_t(s.noteIndex)];
}

void inform(MainState& s, const QString& text) {
    s.prompter.information(text);
}

// Replaces ".csv" in the file name only: a folder whose name holds ".csv" stays where it is.
QString replaceExtension(const QString& path, const QString& lower, const QString& upper) {
    const QFileInfo info(path);
    QString name = info.fileName();
    const bool lowerCase = name.contains(QLatin1String(".csv"));
    const QString folder = path.chopped(name.size()); // as given, with its own separators
    name.replace(QLatin1String(".csv"), lowerCase ? lower : upper, Qt::CaseInsensitive);
    return folder + name;
}

} // namespace

QString saveBackupPath(const QString& path) {
    return replaceExtension(path, QStringLiteral(".cs~"), QStringLiteral(".CS~"));
}

QString dayBackupPath(const QString& path) {
    return replaceExtension(path, QStringLiteral(".old"), QStringLiteral(".old"));
}

QString autoBackupPath(const MainState& s, const QString& path) {
    const QString folder = isFolder(s.com.DataDir) ? s.com.DataDir : QFileInfo(path).path();
    return QDir(QDir(folder).filePath(QStringLiteral("AutoBak"))).filePath(saveBackupPath(QFileInfo(path).fileName()));
}

// ---------------------------------------------------------------------------------------------
// Row codes and the file history

void setKurikosiCode(MainState& s) {
    Sheet& sh = s.sheet;
    for (int r = 1; r < sh.rowCount(); ++r) {
        const QString& kamoku = sh.at(r, Col::Kamoku);
        const QString& tekiyou = sh.at(r, Col::Tekiyou);
        QString code = RowCode::Ordinary;
        if (tekiyou.contains(QStringLiteral("繰越")))
            code = r == 1 ? RowCode::NKR : RowCode::TKR;
        if (tekiyou.contains(QStringLiteral("小計")))
            code = RowCode::SK;
        if (tekiyou.contains(QStringLiteral("合   計")))
            code = RowCode::NGK;
        if (kamoku.contains(QStringLiteral("小計")))
            code = RowCode::KSK;
        sh.set(r, Col::Code, code);
    }
}

void ShowOldNames(MainState& s) {
    for (int k = 0; k < kHistorySize; ++k) {
        const QString& entry = s.com.BfileName[std::size_t(k)];
        const QString shown = native(entry);
        s.historyVisible[std::size_t(k)] = !entry.isEmpty();
        s.historyCaptions[std::size_t(k)] =
            entry.isEmpty() ? QString()
                            : shown.left(12) + QStringLiteral("...") + QDir::separator() + QFileInfo(entry).fileName();
    }
}

void setOldName(MainState& s, Sender sender, const QString& path) {
    const bool keep = s.Sinki && sender != Sender::FileSaveAs1;
    if (!keep && !path.isEmpty() && path.size() <= kHistoryPathLimit) {
        auto& names = s.com.BfileName;
        for (int k = 0; k < kHistorySize; ++k) {
            if (names[std::size_t(k)] != path)
                continue;
            for (int j = k; j + 1 < kHistorySize; ++j)
                names[std::size_t(j)] = names[std::size_t(j + 1)];
            names[kHistorySize - 1].clear();
            break;
        }
        for (int j = kHistorySize - 1; j > 0; --j)
            names[std::size_t(j)] = names[std::size_t(j - 1)];
        names[0] = path;
    }
    ShowOldNames(s);
}

// Copies a file through a temporary one, so a failed copy leaves the old target whole. The copy
// keeps the source's last-write time, which the next renewal compares.
static bool replaceCopy(const QString& source, const QString& target) {
    const QString temp = target + QStringLiteral(".tmp");
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return false;
    QFile copy(temp);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    copy.close();
    QFile::remove(target);
    return QFile::rename(temp, target);
}

void BackupCashFile(MainState& s) {
    const QString book = s.com.PathName;
    const QString backup = dayBackupPath(book);
    if (book.isEmpty() || backup == book)
        return; // a name without ".csv" would be its own backup
    const QDate bookDay = FileStampOf(book).date();
    if (!bookDay.isValid())
        return;
    const QDate backupDay = FileStampOf(backup).date();
    if (backupDay.isValid() && backupDay.daysTo(bookDay) < kDayBackupAge)
        return;
    replaceCopy(book, backup);
}

// ---------------------------------------------------------------------------------------------
// Cells that cannot be read

namespace {

// A cell as the messages name it: "10行目の収入金額「120.5」" (rows counted as their numbers show).
QString cellName(int row, int col, const QString& text) {
    static const char16_t* const kColumns[Col::Count] = {u"No",       u"年月日",   u"科目", u"摘要",    u"収入金額",
                                                         u"支出金額", u"差引残高", u"ｺｰﾄﾞ", u"西暦符号"};
    constexpr qsizetype kLongest = 20;
    QString shown = text.left(kLongest);
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QChar::ReplacementCharacter; // a control character would break the message
    }
    if (text.size() > kLongest)
        shown += u'…';
    return QString::number(row) + QStringLiteral("行目の") + QString::fromUtf16(kColumns[col]) + u'「' + shown + u'」';
}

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

} // namespace

// ---------------------------------------------------------------------------------------------
// Saving

namespace {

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

} // namespace

QStringList bookLines(const MainState& s) {
    const Sheet& sh = s.sheet;
    const int last = sh.rowCount() - 1;
    QStringList lines;
    lines.reserve(sh.rowCount());
    QStringList fields;
    for (int r = 0; r <= last; ++r) {
        fields.clear();
        for (int c = 0; c < Col::Count; ++c)
            fields << storableCell(sh.at(r, c));
        for (int c = Col::Inkin; c <= Col::Zan; ++c)
            fields[c] = CommaCut(fields[c]); // amounts go without separators
        if (fields[Col::Code].isEmpty())
            fields[Col::Code] = RowCode::Ordinary;
        if (r > 0 && fields[Col::Ymd].isEmpty())
            fields[Col::Seireki].clear();
        // The trailer rides on the grand total row only, so a reader can tell it from an entry.
        if (r == last && r > 0 && isGrandTotalCode(sh.at(r, Col::Code))) {
            fields[Col::No] = kBookVersion;
            fields[Col::Ymd] = QString::number(s.platform.screenPixelsPerInch());
            fields[Col::Kamoku] = storableCell(currentNote(s).TitleName);
        }
        lines << JoinCsvLine(fields);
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
        inform(s, msg::kSortedNoOverwrite);
        return false;
    }
    if (s.aggregatedView()) {
        inform(s, msg::kAggregatedNoOverwrite);
        return false;
    }
    if (s.Sinki || sender == Sender::MainWindow)
        return true;
    if (s.prompter.ShowMsgDlg(msg::kOverwriteQuestion, MsgType::Information, MsgButton::OKCancel, MsgDefault::OK) !=
        ModalResult::mrOk)
        return false;
    if (!QFileInfo::exists(s.tempPathName)) {
        inform(s, msg::overwriteMissing(native(s.tempPathName)));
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
        inform(s, s.aggregatedView() ? msg::kAggregatedSameName : msg::kSortedSameName);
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
    const codec::WriteResult result = codec::writeLines(target, bookLines(s));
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
    const codec::WriteResult result = codec::writeLines(target, bookLines(s));
    if (!result.ok()) {
        reportWriteError(s, target, result);
        return false;
    }
    return true;
}

// Everything of the save but the flags; true when the target was written.
bool saveSheet(MainState& s, Sender sender) {
    if (NoteKeisan(s, sender, false, false)) {
        inform(s, msg::kRecalcFailed);
        return false;
    }
    // The book is never written with an amount it would not read back as the same number. The
    // automatic backup keeps the sheet as it stands: it is a copy, not the book.
    if (sender != Sender::Timer1) {
        if (const QString bad = firstUnreadableAmount(s.sheet); !bad.isEmpty()) {
            inform(s, msg::unreadableAmountSave(bad));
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

// ---------------------------------------------------------------------------------------------
// New file

bool FileNew1Execute(MainState& s) {
    // The final balance carries over; a sheet of only its title row has none.
    const int last = s.sheet.rowCount() - 1;
    const QString balance = last > 0 ? s.sheet.at(last, Col::Zan) : QString();
    if (SaveMessage(s))
        return false;
    s.sheetModified = false;
    s.com.PathName = QDir(cashBoxDir(s)).filePath(kNewFileName);
    s.tempPathName = s.com.PathName;
    SetNoteCaption(s);

    Sheet& sh = s.sheet;
    sh.setRowCount(1);
    sh.setRowCount(kNewSheetRows);
    for (int r = 1; r < kNewSheetRows; ++r) {
        sh.set(r, Col::No, QString::number(r));
        sh.set(r, Col::Code, RowCode::Ordinary);
    }
    DrawTitle(s, true);
    s.lno = 1;
    s.maxl = kNewSheetRows - 1;
    s.statusMax = StatusText::maxText(s.maxl);
    s.Sinki = true;
    s.com.TekiyouName = currentNote(s).useTekiyou;
    s.UndoListOld.clear(); // its rows belong to the book that was open

    const bool monthly = monthlyClosing(s);
    sh.set(1, Col::Ymd, TodayYMD(s, s.com.optionIs(Opt::Seireki, u'1'), false));
    sh.set(1, Col::Tekiyou, monthly ? RowText::Zengetsu : RowText::Zennen);
    sh.set(1, Col::Code, monthly ? RowCode::TKR : RowCode::NKR);
    sh.set(1, Col::Zan, balance);
    sh.set(1, Col::Seireki, s.clock.today().toString(QStringLiteral("yyyyMMdd")));

    s.kno = Col::Zan;
    s.yearBox.clear();
    InitYearBox(s, false);
    s.totals.setRowCount(1);
    s.totals.set(0, Col::Inkin, QString());
    s.totals.set(0, Col::Outkin, QString());
    s.totals.set(0, Col::Zan, balance);
    s.sheetModified = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Loading

namespace {

// The cells of every line of a file, split before the open book is touched: a file that is
// refused leaves the open book as it was.
using FileRows = std::vector<Sheet::Row>;

// Splits the lines into rows of cells; false when a line has more than 9 fields, which is a book
// of the sibling program.
bool splitRows(const QStringList& lines, FileRows& rows) {
    rows.resize(std::size_t(lines.size()));
    QStringList fields;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        fields.clear();
        SplitCsvLine(lines.at(i), fields);
        if (fields.size() > Col::Count)
            return false;
        Sheet::Row& row = rows[std::size_t(i)];
        for (qsizetype c = 0; c < fields.size(); ++c)
            row[std::size_t(c)] = fields.at(c);
    }
    return true;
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
            s.prompter.ShowMsgDlg(msg::heiseiQuestion(s.SaveName), MsgType::Information, MsgButton::YesNo,
                                  MsgDefault::Yes) == ModalResult::mrYes)
            s.gengouBox = EraBox::Heisei;
        SetEraSign(s, i);
        s.sheetModified = true;
    }
    if (sh.at(i, Col::Code) == RowCode::TGK)
        s.useGoukei = true;
}

// Puts the rows into the sheet and applies the per-row rules of loading.
void putRows(MainState& s, FileRows rows, bool convertSample) {
    Sheet& sh = s.sheet;
    sh.setRowCount(0);
    sh.setRowCount(int(rows.size()));
    for (int i = 0; i < sh.rowCount(); ++i) {
        sh.row(i) = std::move(rows[std::size_t(i)]);
        if (i > 0)
            takeRow(s, i, convertSample);
    }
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

// Reads the dates and amounts of every row once the rows stand where they stay (the trailer's
// cells emptied). An amount is read exactly or not at all, and a value that cannot be read keeps
// the file's text: nothing is guessed. Returns those cells, named for the message.
QStringList readValues(MainState& s) {
    Sheet& sh = s.sheet;
    QStringList unreadable;
    for (int r = 1; r < sh.rowCount(); ++r) {
        if (const int col = unreadableDateColumn(s, r))
            unreadable << cellName(r, col, sh.at(r, col));
        for (int c = Col::Inkin; c <= Col::Zan; ++c) {
            if (const auto value = readAmount(sh.at(r, c)))
                sh.set(r, c, amountText(*value));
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

// Steps after the rows are in: trailer, values, recalculation, titles, the start snapshot, dates.
// Returns true when every value could be read.
bool finishLoad(MainState& s, Sender sender) {
    Sheet& sh = s.sheet;
    setOldName(s, sender, s.tempPathName);
    s.maxl = sh.rowCount() - 1;
    takeTrailer(s);
    const QStringList unreadable = readValues(s);
    if (!unreadable.isEmpty())
        inform(s, msg::unreadableCells(unreadable));
    RecalcLoadedBook(s);
    GetCellToTitle(s);
    MakeColum(s);
    DrawTitle(s, false);

    for (int r = 1; r <= s.maxl; ++r)
        sh.set(r, Col::No, QString::number(r));
    // The book as loaded, for 初期画面に戻る; the undo step of the previous book goes with it.
    s.UndoListStart = takeRows(sh, 1, s.maxl);
    s.UndoListOld.clear();
    s.statusMax = QLatin1Char(' ') + StatusText::maxText(s.maxl); // the status field's leading blank

    if (const int lastDated = lastDatedRow(s))
        FinishDateCell(s, 1, lastDated);
    InitYearBox(s, false);
    s.insertModeText = s.insertMode ? StatusText::InsertOn : StatusText::InsertOff;
    s.showMarkChecked = s.com.optionIs(Opt::HideMark, u'0');
    s.showSeirekiChecked = s.com.optionIs(Opt::HideSeireki, u'0');
    if (sh.rowCount() > 1 && sh.at(1, Col::Ymd).isEmpty())
        inform(s, msg::kRowOneDateEmpty);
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
    codec::ReadResult read = codec::readLines(s.tempPathName);
    // A text editor may leave blank lines after the total line; they are no rows of the book.
    while (!read.lines.isEmpty() && read.lines.constLast().isEmpty())
        read.lines.removeLast();
    if (read.status == codec::Status::Missing) {
        inform(s, msg::fileMissing(s.SaveName));
        return false;
    }
    if (read.status == codec::Status::ReadFailed) {
        inform(s, msg::unreadable(s.SaveName, read.errorString));
        return false;
    }
    // Bytes that are not code page 932, or not even a title line and one row: not a book.
    if (read.status != codec::Status::Ok || read.lines.size() < 2) {
        inform(s, msg::brokenFile(s.SaveName));
        return false;
    }
    FileRows rows;
    if (!splitRows(read.lines, rows)) {
        inform(s, msg::kSiblingFile);
        return false;
    }
    resetForLoad(s);
    putRows(s, std::move(rows), convertSample);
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
        inform(s, msg::notABook(title));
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
            inform(s, msg::folderMissing(native(folder)));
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
        inform(s, msg::kNewFile);
        if (!FileNew1Execute(s))
            return false;
        GetCellToTitle(s);
        return true;
    }
    if (!QFileInfo::exists(s.tempPathName)) {
        inform(s, msg::fileMissing(s.SaveName));
        if (newSheetInstead(s))
            return true;
        s.tempPathName = previousPath;
        s.SaveName = previousName;
        return false;
    }
    if (s.tempPathName.contains(QLatin1String("cs~")))
        inform(s, isAutoBackupPath(s.tempPathName) ? msg::kAutoBackupShown : msg::kBackupShown);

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
