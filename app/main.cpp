// The program's entry: the main window first, then the windows it works with, then the event loop.
#include "app/appfonts.h"
#include "app/form1.h"
#include "core/clock.h"
#include "core/convert.h"
#include "core/platform.h"
#include "app/entrywindows.h"
#include "dialogs/dialogprompter.h"
#include "lists/listpickers.h"

#include <QApplication>

int main(int argc, char** argv) {
    // `--convert-to csv FILE` runs without a window, before any application object exists.
    if (isConvertCommand(argc, argv))
        return convertMain(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cashbook"));
    setUpFonts(app);

    SystemPlatform platform;
    Clock clock;
    DialogPrompter prompter(platform);
    const QStringList arguments = QApplication::arguments();
    TForm1 Form1(prompter, platform, clock, arguments.size() > 1 ? arguments.at(1) : QString());
    prompter.setParent(&Form1);
    prompter.setCommandRunner(
        [&Form1](const QString& handler, const QString& item) { Form1.runCommand(handler, item); });
    const EntryWindows windows = createEntryWindows(Form1);
    prompter.setPickers(windows.kamoku, windows.tekiyou, windows.calender);
    Form1.show();
    return app.exec();
}
