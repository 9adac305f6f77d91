#pragma once

#include <QList>
#include <QString>

// The first-run setup dialog's text sizes: which it offers depends on the screen and on the size
// the machine uses for its own texts.

struct SizeChoice {
    QString caption;
    int size = 0;
};

struct InstallSetup {
    QList<SizeChoice> choices;
    int selected = 0;
    bool choicesEnabled = false;
    int startSize = 12; // the dialog's text size when it opens
    QString sample;     // the sample text beside the choices, lines broken by "\r"
};

// At 96 pixels per inch the sample books are shown in 12 points and nothing can be chosen. On
// other screens the choices start from the machine's own size (9 to 12 points); a larger size is
// kept as it is.
InstallSetup installSetupFor(int screenPpi, int machineSize);
