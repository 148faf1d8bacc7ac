#pragma once
// A running headless engine with a fixed seed and its data folder in a temporary folder, so that
// the preferences it loads and saves never touch the real data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/support/Probe.h"
#include "tests/support/TempFolder.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.f / 60.f;

    void SetUp() override {
        EngineOptions options;
        options.seed = 1234;
        options.dataDir = folder.Path();
        engine = std::make_unique<Engine>(options);
    }
    void TearDown() override { engine.reset(); }

    Scene& GetScene() { return engine->GetScene(); }
    void Step(int frames = 1, float seconds = Frame) {
        for (int i = 0; i < frames; ++i) engine->Step(seconds);
    }
    // Frames until `done` holds (at most `limit`); the number stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    TempFolder folder;
    ProbeJournal journal;
    std::unique_ptr<Engine> engine;
};
