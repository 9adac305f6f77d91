/*
 * Builds the Japanese texts that the file commands show. Fixed messages are inline QString
 * constants, and the ones that name a folder, file, path or cell are functions that put that value
 * between fixed phrases. Inside a message, "\r" starts a new line and "\r\r" leaves a blank line
 * between parts. Several messages are built from others: kAmountError ends with kRestartAdvice and
 * kTodayWarning, unreadableCells starts with kAmountError, and kSiblingFile and brokenFile also
 * end with kTodayWarning.
 */
#pragma once

#include <QString>
#include <QStringList>

// Messages of the file commands: open, save, new file, the backups.
namespace filemsg {

// Defined above every constant that concatenates it. In one header, inline variables are
// initialized in the order they are defined, so this order keeps it built before kAmountError and
// brokenFile read it.
inline const QString kRestartAdvice = QStringLiteral(
    "再起動しても改善されない場合、　《ファイル．．．バックアップの読込》　でＯＬＤファイルを開いて下さい。");
inline const QString kTodayWarning = QStringLiteral(
    "ご注意：　この問題は本日中に解決して下さい。明日になるとバックアップファイル内容も異常となります。");

// The folder name goes between 『』, and the advice to open the file by hand follows on a new line.
inline QString folderMissing(const QString& folder) {
    return QStringLiteral("フォルダ『") + folder + QStringLiteral("』が見つからないので自動読込ができません。") +
           QStringLiteral("\r") + QStringLiteral("《ファイル．．．開く》で捜し、手動で読み込んで下さい。");
}
inline QString fileMissing(const QString& name) {
    return QStringLiteral("『") + name + QStringLiteral("』が見つからないので自動読込ができません。") +
           QStringLiteral("\r") + QStringLiteral("《ファイル．．．開く》で捜し、手動で読み込んで下さい。");
}
inline QString notABook(const QString& titleName) {
    return titleName + QStringLiteral("以外が指定されました。読込できません。");
}
inline const QString kNewFile = QStringLiteral("ファイルを新規に作成します。");
inline const QString kAutoBackupShown =
    QStringLiteral("　これから表示されるファイルは自動バックアップされたものです。");
inline const QString kBackupShown = QStringLiteral("　これから表示されるファイルはバックアップされたものです。");
inline QString heiseiQuestion(const QString& name) {
    return QStringLiteral("今、開こうとしている出納帳（") + name +
           QStringLiteral("）には「平成」のデータが入っていますか？");
}
inline const QString kAmountError = QStringLiteral("ファイル読込時にエラーが発生しました。金額を再確認して下さい。\r"
                                                   "または、マシンを再起動してみて下さい。\r\r") +
                                    kRestartAdvice + QStringLiteral("\r\r") + kTodayWarning;
// The cells a load could not read, listed under the amount message: each stays as the file has it.
inline QString unreadableCells(const QStringList& cells) {
    // At most ten cells are listed. With 13 cells the text lists the first ten, each on its own
    // line, then "ほか3件" for the other three.
    constexpr qsizetype kShown = 10;
    QString text = kAmountError + QStringLiteral("\r\r読めない値（ファイルのまま残してあります）：");
    for (qsizetype i = 0; i < cells.size() && i < kShown; ++i)
        text += u'\r' + cells.at(i);
    if (cells.size() > kShown)
        text += QStringLiteral("\rほか%1件").arg(cells.size() - kShown);
    return text;
}
inline QString unreadableAmountSave(const QString& cell) {
    return QStringLiteral("保存できません。") + cell +
           QStringLiteral("は金額として読めません。\r正しい金額に直してから保存して下さい。");
}
inline const QString kSiblingFile =
    QStringLiteral("このファイルは「現金出納帳Ｐａｖｏ」のものです。\r"
                   "《ファイル．．．開く》で別なファイル（現金出納帳Lumo用）を読み込んで下さい。\r\r"
                   "間違いなく「現金出納帳Ｌｕｍｏ」ファイルの場合、ファイル破損の可能性があります。\r"
                   "《ファイル．．．バックアップの読込》　でＯＬＤファイルを開いて下さい。\r\r") +
    kTodayWarning;
inline const QString kRowOneDateEmpty =
    QStringLiteral("【警告】１行目の年月日が空白です。印刷不良となる場合がありますのでご注意下さい。");
inline QString brokenFile(const QString& name) {
    return QStringLiteral("「") + name + QStringLiteral("」が異常です。マシンを再起動してみて下さい。") +
           QStringLiteral("\r\r") + kRestartAdvice + QStringLiteral("\r\r") + kTodayWarning;
}
// The reason goes on its own line, after the file name in 「」.
inline QString unreadable(const QString& name, const QString& reason) {
    return QStringLiteral("「") + name + QStringLiteral("」を読み込めませんでした。\r") + reason;
}

inline const QString kRecalcFailed = QStringLiteral("計算異常のため保存できません。マシンを再起動してみて下さい。");
inline const QString kSortedNoOverwrite =
    QStringLiteral("これは並べ替えられたデータです。\r「名前を付けて保存」を実行下さい。");
inline const QString kAggregatedNoOverwrite =
    QStringLiteral("集計表を上書き保存はできません。\r「名前を付けて保存」を行って下さい。");
inline const QString kOverwriteQuestion = QStringLiteral("元の内容に上書きされます。よろしいですか？");
inline QString overwriteMissing(const QString& path) {
    return QStringLiteral("上書きしようとしましたが") + path + QStringLiteral("が見つかりません。") +
           QStringLiteral("\r") + QStringLiteral("「名前を付けて保存」を実行下さい。");
}
inline const QString kAggregatedSameName =
    QStringLiteral("これは集計されたデータです。元のファイル名では保存できません。");
inline const QString kSortedSameName =
    QStringLiteral("これは並べ替えられたデータです。元のファイル名では保存できません。");

} // namespace filemsg
