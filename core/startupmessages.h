/*
 * Holds the message texts that the start, the idle timer and closing show to the user.
 */
#pragma once

#include <QString>

// Messages of starting, the idle timer and closing.
namespace startmsg {

// Starts with a blank because FormCreate appends it to the native path of the CashBox folder.
inline const QString kNoCashBox = QStringLiteral(" が見つかりません。インストールが間違っています。");
inline const QString kEraChanged = QStringLiteral("元号を 令和 に変更しました。");
inline const QString kInstallDone = QStringLiteral("　インストールは終了しました。一旦、終了します。");
inline const QString kSaveQuestion = QStringLiteral("内容が変更されています。保存しますか？");
inline const QString kOldVersion =
    QStringLiteral("このファイルはVer2.05以前のバージョンで作られています。必ず保存後に終了して下さい。");
inline const QString kBadKamokuFile = QStringLiteral(
    "科目ファイル名が異常です。\r次回に《設定．．．出納帳名の設定．．．使用ファイル名》を確認して下さい。");

} // namespace startmsg
