/*
 * Message texts for the sorts, the aggregation views and search and replace. Fixed texts are
 * inline QString constants. The texts that carry a row number, a kamoku or a search text are
 * inline functions that build the message around it.
 */
#pragma once

#include <QString>

// The texts of the sorts, the aggregation views and search and replace.
namespace viewmsg {

// Sorting.
inline const QString cursorOnLastRow =
    QStringLiteral("カーソルが最下行では並べ替えができません。カーソルを開始位置まで移動してください。");
inline const QString sortFromCursor = QStringLiteral("カーソル点滅行から下を並べ替えます。");
// Joins the two row numbers with a full-width tilde ahead of the fixed tail; for example,
// sortRows(3, 12) begins "3～12".
inline QString sortRows(int from, int to) {
    return QString::number(from) + QStringLiteral("～") + QString::number(to) +
           QStringLiteral("行目まで並べ替えます。");
}
inline const QString firstRowCode =
    QStringLiteral("１行目の西暦符号が異常です。「元に戻す」ボタンを押してから修正して下さい。");

// Aggregation views.
inline QString noKamoku(const QString& kamoku) {
    return QStringLiteral("指定された「") + kamoku +
           QStringLiteral("」はデータ内に存在しません。別な科目を指定して下さい。");
}
inline QString noTekiyou(const QString& text) {
    return QStringLiteral("指定された「") + text +
           QStringLiteral("」はデータ内に存在しません。別な文字で捜して下さい。");
}
inline const QString noDates = QStringLiteral("集計できませんでした。指定年月日を変更して下さい。");
inline const QString notFound = QStringLiteral("見つかりませんでした。");
inline const QString startEmpty = QStringLiteral("開始年月日が空白です。");
inline const QString endEmpty = QStringLiteral("終了年月日が空白です。");
inline const QString startShort = QStringLiteral("開始年月日の文字数が不足しています（６文字入力）");
inline const QString endShort = QStringLiteral("終了年月日の文字数が不足しています（６文字入力）");
// The row number comes first, then the kamoku, then the fixed tail.
inline QString notInList(int row, const QString& kamoku) {
    return QString::number(row) + QStringLiteral("行目の") + kamoku + QStringLiteral("は科目リストにありません。");
}
inline const QString wrongKamoku = QStringLiteral("科目が間違っているので中止します。");
inline const QString yearSuffix = QStringLiteral("年度");
inline const QString summarySuffix = QStringLiteral("（科目集計表）");

// Search and replace.
inline const QString searchEmpty = QStringLiteral("検索文字列が未入力です。");
inline const QString searchHistoryFailed = QStringLiteral("使用済み検索文字列の読み込みに失敗しました。");
inline const QString replaceHistoryFailed = QStringLiteral("使用済み置換文字列の読み込みに失敗しました。");
// The question at a hit: four full-width blanks for one column, five for all columns.
inline const QString replaceQuestion = QStringLiteral("置換してよろしいですか？　　　　");
inline const QString replaceAllQuestion = QStringLiteral("置換してよろしいですか？　　　　　");

} // namespace viewmsg
