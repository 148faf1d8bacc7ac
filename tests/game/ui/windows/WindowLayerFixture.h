#pragma once
// The game's window layer (the shipped scene/Windows template) over the shipped catalogue, with
// the window manager registered and enabled as the resolver does it, and the layer's first frame
// run so that every window has hidden itself.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/frame/ToolBox.h"
#include "game/ui/windows/BlackQuad.h"
#include "game/ui/windows/SceneContext.h"
#include "game/ui/windows/UIEventListener.h"
#include "tests/game/world/spawn/SpawnWorldFixture.h"

class WindowLayerFixture : public SpawnWorldFixture {
protected:
    void SetUp() override {
        SpawnWorldFixture::SetUp();
        auto service = std::make_unique<UIEventListener>();
        windows = service.get();
        ToolBox().Add(std::move(service));
        windows->Awake();
        windows->OnEnable();
        AddServices();
        layer = TemplateLibrary::Default().Instantiate("scene/Windows", nullptr);
        Step();
    }
    void TearDown() override {
        windows->OnDisable();
        Game::SetPause(false);
        SpawnWorldFixture::TearDown();
        SceneContext::ResetForTests();
        Time::Reset();
    }

    // Services the windows find when they are built (the game creates every service first).
    virtual void AddServices() {}

    template <class T>
    T* Find(const std::string& path) const {
        Transform* found = layer->transform().Find(path);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
    std::string TextAt(const std::string& path) const { return Find<Text>(path)->GetText(); }
    bool Shown(const std::string& path) const { return layer->transform().Find(path)->gameObject().ActiveSelf(); }
    GameObject& Dimmer() const { return windows->BlackQuad()->gameObject(); }
    // Closes the top window as its own Hide does.
    void CloseTop() const { windows->TopWindow()->Hide(); }

    UIEventListener* windows = nullptr;
    GameObject* layer = nullptr;
};
