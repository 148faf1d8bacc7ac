#pragma once
// Binds each new hero to the player's view: when a hero is born the camera follows it and the
// factory puts its attack-range circle around it and points the HUD at it; when the hero dies the camera holder is
// switched off (the rig keeps looking at the fallen hero until its body is gone).

#include <array>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"

class MainCamera;
class SwitchListUI;

class TargetPlayerTool final : public SingletonTool<TargetPlayerTool>,
                               public EventListener<Events::PersonBorn>,
                               public EventListener<Events::PersonDie> {
public:
    // Finds the camera holder of the scene.
    TargetPlayerTool();

    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(Events::PersonBorn e) override;
    void OnEvent(Events::PersonDie e) override;

    MainCamera* Camera() const;

private:
    MainCamera* FindCamera();
    // The HUD's quick bar, looked up once it is in the scene.
    SwitchListUI* FindSwitchList();

    Ref<MainCamera> camera;
    Ref<SwitchListUI> switchListUi;
    std::array<Connection, 2> _eventConnections;  // births and deaths, while enabled
};
