#pragma once
// The haptics service: Execute gives one pulse of PulseMilliseconds when the vibration switch of
// the settings is on (it starts off until the settings say otherwise; the flag is static so that
// the player controller needs no reference). The player controller calls it when the hero is hit.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"
#include "game/sound/IVibrator.h"

class Vibrator final : public SingletonTool<Vibrator>, public EventListener<SettingsValueUpdate> {
public:
    static constexpr std::int64_t PulseMilliseconds = 50;

    // One pulse when vibration is on.
    static void Execute();

    // Picks the platform's vibrator (the desktop's: the game pad's rumble).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(SettingsValueUpdate e) override;

    static bool Enabled() { return _vibrate; }
    // Replaces the vibrator (tests give one that counts).
    static void SetVibrator(std::unique_ptr<IVibrator> vibrator) { _vibrator = std::move(vibrator); }

private:
    static inline bool _vibrate = true;
    static inline std::unique_ptr<IVibrator> _vibrator;
    std::vector<Connection> _connections;
};
