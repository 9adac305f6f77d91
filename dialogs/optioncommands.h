#pragma once

#include "core/mainstate.h"

#include <functional>

class CommandTable;

// What the option commands need of the main window.
struct OptionHooks {
    std::function<void()> showNow;     // shows the sheet as the state has it now (a live preview)
    std::function<void()> closeWindow; // closes the main window, which writes the settings
};

// 設定 > オプション: the options dialog; after OK the options apply to the open book.
void IinitAllClick(MainState& s, const OptionHooks& hooks);
// 初期設定に戻す: the settings file goes back to its defaults (a copy of it is kept) and the
// program closes.
void CommandIniClick(MainState& s, const OptionHooks& hooks);
// セル幅の初期化: every visible column as wide as its widest text. From the menu it asks first
// and reports the result.
void CellWidthInitClick(MainState& s, bool fromMenu);
// Activation with a book last saved at other pixels per inch: widths fitted to this screen.
// Returns true when it adjusted the book.
bool ScreenScaleAdjust(MainState& s);
// The main window was resized: when the screen's pixels per inch changed during the run, the
// fonts follow and sizes wait for a restart (ScaleChenge). Returns true in that case.
bool FormResize(MainState& s, int screenPpi);

// The settings menu's options and the file menu's maintenance commands.
void addOptionCommands(CommandTable& table, OptionHooks hooks);

// The copy 初期設定に戻す keeps of the settings file it replaces.
inline const QString kResetCopyName = QStringLiteral("CashCom(初期設定に戻す前).ini");
