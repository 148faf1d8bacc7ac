#pragma once
// The recipe guide's panel on the HUD: the item to make (craftResult) and one row per material
// of its recipe with what the hero has and what it takes ("3/5"). The panel's parent object is
// what shows and hides. The recipe guide service fills it; the close button detaches the recipe.
//
// When it comes up it hands itself to the guide service, which may have woken before the HUD.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class RecipeSlot;

class AttachRecipePanel final : public Component {
public:
    void Awake() override;
    // Collects the RecipeSlot of every direct child, in child order, then hides.
    void Init();
    // Activates and returns row `index`; an index beyond the rows is a data error (the panel
    // must have as many rows as the longest recipe): std::out_of_range.
    RecipeSlot& GetSlot(std::size_t index);
    // Activates the parent object.
    void Show();
    // Deactivates every row, then the parent object.
    void Hide();
    bool Shown() const;

    std::size_t SlotCount() const { return _slots.size(); }
    const std::vector<Ref<RecipeSlot>>& Slots() const { return _slots; }

    // "closeBtn", "craftResult": paths below the panel.
    const FieldTable& Fields() const override;

    Ref<Button> closeBtn;
    Ref<RecipeSlot> craftResult;

private:
    std::vector<Ref<RecipeSlot>> _slots;
    bool _initialised = false;
};
