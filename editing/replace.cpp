/*
 * Search and replace over the sheet. run() reads both history files for the prompter's replace
 * dialog, then saves the texts used back to those files. It walks the rows from the top or from
 * the cursor, across the columns the mode allows, asking at each hit until the answer is All. The
 * state's shRow, shCol, shSelectStr and replaceItem tell the sheet drawing which hit to paint
 * while a question is open. The first replacement takes one undo snapshot, and a replaced date or
 * amount recalculates the book.
 */
#include "editing/replace.h"

#include "core/codec.h"
#include "core/mainstate.h"
#include "core/prompter.h"
#include "core/recalc.h"
#include "core/sheetmodel.h"
#include "editing/undo.h"
#include "editing/viewmessages.h"

#include <QDir>

#include <vector>

namespace replace {

namespace {

// Reads both histories for the dialog, telling of a file that could not be read.
void readHistories(MainState& s, ReplaceRequest& request) {
    bool failed = false;
    request.searchHistory = readHistory(serchPath(s), &failed);
    if (failed)
        s.prompter.information(viewmsg::searchHistoryFailed);
    // readHistory leaves the flag alone for a missing file, so it is cleared again before the
    // second read.
    failed = false;
    request.replaceHistory = readHistory(replacePath(s), &failed);
    if (failed)
        s.prompter.information(viewmsg::replaceHistoryFailed);
}

void saveHistory(MainState& s, const QString& path, const QString& text) {
    if (text.isEmpty())
        return;
    // The file is read anew and written back whole with the text first; a failed read here just
    // gives a shorter list.
    const codec::WriteResult written = codec::writeLines(path, updateHistory(readHistory(path), text));
    if (!written.ok())
        s.prompter.ShowMsgDlg(codec::describeWriteError(path, written), MsgType::Error, MsgButton::OK, MsgDefault::OK);
}

// The columns a command searches: the row code never, so that no replace breaks the totals.
std::vector<int> columnsOf(ReplaceMode mode) {
    switch (mode) {
    case ReplaceMode::Kamoku:
        return {Col::Kamoku};
    case ReplaceMode::Tekiyou:
        return {Col::Tekiyou};
    case ReplaceMode::All:
        break;
    }
    return {Col::Ymd, Col::Kamoku, Col::Tekiyou, Col::Inkin, Col::Outkin, Col::Zan, Col::Seireki};
}

bool changesFigures(int col) {
    return col == Col::Ymd || col == Col::Inkin || col == Col::Outkin || col == Col::Zan || col == Col::Seireki;
}

struct Replacing {
    QString search;
    QString replacement;
    QString question;
    // The answer carries over from cell to cell: once it is All, no further question is asked.
    int answer = ModalResult::mrNone;
    bool changed = false;        // a cell was replaced (the snapshot is taken)
    bool figuresChanged = false; // an amount or a date was replaced
};

// One cell: false when the user cancelled.
bool replaceCell(MainState& s, Replacing& job, int r, int c) {
    // shCol follows every visited cell, so the drawing of an all-columns hit knows its column.
    s.shCol = c;
    if (!s.sheet.at(r, c).contains(job.search))
        return true;
    // Before asking, the cursor moves to the hit and the hit text is recorded, so the grid can
    // show the cell under the question.
    if (job.answer != ModalResult::mrAll) {
        s.lno = r;
        s.kno = c;
        s.shRow = r;
        s.shSelectStr = job.search;
        job.answer = s.prompter.ShowMsgDlg(job.question, MsgType::Information, MsgButton::YesNoCancel | MsgButton::All,
                                           MsgDefault::Cancel);
    }
    if (job.answer == ModalResult::mrNo)
        return true;
    // Cancel, or any answer other than Yes or All, ends the whole run, leaving earlier
    // replacements in place.
    if (job.answer != ModalResult::mrYes && job.answer != ModalResult::mrAll)
        return false;
    // Only the first replacement takes the snapshot, so one undo brings back the whole run.
    if (!job.changed)
        undo::MakeUndoFile(s, 1);
    job.changed = true;
    job.figuresChanged = job.figuresChanged || changesFigures(c);
    QString text = s.sheet.at(r, c);
    // The hit test above is case-sensitive but this replace is not, so in a matching cell other
    // letter cases of the text change too.
    s.sheet.set(r, c, text.replace(job.search, job.replacement, Qt::CaseInsensitive));
    return true;
}

void run(MainState& s, ReplaceMode mode, Sender item) {
    ReplaceRequest request;
    request.mode = mode;
    request.selectedText = s.mSelectStr;
    readHistories(s, request);
    const std::optional<ReplaceResult> result = s.prompter.showReplaceDlg(request);
    if (!result || result->search.isEmpty())
        return;
    saveHistory(s, serchPath(s), result->search);
    saveHistory(s, replacePath(s), result->replacement);

    Replacing job{result->search, result->replacement,
                  mode == ReplaceMode::All ? viewmsg::replaceAllQuestion : viewmsg::replaceQuestion};
    s.shRow = 0;
    s.replaceItem = item;
    // Row 0, the title row, is never searched. From the cursor with lno 0 the walk starts at row
    // 1.
    const int first = result->fromTop ? 1 : std::max(1, s.lno);
    const std::vector<int> columns = columnsOf(mode);
    bool going = true;
    for (int r = first; going && r < s.sheet.rowCount(); ++r) {
        for (int c : columns) {
            going = replaceCell(s, job, r, c);
            if (!going)
                break;
        }
    }
    s.replaceItem = Sender::None;
    // shRow was cleared before the walk and is set at the first question, which every first hit
    // asks, so 0 means no cell held the text.
    if (s.shRow == 0)
        s.prompter.information(viewmsg::notFound);
    else
        s.sheetModified = true;
    // The balances follow a changed amount or date, wherever the cursor stands.
    if (job.figuresChanged)
        RecalcLoadedBook(s);
    UpdateCommandState(s);
}

} // namespace

QString serchPath(const MainState& s) {
    return QDir(s.dataRootDir).filePath(QStringLiteral("TSerch.dat"));
}

QString replacePath(const MainState& s) {
    return QDir(s.dataRootDir).filePath(QStringLiteral("TReplace.dat"));
}

// A missing file returns before `failed` is touched. Blank lines are dropped from the list.
QStringList readHistory(const QString& path, bool* failed) {
    const codec::ReadResult read = codec::readLines(path);
    if (read.status == codec::Status::Missing)
        return {};
    if (failed)
        *failed = !read.ok();
    QStringList history = read.lines;
    history.removeAll(QString());
    return history;
}

// Example: ["abc", "x"] with "ABC" gives ["ABC", "x"]; a 31st entry falls off the end.
QStringList updateHistory(QStringList history, const QString& text) {
    if (text.isEmpty())
        return history;
    history.removeIf([&](const QString& entry) { return QString::compare(entry, text, Qt::CaseInsensitive) == 0; });
    history.prepend(text);
    while (history.size() > kHistorySize)
        history.removeLast();
    return history;
}

void TekiyouRepClick(MainState& s, Sender sender) {
    // Does nothing while an aggregation view is shown.
    if (s.aggregatedView())
        return;
    // Any sender other than KamokuRep runs the tekiyou replace.
    const bool kamoku = sender == Sender::KamokuRep;
    run(s, kamoku ? ReplaceMode::Kamoku : ReplaceMode::Tekiyou, kamoku ? Sender::KamokuRep : Sender::TekiyouRep);
}

void AllReplaceClick(MainState& s) {
    run(s, ReplaceMode::All, Sender::AllReplace);
}

} // namespace replace
