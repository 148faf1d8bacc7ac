#pragma once
// The settings with the services that listen to them, as the game registers them, over a silent
// audio back end and a preferences store of the test's own (kept in a temporary file so that a
// "restart" can load it again). No window layer: the switches have no buttons here.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "game/frame/EventListener.h"
#include "game/frame/EventManager.h"
#include "game/frame/Events.h"
#include "game/frame/ToolBox.h"
#include "game/settings/Settings.h"
#include "game/sound/IVibrator.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/Vibrator.h"
#include "tests/support/TempFolder.h"

// Counts the pulses it is asked for.
class CountingVibrator final : public IVibrator {
public:
    explicit CountingVibrator(std::vector<std::int64_t>& pulses) : _pulses(pulses) {}
    void Vibrate(std::int64_t milliseconds) override { _pulses.push_back(milliseconds); }

private:
    std::vector<std::int64_t>& _pulses;
};

// Everything the bus says about the switches, in order.
class SwitchLog final : public EventListener<SettingsValueUpdate> {
public:
    SwitchLog() { EventManager::AddListener<SettingsValueUpdate>(this); }
    ~SwitchLog() override { EventManager::RemoveListener<SettingsValueUpdate>(this); }
    SwitchLog(const SwitchLog&) = delete;
    SwitchLog& operator=(const SwitchLog&) = delete;
    void OnEvent(SettingsValueUpdate e) override { heard.push_back(e); }
    std::vector<SettingsValueUpdate> heard;
};

class SoundServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        input.MakeCurrent();
        audio.MakeCurrent();
        OpenStore();
    }
    void TearDown() override {
        StopGame();
        Prefs::Use(nullptr);
        Vibrator::SetVibrator(nullptr);
    }

    void OpenStore() {
        store = std::make_unique<PreferencesStore>(folder / "preferences.json");
        store->Load();
        Prefs::Use(store.get());
    }

    // The services in their order, woken, enabled and started as the resolver does it.
    void StartGame() {
        ToolBox box;
        box.Add(std::make_unique<Settings>());
        box.Add(std::make_unique<SoundManager>());
        box.Add(std::make_unique<MusicManager>());
        box.Add(std::make_unique<Vibrator>());
        box.Awake();
        Vibrator::SetVibrator(std::make_unique<CountingVibrator>(pulses));
        SoundManager::Instance()->SetClips({{Sound::hit1, "hit1"}, {Sound::craft, "craft"}, {Sound::hit1, "laser"}});
        MusicManager::Instance()->SetTracks("music", {"music_zone1", "music_zone2"});
        box.OnEnable();
        box.Start();
        running = true;
    }
    // Quits: the store is written as the engine does on quit, and the services go.
    void StopGame() {
        if (!running) return;
        ToolBox().OnDisable();
        ToolBox::Clear();
        store->Save();
        running = false;
    }
    void Restart() {
        StopGame();
        OpenStore();
        StartGame();
    }

    NullAudio& Null() { return static_cast<NullAudio&>(audio.Backend()); }

    TempFolder folder;
    InputState input;
    Audio audio{std::make_unique<NullAudio>()};
    std::unique_ptr<PreferencesStore> store;
    std::vector<std::int64_t> pulses;
    bool running = false;
};
