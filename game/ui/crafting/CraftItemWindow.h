#pragma once
// The crafting item window (WindowId::CraftItemWindow): one craftable kind with its name, icon
// and stats, its recipe rows ("3/5", green when covered), the craft button (green while the
// recipe is covered, grey and not clickable otherwise) and the button that attaches the recipe
// to the HUD's guide. Its argument is Events::WindowParams::CraftItemWindow (who crafts, what).
//
// A craft takes the recipe's materials from the person's inventory and makes exactly one piece,
// which is equipped at once, or, when the inventory has no room for it, falls as loot beside the
// person with "Inventory Is Full": nothing is ever lost. Then the HUD announces the piece, the
// window closes (with any item information window in the queue), Events::Craft goes out and the
// hero's progress is saved.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class Button;
class GameObject;
class Image;
class Item;
class ItemData;
class Text;
class Transform;
namespace VexCore {
class Person;
}

class CraftItemWindow final : public Window {
public:
    // What the last click on the craft button did.
    enum class CraftResult { None, NoPerson, MissingMaterials, Equipped, Dropped };

    static constexpr const char* FullMessageId = "InventoryIsFull";
    static constexpr const char* FullMessage = "Inventory Is Full";
    static constexpr float FullMessageSeconds = 3;

    void Awake() override;
    void Show() override;
    // Fills the window for `definition` as `person` sees it.
    void UpdateWindow(const ItemData* definition, VexCore::Person* person);
    // The craft button's work (see the header).
    CraftResult Craft(VexCore::Person* person, const ItemData* definition);
    // Adds the item when the inventory can take it (true); otherwise shows "Inventory Is Full"
    // at the person and drops the item there as loot (false).
    static bool AddOrDropLoot(VexCore::Person& person, const std::shared_ptr<Item>& item);
    // Tweens the craft button's image to `color` over a second, then back to white.
    void ColorTween(Color color);

    CraftResult LastResult() const { return _lastResult; }
    const ItemData* Definition() const { return _definition; }
    VexCore::Person* Person() const;
    Button* CraftBtn() const;
    Button* AttachButton() const;
    Button* DebugCraftBtn() const;
    Transform* RecipeHolder() const;
    Text* TitleLabel() const;
    Text* StatusLabel() const;
    Image* ItemIcon() const;

    // Window's fields and "recipeSlot" (a template name), "titleLabel", "itemIcon", "statusLabel",
    // "recipeHolder", "craftBtn", "attachButton", "debugCraftBtn" (paths below the window).
    const FieldTable& Fields() const override;

private:
    std::string recipeSlot;
    Ref<Text> titleLabel;
    Ref<Image> itemIcon;
    Ref<Text> statusLabel;
    Ref<Transform> recipeHolder;
    Ref<Button> craftBtn;
    Ref<Image> _btnImage;
    Ref<Button> attachButton;
    Ref<Button> debugCraftBtn;

    Ref<VexCore::Person> _person;
    const ItemData* _definition = nullptr;
    CraftResult _lastResult = CraftResult::None;
};
