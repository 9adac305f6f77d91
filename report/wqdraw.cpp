/*
 * Maps logical rectangles and font sizes onto device pixels, and registers font substitutes once
 * per process. Fonts go from points to screen pixels, then through the module scale to device
 * pixels.
 */
#include "report/wqdraw.h"

#include <algorithm>

namespace wq {

QRect scaledRect(const QRect& rect, double scale) {
    const int l = trunc(rect.left() * scale);
    const int t = trunc(rect.top() * scale);
    // Edges are scaled, not the size, so neighbours meet. Left 1 and width 1 at scale 1.5 give
    // pixels 1 to 3, a width of 2, where scaling the width alone would give 1.
    const int r = trunc((rect.left() + rect.width()) * scale);
    const int b = trunc((rect.top() + rect.height()) * scale);
    return QRect(l, t, r - l, b - t);
}

static int screenPixels(const QFont& font, int screenPpi) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    // Points become pixels at screenPpi, never below 1: 10.5 pt at 96 ppi gives 14.
    return std::max(1, qRound(font.pointSizeF() * screenPpi / 72.0));
}

QFont screenFont(const QFont& font, int screenPpi) {
    QFont f = font;
    f.setPixelSize(screenPixels(font, screenPpi));
    return f;
}

QFont deviceFont(const QFont& font, const TPrintEnv& env) {
    QFont f = font;
    // Rounding the scaled screen size keeps device text in proportion to the preview: 14 px at
    // module scale 4 gives 56.
    f.setPixelSize(std::max(1, qRound(screenPixels(font, env.screenPpi) * env.moduleScale)));
    return f;
}

void registerFontSubstitutes() {
    // Every item of every page asks; the table is looked at once.
    static const bool registered = [] {
        struct Pair {
            const char16_t* windowsName;
            const char* linuxName;
        };
        static constexpr Pair pairs[] = {
            {u"ＭＳ ゴシック", "IPAGothic"}, {u"ＭＳ 明朝", "IPAMincho"},   {u"ＭＳ Ｐゴシック", "IPAPGothic"},
            {u"ＭＳ Ｐ明朝", "IPAPMincho"},  {u"MS Gothic", "IPAGothic"},   {u"MS Mincho", "IPAMincho"},
            {u"MS PGothic", "IPAPGothic"},   {u"MS PMincho", "IPAPMincho"}, {u"メイリオ", "IPAPGothic"},
        };
        for (const Pair& p : pairs) {
            const QString name = QString::fromUtf16(p.windowsName);
            const QString target = QString::fromLatin1(p.linuxName);
            if (!QFont::substitutes(name).contains(target))
                QFont::insertSubstitution(name, target);
        }
        return true;
    }();
    (void)registered;
}

} // namespace wq
