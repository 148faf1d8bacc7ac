#pragma once
// A button that asks "Come back home?" before it sends the hero home.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;

class HomeButton final : public Component {
public:
    // Takes the button on its object.
    void Awake() override;
    // Replaces the button's click listeners with the question, whose yes runs `teleportToHome`.
    void AddListener(std::function<void()> teleportToHome);

private:
    Ref<Button> _button;
};
