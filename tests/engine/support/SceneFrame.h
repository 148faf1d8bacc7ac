#pragma once
// Runs the scene's per-frame passes in the engine's order, for tests that need a scene but no
// engine (no time passes and no fixed step runs).

#include "engine/core/Scene.h"

inline void RunSceneFrame(Scene& scene) {
    scene.RunUpdate();
    scene.RunRoutines();
    scene.RunLateUpdate();
    scene.FlushDestroyed();
}
