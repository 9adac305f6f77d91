#pragma once

class QApplication;
class QTranslator;

// Qt's own dialogs and buttons (files, printing, colours, キャンセル) speak Japanese like the rest
// of the program, whatever the system's language. Returns the installed translator, owned by the
// application; nullptr when Qt's Japanese translation is not installed.
QTranslator* installQtTranslation(QApplication& app);
