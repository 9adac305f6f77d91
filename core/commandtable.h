#pragma once

#include "core/mainstate.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// What a menu item, pop-up item, tool button, key or tool-bar box hands to its command.
struct CommandCall {
    QString item;                 // the control's object name
    Sender sender = Sender::None; // the control, as the commands tell them apart
    int index = -1;               // a box's chosen entry
    QString text;                 // a box's text
    bool toSheet = true;          // afterwards the sheet takes the keyboard again
    bool closeProgram = false;    // afterwards the main window closes (終了, a restore, a download)
};

using Command = std::function<void(MainState&, CommandCall&)>;

// The main window's commands by handler name. Each layer adds its own (addFileCommands here,
// addEditingCommands in editing …); the window runs them by the handler its menus name and only
// redraws afterwards.
class CommandTable {
public:
    void add(const QString& handler, Command command) { m_commands[handler] = std::move(command); }
    bool contains(const QString& handler) const { return m_commands.count(handler) > 0; }
    // Runs the handler's command; false when it has none.
    bool run(const QString& handler, MainState& s, CommandCall& call) const;

private:
    std::map<QString, Command> m_commands;
};

// The file commands: new, open (also a backup), save and save as, and 終了.
void addFileCommands(CommandTable& table);
