#pragma once
// herobase in a window: the game frame paced at the target frame rate, quit from the window.

#include "app/AppOptions.h"

int RunWindow(const AppOptions& options);
