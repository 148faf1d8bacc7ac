#pragma once
// A small art folder written by the test: a "hero" sheet with the clips of an actor (idle, walk,
// attack with its keyed "AttackEvent" at 0.3 s, death) plus "spin" (looping, events at 0, 0.1 and
// 0.25 s), and a "slime" sheet; a controller folder with the game's "actor" controller and the
// test controllers of fixtures/; a current AnimationSystem over both, and an event journal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

// Notes the text parameter of every event it hears (the function name when there is none).
class EventJournal : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    std::function<void(const AnimationEventData&)> onEvent;

    void OnAnimationEvent(const AnimationEventData& e) override {
        heard.push_back(e.stringParameter.empty() ? e.functionName : e.stringParameter);
        if (onEvent) onEvent(e);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

inline nlohmann::json Clip(const std::string& name, std::vector<std::string> frames, bool loop,
                           nlohmann::json events = nlohmann::json::array()) {
    return {{"name", name}, {"frameRate", 10}, {"loop", loop}, {"frames", frames}, {"events", events}};
}

inline nlohmann::json Event(float time, const std::string& text) {
    return {{"time", time}, {"function", "Event"}, {"string", text}};
}

class AnimationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        WriteSheet("hero", {"idle/0", "idle/1", "walk/0", "walk/1", "attack/0", "attack/1", "attack/2", "attack/3",
                            "death/0", "death/1", "spin/0", "spin/1", "spin/2", "spin/3"},
                   {Clip("idle", {"idle/0", "idle/1"}, true), Clip("walk", {"walk/0", "walk/1"}, true),
                    Clip("attack", {"attack/0", "attack/1", "attack/2", "attack/3"}, false, {Event(0.3f, "AttackEvent")}),
                    Clip("death", {"death/0", "death/1"}, false),
                    Clip("spin", {"spin/0", "spin/1", "spin/2", "spin/3"}, true,
                         {Event(0.25f, "B"), Event(0.f, "Start"), Event(0.1f, "A")})});
        WriteSheet("slime", {"idle/0", "attack/0", "attack/1", "death/0"},
                   {Clip("idle", {"idle/0"}, true), Clip("attack", {"attack/0", "attack/1"}, false, {Event(0.1f, "AttackEvent")}),
                    Clip("death", {"death/0"}, false)});
        sprites.LoadFolder(art.Path());

        // The game's generic actor graph (whose clips are the hero's) and the test controllers.
        std::filesystem::copy_file(Resources::DataFolder() / "animations" / "actor.json", controllers / "actor.json");
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(HEROBASE_TESTS_DIR) / "engine" / "anim" / "fixtures"))
            std::filesystem::copy_file(entry.path(), controllers / entry.path().filename().string());

        system = std::make_unique<AnimationSystem>(controllers.Path(), sprites);
        system->MakeCurrent();
    }

    void WriteSheet(const std::string& sheet, const std::vector<std::string>& names, nlohmann::json clips) {
        const int count = static_cast<int>(names.size());
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count) * 4 * 4, 0xff000000u);
        for (int i = 0; i < count; ++i)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) pixels[static_cast<std::size_t>(y * count * 4 + i * 4 + x)] |= 0x10u * static_cast<std::uint32_t>(i);
        Texture(sheet, count * 4, 4, pixels).SavePng(art / (sheet + ".png"));
        nlohmann::json doc = {{"texture", sheet + ".png"}, {"pixelsPerUnit", 16}, {"clips", std::move(clips)}};
        for (int i = 0; i < count; ++i)
            doc["sprites"].push_back({{"name", names[static_cast<std::size_t>(i)]}, {"rect", {i * 4, 0, 4, 4}}, {"pivot", {0.5, 0}}});
        std::ofstream(art / (sheet + ".json")) << doc.dump(2);
    }

    // An actor playing the named controller, with a renderer and an event journal.
    Animator& MakeActor(const std::string& controller, const std::string& name = "actor") {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<SpriteRenderer>();
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(system->Controllers().Get(controller));
        object->AddComponent<EventJournal>();
        return *animator;
    }
    static EventJournal& Journal(Animator& a) { return *a.GetComponent<EventJournal>(); }
    static std::string Shown(Animator& a) {
        const auto& sprite = a.GetComponent<SpriteRenderer>()->GetSprite();
        return sprite ? sprite->name : "";
    }
    static std::string StateName(Animator& a, int layer = 0) { return std::string(a.GetCurrentStateInfo(layer).name); }
    // Advances in equal steps.
    static void Run(Animator& a, float seconds, float step = 0.01f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) a.Advance(step);
    }

    Scene scene;
    TempFolder art;
    TempFolder controllers;
    SpriteLibrary sprites;
    std::unique_ptr<AnimationSystem> system;
};
