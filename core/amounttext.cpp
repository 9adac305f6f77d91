#include "core/amounttext.h"

#include <QFontMetrics>
#include <QLocale>

#include <cmath>

namespace {

// "#,##0" (or "#,##0.00…") of a finite number, rounded half away from zero.
QString groupedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale; // std::round rounds half away from zero
    QString digits = QString::number(std::fabs(rounded), 'f', decimals);
    const qsizetype dot = digits.indexOf(u'.');
    qsizetype intEnd = dot < 0 ? digits.size() : dot;
    for (qsizetype pos = intEnd - 3; pos > 0; pos -= 3)
        digits.insert(pos, u',');
    if (rounded < 0 && rounded != 0.0)
        digits.prepend(u'-');
    return digits;
}

} // namespace

QString ShowNumGrid(const QString& s, bool sComma, bool* err, int decimals, bool showZero) {
    if (err)
        *err = false;
    if (s.isEmpty() || s == QLatin1String(" "))
        return {};
    if (s == QLatin1String("-"))
        return s;
    if (s == QLatin1String("0") && !showZero)
        return {};
    if (!sComma || s.contains(u','))
        return s;
    bool ok = false;
    const double value = QLocale::c().toDouble(s.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        if (err)
            *err = true;
        return {};
    }
    return groupedText(value, decimals);
}

QString CommaCut(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && t.at(i).unicode() < 33)
        ++i;
    QString rest = t.mid(i);
    rest.remove(u',');
    return rest;
}

std::int32_t amountOf(const QString& cell) {
    bool ok = false;
    const int value = CommaCut(cell).toInt(&ok);
    return ok ? value : 0;
}

bool isAmountText(const QString& cell) {
    const QString t = CommaCut(cell);
    if (t.isEmpty())
        return true;
    bool ok = false;
    t.toInt(&ok);
    return ok;
}

QString amountText(std::int32_t value) {
    if (value == 0)
        return {};
    return groupedText(double(value), 0);
}

QString mSetTitleWidht(int colWidth, const QString& title, const QFont& font) {
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(u' ');
    if (blank <= 0)
        return title;
    const int n = (colWidth - fm.horizontalAdvance(title)) / 2 / blank;
    return n <= 0 ? title : QString(n, u' ') + title;
}
