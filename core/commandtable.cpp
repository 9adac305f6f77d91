/*
 * Runs commands found by handler name and registers the file commands; the open and save commands
 * pass on the call's sender, which tells the file functions which control started them.
 */
#include "core/commandtable.h"

#include "core/bookfile.h"

bool CommandTable::run(const QString& handler, MainState& s, CommandCall& call) const {
    const auto it = m_commands.find(handler);
    if (it == m_commands.end())
        return false;
    it->second(s, call);
    return true;
}

void addFileCommands(CommandTable& table) {
    table.add(QStringLiteral("FileNew1Execute"), [](MainState& s, CommandCall&) { FileNew1Execute(s); });
    table.add(QStringLiteral("FileOpen1Execute"),
              [](MainState& s, CommandCall& call) { FileOpen1Execute(s, call.sender); });
    table.add(QStringLiteral("FileSave1Execute"),
              [](MainState& s, CommandCall& call) { FileSave1Execute(s, call.sender); });
    // Exit touches no state; it only asks the window to close once the command returns.
    table.add(QStringLiteral("FileExit1Execute"), [](MainState&, CommandCall& call) { call.closeProgram = true; });
}
