#include "dialogs/breaklines.h"

namespace {

constexpr QChar kCr = u'\r';

bool mayNotStartLine(QChar c) {
    static const QString forbidden = QStringLiteral("。、？）」");
    return forbidden.contains(c);
}

// Letters, digits and signs of ASCII run together into a word ("U+20BB7", a file name), which
// stays on one line where it can.
bool isWordChar(QChar c) {
    return c.unicode() > 0x20 && c.unicode() < 0x7F;
}

// The line was cut before text[pos]. A cut inside a character made of two UTF-16 units takes the
// second unit along; a cut inside a word that fits on a line of its own moves the word down.
void keepWholeAtCut(const QString& text, qsizetype& pos, QString& line, int maxWidth,
                    const std::function<int(const QString&)>& width) {
    if (pos < text.size() && line.back().isHighSurrogate() && text.at(pos).isLowSurrogate()) {
        line += text.at(pos++);
        return;
    }
    if (pos >= text.size() || !isWordChar(line.back()) || !isWordChar(text.at(pos)))
        return;
    qsizetype start = line.size();
    while (start > 0 && isWordChar(line.at(start - 1)))
        --start;
    qsizetype end = pos;
    while (end < text.size() && isWordChar(text.at(end)))
        ++end;
    if (start == 0 || width(line.mid(start) + text.mid(pos, end - pos)) > maxWidth)
        return;
    pos -= line.size() - start;
    line.truncate(start);
}

} // namespace

QString BreakLabelLines(const QString& text, int maxWidth, const std::function<int(const QString&)>& width) {
    QString flat = text;
    flat.remove(kCr);
    if (width(flat) <= maxWidth)
        return text;

    QString label;
    bool havePrevious = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        QString line;
        while (pos < text.size()) {
            const QChar c = text.at(pos++);
            if (c == kCr)
                break;
            line += c;
            if (width(line) > maxWidth) {
                keepWholeAtCut(text, pos, line, maxWidth, width);
                break;
            }
        }
        if (line.isEmpty())
            continue;
        // Keep the closing mark with the character it follows: move that character down too.
        if (havePrevious && mayNotStartLine(line.front()) && label.size() >= 2) {
            const QChar carried = label.at(label.size() - 2);
            label.chop(2);
            label += kCr;
            line.prepend(carried);
        }
        label += line;
        label += kCr;
        havePrevious = true;
    }
    return label;
}
