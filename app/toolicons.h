#pragma once

#include <QIcon>
#include <QString>

// The tool bar's icons, drawn by the program: one symbol on a light tile per button.
QIcon toolIcon(const QString& buttonName);
