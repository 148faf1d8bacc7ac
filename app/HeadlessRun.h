#pragma once
// herobase --headless: the game without a window, driven by console scripts and standard input,
// with a fixed frame time and a seeded random source so that a script gives the same output on
// every run.

#include "app/AppOptions.h"

int RunHeadless(const AppOptions& options);
