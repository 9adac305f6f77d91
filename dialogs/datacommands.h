#pragma once

class CommandTable;
class QWidget;

// The File menu's care of the data as a whole (migration, deleting a book, the history) and the
// Help menu; the copies show their progress over `window`.
void addDataAndHelpCommands(CommandTable& table, QWidget* window);
