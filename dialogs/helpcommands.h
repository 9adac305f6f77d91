#pragma once

#include "core/mainstate.h"

#include <QString>

// The help menu's commands on the state; the windows they open come through the Prompter.

// The maker's download page, e-mail address and home page. They are set when the program is
// built (CASHBOOK_DOWNLOAD_PAGE, CASHBOOK_MAIL_ADDRESS, CASHBOOK_HOME_PAGE); while one is empty,
// the commands that need it are disabled.
struct MakerLinks {
    QString downloadPage;
    QString mailAddress;
    QString homePage;
};
MakerLinks configuredMakerLinks();

void HelpOnClick(MainState& s);     // 目次とキーワード
void miniHelpClick(MainState& s);   // 困った時の小さなヘルプ
void SaportClick(MainState& s);     // ユーザーサポート
void UnInstallClick(MainState& s);  // アンインストールについて
void Readmetxt1Click(MainState& s); // Readme.txtを読む, in the help window (the file is in code page 932)

// 最新版のダウンロード: after the question about unsaved changes, opens the download page.
// Returns true when the program is to close without saving.
bool DownloadClick(MainState& s, const MakerLinks& links);

// バージョン情報: the About box; true when its download button closed it and the program is to close.
bool HelpAbout1Execute(MainState& s, const MakerLinks& links);

// The About box's "使用OS" line: the system's name and whether it is a 64-bit one.
QString OsLine(const Platform& platform);
