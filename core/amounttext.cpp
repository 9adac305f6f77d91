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

// Thousands separators in a run of digits.
QString grouped(QString digits, bool negative) {
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, u',');
    if (negative)
        digits.prepend(u'-');
    return digits;
}

// The common case, a whole number of yen, without going through floating point.
bool groupedWhole(QStringView text, QString* out) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return false;
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    *out = grouped(QString::number(magnitude), value < 0);
    return true;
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
    QString whole;
    if (decimals <= 0 && groupedWhole(QStringView(s).trimmed(), &whole))
        return whole == QLatin1String("0") && !showZero ? QString() : whole; // "00" is no amount either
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

std::optional<std::int32_t> readAmount(const QString& text) {
    // Read in place as CommaCut would leave it: the leading characters below 33 skipped, every
    // comma passed over; the save reads every amount of the book this way.
    const QChar* c = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && c[i].unicode() < 33)
        ++i;
    bool sign = false, negative = false, digits = false, tail = false;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t ch = c[i].unicode();
        if (ch == u',')
            continue;
        if (tail) {
            if (!c[i].isSpace())
                return std::nullopt;
        } else if (ch >= u'0' && ch <= u'9') {
            value = value * 10 + (ch - u'0');
            if (value > (negative ? 2147483648LL : 2147483647LL))
                return std::nullopt;
            digits = true;
        } else if (!sign && !digits && (ch == u'-' || ch == u'+')) {
            sign = true;
            negative = ch == u'-';
        } else if (c[i].isSpace() && (sign || digits)) {
            tail = true; // blanks may follow the number, nothing else
        } else {
            return std::nullopt;
        }
    }
    if (!digits && sign && !negative)
        return std::nullopt; // a lone plus is no amount; a lone minus is one being typed
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t amountOf(const QString& cell) {
    return readAmount(cell).value_or(0);
}

bool isAmountText(const QString& cell) {
    return readAmount(cell).has_value();
}

QString amountText(std::int32_t value) {
    if (value == 0)
        return {};
    const std::int64_t wide = value;
    return grouped(QString::number(wide < 0 ? -wide : wide), wide < 0);
}

QString mSetTitleWidht(int colWidth, const QString& title, const QFont& font) {
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(u' ');
    if (blank <= 0)
        return title;
    const int n = (colWidth - fm.horizontalAdvance(title)) / 2 / blank;
    return n <= 0 ? title : QString(n, u' ') + title;
}
