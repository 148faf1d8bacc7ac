#pragma once
// Writes small sprite sheets (a PNG and its JSON index) into a folder for library tests.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/render/DrawingFixture.h"

// A 32x16 picture: left half red, right half green.
inline void WriteSheetPicture(const std::filesystem::path& file) { SplitTexture(PureRed, PureGreen, 32, 16)->SavePng(file); }

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// "<name>.png" and "<name>.json" with two sprites ("idle/0" red, "idle/1" green) and one clip.
inline void WriteSheet(const std::filesystem::path& folder, const std::string& name) {
    WriteSheetPicture(folder / (name + ".png"));
    const nlohmann::json sheet = {
        {"texture", name + ".png"},
        {"pixelsPerUnit", 8},
        {"sprites",
         {{{"name", "idle/0"}, {"rect", {0, 0, 16, 16}}, {"pivot", {0.5, 0.125}}}, {{"name", "idle/1"}, {"rect", {16, 0, 16, 16}}}}},
        {"clips",
         {{{"name", "idle"},
           {"frameRate", 10},
           {"loop", true},
           {"frames", {"idle/0", "idle/1"}},
           {"events", {{{"time", 0.1}, {"function", "Event"}, {"string", "StepEvent"}}}}}}}};
    WriteText(folder / (name + ".json"), sheet.dump(2));
}
