/*
 * Registers the editing, row, sort, aggregation and replace commands in the CommandTable under
 * their handler names. Each entry is a lambda that receives the MainState and the CommandCall.
 * addPlain ignores the call and addBySender passes on its sender. The other entries copy the
 * call's direction, index or text into MainState or into the command's arguments, and some of them
 * set call.toSheet.
 */
#include "editing/editingcommands.h"

#include "core/commandtable.h"
#include "core/dates.h"
#include "editing/aggregation.h"
#include "editing/replace.h"
#include "editing/rowcommands.h"
#include "editing/rows.h"
#include "editing/sheetediting.h"
#include "editing/sorting.h"
#include "editing/totalrows.h"
#include "editing/undo.h"

namespace {

// EnterDown and EnterStop choose their own directions; every other sender moves right.
EnterDirection directionOf(Sender sender) {
    switch (sender) {
    case Sender::EnterDown:
        return EnterDirection::Down;
    case Sender::EnterStop:
        return EnterDirection::Stop;
    default:
        return EnterDirection::Right;
    }
}

void addPlain(CommandTable& table, const char* handler, void (*command)(MainState&)) {
    // The function pointer is captured by value, so the table entry does not depend on this call's
    // frame.
    table.add(QString::fromLatin1(handler), [command](MainState& s, CommandCall&) { command(s); });
}

// Result lets commands that return a value be registered too; the lambda drops that value.
template <typename Result>
void addBySender(CommandTable& table, const char* handler, Result (*command)(MainState&, Sender)) {
    table.add(QString::fromLatin1(handler), [command](MainState& s, CommandCall& call) { command(s, call.sender); });
}

} // namespace

void addEditingCommands(CommandTable& table) {
    using namespace sheetedit;
    addPlain(table, "ffJumpClick", ffJumpClick);
    addPlain(table, "eeJumpClick", eeJumpClick);
    addPlain(table, "KamokuClick", KamokuClick);
    addPlain(table, "TekiyouClick", TekiyouClick);
    addPlain(table, "ColCopyClick", ColCopyClick);
    addPlain(table, "markShowClick", markShowClick);
    addPlain(table, "seirekiShowClick", seirekiShowClick);
    table.add(QStringLiteral("EnterRightClick"),
              [](MainState& s, CommandCall& call) { EnterRightClick(s, directionOf(call.sender)); });
    // The style is applied through GridStyleBoxChange before s.gridStyle records the new index.
    table.add(QStringLiteral("GridStyleBoxChange"), [](MainState& s, CommandCall& call) {
        GridStyleBoxChange(s, call.index);
        s.gridStyle = call.index;
    });
    // The era and year boxes hold the era and year of the dates typed next.
    table.add(QStringLiteral("gengouBoxChange"), [](MainState& s, CommandCall& call) {
        s.gengouBox = EraBox(call.index);
        // gengouBoxChange and yearBoxExit always clear toSheet, while yearBoxKeyDown sets it to
        // what yearBoxKeyDown returns for Enter.
        call.toSheet = false;
    });
    table.add(QStringLiteral("yearBoxExit"), [](MainState& s, CommandCall& call) {
        s.yearBox = call.text;
        yearBoxExit(s);
        call.toSheet = false;
    });
    table.add(QStringLiteral("yearBoxKeyDown"), [](MainState& s, CommandCall& call) {
        // The typed text is stored in s.yearBox first, because yearBoxKeyDown receives only the
        // state and the key.
        s.yearBox = call.text;
        call.toSheet = yearBoxKeyDown(s, DateKey::Enter);
    });
}

void addRowCommands(CommandTable& table) {
    addBySender(table, "InsertLineClick", rows::InsertLineClick);
    // AddLineClick takes no sender, so it gets its own lambda rather than addBySender.
    table.add(QStringLiteral("AddLineClick"), [](MainState& s, CommandCall&) { rows::AddLineClick(s); });
    addBySender(table, "EditCut1Execute", rows::EditCut1Execute);
    addBySender(table, "EditCopy1Execute", rows::EditCopy1Execute);
    addPlain(table, "EditPaste1Execute", rows::EditPaste1Execute);
    addPlain(table, "EditUndo1Execute", undo::EditUndo1Execute);
    addPlain(table, "ShowStartClick", undo::ShowStartClick);
    addPlain(table, "ShyoukeiClick", totalrows::ShyoukeiClick);
    addPlain(table, "nKurikosiClick", totalrows::nKurikosiClick);
    addPlain(table, "MtransferClick", totalrows::MtransferClick);
    addPlain(table, "tukiGoukeiClick", totalrows::tukiGoukeiClick);
}

void addSortCommands(CommandTable& table) {
    addPlain(table, "KamokuSortClick", sorting::KamokuSortClick);
    addPlain(table, "ymdSortClick", sorting::ymdSortClick);
    addPlain(table, "KamokuSerchClick", aggregation::KamokuSerchClick);
    addPlain(table, "TekiyouSerchClick", aggregation::TekiyouSerchClick);
    addPlain(table, "ymdSerchClick", aggregation::ymdSerchClick);
    addPlain(table, "TSerchClick", aggregation::TSerchClick);
    addPlain(table, "KamokuAllClick", aggregation::KamokuAllClick);
    // TekiyouRepClick is the only command in this group registered with its sender.
    addBySender(table, "TekiyouRepClick", replace::TekiyouRepClick);
    addPlain(table, "AllReplaceClick", replace::AllReplaceClick);
}
