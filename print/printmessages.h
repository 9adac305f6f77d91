#pragma once

#include <QString>

// The texts of printing: the page layout, the print window, the print command and the print
// position dialog.
namespace printmsg {

// Page texts.
inline const QString carryIn = QStringLiteral("前ページより繰越");
inline const QString carryOut = QStringLiteral("次ページへ繰越");
inline const QString pageSubtotal = QStringLiteral("ページ小計");
inline const QString pagePrefix = QStringLiteral("Page: ");
inline const QString pageSample = QStringLiteral("Page:3456"); // the page number's frame is measured on it
inline const QString yearSuffix = QStringLiteral("年度");
inline const QString monthSuffix = QStringLiteral("月分");
inline const QString kamokuTitleOpen = QStringLiteral("科目別集計（");
inline const QString kamokuTitleClose = QStringLiteral("）");
inline const QString summaryTitle = QStringLiteral("（科目集計表）");
inline const QString wideSample = QStringLiteral("茨"); // one full-width character, measured for heights
inline const QString halfWidthSample = QStringLiteral("胃");

// Layout failures.
inline const QString textItemFailed = QStringLiteral("文字枠の印刷に失敗しました。");
inline const QString boxItemFailed = QStringLiteral("四角形の印刷に失敗しました。");
inline const QString lineItemFailed = QStringLiteral("線の印刷に失敗しました。");
inline const QString paperTooNarrow = QStringLiteral("用紙幅が不足しました。表セル幅を狭めてください。");

// The print command.
inline const QString scaleChanged =
    QStringLiteral("Windowsのスケールが変更されため利用できません。\r印刷を使うには一旦終了してやり直して下さい。");
inline const QString firstDateEmpty =
    QStringLiteral("【警告】１行目の年月日が空白です。印刷不良となる場合がありますのでご注意下さい。");
inline const QString printedWell = QStringLiteral(
    "行番号を印刷したい方は《設定．．．オプション．．．印刷．．．行番号を印刷する》にチェックマークを入れて"
    "下さい。\r●質問します。・・・正常に印刷されましたか？");
inline const QString rowsPerPageChanged = QStringLiteral(
    "文字サイズが変更されました。\rその結果、１ページ行数が変更されましたのでページの区切りを確認して下さい。");

// The print window.
inline const QString windowCaption = QStringLiteral("現金出納帳の印刷");
inline const QString previewCaption = QStringLiteral("プレビュー");
inline const QString printerLabel = QStringLiteral("プリンタ： ");
inline const QString sizeAtHundred = QStringLiteral("１００％サイズで次回から表示します。");
inline const QString sizeAtScreen = QStringLiteral("画面のサイズで次回から表示します。");

// The print position dialog.
inline const QString positionCaption = QStringLiteral("印刷オプションの変更");
inline const QString positionDesignCaption = QStringLiteral("メッセージダイアログ");
inline const QString positionSender = QStringLiteral("Print1Click");

// Help topics of the print position dialog and the print command.
constexpr int helpFaultyPrinting = 10072;
constexpr int helpPrintPosition = 10089;

} // namespace printmsg
