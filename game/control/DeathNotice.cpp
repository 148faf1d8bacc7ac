/*
 * Shows a panel when the hero dies and hides it when a hero is born, with a countdown in between.
 * The death event stores the hero's spawner and opens the panel; from then on Update rewrites the
 * countdown each frame from that spawner's clock. The panel's active state is itself the record of
 * whether the notice is showing.
 */
#include "game/control/DeathNotice.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/world/HeroSpawner.h"

void DeathNotice::Awake() { Show(false); }

void DeathNotice::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::PersonDie>(this), EventManager::Connect<Events::PersonBorn>(this)};
}

void DeathNotice::OnDisable() {
    // Replacing both connections with empty ones ends the subscriptions made in OnEnable.
    _eventConnections = {};
}

void DeathNotice::Update() {
    if (Showing()) Refresh();
}

void DeathNotice::OnEvent(Events::PersonDie e) {
    VexCore::Person* hero = e.Person.Get();
    if (!hero || !Ext::IsHero(*hero)) return;
    // A spawn area of another kind, or none, gives null here, and Refresh then leaves the
    // countdown blank.
    _spawner = dynamic_cast<HeroSpawner*>(hero->GetSpawnArea());
    Show(true);
    // Refreshing now keeps the text of an earlier death from showing until the next Update.
    Refresh();
}

void DeathNotice::OnEvent(Events::PersonBorn e) {
    VexCore::Person* hero = e.Person.Get();
    if (hero && Ext::IsHero(*hero)) Show(false);
}

bool DeathNotice::Showing() const {
    const GameObject* panel = _panel.Get();
    return panel && panel->ActiveSelf();
}

std::string DeathNotice::CountdownLine(float seconds) const {
    // 2.1 seconds reads as 3, and a clock slightly past its end, such as -1.5, reads as 0.
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    std::string line = _countdownText;
    // Only the first "{}" is replaced; a text without one is shown as it stands.
    if (const std::size_t at = line.find("{}"); at != std::string::npos) line.replace(at, 2, std::to_string(whole));
    return line;
}

void DeathNotice::Show(bool show) {
    if (GameObject* panel = _panel.Get(); panel && panel->ActiveSelf() != show) panel->SetActive(show);
}

void DeathNotice::Refresh() {
    Text* countdown = _countdown.Get();
    if (!countdown) return;
    const HeroSpawner* spawner = _spawner.Get();
    countdown->SetText(spawner && spawner->WaitingForHero() ? CountdownLine(spawner->SecondsUntilHero()) : "");
}

const FieldTable& DeathNotice::Fields() const {
    static const FieldTable table{Field::Of<&DeathNotice::_panel>("panel"), Field::Of<&DeathNotice::_countdown>("countdown"),
                                  Field::Of<&DeathNotice::_countdownText>("countdownText")};
    return table;
}
