#pragma once

class CommandTable;

// The Settings menu's list editors, note registry and column titles.
void addListCommands(CommandTable& table);
