#pragma once

#include "plugins/screen_info/display.h"

namespace velkin::screen_info {

// The channel's answers from this system's displays; each platform's display queries give it.
DisplaySource systemDisplays();

}  // namespace velkin::screen_info
