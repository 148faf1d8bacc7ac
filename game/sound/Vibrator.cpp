/*
 * Keeps the switch and the vibrator in statics, so Execute needs no instance and does nothing
 * before a vibrator is set.
 */
#include "game/sound/Vibrator.h"

#include "game/frame/EventManager.h"
#include "game/sound/EngineVibrator.h"

void Vibrator::Execute() {
    if (_vibrate && _vibrator) _vibrator->Vibrate(PulseMilliseconds);
}

// Replaces any vibrator given earlier, so a substitute has to be set after this.
void Vibrator::Awake() { _vibrator = std::make_unique<EngineVibrator>(); }

void Vibrator::OnEnable() {
    _connections.clear();
    _connections.push_back(EventManager::Connect<SettingsValueUpdate>(this));
}

void Vibrator::OnDisable() { _connections.clear(); }

void Vibrator::OnEvent(SettingsValueUpdate e) {
    if (e.type == SettingsUpdateType::Vibration) _vibrate = e.value;
}
