/*
 * Answers the platform's warning beep with QApplication's bell.
 */
#include "app/desktopplatform.h"

#include <QApplication>

void DesktopPlatform::beep() {
    QApplication::beep();
}
