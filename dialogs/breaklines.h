#pragma once

#include <QString>

#include <functional>

// Breaks a message into lines no wider than maxWidth, for the message dialog's label. Lines are
// separated by CR, as messages are written. A text that fits is returned as it is, empty lines
// included. Otherwise consecutive CRs yield no blank line, and a line may not start with one of
// "。", "、", "？", "）", "」": the last character of the line before moves down with it. A word of
// ASCII letters, digits and signs ("U+20BB7") is not cut when it fits on a line, and a character
// of two UTF-16 units never is.
// `width` measures a text in the label's font.
QString BreakLabelLines(const QString& text, int maxWidth, const std::function<int(const QString&)>& width);
