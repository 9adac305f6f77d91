#pragma once

#include <QIcon>
#include <QString>

// The size in pixels at which the tool bars and the menus show their pictures.
inline constexpr int kToolIconSize = 16;

// The pictures of the tool buttons and menu items, by the item's object name. The desktop's icon
// theme gives the picture where it has one drawn at the size shown under the standard name; our own
// drawings, built into the program, stand in everywhere else, so a bare desktop and Windows show the
// same clear pictures, and a theme's larger pictures are never shown shrunk and blurred.
// An item without a picture (a check or radio item, whose mark the picture would hide) gets none.
QIcon toolIcon(const QString& itemName);

// The program's own picture, a cash book: the windows, the About box and the desktop entry.
QIcon programIcon();
