#pragma once

#include "dialogs/gide.h"
#include "tests/support/statefixture.h"

#include <QStringList>

// A main state without a window for the help menu and the guide; the main-window commands the
// guide runs are recorded as "handler item".
struct GuideState : StateFixture {
    GuideState() : StateFixture(QDateTime(QDate(2026, 5, 10), QTime(10, 0))) {}
    QStringList commands;
    RunCommand run = [this](const QString& handler, const QString& item) { commands << handler + u' ' + item; };
};
