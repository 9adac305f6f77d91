/*
 * Maps five Japanese Windows font families to IPA families through Qt's substitution table, then
 * sets IPAGothic at 12 points as the application's default font.
 */
#include "app/appfonts.h"

#include <QApplication>
#include <QFont>

void setUpFonts(QGuiApplication& app) {
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("メイリオ"), QStringLiteral("IPAPGothic"));
    // "ＭＳ ゴシック" 16 pixels high at 96 pixels per inch is 12 points.
    QFont font(QStringLiteral("IPAGothic"));
    // Points rather than pixels, so the glyph height follows the screen's resolution.
    font.setPointSize(12);
    app.setFont(font);
}
