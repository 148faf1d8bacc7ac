#pragma once
// A running engine with the game's HUD as the scene builds it: the shipped catalogue, database
// and pool, the window manager and the HUD's services in the game's order, the game's own Hud
// template (main canvas, carousel node, health display, buttons) and window layer, and actors
// built in code that can be hurt.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/GameComponents.h"
#include "game/frame/ToolBox.h"
#include "game/items/Database.h"
#include "game/items/DatabaseTool.h"
#include "game/ui/hud/HPSliderProcessor.h"
#include "game/ui/hud/MessageCarousel.h"
#include "game/ui/hud/MessageCarouselController.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/Pool.h"
#include "tests/game/entities/PersonFixture.h"
#include "tests/game/support/ServiceFrame.h"

class HudFixture : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        RegisterGameComponents();
        GameObject* resolver = GameObject::Create("resolver");
        GameObject::Create("Database")->AddComponent<Database>();
        ToolBox tools;
        tools.Add(std::make_unique<FabricDataTool>());
        tools.Add(std::make_unique<GoFabric>());
        tools.Add(std::make_unique<ModelTool>());
        tools.Add(std::make_unique<DatabaseTool>());
        tools.Add(std::make_unique<Pool>(resolver->transform()));
        tools.Add(std::make_unique<UIEventListener>());
        tools.Add(std::make_unique<HPSliderProcessor>());
        tools.Add(std::make_unique<PopUpProcessor>());
        tools.Add(std::make_unique<MessageCarousel>());
        tools.Add(std::make_unique<MessageCarouselController>());
        tools.Awake();
        tools.OnEnable();
        // The scene's interface is built after the services, as in the game: the HUD, then the
        // window layer.
        hud = TemplateLibrary::Default().Instantiate("scene/Hud", nullptr);
        TemplateLibrary::Default().Instantiate("scene/Windows", nullptr);
        tools.Start();
        resolver->AddComponent<ServiceFrame>();
        carousel = MessageCarousel::Instance();
        pool = Pool::Instance();
    }
    void TearDown() override {
        ToolBox::ResetForTests();
        PersonFixture::TearDown();
    }

    // A hurtable actor of that team with 12 health.
    VexCore::Person* Actor(int team, Vector3 position = {}) {
        return Spawn(MakeData("Slime", {{VexCore::StatusType::hp, 12}, {VexCore::StatusType::team, static_cast<float>(team)}}),
                     position);
    }

    GameObject* hud = nullptr;
    MessageCarousel* carousel = nullptr;
    Pool* pool = nullptr;
};
