#pragma once

#include "core/mainstate.h"

#include <QString>

#include <span>

// The main window's menus, item by item in their order: the window builds them from this table.
namespace menutable {

enum class Kind {
    Item,      // an ordinary command
    Separator, // "-"
    Checked,   // a check item, checked at start
    Check,     // a check item, unchecked at start
    Radio0,    // Data menu, first radio group (sorting)
    Radio1,    // Data menu, second radio group (aggregation)
    Enter,     // the Enter direction group of the Settings menu
    History,   // a file history slot, hidden while empty
};

struct Item {
    const char16_t* menu;    // caption of the menu holding the item
    const char* name;        // the item's object name
    const char16_t* caption; // caption; "-" for a separator
    const char* shortcut;    // portable key text, empty for none
    const char* handler;     // the command the item runs
    Kind kind = Kind::Item;
    Sender sender = Sender::None; // the control as the command tells it apart
};

std::span<const Item> mainMenu();

// The sheet's pop-up menu: name, caption, shortcut, handler.
std::span<const Item> popupMenu();

// Tool bar buttons: name, hint (in `caption`), handler.
std::span<const Item> toolButtons();

} // namespace menutable
