#pragma once
// A scene and a current tween manager, stepped by hand: each Step moves scaled and unscaled time
// alike, as a frame at time scale 1 does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() {
        scene.MakeActive();
        manager.MakeCurrent();
    }

    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.Step(seconds, seconds);
    }

    Transform& NewTransform(Vector3 at = {}, const char* name = "mover") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        return object->transform();
    }

    // Callbacks write here, so that a test can check their order and how often they ran.
    std::vector<std::string> notes;
    Scene scene;
    TweenManager manager;
};
