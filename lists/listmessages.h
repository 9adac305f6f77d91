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

// The list editors.
inline const QString kamokuEditorCaption = QStringLiteral("科目リストの作成");
inline const QString tekiyouEditorCaption = QStringLiteral("摘要リストの作成");
inline const QString saveQuestion = QStringLiteral("内容が変更されています。\r\n保存しますか？");
inline const QString rowLimit = QStringLiteral("これ以上行を増やせません。");
inline const QString pasteNeedsNameCell = QStringLiteral("科目のセルを指定して下さい。");
inline const QString allFiles = QStringLiteral("すべてのﾌｧｲﾙ(*.*)|*.*");
inline QString wrongListFile(const QString& noteName) {
    return noteName + QStringLiteral("以外が指定されました。");
}
// Row k of a kamoku list holds a 表示 flag other than "1" or "0".
inline QString badShowFlag(int row) {
    return QString::number(row) + QStringLiteral("行目の「表示」が間違っています\r1 または 0 を入力して下さい。");
}

// The note registry.
inline const QString titleDlgCaption = QStringLiteral("ノート名の設定");
inline const QString kamokuFileMissing =
    QStringLiteral("登録された科目ファイルはありません。詳しくはヘルプをご覧下さい。");
inline const QString tekiyouFileMissing =
    QStringLiteral("登録された摘要ファイルはありません。詳しくはヘルプをご覧下さい。");
inline QString kamokuOnRemovable(const QString& drive) {
    return QStringLiteral("科目ファイル名にリムーバブルディスク(") + drive + QStringLiteral(")は許可されません。");
}
inline QString tekiyouOnRemovable(const QString& drive) {
    return QStringLiteral("摘要ファイル名にリムーバブルディスク(") + drive + QStringLiteral(")は許可されません。");
}
inline const QString noteChangeQuestion = QStringLiteral("出納帳名が変更されました。変更してよろしいですか？");
inline const QString emptyNoteChosen = QStringLiteral("選択されている出納帳が空白です。指定しなおして下さい。");
inline const QString kamokuFileFilter = QStringLiteral("科目ファイル名(*.kmd)|*.kmd");
inline const QString tekiyouFileFilter = QStringLiteral("摘要ファイル名(*.tkd)|*.tkd");

// The column titles dialog.
inline const QString koumokuDlgCaption = QStringLiteral("項目の設定");

} // namespace listmsg
