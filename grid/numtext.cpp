/*
 * Splits, normalises, groups and checks the number texts of a numeric cell, and maps the input
 * method's full-width characters to the half-width ones such a cell accepts. FormatNumText
 * rebuilds a text from SplitNumText's parts, grouping the integer part with GroupThousands only
 * when the cell is numeric and grouping is asked. With numeric false, the split, normalise and
 * format functions hand the text back unchanged.
 */
#include "grid/numtext.h"

NumParts SplitNumText(const QString& t, bool numeric) {
    NumParts parts;
    if (!numeric) {
        parts.integer = t;
        return parts;
    }
    QString rest = t;
    if (rest.startsWith(u'-')) {
        parts.sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    // Only the first point splits the text; a later one stays among the decimals, so "1.2.3" gives
    // integer "1" and decimals "2.3".
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0) {
        parts.integer = rest;
        return parts;
    }
    parts.integer = rest.left(dot);
    parts.point = QStringLiteral(".");
    parts.decimals = rest.mid(dot + 1);
    return parts;
}

QString NormaliseNumText(const QString& t, bool numeric) {
    if (!numeric)
        return t;
    QString sign;
    QString rest = t;
    if (rest.startsWith(u'-')) {
        sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    qsizetype zeros = 0;
    while (zeros < rest.size() && rest.at(zeros) == u'0')
        ++zeros;
    rest.remove(0, zeros);
    // A text of zeros alone keeps one "0", while a lone "-" or an empty text stays as it is
    // because no zeros were removed.
    if (zeros > 0 && rest.isEmpty())
        rest = QStringLiteral("0");
    if (rest.startsWith(u'.'))
        rest.prepend(u'0');
    return sign + rest;
}

QString GroupThousands(const QString& digits) {
    QString grouped = digits;
    // Commas go in from the right every third place and stop before position 0: "1234567" gets one
    // at 4, then at 1, giving "1,234,567".
    for (qsizetype pos = grouped.size() - 3; pos > 0; pos -= 3)
        grouped.insert(pos, u',');
    return grouped;
}

QString FormatNumText(const QString& t, bool numeric, bool grouped) {
    const NumParts p = SplitNumText(t, numeric);
    const QString integer = numeric && grouped ? GroupThousands(p.integer) : p.integer;
    return p.sign + integer + p.point + p.decimals;
}

bool FitsAmount(const QString& t) {
    if (t.isEmpty() || t == QLatin1String("-") || t.contains(u'.'))
        return true;
    bool ok = false;
    // toInt fails for a value outside the int range, so "2147483648" does not fit while
    // "2147483647" does.
    t.toInt(&ok);
    return ok;
}

QChar mapFullWidthNumChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(char16_t(u'0' + (u - u'０')));
    if (u == u'－' || u == u'\u2212' || u == u'ー')
        return QLatin1Char('-');
    if (u == u'．' || u == u'。')
        return QLatin1Char('.');
    return c;
}
