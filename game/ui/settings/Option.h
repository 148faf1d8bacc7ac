#pragma once
// One switch row of the settings window: its button (the first button among the row's children)
// and the button's label (the first text among the button's children), found when it is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class Text;

class Option final : public Component {
public:
    Ref<Button> optionButton;
    Ref<Text> buttonLabel;

    void Awake() override;
};
