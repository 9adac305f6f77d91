#include "dialogs/breaklines.h"

namespace {

constexpr QChar kCr = u'\r';

bool mayNotStartLine(QChar c) {
    static const QString forbidden = QStringLiteral("。、？）」");
    return forbidden.contains(c);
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
            if (width(line) > maxWidth)
                break;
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
