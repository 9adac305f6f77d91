#pragma once

#include <QtGlobal>

// The entry of the window's library, which the program loads by this name for everything but a
// csv conversion: the main window, or a conversion to another format. Returns the exit status.
inline constexpr char kWindowEntryName[] = "cashbook_window_main";
extern "C" Q_DECL_EXPORT int cashbook_window_main(int argc, char** argv);
