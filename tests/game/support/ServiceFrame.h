#pragma once
// The services' frame as the resolver gives it in the game: put on an object of a test scene,
// it runs every registered service's Update once per frame.

#include "engine/core/Component.h"
#include "game/frame/ToolBox.h"

class ServiceFrame : public Component {
public:
    void Update() override { ToolBox().Update(); }
};
