/*
 * Builds the texts that the data copy, book deletion and file history commands show. Fixed
 * messages are constants, and messages naming a medium, file, folder or elapsed time are inline
 * functions that put the argument between fixed parts. \r separates the lines of a message, and a
 * line of only full-width spaces leaves a blank line.
 */
#pragma once

#include <QString>

// Messages of the data migration, the deletion of a book and the file history.
namespace migrationmsg {

// megabytes is the text MegaBytesText gives (e.g. "12.4"). It opens the second line.
inline QString backupAsk(const QString& megabytes) {
    return QStringLiteral("使用中の全データを外部メディアに保存します。\r") + megabytes +
           QStringLiteral(" メガ以上空きのある外付けメディアをセットしてください。\r　　\r"
                          "なお、このメディアは新ＰＣへの引越にも利用できます。");
}
// medium is MediumText's form of the root. It goes in with nothing between it and the question.
inline QString backupMedium(const QString& medium) {
    return medium + QStringLiteral("に保存してよろしいですか？");
}
inline const QString kNoMedium = QStringLiteral("外付けメディアが見つかりませんでした。\rもう一度やり直して下さい。");
// elapsed goes in unchanged; the caller formats the time.
inline QString backupDone(const QString& medium, const QString& elapsed) {
    return QStringLiteral("出納帳データは ") + medium + QStringLiteral("に保存されました。　\r経過タイム  ") + elapsed +
           QStringLiteral("\r　　\r新ＰＣへ引越す場合は、このメディアをご利用ください。");
}
inline const QString kBackupFailed = QStringLiteral("出納帳データの保存に失敗しました。");

inline const QString kRestoreAsk = QStringLiteral(
    "外付けメディアの出納帳データをハードディスクに戻します。\rデータの入っている外付けメディアをセットしてください。");
inline const QString kNoMigrationFolder =
    QStringLiteral("oribel3フォルダのある外付けメディアが見つかりませんでした。\rもう一度やり直して下さい。");
inline QString restoreMedium(const QString& medium) {
    return medium + QStringLiteral("の出納帳データをハードディスクに戻します。");
}
// target is the data folder the copy went back into. No space is added after elapsed.
inline QString restoreDone(const QString& target, const QString& elapsed) {
    return QStringLiteral("出納帳データは ") + target + QStringLiteral(" に戻されました。\r   \r経過タイム  ") +
           elapsed;
}
// After a restore the data in memory is the replaced data: the program starts again from the files.
inline QString restoreRestart(const QString& keptAside) {
    // keptAside is the dated name the replaced data folder now has.
    return QStringLiteral("それまでのデータは ") + keptAside +
           QStringLiteral(" に残してあります。\r\r戻したデータを読み込むため、一旦、終了します。");
}
inline const QString kRestoreFailed = QStringLiteral("出納帳データのインポートに失敗しました。");

inline const QString kDeleteTitle = QStringLiteral("削除出納帳一覧");
inline QString deleteAsk(const QString& fileName) {
    return fileName + QStringLiteral("を削除します。よろしいですか");
}
// titleName names the kind of file the dialog allows.
inline QString deleteRefused(const QString& titleName) {
    return titleName + QStringLiteral("以外が指定されました。削除できません。");
}
inline QString deleteFailed(const QString& fileName) {
    return fileName + QStringLiteral("を削除できませんでした。");
}

inline const QString kNoHistory = QStringLiteral("ファイル履歴はありません。");
inline const QString kClearHistoryAsk = QStringLiteral("ファイルの履歴が消えます。よろしいですか？");

} // namespace migrationmsg
