#include "core/recalc.h"

// The recalculation is not written yet: it changes nothing and reports success.
bool NoteKeisan(MainState&, Sender, bool, bool) { return false; }

void ShoukeiKeisan(MainState&, int, int) {}

QString StrRightK(const QString& oldstr, int, int, int) { return oldstr; }
