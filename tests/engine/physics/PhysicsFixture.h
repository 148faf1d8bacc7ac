#pragma once
// A scene with a current physics world stepped by hand at the fixed step, and helpers that build
// the usual bodies and zones.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/ContactProbe.h"

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float StepSeconds = 0.02f;

    PhysicsFixture() {
        ContactProbe::journal = &_lines;
        scene.MakeActive();
        world.MakeCurrent();
    }
    ~PhysicsFixture() override {
        scene.Clear();
        ContactProbe::journal = nullptr;
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.Step(StepSeconds);
    }
    // The journal lines since the last call.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    // An object with a dynamic body (no drag, no spin) at `position`.
    GameObject* Body(const std::string& name, Vector2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition({position.x, position.y, 0});
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        body->SetFreezeRotation(true);
        return o;
    }
    CircleCollider2D* Circle(GameObject* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    // A static box (a trigger zone unless `trigger` is false) with a probe named after it.
    GameObject* Zone(const std::string& name, Vector2 center, Vector2 size, bool trigger = true) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition({center.x, center.y, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        o->AddComponent<ContactProbe>(name);
        return o;
    }

    PhysicsWorld world;
    Scene scene;

private:
    std::vector<std::string> _lines;
};
