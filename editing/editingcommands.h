#pragma once

class CommandTable;

// The sheet's commands of the menus, tool buttons and tool-bar boxes: jumps, pickers, column copy,
// the Enter direction, the column marks, the table style and the era and year boxes.
void addEditingCommands(CommandTable& table);

// The row, clipboard, undo and total-row commands; the item that ran one is its sender, which
// decides the undo snapshot.
void addRowCommands(CommandTable& table);
// The sorts, the aggregation views and search and replace of the Data menu.
void addSortCommands(CommandTable& table);
