#pragma once

class QGuiApplication;

// The Windows font names the settings may hold stand for the IPA fonts here, and the application
// font is set explicitly: the default would be a Latin font without Japanese glyphs.
void setUpFonts(QGuiApplication& app);
