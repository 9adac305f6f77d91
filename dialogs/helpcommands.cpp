/*
 * Carries out the help menu's commands on MainState, opening every window through s.prompter. The
 * maker's links come from build-time macros and are empty when a macro is not defined.
 * DownloadClick asks before leaving a modified sheet, clears the modified flag and opens the page.
 * HelpAbout1Execute fills an AboutRequest and, when the About box's download button closed it,
 * goes on to DownloadClick.
 */
#include "dialogs/helpcommands.h"

#include "core/bookfile.h"
#include "core/codec.h"
#include "core/platform.h"
#include "core/startup.h"
#include "core/utils.h"
#include "dialogs/helpmessages.h"
#include "dialogs/helptopics.h"

#include <QDir>
#include <QFileInfo>

#ifndef CASHBOOK_DOWNLOAD_PAGE
// An undefined macro leaves that link empty, which disables the commands that need it.
#define CASHBOOK_DOWNLOAD_PAGE ""
#endif
#ifndef CASHBOOK_MAIL_ADDRESS
#define CASHBOOK_MAIL_ADDRESS ""
#endif
#ifndef CASHBOOK_HOME_PAGE
#define CASHBOOK_HOME_PAGE ""
#endif

MakerLinks configuredMakerLinks() {
    return {QStringLiteral(CASHBOOK_DOWNLOAD_PAGE), QStringLiteral(CASHBOOK_MAIL_ADDRESS),
            QStringLiteral(CASHBOOK_HOME_PAGE)};
}

void HelpOnClick(MainState& s) {
    s.prompter.showHelpTopic(help::Topic::Contents);
}

void miniHelpClick(MainState& s) {
    // The mark is set before the guide is shown, so GideShow finds it and disables the guide's
    // timer controls.
    s.senderStr = QStringLiteral("miniHelp");
    s.prompter.showStartGuide(s);
}

void SaportClick(MainState& s) {
    s.prompter.showHelpTopic(help::Topic::Support);
}

void UnInstallClick(MainState& s) {
    s.prompter.showHelpTopic(help::Topic::Uninstall);
}

void Readmetxt1Click(MainState& s) {
    // The first run moves Readme.txt into the data folder; until then it is beside the program.
    QString path = QDir(s.dataRootDir).filePath(firstrun::kReadme);
    // The program's folder is tried only when systemDir is set; otherwise the message names the
    // data-folder path.
    if (!QFileInfo::exists(path) && !s.systemDir.isEmpty())
        path = QDir(s.systemDir).filePath(firstrun::kReadme);
    const codec::ReadResult read = codec::readLines(path);
    if (!read.ok()) {
        s.prompter.information(helpmsg::readmeMissing(QDir::toNativeSeparators(path)));
        return;
    }
    // The file's lines are joined with line feeds for the help window.
    s.prompter.showHelp({0, firstrun::kReadme, read.lines.join(QLatin1Char('\n'))});
}

bool DownloadClick(MainState& s, const MakerLinks& links) {
    if (links.downloadPage.isEmpty())
        return false;
    // Cancel returns false and leaves the sheet marked. OK clears the mark so that the program can
    // close without asking about saving.
    if (s.sheetModified) {
        if (s.prompter.ShowMsgDlg(helpmsg::kDownloadAsk, MsgType::Information, MsgButton::OKCancel, MsgDefault::OK) !=
            ModalResult::mrOk)
            return false;
        s.sheetModified = false;
    }
    s.platform.openUrl(links.downloadPage);
    return true;
}

QString OsLine(const Platform& platform) {
    // The system's name gets "(64bit)" or "(32bit)" appended.
    return WindowsVersionName(platform) +
           (IsWindows64(platform) ? QStringLiteral("(64bit)") : QStringLiteral("(32bit)"));
}

bool HelpAbout1Execute(MainState& s, const MakerLinks& links) {
    AboutRequest request;
    request.version = kBookVersion;
    request.date = helpmsg::kMadeOn;
    request.osLine = OsLine(s.platform);
    request.mailAddress = links.mailAddress;
    request.homePage = links.homePage;
    request.downloadEnabled = !links.downloadPage.isEmpty();
    // A true result here can still end as false when the unsaved-changes question is cancelled.
    if (!s.prompter.showAbout(request).download)
        return false;
    return DownloadClick(s, links);
}
