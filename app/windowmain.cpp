// The window's entry, in the library the program loads for everything but a csv conversion: the
// main window first, then the windows it works with, then the event loop; or a conversion to a
// format the printing layer writes.
#include "app/appfonts.h"
#include "app/apptranslation.h"
#include "app/desktopplatform.h"
#include "app/entrywindows.h"
#include "app/form1.h"
#include "app/toolicons.h"
#include "app/windowentry.h"
#include "core/clock.h"
#include "core/convert.h"
#include "core/platform.h"
#include "dialogs/dialogprompter.h"
#include "lists/listpickers.h"
#include "print/bookpdf.h"

#include <QApplication>

int cashbook_window_main(int argc, char** argv) {
    // `--convert-to csv|pdf FILE` runs without a window, before any application object exists.
    if (isConvertCommand(argc, argv)) {
        ConvertFormat pdf = pdfConvertFormat();
        pdf.prepare = [] { setUpFonts(*qGuiApp); };
        const ConvertFormat formats[] = {pdf};
        return convertMain(argc, argv, formats);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cashbook"));
    // The desktop matches the windows to the installed entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("cashbook"));
    QApplication::setWindowIcon(programIcon());
    setUpFonts(app);
    installQtTranslation(app);

    DesktopPlatform platform;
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
