/*
 * Supplies the item tables from which the window builds its main menu, the sheet's pop-up menu and
 * its tool bar, each as a read-only span over a fixed array. An entry binds an object name,
 * caption, shortcut text and the name of the handler the command runs. Where several entries share
 * a handler, their Sender values are what set them apart. The Kind value says how the entry is
 * shown and which group it belongs to.
 */
#include "app/menutable.h"

namespace menutable {

namespace {

// Each main-menu entry names its menu by one of these captions, and the ampersand marks the menu's
// access key. The pop-up and tool-bar tables leave the menu caption empty.
constexpr const char16_t* kFile = u"ファイル(&F)";
// In the Edit menu ColCopy starts unchecked (Kind::Check), while the View menu's markShow and
// seirekiShow start checked (Kind::Checked).
constexpr const char16_t* kEdit = u"編集(&E)";
constexpr const char16_t* kView = u"表示(&V)";
// The Data menu carries two radio groups. Radio0 holds Undo3 and the two sorts, and Radio1 holds
// Undo4 and the five aggregations. Each undo entry runs EditUndo1Execute with no sender.
constexpr const char16_t* kData = u"データ(&D)";
// The Settings menu's last three entries form the Enter group on F7, F8 and F9, with the same
// senders the tool bar's three Enter buttons use.
constexpr const char16_t* kSettings = u"設定(&S)";
constexpr const char16_t* kHelp = u"ヘルプ(&H)";

// A separator has only the caption "-" and Kind::Separator, with empty name, shortcut and handler.
// Its sender stays Sender::None from the member default.
constexpr Item separator(const char16_t* menu) {
    return {menu, "", u"-", "", "", Kind::Separator};
}

// Entries run menu by menu in display order. Entries that stop after the handler take Kind::Item
// and Sender::None from the defaults in Item. Shared handlers are told apart by Sender:
// FileSave1Execute by FileSave1 and FileSaveAs1, FileOpen1Execute by FileOpen1 and BackupOpen,
// Print1Click by PrintPrv and Print1, EditCut1Execute by EditCut1 and DeleteLine, TekiyouRepClick
// by KamokuRep and TekiyouRep, and OldOpen1Click by the four history slots. Those slots have empty
// captions and, being History items, stay hidden while empty.
const Item kMainMenu[] = {
    {kFile, "FileNewItem", u"新規作成(&N)", "Ctrl+N", "FileNew1Execute", Kind::Item, Sender::FileNew1},
    {kFile, "FileOpenItem", u"開く(&O)...", "Ctrl+O", "FileOpen1Execute", Kind::Item, Sender::FileOpen1},
    {kFile, "FileSaveItem", u"上書き保存(&S)", "Ctrl+S", "FileSave1Execute", Kind::Item, Sender::FileSave1},
    {kFile, "FileSaveAsItem", u"名前を付けて保存(&A)...", "", "FileSave1Execute", Kind::Item, Sender::FileSaveAs1},
    separator(kFile),
    {kFile, "PrintPrv", u"印刷プレビュー(&R)", "", "Print1Click", Kind::Item, Sender::PrintPrv},
    {kFile, "Print1", u"印刷(&P)", "", "Print1Click", Kind::Item, Sender::Print1},
    separator(kFile),
    {kFile, "DataBackupLumo", u"出納帳データのバックアップ（引越）", "", "DataBackupLumoClick"},
    {kFile, "DataRestorLumo", u"出納帳データの復元（引越）", "", "DataRestorLumoClick"},
    separator(kFile),
    {kFile, "Delete1", u"削除(&D)", "", "Delete1Click"},
    {kFile, "CommandIni", u"初期設定に戻す(&I)", "", "CommandIniClick"},
    {kFile, "CellWidthInit", u"セル幅の初期化", "", "CellWidthInitClick"},
    {kFile, "oldFileClear", u"ファイル履歴のクリア", "", "oldFileClearClick"},
    {kFile, "BackupOpen", u"バックアップの読込(&B)", "", "FileOpen1Execute", Kind::Item, Sender::BackupOpen},
    separator(kFile),
    {kFile, "OldOpen1", u"", "", "OldOpen1Click", Kind::History, Sender::OldOpen1},
    {kFile, "OldOpen2", u"", "", "OldOpen1Click", Kind::History, Sender::OldOpen2},
    {kFile, "OldOpen3", u"", "", "OldOpen1Click", Kind::History, Sender::OldOpen3},
    {kFile, "OldOpen4", u"", "", "OldOpen1Click", Kind::History, Sender::OldOpen4},
    separator(kFile),
    {kFile, "FileExitItem", u"終了(&X)", "", "FileExit1Execute"},

    {kEdit, "Undo1", u"元に戻す(&U)", "Ctrl+Z", "EditUndo1Execute"},
    {kEdit, "CutItem", u"切り取り(&T)", "Ctrl+X", "EditCut1Execute", Kind::Item, Sender::EditCut1},
    {kEdit, "CopyItem", u"コピー(&C)", "Ctrl+C", "EditCopy1Execute", Kind::Item, Sender::EditCopy1},
    {kEdit, "PasteItem", u"貼り付け(&P)", "Ctrl+V", "EditPaste1Execute"},
    separator(kEdit),
    {kEdit, "InsertLine", u"行の挿入(&I)", "Ctrl+I", "InsertLineClick", Kind::Item, Sender::InsertLine},
    {kEdit, "AddLine", u"行の追加(&A)", "Ctrl+A", "AddLineClick"},
    {kEdit, "DeleteLine", u"行の削除(&D)", "Ctrl+D", "EditCut1Execute", Kind::Item, Sender::DeleteLine},
    {kEdit, "Shyoukei", u"小計行の挿入(&E)", "Ctrl+E", "ShyoukeiClick"},
    {kEdit, "ColCopy", u"列の連続複写(&W)", "Ctrl+W", "ColCopyClick", Kind::Check},
    separator(kEdit),
    {kEdit, "nKurikosi", u"前年度繰越", "", "nKurikosiClick"},
    {kEdit, "tukiGoukei", u"月の合計・累計", "", "tukiGoukeiClick"},
    {kEdit, "Mtransfer", u"前月繰越(&N)", "", "MtransferClick"},

    {kView, "Kamoku", u"科目リスト(&K)", "Ctrl+K", "KamokuClick"},
    {kView, "Tekiyou", u"摘要リスト(&T)", "Ctrl+T", "TekiyouClick"},
    separator(kView),
    {kView, "ffJump", u"先頭行へジャンプ(&F)", "", "ffJumpClick"},
    {kView, "eeJump", u"最終行へジャンプ(&B)", "", "eeJumpClick"},
    {kView, "ShowStart", u"初期画面に戻る(&U)", "Ctrl+B", "ShowStartClick"},
    separator(kView),
    {kView, "markShow", u"マークを表示する", "", "markShowClick", Kind::Checked},
    {kView, "seirekiShow", u"西暦符号を表示する", "", "seirekiShowClick", Kind::Checked},

    {kData, "Undo3", u"元に戻す(&R)", "Ctrl+U", "EditUndo1Execute", Kind::Radio0},
    {kData, "KamokuSort", u"科目別並べ替え(&K)", "Ctrl+L", "KamokuSortClick", Kind::Radio0},
    {kData, "ymdSort", u"年月日順並べ替え(&T)", "Ctrl+M", "ymdSortClick", Kind::Radio0},
    separator(kData),
    {kData, "Undo4", u"元に戻す(&U)", "", "EditUndo1Execute", Kind::Radio1},
    {kData, "KamokuSerch", u"科目別集計(&S)", "", "KamokuSerchClick", Kind::Radio1},
    {kData, "TekiyouSerch", u"摘要別集計(&Y)", "", "TekiyouSerchClick", Kind::Radio1},
    {kData, "ymdSerch", u"年月日別集計(&D)", "", "ymdSerchClick", Kind::Radio1},
    {kData, "TSerch", u"摘要検索集計(&P)", "", "TSerchClick", Kind::Radio1},
    {kData, "KamokuAll", u"科目集計表", "", "KamokuAllClick", Kind::Radio1},
    separator(kData),
    {kData, "KamokuRep", u"科目の検索・置換(&C)", "Ctrl+R", "TekiyouRepClick", Kind::Item, Sender::KamokuRep},
    {kData, "TekiyouRep", u"摘要の検索・置換(&R)", "Ctrl+H", "TekiyouRepClick", Kind::Item, Sender::TekiyouRep},
    {kData, "AllReplace", u"全ての検索・置換(&A)", "", "AllReplaceClick"},

    {kSettings, "MakeKamoku", u"科目リストの作成(&K)", "", "MakeKamokuClick"},
    {kSettings, "MakeTekiyou", u"摘要リストの作成(&T)", "", "MakeTekiyouClick"},
    separator(kSettings),
    {kSettings, "SetTitle", u"出納帳名の設定(&N)", "", "SetTitleClick"},
    {kSettings, "SetKoumoku", u"項目の設定(&M)", "", "SetKoumokuClick"},
    separator(kSettings),
    {kSettings, "IinitAll", u"オプション", "", "IinitAllClick"},
    separator(kSettings),
    {kSettings, "EnterRight", u"Enterで右移動", "F7", "EnterRightClick", Kind::Enter, Sender::EnterRight},
    {kSettings, "EnterDown", u"Enterで下移動", "F8", "EnterRightClick", Kind::Enter, Sender::EnterDown},
    {kSettings, "EnterStop", u"Enterで移動しない", "F9", "EnterRightClick", Kind::Enter, Sender::EnterStop},

    {kHelp, "HelpOn", u"目次とキーワード(&C)", "", "HelpOnClick"},
    {kHelp, "miniHelp", u"困った時の小さなヘルプ", "", "miniHelpClick"},
    separator(kHelp),
    {kHelp, "Saport", u"ユーザーサポート", "", "SaportClick"},
    {kHelp, "Download", u"最新版のダウンロード", "", "DownloadClick"},
    {kHelp, "UnInstall", u"アンインストールについて", "", "UnInstallClick"},
    {kHelp, "Readmetxt1", u"Readme.txtを読む", "", "Readmetxt1Click"},
    separator(kHelp),
    {kHelp, "HelpAboutItem", u"バージョン情報(&A)...", "", "HelpAbout1Execute"},
};

// The pop-up menu's items show their shortcuts but the main menu's items carry them.
const Item kPopupMenu[] = {
    {u"", "Undo2", u"元に戻す(&U)", "Ctrl+Z", "EditUndo1Execute"},
    {u"", "Cut1", u"切り取り(&T)", "Ctrl+X", "EditCut1Execute", Kind::Item, Sender::Cut1},
    {u"", "Copy1", u"コピー(&C)", "Ctrl+C", "EditCopy1Execute", Kind::Item, Sender::Copy1},
    {u"", "Paste1", u"貼り付け(&P)", "Ctrl+V", "EditPaste1Execute"},
    {u"", "", u"-", "", "", Kind::Separator},
    {u"", "Insert1", u"行の挿入", "", "InsertLineClick", Kind::Item, Sender::Insert1},
    {u"", "Add1", u"行の追加", "", "AddLineClick"},
};

// Tool buttons reuse the main menu's senders where they run the same command as a menu item
// (FileNew1, Print1, PrintPrv, the Enter group). Open, save, cut and copy have senders of their
// own, so a button and the matching menu item pass different senders to the same handler.
// Pastt1Button, UndoButton and the jump and reset buttons take Sender::None.
const Item kToolButtons[] = {
    {u"", "newButton", u"新規ファイルの作成", "", "FileNew1Execute", Kind::Item, Sender::FileNew1},
    {u"", "OpenButton", u"ファイルを開く", "", "FileOpen1Execute", Kind::Item, Sender::OpenBtn},
    {u"", "SaveAsBtn", u"画面のファイルを保存", "", "FileSave1Execute", Kind::Item, Sender::SaveAsBtn},
    {u"", "PrintBtn", u"印刷", "", "Print1Click", Kind::Item, Sender::Print1},
    {u"", "PrintPrvBtn", u"印刷プレビュー", "", "Print1Click", Kind::Item, Sender::PrintPrv},
    {u"", "Cut1Button", u"切り取り", "", "EditCut1Execute", Kind::Item, Sender::Cut1Button},
    {u"", "Copy1Button", u"コピー", "", "EditCopy1Execute", Kind::Item, Sender::Copy1Button},
    {u"", "Pastt1Button", u"貼り付け", "", "EditPaste1Execute"},
    {u"", "UndoButton", u"元に戻す", "", "EditUndo1Execute"},
    {u"", "TopBtn", u"先頭行へジャンプ", "", "ffJumpClick"},
    {u"", "BottomBtn", u"最終行へジャンプ", "", "eeJumpClick"},
    {u"", "InitButton", u"初期画面に戻る", "", "ShowStartClick"},
    {u"", "EnterRightBtn", u"Enterで右移動", "", "EnterRightClick", Kind::Enter, Sender::EnterRight},
    {u"", "EnterDownBtn", u"Enterで下移動", "", "EnterRightClick", Kind::Enter, Sender::EnterDown},
    {u"", "EnterStopBtn", u"Enterで移動しない", "", "EnterRightClick", Kind::Enter, Sender::EnterStop},
};

} // namespace

// Each span views a namespace-scope array of static storage duration, so it stays valid for the
// whole run, and its element order is the order the items appear in.
std::span<const Item> mainMenu() {
    return kMainMenu;
}
std::span<const Item> popupMenu() {
    return kPopupMenu;
}
std::span<const Item> toolButtons() {
    return kToolButtons;
}

} // namespace menutable
