/*
 * Holds the guide's fixed list of rows and the rules that act on MainState when the guide opens, a
 * row is chosen, or the guide closes. Each row's action opens a help topic through s.prompter, or
 * shows a message and then runs a main-window command through the RunCommand callback. These
 * functions share s.senderStr: GideShow reads and clears the "miniHelp" mark, and an Options row
 * sets it to the page name before running the options command. The show flag at
 * ShowPos::StartGuide and s.com.hintTime hold the guide's on, off and delay settings.
 */
#include "dialogs/gide.h"

#include "core/prompter.h"

namespace {

// Page names that an Options row puts into senderStr for the options dialog.
constexpr const char16_t* kPrintPage = u"PrintSheet";
constexpr const char16_t* kFontPage = u"FontSheet";
constexpr const char16_t* kInputPage = u"InpSheet";
constexpr const char16_t* kFirstPage = u"";

constexpr const char16_t* kFontSizeMsg = u"《設定．．．オプション．．．フォント》でサイズを変更して下さい。";
constexpr const char16_t* kInputModeMsg =
    u"《設定．．．オプション．．．入力．．．入力モード》で「標準入力モード」を選んで下さい。";

// topic rows get the Topic action with a help number, and option rows get Options with topic 0.
// heading rows keep every default, so their action is None.
constexpr GideItem topic(const char16_t* text, int number) {
    return {text, GideAction::Topic, number};
}
constexpr GideItem option(const char16_t* text, const char16_t* message, const char16_t* page) {
    return {text, GideAction::Options, 0, message, page};
}
constexpr GideItem heading(const char16_t* text) {
    return {text};
}

// Row n of the guide is kItems[n - 1], and the blank headings take rows too, so they count in
// every later row's number. The Kamoku row is written out in full because no helper builds that
// action.
const GideItem kItems[] = {
    topic(u"現金出納帳LumoとSarn、Pavoの違いは", 10085),
    heading(u"●印刷"),
    topic(u"印刷結果が異常の場合は", 10072),
    option(u"印刷位置を左右上下に？ミリずらす",
           u"《設定．．．オプション．．．印刷．．．印字位置微調整》で変更して下さい。", kPrintPage),
    option(u"印刷行の間隔を狭くする・広くする", kFontSizeMsg, kFontPage),
    option(u"印刷文字を小さくする・大きくする", kFontSizeMsg, kFontPage),
    option(u"印刷用紙を別な用紙に変更する", u"《設定．．．オプション．．．印刷．．．用紙選択》で変更して下さい。",
           kPrintPage),
    topic(u"印刷しないで印刷結果を画面に表示する", 10026),
    option(u"行番号を印刷する・しない",
           u"《設定．．．オプション．．．印刷．．．行番号を印刷する》をチェックして下さい。", kPrintPage),
    heading(u""),
    heading(u""),
    heading(u""),
    heading(u""),
    heading(u"●科目"),
    {u"使わない科目をしばらく表示させない", GideAction::Kamoku, 0,
     u"《設定．．．科目リストの作成》で『表示』の 1を 0として下さい。"},
    topic(u"何種類かの科目リストを使う", 10064),
    heading(u"●キーボード"),
    topic(u"Enterキーでカーソルを右へ行かせる", 10066),
    topic(u"Enterキーでカーソルを下へ行かせる", 10066),
    topic(u"Enterキーでカーソルを動かさない", 10066),
    topic(u"Enterキーで計算させる", 10086),
    option(u"矢印キー（↓↑→←）でのカーソル移動を楽にする", kInputModeMsg, kInputPage),
    heading(u"●行"),
    topic(u"行を増やす・追加する", 10039),
    topic(u"行を消す", 10040),
    topic(u"小計行を自由につくる", 10041),
    topic(u"行を別な場所に複写する", 10036),
    heading(u"●セル"),
    topic(u"セル（項目）を拡げたり狭くしたりする", 10011),
    heading(u"●入力"),
    option(u"入力モードをＷｉｎｄｏｗｓ標準とする", kInputModeMsg, kInputPage),
    option(u"月締・年締を変更する", u"《設定．．．オプション．．．設定１．．．合計・繰越》で変更して下さい。",
           kFirstPage),
    heading(u"●年月日"),
    topic(u"年月日入力を簡単に済ませる", 10005),
    topic(u"マウスを使って年月日入力をする", 10087),
    option(u"和暦・西暦を変更する", u"《設定．．．オプション．．．設定１．．．西暦・和暦の選択》で変更して下さい。",
           kFirstPage),
    heading(u"●表"),
    topic(u"表（出納帳）の下の方（隠れた行）を見る", 10088),
    topic(u"表（出納帳）を保存する", 10025),
    topic(u"表（出納帳）を新規に作成する", 10022),
    option(u"表（出納帳）の文字大きさを変更する", kFontSizeMsg, kFontPage),
    option(u"表（出納帳）の１ページ行数を増やす", u"《設定．．．オプション．．．フォント》でサイズを小さくして下さい。",
           kFontPage),
    topic(u"別な表（出納帳）を表示する", 10023),
};

} // namespace

// The span covers the whole array, with its size taken from the array's type.
std::span<const GideItem> GideItems() {
    return kItems;
}

bool GideShow(MainState& s) {
    // Any senderStr other than "miniHelp" means the guide was not opened from the menu. Clearing
    // the mark means a second call on the same state returns true.
    if (s.senderStr != QLatin1String("miniHelp"))
        return true;
    s.senderStr.clear();
    return false;
}

void GideChoose(MainState& s, int row, const RunCommand& run) {
    // Rows run from 1; row 0, a negative row or one beyond the count is ignored.
    if (row < 1 || row > int(std::size(kItems)))
        return;
    const GideItem& item = kItems[row - 1];
    switch (item.action) {
    case GideAction::None:
        return;
    case GideAction::Topic:
        s.prompter.showHelpTopic(item.topic);
        return;
    case GideAction::Options:
        // The message is shown first. senderStr then carries the page name to the options command,
        // and when run is empty only the message appears.
        s.prompter.information(QString::fromUtf16(item.message));
        s.senderStr = QString::fromUtf16(item.page);
        if (run)
            run(QStringLiteral("IinitAllClick"), QStringLiteral("IinitAll"));
        return;
    case GideAction::Kamoku:
        s.prompter.information(QString::fromUtf16(item.message));
        if (run)
            run(QStringLiteral("MakeKamokuClick"), QStringLiteral("MakeKamoku"));
        return;
    }
}

void GideNeverShow(MainState& s, bool never) {
    // Unchecking always writes '0', even when the flag was '1'.
    s.com.setShow(ShowPos::StartGuide, never ? u'2' : u'0');
}

bool GideNeverShown(const MainState& s) {
    return s.com.show(ShowPos::StartGuide) == u'2';
}

void GideClose(MainState& s, bool openedByTimer) {
    // A hintTime of 3 or 70 becomes 15, while 5 and 60 are kept.
    if (s.com.hintTime < kHintTimeMin || s.com.hintTime > kHintTimeMax)
        s.com.hintTime = 15;
    // Only a '0' flag turns into '1'; a '2' stays, and a guide opened from the menu leaves the
    // flag alone.
    if (openedByTimer && s.com.show(ShowPos::StartGuide) == u'0')
        s.com.setShow(ShowPos::StartGuide, u'1');
}
