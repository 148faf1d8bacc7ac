#pragma once
// One row of a recipe: the material's icon and a count text such as "3/5" (what the hero has,
// what one craft takes), green when the row is covered and red otherwise. The crafting item
// window lists its rows with these; the recipe guide on the HUD shows the attached recipe with them.

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

class Image;
class Inventory;
class ItemCount;
class Text;
struct Sprite;

class RecipeSlot final : public Component, public IPointerClickHandler {
public:
    // "3/5".
    static std::string CountText(int have, int need);

    void SetIcon(const Sprite* sprite);
    const Sprite* Icon() const;
    // The row as `inventory` covers it: the material's icon, "have/need", green or red.
    void Show(const ItemCount& row, const Inventory& inventory);
    std::string CountLabel() const;

    // Raises OnPointerClickEvent.
    void OnPointerClick(PointerEventData& eventData) override;

    // "itemIcon", "count": paths below the row.
    const FieldTable& Fields() const override;

    Ref<Image> itemIcon;
    Ref<Text> count;
    CallbackList<PointerEventData&> OnPointerClickEvent;
};
