/*
 * Shows one craftable item with its materials and carries out the craft. Show takes the person and
 * the item definition from the window's argument, wires the buttons and fills the widgets through
 * UpdateWindow. A click on the craft button runs Craft, which checks the materials, consumes them,
 * creates the item and gives it to the person or drops it as loot. Craft then refreshes and hides
 * the window, raises the events and asks for a save, in an order its steps depend on.
 */
#include "game/sound/SoundManager.h"
#include "game/ui/crafting/CraftItemWindow.h"

#include <stdexcept>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/frame/Sound.h"
#include "game/items/CraftRecipe.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/crafting/CraftColors.h"
#include "game/ui/crafting/RecipeSlot.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"

namespace {
void PlaySound(Sound sound) {
    SoundManager::Play(sound);
}
}  // namespace

Button* CraftItemWindow::CraftBtn() const { return craftBtn.Get(); }
Button* CraftItemWindow::AttachButton() const { return attachButton.Get(); }
Button* CraftItemWindow::DebugCraftBtn() const { return debugCraftBtn.Get(); }
Transform* CraftItemWindow::RecipeHolder() const { return recipeHolder.Get(); }
Text* CraftItemWindow::TitleLabel() const { return titleLabel.Get(); }
Text* CraftItemWindow::StatusLabel() const { return statusLabel.Get(); }
Image* CraftItemWindow::ItemIcon() const { return itemIcon.Get(); }
VexCore::Person* CraftItemWindow::Person() const { return _person.Get(); }

void CraftItemWindow::Awake() {
    Window::Awake();
    // The craft button's own image is the one that UpdateWindow and ColorTween tint.
    if (Button* button = craftBtn.Get()) _btnImage = button->GetComponent<Image>();
}

void CraftItemWindow::Show() {
    const auto argument = GetArgument<Events::WindowParams::CraftItemWindow>();
    // Kept in members because the craft listener reads them when the button is clicked, not when
    // it is set up.
    _person = argument.Person;
    _definition = argument.ItemData;
    if (Button* button = craftBtn.Get()) {
        // Show runs at each opening; without this the listeners would pile up and one click would
        // craft several times.
        button->RemoveAllListeners();
        // Holds a Ref rather than this, so a click that arrives after the window is gone does
        // nothing.
        button->AddListener([self = Ref<CraftItemWindow>(this)] {
            if (CraftItemWindow* window = self.Get()) window->Craft(window->_person.Get(), window->_definition);
        });
    }
    if (Button* button = attachButton.Get()) {
        button->RemoveAllListeners();
        // Captures the definition itself, so this listener doesn't depend on the window.
        button->AddListener([definition = _definition] {
            // The opening of the guide goes to the analytics reports once the game has them.
            if (definition) EventManager::TriggerEvent(Events::AttachRecipe{definition});
        });
    }
    // Filled before Window::Show, so the window comes up with the new item's contents.
    UpdateWindow(_definition, _person.Get());
    Window::Show();
}

// Without a definition the window keeps its old contents. Without a person or an inventory the
// item is still described, but no material rows appear and the craft button can't be pressed.
void CraftItemWindow::UpdateWindow(const ItemData* definition, VexCore::Person* person) {
    if (!definition) return;
    if (Text* title = titleLabel.Get()) title->SetText(definition->GetLabel());
    // The shared pointer is built on an empty one, so it points at the icon without owning it; the
    // definition's icon has to outlive its use by the image.
    if (Image* icon = itemIcon.Get()) icon->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), definition->icon));
    if (Text* stats = statusLabel.Get()) stats->SetText(definition->statusList.Copy()->GetAllLabelString());

    const std::vector<ItemCount> rows = CraftRecipe::Rows(*definition);
    const Inventory* inventory = person ? person->inventory.get() : nullptr;
    if (Transform* holder = recipeHolder.Get()) {
        // Destroyed now, not at the end of the frame: the new rows take the holder's places at once.
        const std::vector<Transform*> old = holder->Children();
        // Walks a copy of the child list, because destroying a child changes the holder's own
        // list.
        for (Transform* child : old) GameObject::DestroyImmediate(&child->gameObject());
        if (!recipeSlot.empty() && inventory)
            for (const ItemCount& row : rows) {
                GameObject* object = TemplateLibrary::Default().Instantiate(recipeSlot, holder);
                RecipeSlot* slot = object->GetComponent<RecipeSlot>();
                // A template without a RecipeSlot is an authoring error and is reported by its
                // name.
                if (!slot) throw std::runtime_error("template \"" + recipeSlot + "\" has no RecipeSlot");
                slot->Show(row, *inventory);
            }
    }

    // Asks for all rows together, the same test Craft makes. With 5 of a material and a recipe
    // that takes 3 the button is ready; after one craft 2 are left and the refresh disables it.
    const bool ready = inventory && inventory->hasItems(rows);
    if (Button* button = craftBtn.Get()) {
        // An item without a recipe hides the button altogether; one with missing materials keeps
        // it visible but disabled.
        button->gameObject().SetActive(!rows.empty());
        button->SetInteractable(ready);
    }
    if (Image* image = _btnImage.Get()) {
        // A colour tween still running would overwrite the colour set on the next line.
        Tweens::KillTweensOf(*image);
        image->SetColor(ready ? CraftColors::Ready() : CraftColors::Disabled());
    }
    if (Button* debug = debugCraftBtn.Get()) debug->gameObject().SetActive(false);
}

CraftItemWindow::CraftResult CraftItemWindow::Craft(VexCore::Person* person, const ItemData* definition) {
    // Nothing is consumed, coloured or played here, and the window stays open.
    if (!person || !person->inventory || !definition) return _lastResult = CraftResult::NoPerson;
    Inventory& inventory = *person->inventory;
    const std::vector<ItemCount> rows = CraftRecipe::Rows(*definition);
    // Checked again although the button is disabled without materials, since Craft takes its
    // person and definition as arguments. The check covers the full list before anything is
    // consumed, so a failed craft takes no materials.
    if (!inventory.hasItems(rows)) {
        ColorTween(CraftColors::Missing());
        PlaySound(Sound::no_ammo);
        return _lastResult = CraftResult::MissingMaterials;
    }
    // Consumed before the item is added, so CanAddItem judges the inventory without the spent
    // materials.
    inventory.consumeItemList(rows);
    const std::shared_ptr<Item> item = Item::Create(definition, 1, -1, false);
    const bool added = AddOrDropLoot(*person, item);
    // Only an item that entered the inventory is equipped; one dropped as loot stays unequipped.
    if (added) item->SetEquipped(true);
    EventManager::TriggerEvent(Ext::ToMessageEvent(*item));
    // Shows the amounts left after the craft. It has to come before ColorTween, because it kills
    // the image's tweens and would end the green flash at once.
    UpdateWindow(definition, person);
    ColorTween(CraftColors::Ready());
    PlaySound(Sound::craft);
    if (UIEventListener* windows = UIEventListener::TryInstance()) windows->RemoveId(WindowId::InventoryItemWindow);
    // The craft goes to the analytics reports (and their craft count) once the game has them.
    _lastResult = added ? CraftResult::Equipped : CraftResult::Dropped;
    // The result is stored before the window hides, and the craft event is raised after it.
    Hide();
    // The event carries a raw pointer. The local shared pointer keeps the item alive during the
    // call, but a listener can't rely on the pointer afterwards.
    EventManager::TriggerEvent(Events::Craft{item.get()});
    // Comes last, so the save is asked for only once the materials are gone, the item is placed
    // and the craft event has been raised.
    if (ModelTool* models = ModelTool::TryInstance()) models->Save();
    return _lastResult;
}

// Returns true when the item went into the inventory. Otherwise it shows the full-inventory
// message at the person's position and hands the item to the loot factory, each only if its
// service exists. The caller must make sure that the person has an inventory.
bool CraftItemWindow::AddOrDropLoot(VexCore::Person& person, const std::shared_ptr<Item>& item) {
    if (person.inventory->CanAddItem(*item)) {
        person.inventory->addItem(item);
        return true;
    }
    const Vector3 at = person.transform().Position();
    if (PopUpProcessor* popUps = PopUpProcessor::TryInstance())
        popUps->Create(FullMessageId, {at.x, at.y}, FullMessage, Color::Red(), FullMessageSeconds);
    if (GoFabric* fabric = GoFabric::TryInstance()) fabric->createLoot(item, person.transform());
    return false;
}

void CraftItemWindow::ColorTween(Color color) {
    Image* image = _btnImage.Get();
    if (!image) return;
    // Stops an earlier flash, so two tweens never drive the image's colour at once. The new one
    // starts from the current colour and sets the image to white when it completes.
    Tweens::KillTweensOf(*image);
    // On unscaled time: the window pauses the game while it is open.
    Tweens::To(
        *image, [image] { return image->GetColor(); }, [image](Color c) { image->SetColor(c); }, color, 1)
        .SetUpdate(true)
        .OnComplete([image] { image->SetColor(Color::White()); });
}

const FieldTable& CraftItemWindow::Fields() const {
    // Built once, on the first call, and shared by all windows of this class; Window's own fields
    // come first.
    static const FieldTable table{
        Window::Fields(),
        {Field::Of<&CraftItemWindow::recipeSlot>("recipeSlot"), Field::Of<&CraftItemWindow::titleLabel>("titleLabel"),
         Field::Of<&CraftItemWindow::itemIcon>("itemIcon"), Field::Of<&CraftItemWindow::statusLabel>("statusLabel"),
         Field::Of<&CraftItemWindow::recipeHolder>("recipeHolder"), Field::Of<&CraftItemWindow::craftBtn>("craftBtn"),
         Field::Of<&CraftItemWindow::attachButton>("attachButton"), Field::Of<&CraftItemWindow::debugCraftBtn>("debugCraftBtn")}};
    return table;
}
