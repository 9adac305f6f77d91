/*
 * Writes single characters into the 1-based ComList and ShowList strings, padding a short string
 * with '0' first.
 */
#include "core/settings.h"

namespace {

void setPosition(QString& list, int position, QChar value) {
    if (position < 1)
        return;
    // Position 30 of a 29-character list pads it to 30.
    if (list.size() < position)
        list = list.leftJustified(position, u'0');
    list[position - 1] = value;
}

} // namespace

void ComRec::setOption(int position, QChar value) {
    setPosition(ComList, position, value);
}

void ComRec::setShow(int position, QChar value) {
    setPosition(ShowList, position, value);
}
