// herobase: the game in a window, or headless with the console (--headless).

#include "app/AppOptions.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    if (options.headless || options.demo) return RunHeadless(options);
    return RunWindow(options);
}
