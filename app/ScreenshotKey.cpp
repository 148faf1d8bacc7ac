/*
 * Names a PNG after the local time and the frame, asks the graphics for it and hands the path back
 * at once; the console hears of it only while open.
 */
#include "app/ScreenshotKey.h"

#include <ctime>
#include <fmt/format.h>

#include "app/ConsoleOverlay.h"
#include "app/OutputFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace {
// "screenshots/herobase-20261223-171502-1234.png" in the data folder.
std::filesystem::path ScreenshotPath(const Engine& engine) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp counts whole seconds, so the frame number keeps apart two shots taken within one
    // second.
    return engine.DataPath() / OutputFile::ScreenshotFolder / fmt::format("herobase-{}-{}.png", stamp, Time::FrameCount());
}
}  // namespace

std::filesystem::path TakeKeyScreenshot(Engine& engine, ConsoleOverlay& overlay) {
    const std::filesystem::path file = ScreenshotPath(engine);
    engine.GetGraphics().RequestScreenshot(file);
    if (overlay.IsOpen()) overlay.Note("screenshot " + file.string());
    return file;
}
