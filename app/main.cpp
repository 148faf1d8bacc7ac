// herobase: the game in a window, or headless with the console (--headless).

#include <cstdio>
#include <exception>

#include "app/AppOptions.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    try {
        if (options.headless || options.demo) return RunHeadless(options);
        return RunWindow(options);
    } catch (const std::exception& e) {
        // A start that cannot go on (an unreadable recording, content that does not load).
        std::fprintf(stderr, "herobase: %s\n", e.what());
        return 1;
    }
}
