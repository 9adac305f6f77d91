/*
 * The fixed texts of the sheet-editing and row-command messages, each built once as a QString
 * constant. The row-command group is marked by its own comment.
 */
#pragma once

#include <QString>

// The texts of sheet editing and the row commands.
namespace editmsg {

inline const QString decimalPoint = QStringLiteral("金額に小数点が必要な場合は「現金出納帳Pavo」をご利用下さい");
inline const QString carryNotShown = QStringLiteral("現在の設定では入力できません。\r「設定．．．オプション．．．設定１"
                                                    "．．．前月繰越金額」を自動表示に変更して下さい。");
inline const QString markBeginner =
    QStringLiteral("初心者の方はマークを表示してご利用下さい。トラブルを防ぐことができます。");
inline const QString seirekiBeginner =
    QStringLiteral("初心者の方は西暦符号を表示してご利用下さい。トラブルを防ぐことができます。");

// Row commands.
inline const QString carryRowDelete =
    QStringLiteral("１行目の繰越行を削除すると計算不良となります。削除できません。\r\r"
                   "真っ白な出納帳を作るには《ファイル．．．新規作成》を選んで下さい。");
inline const QString pasteFromDate = QStringLiteral("年月日のセル（桁）を指定して下さい。");
inline const QString monthEndRow =
    QStringLiteral("現在行では実行できません。\r月末の空白行にカーソルを移動してください。");

inline const QString colCopyOn = QStringLiteral(" 列の連続複写");
// Fourteen spaces rather than an empty text, so setting this blanks the text space that colCopyOn
// takes up.
inline const QString colCopyOff = QString(14, u' ');

} // namespace editmsg
