#pragma once

#include <QString>

// Texts of the folder operations.
namespace foldermsg {

inline QString deleteFailed() {
    return QStringLiteral("ホルダ及びファイル削除に失敗しました。");
}
inline QString backupTitle() {
    return QStringLiteral("システムバックアップ");
}
inline QString restoreTitle() {
    return QStringLiteral("システム復元中");
}

} // namespace foldermsg
