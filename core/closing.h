#pragma once

#include "core/mainstate.h"

#include <QRect>

// The one-second idle timer (automatic backup, start guide, the end of a first run) and closing.

// What a tick asks of the window.
enum class TickResult { Nothing, Close };

// One tick of Timer1. `mainWindowActive` is false while another window of the program (a dialog)
// or another program has the focus.
TickResult Timer1Timer(MainState& s, bool mainWindowActive);

// Idle seconds at which the automatic backup is due, or 0 when it is off.
int autoBackupSecond(const ComRec& com);

// Another program became active / the program became active again.
void ApplicationDeactivate(MainState& s);
void ApplicationActivate(MainState& s);

// The window as it is when closing.
struct WindowPlacement {
    QRect geometry; // left, top, width, height of the frame
    bool maximized = false;
};

// Asks what closing needs (old-version warning, save question), stores the window's placement and
// the settings. Returns false when the window stays open: Cancel, or a save that did not write the
// book, so unsaved changes are never thrown away.
bool FormCloseQuery(MainState& s, const WindowPlacement& window, int topVisibleRow);
