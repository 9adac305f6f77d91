#pragma once

#include "core/mainstate.h"

#include <QString>

#include <functional>
#include <span>

// The small help guide (スタートガイド, 困った時の小さなヘルプ): common questions, each opening a help
// topic or taking the user to the option that answers it. The window is TGideDlg; its rules are here.

enum class GideAction {
    None,    // a heading or a blank row
    Topic,   // opens the help at `topic`
    Options, // shows `message`, then opens the options dialog at the page `page`
    Kamoku,  // shows `message`, then opens the kamoku list editor
};

struct GideItem {
    const char16_t* text;
    GideAction action = GideAction::None;
    int topic = 0;
    const char16_t* message = u"";
    const char16_t* page = u""; // senderStr for the options dialog: "PrintSheet", "FontSheet", "InpSheet", "" (設定１)
};

// The rows of the list, in order, numbered from 1.
std::span<const GideItem> GideItems();

// Runs the main window's command by its handler's name and item (the options dialog, the list editor).
using RunCommand = std::function<void(const QString& handler, const QString& itemName)>;

// Showing: true when the guide was opened by the idle timer, whose guide can be switched off and
// timed; opened from the help menu (senderStr "miniHelp") those controls are disabled and
// senderStr is emptied.
bool GideShow(MainState& s);

// The action of row `row` (1-based); headings and blanks do nothing.
void GideChoose(MainState& s, int row, const RunCommand& run);

// "今後このメッセージは表示しない。": ShowList position 2 "2" (never) or "0" (after hintTime idle seconds).
void GideNeverShow(MainState& s, bool never);
bool GideNeverShown(const MainState& s);

// Closing: a hintTime outside 5 to 60 becomes 15. A guide the idle timer opened does not open by
// itself again in this run, unless it was switched off for good.
void GideClose(MainState& s, bool openedByTimer);

inline constexpr int kHintTimeMin = 5;
inline constexpr int kHintTimeMax = 60;
