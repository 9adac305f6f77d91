#pragma once

#include "core/mainstate.h"
#include "dialogs/gide.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/scriptedprompter.h"

#include <QStringList>

// A main state without a window for the help menu and the guide; the main-window commands the
// guide runs are recorded as "handler item".
struct GuideState {
    ScriptedPrompter prompter;
    FakePlatform platform;
    FixedClock clock{QDateTime(QDate(2026, 5, 10), QTime(10, 0))};
    MainState s{prompter, platform, clock};
    QStringList commands;
    RunCommand run = [this](const QString& handler, const QString& item) { commands << handler + u' ' + item; };
};
