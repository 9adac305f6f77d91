#pragma once

// Texts shown by date entry.
namespace datemsg {

inline constexpr char16_t NoDots[] = u"ドット無しの連続数字で入力して下さい。";
inline constexpr char16_t EraFailed[] = u"和暦処理で問題が発生しました。";
inline constexpr char16_t BadLength[] = u"年月日の文字数は１文字、２文字、４文字、６文字のどれかです。";
inline constexpr char16_t BadDate[] = u"年月日が間違っています。";

} // namespace datemsg
