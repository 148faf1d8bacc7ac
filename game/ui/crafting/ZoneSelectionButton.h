#pragma once
// One numbered zone button of the crafting window; a click scrolls the list to that zone. Taken
// from the pool "ZoneSelectionButton", so the window sets its text and listener every time.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

class Button;
class Text;

class ZoneSelectionButton final : public Component {
public:
    // Takes the text among its children and its own button.
    void Awake() override;

    std::string Text() const;
    void SetText(const std::string& text);
    // Replaces every click listener of the button with `listener`.
    void SetListener(std::function<void()> listener);
    // The colour of the button's image.
    void SetColor(Color color);
    void SetInteractable(bool interactable);
    ::Button* Button() const;

private:
    Ref<::Text> _label;
    Ref<::Button> _button;
};
