/*
 * Fixed texts for the report engine, each returned by its own argument-free inline function built
 * with QStringLiteral, so every call yields the same string with no state kept. Callers choose
 * when a text is shown; the functions only supply the wording.
 */
#pragma once

#include <QString>

// The report engine's own error texts; the print window catches them and reports the failure.
namespace reportmsg {

inline QString printerBusy() {
    return QStringLiteral("プリンタは印刷中です．");
}
inline QString paginatingCannotPrint() {
    return QStringLiteral("Paginate中です、印刷できません．");
}
inline QString badPageRange() {
    return QStringLiteral("印刷ページ範囲が正しくありません．");
}
// The preview texts mirror the printing ones above but name the preview as what cannot start.
inline QString printerBusyNoPreview() {
    return QStringLiteral("プリンタが印刷中のため、プレビューを開始できません．");
}
inline QString paginatingNoPreview() {
    return QStringLiteral("Paginate中です、プレビュー表示できません．");
}
inline QString badPreviewScale() {
    return QStringLiteral("印刷スケールが無効です．");
}
// These texts name the engine's own calls that must come first, the document start and the
// pagination start.
inline QString noBeginDoc() {
    return QStringLiteral("BeginDocが呼び出されていません．");
}
inline QString printingCannotPaginate() {
    return QStringLiteral("印刷中のため、Paginateを開始できません．");
}
inline QString noBeginPaginate() {
    return QStringLiteral("BeginPaginateが呼び出されていません．");
}
inline QString totalPagesUnknown() {
    return QStringLiteral("Paginate処理で総ページ数を取得してください．");
}
inline QString onlyWhilePrinting() {
    return QStringLiteral("印刷中のみ使用可能なメゾッドです．");
}
inline QString paperSetupFailed() {
    return QStringLiteral("用紙設定時にエラーが発生しました．");
}
// The printer refused to start the job (no printer, an unwritable PDF file).
inline QString printJobFailed() {
    return QStringLiteral("印刷を開始できません．");
}

// The texts from here to the group's end concern where report parts may be placed, not printing.
inline QString onlyOnForm() {
    return QStringLiteral("フォーム上にのみ配置できます．");
}
inline QString layerPlacement() {
    return QStringLiteral("TWqRBase上かTWqRLayerにのみ配置できます．");
}
inline QString itemPlacement() {
    return QStringLiteral("パネル上にのみ配置できます．");
}

inline QString stationFailed() {
    return QStringLiteral("駅の印刷に失敗しました。");
}

inline QString versionText() {
    return QStringLiteral("2.4.2");
}

} // namespace reportmsg
