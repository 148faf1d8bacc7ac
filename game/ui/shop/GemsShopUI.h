#pragma once
// The gems section of the shop (WindowId::GemsShopWindow): the gem count and the panels that
// GameShop fills. Showing it only activates it and raises OnUpdate, which refreshes both.

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class Text;
class Transform;

class GemsShopUI final : public Window {
public:
    void Show() override;
    // Raises OnUpdate.
    void Refresh();

    // Window's fields and "gemstoneCountLabel", "itemsParent" (paths below the section).
    const FieldTable& Fields() const override;

    Ref<Text> gemstoneCountLabel;
    Ref<Transform> itemsParent;
    CallbackList<> OnUpdate;
};
