#pragma once
// Debug row 5: "Active GO: " and the number of scene objects active in the hierarchy, counted
// every 0.5 s of game time.

#include <optional>

#include "engine/core/Component.h"
#include "game/frame/Timer.h"

class Scene;

class ActiveSceneObjects final : public Component {
public:
    static constexpr int Row = 5;
    static constexpr float Period = 0.5f;  // seconds

    // Objects of the scene that are active in the hierarchy (an active object under an inactive
    // parent does not count).
    static int CountActive(const Scene& scene);
    void DisplayObjects();

    void Start() override;
    void Update() override;

private:
    std::optional<Timer> _timer;
};
