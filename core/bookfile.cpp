/*
 * Supplies the small helpers that the load, save and backup code shares, derives row codes from
 * cell texts, keeps a four-entry file history and builds the new sheet. setOldName edits
 * s.com.BfileName and then always calls ShowOldNames, so the history captions never lag behind the
 * list. FileNew1Execute runs the save question first and changes nothing if that save fails;
 * otherwise it rebuilds the sheet, its totals and the year box around the previous book's final
 * balance.
 */
#include "core/bookfile.h"

#include "core/bookparts.h"
#include "core/dates.h"
#include "core/filemessages.h"
#include "core/prompter.h"
#include "core/sheetmodel.h"

#include <QDir>
#include <QFileInfo>

// The file commands' shared helpers, the row codes, the file history and the new file. Loading is
// in bookload.cpp, saving in booksave.cpp, the backups beside the book in bookbackup.cpp.

using namespace bookparts;

namespace {

const QString kNewFileName = QStringLiteral("新規１.csv");
constexpr int kNewSheetRows = 15;
constexpr int kHistorySize = 4;
constexpr int kHistoryPathLimit = 255; // a longer path does not fit a history line of the settings

} // namespace

namespace bookparts {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool isAutoBackupPath(const QString& path) {
    return path.contains(QLatin1String("AutoBak"));
}

QString cashBoxDir(const MainState& s) {
    return QDir(s.dataRootDir).filePath(QStringLiteral("CashBox"));
}

const NoteRecord& currentNote(const MainState& s) {
    // noteIndex is converted to an unsigned index without a range check, so it must already index
    // NoteRec.
    return s.NoteRec[std::size_t(s.noteIndex)];
}

void inform(MainState& s, const QString& text) {
    s.prompter.information(text);
}

QString cellName(int row, int col, const QString& text) {
    // Indexed by col, so col must lie in 0 to Col::Count - 1.
    static const char16_t* const kColumns[Col::Count] = {u"No",       u"年月日",   u"科目", u"摘要",    u"収入金額",
                                                         u"支出金額", u"差引残高", u"ｺｰﾄﾞ", u"西暦符号"};
    constexpr qsizetype kLongest = 20;
    QString shown = text.left(kLongest);
    for (QChar& c : shown) {
        if (c.unicode() < 0x20)
            c = QChar::ReplacementCharacter; // a control character would break the message
    }
    // A 25-character text is shown as its first 20 characters followed by "…".
    if (text.size() > kLongest)
        shown += u'…';
    return QString::number(row) + QStringLiteral("行目の") + QString::fromUtf16(kColumns[col]) + u'「' + shown + u'」';
}

} // namespace bookparts

// ---------------------------------------------------------------------------------------------
// Row codes and the file history

void setKurikosiCode(MainState& s) {
    Sheet& sh = s.sheet;
    for (int r = 1; r < sh.rowCount(); ++r) {
        const QString& kamoku = sh.at(r, Col::Kamoku);
        const QString& tekiyou = sh.at(r, Col::Tekiyou);
        // Each later match overrides the earlier ones: "繰越小計" in the description gives SK, and
        // "小計" in the account column beats every description rule.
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
    // A new, unsaved sheet leaves the history as it is unless it is being saved under a name; the
    // items are refreshed either way.
    const bool keep = s.Sinki && sender != Sender::FileSaveAs1;
    if (!keep && !path.isEmpty() && path.size() <= kHistoryPathLimit) {
        auto& names = s.com.BfileName;
        // An earlier copy of path is removed by shifting the later entries up, so the path appears
        // only once: [A,B,C,D] with C becomes [A,B,D,""], and then [C,A,B,D].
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

// ---------------------------------------------------------------------------------------------
// New file

bool FileNew1Execute(MainState& s) {
    // The final balance carries over; a sheet of only its title row has none.
    const int last = s.sheet.rowCount() - 1;
    // Read before the save question, which may recalculate or replace the sheet.
    const QString balance = last > 0 ? s.sheet.at(last, Col::Zan) : QString();
    // A true result means the user chose to save and the save failed, so the open book stays
    // untouched.
    if (SaveMessage(s))
        return false;
    s.sheetModified = false;
    s.com.PathName = QDir(cashBoxDir(s)).filePath(kNewFileName);
    s.tempPathName = s.com.PathName;
    SetNoteCaption(s);

    Sheet& sh = s.sheet;
    // Shrinking to the title row before growing drops the old book's rows from the new sheet.
    sh.setRowCount(1);
    sh.setRowCount(kNewSheetRows);
    for (int r = 1; r < kNewSheetRows; ++r) {
        sh.set(r, Col::No, QString::number(r));
        sh.set(r, Col::Code, RowCode::Ordinary);
    }
    DrawTitle(s, true);
    s.lno = 1;
    // The last row index, 14.
    s.maxl = kNewSheetRows - 1;
    s.statusMax = StatusText::maxText(s.maxl);
    s.Sinki = true;
    s.com.TekiyouName = currentNote(s).useTekiyou;
    s.UndoListOld.clear(); // its rows belong to the book that was open

    // Monthly closing starts the sheet with the previous-month carry-over text and the TKR code;
    // otherwise it uses the previous-year text and NKR.
    const bool monthly = monthlyClosing(s);
    sh.set(1, Col::Ymd, TodayYMD(s, s.com.optionIs(Opt::Seireki, u'1'), false));
    sh.set(1, Col::Tekiyou, monthly ? RowText::Zengetsu : RowText::Zennen);
    sh.set(1, Col::Code, monthly ? RowCode::TKR : RowCode::NKR);
    sh.set(1, Col::Zan, balance);
    sh.set(1, Col::Seireki, s.clock.today().toString(QStringLiteral("yyyyMMdd")));

    s.kno = Col::Zan;
    s.yearBox.clear();
    InitYearBox(s, false);
    // The totals become one row with no income or expense, holding only the carried balance.
    s.totals.setRowCount(1);
    s.totals.set(0, Col::Inkin, QString());
    s.totals.set(0, Col::Outkin, QString());
    s.totals.set(0, Col::Zan, balance);
    // Set last so that leaving the new sheet triggers the save question.
    s.sheetModified = true;
    return true;
}
