#pragma once

#include "report/wqbase.h"

#include <QFont>
#include <QRect>

// Small drawing rules shared by the page and its items.
namespace wq {

// Truncation toward zero, as every device coordinate is computed.
inline int trunc(double value) {
    return static_cast<int>(value);
}

// A logical rectangle in device pixels: each edge multiplied by the scale and truncated.
QRect scaledRect(const QRect& rect, double scale);

// The font as the screen shows it: its point size turned into whole screen pixels.
QFont screenFont(const QFont& font, int screenPpi);
// The font on the output device: the screen pixels times printer dots per screen dot.
QFont deviceFont(const QFont& font, const TPrintEnv& env);

// Registers the Japanese fonts that stand in for the Windows ones a layout may name.
void registerFontSubstitutes();

} // namespace wq
