/*
 * Fixed texts for the help menu, the guide dialog and the About box, with readmeMissing as the one
 * text built from a value.
 */
#pragma once

#include <QString>

// Texts of the help menu, the guide and the About box.
namespace helpmsg {

inline const QString kDownloadAsk = QStringLiteral("保存無し終了します。よろしいですか？");
// The path is set between Japanese corner brackets ahead of the "not found" text.
inline QString readmeMissing(const QString& path) {
    return QStringLiteral("「") + path + QStringLiteral("」が見つかりません。");
}

inline const QString kGideCaption = QStringLiteral("スタートガイド");
// The leading spaces belong to the text and move the grid's left-aligned column header to the
// right.
inline const QString kGideTitle = QStringLiteral("           困った時の小さなヘルプ");
inline const QString kGideNever = QStringLiteral("今後このメッセージは表示しない。");
inline const QString kGideAgain = QStringLiteral("《ヘルプ．．．困った時の小さなヘルプ》でも再表示できます。");
inline const QString kGideSeconds = QStringLiteral("秒後に表示");
inline const QString kClose = QStringLiteral("閉じる");

inline const QString kAboutCaption = QStringLiteral("バージョン情報");
inline const QString kProductName = QStringLiteral("現金出納帳Lumo(64bit) Ver");
inline const QString kMadeOn = QStringLiteral("2022.12.11");
#ifdef Q_OS_WIN
// Which supported-systems line is built in depends on Q_OS_WIN at build time.
inline const QString kSupportedOs = QStringLiteral("Windows 11,10, 8, 7, Vista");
#else
inline const QString kSupportedOs = QStringLiteral("Linux（Debian 12 など）, Windows 11,10");
#endif

inline const QString kHelpCaption = QStringLiteral("現金出納帳 ヘルプ");

} // namespace helpmsg
