#pragma once
// Every record that travels on the event bus (EventManager), and the argument records that
// windows are shown with (Events::WindowParams). Records are values, copied into every OnEvent;
// the objects they refer to (a person, an item, a definition) are shared, not copied: scene
// objects and items through handles that read empty once the object is gone, definitions and
// images, which live as long as the game, through plain pointers. Every field of a record has a
// default, so that a designated initializer names only the fields it sets.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/frame/Sound.h"

namespace VexCore {
class Person;
class Status;
}  // namespace VexCore
class Item;
class ItemData;
class HeroSkin;
struct Sprite;
enum class WindowId : int;

// What a SendPerson record asks of the health displays.
enum class PersonAction { AttachToHpBar = 0, UpdateHpBar = 1 };

namespace Events {

// A person finished its start (equipped, current stats reset).
struct PersonBorn {
    Ref<VexCore::Person> Person{};
};

// A person died (its loot is dropped and its death animation started).
struct PersonDie {
    Ref<VexCore::Person> Person{};
};

// A damage-over-time modifier ticked and hurt a person.
struct OnDot {
    Ref<VexCore::Person> Person{};
    std::shared_ptr<VexCore::Status> Status{};
};

struct SendPerson {
    Ref<VexCore::Person> Person{};
    ::PersonAction PersonAction = ::PersonAction::AttachToHpBar;
};

// Items given to the player, announced on the HUD: the item's icon and stack size.
struct MessageEvent {
    const ::Sprite* Sprite = nullptr;
    int Count = 0;
};

// Whether at least one recipe can be crafted now.
struct CanCraft {
    bool Value = false;
};

// An item was just crafted.
struct Craft {
    Ref<::Item> Item{};
};

// The player asked for a recipe guide to this item.
struct AttachRecipe {
    const ::ItemData* ItemData = nullptr;
};

// A skin change is pending: the skin to put on.
struct SkinChanged {
    const HeroSkin* Skin = nullptr;
};

// One request to show a window. Argument is usually one of the WindowParams records, or empty.
struct ShowWindow {
    WindowId Id{};
    bool HideInStack = false;
    std::any Argument{};

    // The text form of the argument, or "" when there is none (or it is not a window record).
    std::string ToString() const;
};

struct HideWindow {
    WindowId HideToId{};
};

struct Reset {};

// Someone asks for a sound effect (SoundManager::Play); the sound service plays it.
struct PlaySound {
    Sound sound = Sound::none;
};

namespace WindowParams {

// Records without a text form of their own show their record name.

struct DialogWindow {
    std::function<void()> YesAction{};
    std::function<void()> NoAction{};
    std::string DialogText{};
    bool ShowNo = false;  // the "no" button is visible
    std::string YesText{};  // the label of the "yes" button

    std::string ToString() const { return "DialogWindow"; }
};

// Its text form is the name of its item definition (empty without one); it is defined with the
// item definitions, which this header only names.
struct CraftItemWindow {
    Ref<VexCore::Person> Person{};  // who crafts and receives the item
    const ::ItemData* ItemData = nullptr;

    std::string ToString() const;
};

// Its text form is the name of its item's definition (empty without an item); defined with the items.
struct InventoryItemWindow {
    Ref<Item> item{};
    bool allowEquip = false;
    Ref<VexCore::Person> targetPerson{};  // whose inventory

    std::string ToString() const;
};

struct DeathWindow {
    int kills = 0;
    float time = 0;  // seconds survived
    std::function<void()> HomeAction{};

    std::string ToString() const { return "DeathWindow"; }
};

struct BuyDialog {
    std::function<void()> BuyAction{};
    std::function<void()> CloseAction{};
    std::string VideoRewardId{};
    std::function<int()> CalcCost{};  // the price in gems
    std::string Title{};
    std::string Message{};

    std::string ToString() const { return "BuyDialog"; }
};

struct VideoDialogWindow {
    std::function<void()> VideoAction{};
    std::function<void()> NoAction{};
    std::string RewardId{};
    std::string VideoDialogText{};  // carried, not shown
    std::string FreeDialogText{};

    const std::string& DialogText() const { return FreeDialogText; }
    std::string ToString() const { return "VideoDialogWindow"; }
};

}  // namespace WindowParams
}  // namespace Events

// The equipped state of an item changed in an inventory. The inventory names it
// Inventory::OnEquipEvent, an alias of this record.
struct InventoryOnEquipEvent {
    InventoryOnEquipEvent(const void* inventory, Ref<Item> changed, bool nowEquipped)
        : sender(inventory), item(changed), equipped(nowEquipped) {}

    const void* sender;  // the inventory, by identity
    Ref<Item> item;
    bool equipped;  // the new state
};

// Which player switch a SettingsValueUpdate is about; Settings::UpdateType is an alias of it.
enum class SettingsUpdateType { Music = 0, Sound = 1, Notification = 2, Vibration = 3 };

// A settings toggle was pressed; Settings::ValueUpdate is an alias of it.
struct SettingsValueUpdate {
    SettingsValueUpdate(SettingsUpdateType which, bool newValue) : type(which), value(newValue) {}

    SettingsUpdateType type;
    bool value;  // the new setting
};

// A volume slider of the settings moved (and once at start-up): the volume, 0..1, that the music
// (type Music) or the effects (type Sound) play at while their switch is on.
struct SettingsVolumeUpdate {
    SettingsVolumeUpdate(SettingsUpdateType which, float newVolume) : type(which), volume(newVolume) {}

    SettingsUpdateType type;
    float volume;
};
