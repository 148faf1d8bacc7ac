#pragma once
// The game as a player starts it, headless, on the shipped hero base, with its data folder in a
// temporary folder: the hero, monsters put where a case needs them, keys and the finger pressed
// through the engine's real input.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class HeroBaseSession : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;

    void SetUp() override {
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        AppOptions options;
        options.headless = true;
        options.dataDir = folder.Path().string();
        session = std::make_unique<GameSession>(options);
        session->StepFrames(2);
        ASSERT_NE(PlayerController::Instance(), nullptr);
        ASSERT_NE(PlayerController::Instance()->Person(), nullptr);
    }
    void TearDown() override {
        session->Shutdown();
        session.reset();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
    }

    VexCore::Person& Hero() { return *PlayerController::Instance()->Person(); }
    InputState& Input() { return session->GetEngine().GetInput(); }
    void Seconds(float seconds) { session->StepFrames(static_cast<int>(seconds * FramesPerSecond)); }

    static Vector2 Feet(const VexCore::Person& person) { return Vector2(person.transform().Position()); }
    // Teleports an actor's body, feet at `at`, standing still.
    static void Place(VexCore::Person& person, Vector2 at) {
        auto* body = person.GetComponent<Rigidbody2D>();
        body->SetPosition(at);
        body->SetVelocity({});
    }
    // A new actor of the shipped definition, feet at `at`.
    VexCore::Person& Spawn(const std::string& definition, Vector2 at) {
        const PersonData* data = nullptr;
        for (const auto& p : FabricDataTool::Instance()->persons)
            if (p->name == definition) data = p.get();
        EXPECT_NE(data, nullptr) << definition;
        VexCore::Person* person = GoFabric::Instance()->createPerson<VexCore::Person>(data, nullptr);
        person->transform().SetPosition({at.x, at.y, 0});
        return *person;
    }
    // Where a world point is on the screen now, in pixels from the bottom-left.
    static Vector2 OnScreen(Vector2 world) { return Vector2(Camera::Main()->WorldToScreenPoint({world.x, world.y, 0})); }

    TempFolder folder;
    LogCapture quiet;
    std::unique_ptr<GameSession> session;
};
