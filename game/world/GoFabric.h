#pragma once
// The factory: actors from their definitions, items by name, and the floating texts above the
// world. Actors are built fresh from their templates each time (they are not pooled); pop-ups come
// from the pool and go back to it when their rise ends.
//
// Weapons, bullets and loot join the factory with the parts of the game that define them.

#include <memory>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"

class Bullet;
class Entity;
class FabricDataTool;
class Item;
class ItemData;
class Loot;
class PersonData;
class TemplateLibrary;
class Weapon;
struct Sprite;
namespace VexCore {
class Person;
}

class GoFabric final : public SingletonTool<GoFabric> {
public:
    // Actor templates come from the game's template library unless one is given.
    GoFabric();
    explicit GoFabric(const TemplateLibrary& templates);

    // Takes the catalogue and records zone 0 as completed (keeping any higher zone).
    void Awake() override;

    // An actor from its definition: the template cloned under `parent` (the scene root when
    // null), given its model (the hero's own one for the hero) and then its definition. Returns
    // the actor's component T (nullptr when it has none).
    template <class T>
    T* createPerson(const PersonData* data, Transform* parent) {
        return CreatePersonObject(data, parent).GetComponent<T>();
    }
    // The actor's object, as createPerson makes it; throws std::runtime_error when its template
    // has no Person.
    GameObject& CreatePersonObject(const PersonData* data, Transform* parent);
    // The definition's template cloned under `parent`, without model or definition; its
    // component T. Throws std::invalid_argument without a definition and TemplateError for an
    // unknown template.
    template <class T>
    T* CreateActor(const PersonData* data, Transform* parent) {
        return InstantiateActor(data, parent).GetComponent<T>();
    }
    GameObject& InstantiateActor(const PersonData* data, Transform* parent);

    // A bullet of the ammunition definition from the pool (by its template), under the level
    // root at `position`, initialised for `creator`. The caller sets its direction and runs it.
    template <class T = Bullet>
    T* createBullet(Entity* creator, const ItemData* data, Vector3 position) {
        return dynamic_cast<T*>(CreateBulletObject(creator, data, position));
    }
    Bullet* CreateBulletObject(Entity* creator, const ItemData* data, Vector3 position);
    // The item's weapon template cloned under `parent`, with the weapon's item set.
    Weapon* createWeaponFromItem(const std::shared_ptr<Item>& item, Transform& parent);
    // One loot of `item` at `parent`'s position, under the level root, hopping out.
    Loot* createLoot(const std::shared_ptr<Item>& item, const Transform& parent);
    // The attack-range circle around `person` (the hero and its helpers), under the level root.
    void AttachAtkDstIndicator(VexCore::Person& person);

    // A new item of the definition of that asset name; nullptr (and nothing made) when there is none.
    std::shared_ptr<Item> CreateItem(const std::string& nameId, int stack, int order, bool equipped);
    // The catalogue entry that is this very definition, or nullptr.
    const ItemData* GetItemDataById(const ItemData* itemData);
    // The first catalogue entry of that asset name (exact, case-sensitive), or nullptr.
    const ItemData* GetItemDataByName(const std::string& dataName);

    // A floating text at (x, y, 0) that rises 2 units over `duration` seconds and then goes back
    // to the pool. PopUpImage shows the sprite beside it (none for nullptr).
    GameObject* PopUp(Vector2 position, const std::string& text, Color color, float duration);
    GameObject* PopUpImage(Vector2 position, const std::string& text, Color color, const Sprite* sprite, float duration);

    // Gives the hero `count` pieces of the item and announces them on the HUD (a MessageEvent).
    // Throws std::logic_error while there is no hero model.
    void AddItemCountToPlayer(const ItemData* itemData, int count);
    // Points the HUD's hero health at `person` and keeps the HUD's gem label up to date with its
    // inventory (one inventory at a time: the one before is no longer followed).
    void AttachHeroUi(VexCore::Person& person);
    // Counts the gems in the hero model's inventory and writes the number into the HUD's gem
    // label. (The analytics attribute takes it from here once analytics exists.)
    int UpdateGemstoneCount();
    int GemstoneCount() const { return _gemstoneCount; }

    // Where the world's objects go (the level being played); the scene root while null.
    void SetLevelRoot(Transform* root) { _levelRoot = root; }
    Transform* LevelRoot() const { return _levelRoot.Get(); }

    FabricDataTool* fabricData = nullptr;

private:
    FabricDataTool& Catalogue();
    GameObject* ShowPopUp(const char* poolId, Vector2 position, const std::string& text, Color color, const Sprite* sprite,
                          bool withImage, float duration);

    const TemplateLibrary* _templates;
    Ref<Transform> _levelRoot;
    int _gemstoneCount = 0;
    Connection _gemstoneConnection;  // to the hero's inventory changes
};
