#pragma once

class QTextStream;

// Opening the options dialog from the menu until it is on screen: the request, the five pages
// filled from the settings (the font list among them) and the first paint.
void benchOptionsDialog(QTextStream& out, int runs);
