#pragma once

#include <QDir>
#include <QString>

// The texts the list files and the pickers show.
namespace listmsg {

inline const QString kamokuFileBad =
    QStringLiteral("科目ファイル名が異常です。\r《設定．．．出納帳名の設定．．．使用ファイル名》を確認して下さい。");
inline const QString tekiyouFileBad =
    QStringLiteral("摘要ファイル名が異常です。\r《設定．．．出納帳名の設定．．．使用ファイル名》を確認して下さい。");

// A list file that exists but cannot be read is reported and left as it is.
inline QString readFailed(const QString& path) {
    return QDir::toNativeSeparators(path) + QStringLiteral("を読み込めませんでした。\rファイルは変更していません。");
}

inline const QString kamokuCaption = QStringLiteral("科目リスト");
inline const QString tekiyouCaption = QStringLiteral("摘要リスト");

} // namespace listmsg
