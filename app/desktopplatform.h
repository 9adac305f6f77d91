#pragma once

#include "core/platform.h"

// The platform of the running desktop program: the warning beep rings the desktop's bell.
class DesktopPlatform : public SystemPlatform {
public:
    void beep() override;
};
