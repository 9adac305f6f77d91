#pragma once

#include <QString>
#include <QStringList>

enum class Sender;
struct MainState;

// Search and replace in the kamoku column, the tekiyou column or every data column, hit by hit
// with a question or all at once, and the two history files of the texts used before.
namespace replace {

// The histories keep this many texts, the most recent first.
constexpr int kHistorySize = 30;

QString serchPath(const MainState& s);   // TSerch.dat: the search texts
QString replacePath(const MainState& s); // TReplace.dat: the replacement texts

// A history file's texts; a missing file is an empty history. `failed` is set when the file could
// not be read whole (the texts read so far are returned).
QStringList readHistory(const QString& path, bool* failed = nullptr);
// The history after using `text`: nothing changes for an empty text; otherwise an entry equal to it
// letter case aside goes, the text comes first and the list is cut back to kHistorySize.
QStringList updateHistory(QStringList history, const QString& text);

// 科目の検索・置換 (sender KamokuRep) and 摘要の検索・置換 (sender TekiyouRep).
void TekiyouRepClick(MainState& s, Sender sender);
// 全ての検索・置換: columns 1 to 8 of every row, the row code excepted.
void AllReplaceClick(MainState& s);

} // namespace replace
