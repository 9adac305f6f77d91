/*
 * The fixed texts shown by the options dialog, by ApplyOptions, and by the reset, cell-width and
 * screen-scale commands. Each is an inline constant, so every file shares one definition. A \r
 * inside a text starts a new line.
 */
#pragma once

#include <QString>

// Messages of the options dialog, of applying the options and of the maintenance commands.
namespace optmsg {

inline const QString kStandardInput = QStringLiteral("標準入力モードでは負数(マイナス)金額が使用できなくなります。");
// Shown for a new era date that newEraDateValid rejects; its sample uses the eight-digit form that
// function checks.
inline const QString kNewEraDate = QStringLiteral("西暦の８桁（20190501）形式で入力して下さい。");
inline const QString kGb607Size = QStringLiteral("GB607でのフォントサイズは12ポイントになります。");
inline const QString kProportionalOnGb607 =
    QStringLiteral("印刷用紙が「ヒサゴGB607」の場合、可変ピッチフォントは使用できません。\r"
                   "固定ピッチフォント（ＭＳゴシックやＭＳ明朝）を選んでください。\r"
                   "とりあえず「ＭＳ ゴシック」に変更しました。");
inline const QString kScaleChanged = QStringLiteral(
    "Windowsのスケールが変更されため利用できません。\r文字サイズ変更は一旦終了してからやり直して下さい。");
inline const QString kEraYearChanged = QStringLiteral("和暦の現在年が変更されました。一旦終了して下さい。");

inline const QString kSaveBeforeReset = QStringLiteral("保存してから《初期設定に戻す》を実行下さい。");
inline const QString kResetQuestion = QStringLiteral("初期設定に戻してよろしいですか？");
inline const QString kResetDone = QStringLiteral("初期設定に戻りました。一旦、終了します。");

inline const QString kCellWidthQuestion = QStringLiteral("セル幅を必要最小限にセットします。");
inline const QString kCellWidthDone = QStringLiteral("セル幅が初期値に戻りました。");

// ScreenScaleAdjust shows this only outside the first run, after it has refitted the columns.
inline const QString kScreenScale =
    QStringLiteral("Windowsのフォントスケール(DPI)が変更されています。\r"
                   "現金出納帳を自動調整しましたのでセル間隔や印刷プレビューをご確認ください。");

} // namespace optmsg
