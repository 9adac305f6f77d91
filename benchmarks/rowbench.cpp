/*
 * Times row and view commands on generated books shown in a real sheet grid. ShownBook writes and
 * loads a book once, then keeps copies of the loaded sheet, totals and row count. It also builds
 * the model, grid and controller over its state. reset puts those copies back before every run.
 * timeCommand pairs this with measure: reset and any preparation run untimed, then the command and
 * a forced repaint are timed together.
 */
#include "benchmarks/rowbench.h"

#include "benchmarks/bookgen.h"
#include "benchmarks/measure.h"
#include "core/bookfile.h"
#include "core/codec.h"
#include "core/mainstate.h"
#include "core/platform.h"
#include "editing/aggregation.h"
#include "editing/blocks.h"
#include "editing/replace.h"
#include "editing/rowcommands.h"
#include "editing/sheetcontroller.h"
#include "editing/sorting.h"
#include "editing/undo.h"
#include "grid/sheettablemodel.h"
#include "grid/textgrid.h"

#include <QDir>
#include <QTextStream>

#include <functional>
#include <memory>

// The picker takes the kamoku set on the prompter beforehand and reports OK.
int QuietPrompter::execKamokuPicker(MainState& s) {
    s.KamokuItem = kamoku;
    return ModalResult::mrOk;
}

namespace {

// A generated book of maxl rows loaded into a state and shown in the sheet grid.
class ShownBook {
public:
    // Loads the book with the start flag set only for the open, then copies the result for reset
    // to restore.
    ShownBook(const QString& folder, int maxl) : clock(QDateTime(QDate(2025, 3, 31), QTime(12, 0))) {
        const QString path = QDir(folder).filePath(QStringLiteral("rows%1.csv").arg(maxl));
        if (!codec::writeLines(path, generateBook(maxl)).ok())
            qFatal("cannot write the generated book");
        s.dataRootDir = folder;
        s.com.DataDir = folder;
        s.start = true;
        s.com.PathName = path;
        s.tempDir = folder;
        FileOpen1Execute(s, Sender::FileOpen1);
        s.start = false;
        loaded = s.sheet;
        loadedTotals = s.totals;
        loadedMaxl = s.maxl;

        // The model is given the address of s.sheet, so reset assigns into that same Sheet rather
        // than replacing it.
        model = std::make_unique<SheetTableModel>(&s.sheet);
        grid = std::make_unique<TExtGrid>();
        grid->setSheetModel(model.get());
        applySheetColumnRules(*grid);
        controller = std::make_unique<SheetController>(s, grid.get(), nullptr);
        // A fixed size gives every run the same visible rows to repaint.
        grid->resize(1000, 700);
        grid->show();
    }

    // The book as loaded, the cursor on row 10, the grid showing it.
    void reset() {
        s.sheet = loaded;
        s.totals = loadedTotals;
        s.maxl = loadedMaxl;
        s.lno = 10;
        s.kno = Col::Ymd;
        s.selection = QRect();
        // The undo list and the sort and aggregate views are put back too, so one run's command
        // cannot change what the next run starts from.
        s.UndoListOld.clear();
        s.sortView = SortView::Undo3;
        s.aggregateView = AggregateView::Undo4;
        s.sheetModified = false;
        controller->reload();
    }
    void repaint() {
        controller->refresh();
        grid->viewport()->repaint();
    }

    QuietPrompter prompter;
    SystemPlatform platform;
    FixedClock clock;
    // Declared after prompter, platform and clock, which it takes by reference, so those are
    // constructed first.
    MainState s{prompter, platform, clock};

private:
    Sheet loaded;
    Sheet loadedTotals;
    int loadedMaxl = 0;
    std::unique_ptr<SheetTableModel> model;
    std::unique_ptr<TExtGrid> grid;
    std::unique_ptr<SheetController> controller;
};

using Step = std::function<void(ShownBook&)>;

// The command and the repaint timed on a book of maxl rows, put back as loaded before each run.
Figure timeCommand(const QString& folder, int maxl, int runs, const Step& prepare, const Step& command) {
    // One book per figure: it is written, loaded and shown once, outside the timing, and reused by
    // every run.
    ShownBook b(folder, maxl);
    return measure(
        runs,
        [&] {
            b.reset();
            prepare(b);
        },
        [&] {
            command(b);
            b.repaint();
        });
}

void nothing(ShownBook&) {}

} // namespace

void benchRowCommands(QTextStream& out, const QString& folder, int runs) {
    out << QStringLiteral("row commands at the row limit, with recalculation and repaint (medians of %1 runs)\n")
               .arg(runs);
    out << show(
        QStringLiteral("insert, 9,998 -> 9,999 rows"),
        timeCommand(folder, 9998, runs, nothing, [](ShownBook& b) { rows::InsertLineClick(b.s, Sender::InsertLine); }));
    out << show(QStringLiteral("delete one row of 9,999"), timeCommand(folder, 9999, runs, nothing, [](ShownBook& b) {
                    rows::EditCut1Execute(b.s, Sender::DeleteLine);
                }));
    const Step copyTenRows = [](ShownBook& b) {
        // Rows 20 to 29 are ten rows, so pasting them into a 9,989-row book ends at 9,999.
        b.s.platform.setClipboardText(blocks::blockText(b.s.sheet, blocks::wholeRows(20, 29)));
        b.s.line1 = true;
    };
    out << show(QStringLiteral("paste 10 whole rows, 9,989 -> 9,999"),
                timeCommand(folder, 9989, runs, copyTenRows, [](ShownBook& b) { rows::EditPaste1Execute(b.s); }));
    // A cut's snapshot holds the whole book.
    const Step cutRow = [](ShownBook& b) {
        b.s.selection = blocks::wholeRows(10, 10);
        rows::EditCut1Execute(b.s, Sender::EditCut1);
        // The cut and its repaint happen in the untimed preparation, so only the undo and its
        // repaint are measured.
        b.repaint();
    };
    out << show(QStringLiteral("undo of a cut, 9,999 rows back"),
                timeCommand(folder, 9999, runs, cutRow, [](ShownBook& b) { undo::EditUndo1Execute(b.s); }));
    out.flush();
}

void benchViewCommands(QTextStream& out, const QString& folder, int runs) {
    out << QStringLiteral("sorts, views and replace on 9,999 rows, with recalculation and repaint (medians of %1 "
                          "runs)\n")
               .arg(runs);
    const auto view = [&](const QString& name, const Step& command) {
        out << show(name, timeCommand(folder, 9999, runs, nothing, command));
    };
    view(QStringLiteral("kamoku sort"), [](ShownBook& b) { sorting::KamokuSortClick(b.s); });
    view(QStringLiteral("date sort from row 1"), [](ShownBook& b) {
        // The cursor is moved to row 1 before the sort, as reset leaves it on row 10.
        b.s.lno = 1;
        sorting::ymdSortClick(b.s);
    });
    view(QStringLiteral("kamoku aggregation (会費)"), [](ShownBook& b) {
        b.prompter.kamoku = QStringLiteral("会費");
        aggregation::KamokuSerchClick(b.s);
    });
    view(QStringLiteral("kamoku summary table"), [](ShownBook& b) {
        b.s.kamokuPicker.items = QStringList{"会費",   "事業収入", "雑収入", "補助金", "消耗品費", "通信費",
                                             "交通費", "会議費",   "印刷費", "慶弔費", "行事費"};
        aggregation::KamokuAllClick(b.s);
    });
    view(QStringLiteral("replace all 会費 in the tekiyou"), [](ShownBook& b) {
        // The replace dialog's answer comes from the prompter, and any question offering 全て is
        // answered with it, so every hit is replaced without input.
        b.prompter.replacing = ReplaceResult{QStringLiteral("会費"), QStringLiteral("会費Ｘ"), true};
        replace::TekiyouRepClick(b.s, Sender::TekiyouRep);
    });
    out.flush();
}
