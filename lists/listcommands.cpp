/*
 * Registers the four Settings-menu list commands in the command table under their handler names.
 * Each entry wraps a plain MainState function and ignores the CommandCall argument.
 */
#include "lists/listcommands.h"

#include "core/commandtable.h"
#include "lists/columntitles.h"
#include "lists/listeditor.h"
#include "lists/notes.h"

void addListCommands(CommandTable& table) {
    const auto add = [&table](const char* handler, void (*command)(MainState&)) {
        table.add(QString::fromLatin1(handler), [command](MainState& s, CommandCall&) { command(s); });
    };
    add("MakeKamokuClick", MakeKamokuClick);
    add("MakeTekiyouClick", MakeTekiyouClick);
    add("SetTitleClick", SetTitleClick);
    add("SetKoumokuClick", SetKoumokuClick);
}
