/*
 * Walks the object tree down from the scene's roots and writes the total to a debug row; Start
 * must run before Update, which dereferences the timer made there.
 */
#include "game/diagnostics/ActiveSceneObjects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/diagnostics/DebugInfoLabel.h"

namespace {
// An inactive object hides its whole subtree, so the walk stops there.
int CountActiveBelow(const GameObject& object) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return 0;
    // One for the object itself, then its children's subtrees: an active parent with one active
    // and one inactive child gives 2.
    int count = 1;
    for (const Transform* child : object.transform().Children()) count += CountActiveBelow(child->gameObject());
    return count;
}
}  // namespace

int ActiveSceneObjects::CountActive(const Scene& scene) {
    int count = 0;
    for (const GameObject* root : scene.RootObjects()) count += CountActiveBelow(*root);
    return count;
}

void ActiveSceneObjects::DisplayObjects() {
    DebugInfoLabel::Add(Row, "Active GO: " + std::to_string(CountActive(gameObject().GetScene())));
}

void ActiveSceneObjects::Start() { _timer.emplace(Period, [this] { DisplayObjects(); }, false, true); }

void ActiveSceneObjects::Update() { _timer->Update(Time::DeltaTime()); }
