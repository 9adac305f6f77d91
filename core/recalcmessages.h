#pragma once

#include <QString>

// Texts shown by the recalculation of balances and totals.
namespace recalcmsg {

inline constexpr char16_t OverTwoBillion[] =
    u"金額が２０億を越えました。「現金出納帳Lumo」は２０億以内でご利用下さい。";

// The row number followed by this text: a row that could not be calculated.
inline QString rowFailed(int row) {
    return QString::number(row) + QStringLiteral(" 行目が異常です。計算を中止しました。");
}

// A month carry row met an ordinary row with a balance before any month total above it.
inline QString noMonthTotal(int row) {
    return QStringLiteral(
               "月次計がありません。＜編集．．．月の合計・累計＞を行って下さい。\rもし月次計がある場合は、") +
           QString::number(row) + QStringLiteral("行目の西暦符号を確認して下さい。");
}

inline constexpr char16_t SubtotalText[] = u"*** 小計 ***";
inline constexpr char16_t GrandTotalText[] = u"***** 合   計 *****";

} // namespace recalcmsg
