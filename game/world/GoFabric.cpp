/*
 * Makes the game's runtime objects from their definitions: actors, items, weapons, bullets, loot,
 * floating texts and the range circle. Actors and weapons are instantiated from templates, while
 * bullets, loot and pop-ups are taken from Pool, and a pop-up returns there when its tween ends.
 * Item lookups search the FabricDataTool catalogue. An object that lacks the component it was made
 * for raises a runtime_error naming its template or pool id. The gemstone count is kept here too,
 * recomputed from the hero model's inventory and mirrored in the HUD label.
 */
#include "game/world/GoFabric.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Bullet.h"
#include "game/combat/AttackDistanceIndicator.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HeroHpUI.h"
#include "game/world/FabricDataTool.h"
#include "game/world/Loot.h"
#include "game/world/LootLayers.h"
#include "game/world/ModelTool.h"
#include "game/world/Pool.h"

GoFabric::GoFabric() : GoFabric(TemplateLibrary::Default()) {}

// The library is kept as a plain pointer, so it must outlive this object.
GoFabric::GoFabric(const TemplateLibrary& templates) : _templates(&templates) {}

void GoFabric::Awake() {
    fabricData = FabricDataTool::Instance();
    // The loot it makes and the hero's reach for it meet on layers of their own.
    if (PhysicsWorld* world = PhysicsWorld::Current()) LootLayers::Configure(*world);
    // The translations are initialised here once the game has them.
    VexUtils::SaveCompletedZone(0);
}

GameObject& GoFabric::CreatePersonObject(const PersonData* data, Transform* parent) {
    VexCore::Person* person = CreateActor<VexCore::Person>(data, parent);
    if (!person) throw std::runtime_error("actor template \"" + data->actorPrefab + "\" has no Person");
    // The actor takes its state from the ModelTool model of the same definition before the
    // definition itself is set.
    person->InitFromUnitModel(*ModelTool::Instance()->GetModel(data));
    person->SetData(data);
    return person->gameObject();
}

GameObject& GoFabric::InstantiateActor(const PersonData* data, Transform* parent) {
    if (!data) throw std::invalid_argument("an actor needs a definition");
    return *_templates->Instantiate(data->actorPrefab, parent);
}

FabricDataTool& GoFabric::Catalogue() {
    // Looks the catalogue up on first use, so item lookups also work when Awake has not yet set
    // fabricData.
    if (!fabricData) fabricData = FabricDataTool::Instance();
    return *fabricData;
}

std::shared_ptr<Item> GoFabric::CreateItem(const std::string& nameId, int stack, int order, bool equipped) {
    const ItemData* data = GetItemDataByName(nameId);
    // An unknown name gives null instead of a throw, so callers have to test the result.
    return data ? Item::Create(data, stack, order, equipped) : nullptr;
}

// Despite its name this compares addresses, not ids: it tells whether the pointer belongs to the
// catalogue and returns null when it does not. The argument is never dereferenced.
const ItemData* GoFabric::GetItemDataById(const ItemData* itemData) {
    for (const auto& item : Catalogue().items)
        if (item.get() == itemData) return item.get();
    return nullptr;
}

// A linear search for the exact name; the first match in catalogue order wins.
const ItemData* GoFabric::GetItemDataByName(const std::string& dataName) {
    for (const auto& item : Catalogue().items)
        if (item->name == dataName) return item.get();
    return nullptr;
}

// Shared by PopUp and PopUpImage. The pooled object must have a direct or otherwise findable
// "text" node, and an "image" node as well when withImage is set; text, colour and sprite are
// overwritten on each use because the object is recycled.
GameObject* GoFabric::ShowPopUp(const char* poolId, Vector2 position, const std::string& text, Color color,
                                const Sprite* sprite, bool withImage, float duration) {
    Pool* pool = Pool::Instance();
    GameObject& go = pool->Alloc(poolId);
    Transform* textNode = go.transform().Find("text");
    TextRenderer* label = textNode ? textNode->gameObject().GetComponent<TextRenderer>() : nullptr;
    if (!label) throw std::runtime_error(std::string("pooled \"") + poolId + "\" has no child \"text\" with a TextRenderer");
    label->SetText(text);
    label->SetColor(color);
    if (withImage) {
        Transform* imageNode = go.transform().Find("image");
        SpriteRenderer* image = imageNode ? imageNode->gameObject().GetComponent<SpriteRenderer>() : nullptr;
        if (!image) throw std::runtime_error(std::string("pooled \"") + poolId + "\" has no child \"image\" with a SpriteRenderer");
        // Sprites belong to their sheet, which lives as long as the game: the renderer only borrows it.
        image->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite));
    }
    const Vector3 start{position.x, position.y, 0};
    go.transform().SetPosition(start);
    Ref<GameObject> popUp(&go);
    // The pop-up drifts two units along its own up axis: an upright one at (3, 1) ends at (3, 3).
    // The callback goes through the Ref, so an object that is gone by then is not handed back to
    // the pool.
    Tweens::Move(go.transform(), start + go.transform().Up() * 2.f, duration).OnComplete([pool, popUp] {
        if (GameObject* object = popUp.Get()) pool->Free(*object);
    });
    return &go;
}

GameObject* GoFabric::PopUp(Vector2 position, const std::string& text, Color color, float duration) {
    return ShowPopUp("PopupText", position, text, color, nullptr, false, duration);
}

GameObject* GoFabric::PopUpImage(Vector2 position, const std::string& text, Color color, const Sprite* sprite, float duration) {
    return ShowPopUp("PopupImage", position, text, color, sprite, true, duration);
}

void GoFabric::AddItemCountToPlayer(const ItemData* itemData, int count) {
    std::shared_ptr<ModelTool::UnitModel> hero = ModelTool::Instance()->HeroModel();
    if (!hero) throw std::logic_error("there is no hero model to give items to");
    // The item is created unequipped, and the event goes out only after addItem has returned, so
    // listeners run after the inventory was changed.
    std::shared_ptr<Item> item = Item::Create(itemData, count, -1, false);
    hero->inventory->addItem(item);
    EventManager::TriggerEvent(Ext::ToMessageEvent(*item));
}

void GoFabric::AttachHeroUi(VexCore::Person& person) {
    HUD* hud = HUD::InScene();
    if (HeroHpUI* health = hud ? hud->heroHpUi.Get() : nullptr) health->Attach(person);
    _gemstoneConnection = person.inventory->OnChange.Connect([this] { UpdateGemstoneCount(); });
    // The connection only reports later changes, so the label is filled once by hand.
    UpdateGemstoneCount();
}

// Adds up the stacks of every gemstone item, so stacks of 30 and 12 give 42. Without a hero model
// the count is 0, and without a HUD it is still stored and returned.
int GoFabric::UpdateGemstoneCount() {
    int count = 0;
    if (std::shared_ptr<ModelTool::UnitModel> hero = ModelTool::Instance()->HeroModel())
        for (const Inventory::ItemPtr& item : hero->inventory->items)
            if (ItemConst::GemstoneData && item->Data() == ItemConst::GemstoneData) count += item->stack;
    _gemstoneCount = count;
    HUD* hud = HUD::InScene();
    if (Text* label = hud ? hud->gemstoneCountLabel.Get() : nullptr) label->SetText(std::to_string(count));
    return count;
}

// The definition's template name selects the pool. The bullet is parented and positioned before
// Init, so Init already sees it in place.
Bullet* GoFabric::CreateBulletObject(Entity* creator, const ItemData* data, Vector3 position) {
    if (!data) throw std::invalid_argument("a bullet needs an ammunition definition");
    GameObject& object = Pool::Instance()->AllocByTemplate(data->prefab);
    object.transform().SetParent(LevelRoot(), true);
    object.transform().SetPosition(position);
    Bullet* bullet = object.GetComponent<Bullet>();
    if (!bullet) throw std::runtime_error("bullet template \"" + data->prefab + "\" has no Bullet");
    bullet->Init(creator, data);
    return bullet;
}

// The parent argument only supplies the position; the loot itself hangs under LevelRoot.
// JumpAction comes last, once the item, position and parent are set.
Loot* GoFabric::createLoot(const std::shared_ptr<Item>& item, const Transform& parent) {
    Loot* loot = Pool::Instance()->Alloc<Loot>("Loot");
    if (!loot) throw std::runtime_error("the pooled \"Loot\" has no Loot");
    loot->SetItem(item);
    loot->transform().SetPosition(parent.Position());
    loot->transform().SetParent(LevelRoot(), true);
    loot->JumpAction();
    return loot;
}

// Returns null for a null item, an item without a definition or one with no template, so callers
// must allow for an actor without a weapon object.
Weapon* GoFabric::createWeaponFromItem(const std::shared_ptr<Item>& item, Transform& parent) {
    const ItemData* data = item ? item->Data() : nullptr;
    // An item without a weapon template still gives its stats; it just has nothing to hold.
    if (!data || data->prefab.empty()) return nullptr;
    GameObject* object = _templates->Instantiate(data->prefab, &parent);
    Weapon* weapon = object->GetComponent<Weapon>();
    if (!weapon) {
        // Removes the new object before throwing, or it would stay behind under the parent.
        GameObject::DestroyImmediate(object);
        throw std::runtime_error("weapon template \"" + data->prefab + "\" has no Weapon");
    }
    weapon->item = item;
    return weapon;
}

void GoFabric::AttachAtkDstIndicator(VexCore::Person& person) {
    // A circle one unit across, which the indicator scales to the actor's range.
    GameObject* object = GameObject::Create("ADI", LevelRoot());
    // When the sprite is not found the circle is simply not drawn; the indicator component is
    // still added and attached.
    if (std::shared_ptr<const Sprite> circle = SpriteLibrary::Default().Find("fx/circle")) {
        SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(circle));
        renderer->SetColor({1, 1, 1, 0.25f});
    }
    object->AddComponent<AttackDistanceIndicator>()->Attach(person);
}
