#pragma once
// Settings for a whole branch of the tree: its opacity multiplies everything below it, and it can
// make the controls below it unresponsive or let the pointer pass through the branch.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

class GameObject;

class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    const FieldTable& Fields() const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};
