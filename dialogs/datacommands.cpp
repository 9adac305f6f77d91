/*
 * Registers the File menu's data commands and the Help menu under their handler names. Most wrap a
 * plain MainState function; the copies get a progress window over `window`, and restore, download
 * and about set call.closeProgram from what their command returns.
 */
#include "dialogs/datacommands.h"

#include "core/commandtable.h"
#include "core/migration.h"
#include "dialogs/copyprogress.h"
#include "dialogs/helpcommands.h"

#include <QWidget>

void addDataAndHelpCommands(CommandTable& table, QWidget* window) {
    // Read once at registration and captured by value by the commands that need it.
    const MakerLinks links = configuredMakerLinks();
    const auto add = [&table](const char* handler, void (*command)(MainState&)) {
        table.add(QString::fromLatin1(handler), [command](MainState& s, CommandCall&) { command(s); });
    };
    table.add(QStringLiteral("DataBackupLumoClick"), [window](MainState& s, CommandCall&) {
        // The progress window lasts for the call; its destructor ends the dialog and cursor even
        // if the copy never does.
        CopyProgressWindow progress(window);
        DataBackupLumoClick(s, progress.watch());
    });
    // After a restore the program starts again from the restored files.
    table.add(QStringLiteral("DataRestorLumoClick"), [window](MainState& s, CommandCall& call) {
        CopyProgressWindow progress(window);
        call.closeProgram = DataRestorLumoClick(s, window->font(), progress.watch());
    });
    add("Delete1Click", Delete1Click);
    table.add(QStringLiteral("OldOpen1Click"),
              [](MainState& s, CommandCall& call) { OldOpen1Click(s, int(call.sender) - int(Sender::OldOpen1)); });
    add("oldFileClearClick", oldFileClearClick);
    add("HelpOnClick", HelpOnClick);
    add("miniHelpClick", miniHelpClick);
    add("SaportClick", SaportClick);
    add("UnInstallClick", UnInstallClick);
    add("Readmetxt1Click", Readmetxt1Click);
    table.add(QStringLiteral("DownloadClick"),
              [links](MainState& s, CommandCall& call) { call.closeProgram = DownloadClick(s, links); });
    table.add(QStringLiteral("HelpAbout1Execute"),
              [links](MainState& s, CommandCall& call) { call.closeProgram = HelpAbout1Execute(s, links); });
}
