#pragma once
// One entry of an inventory: a definition, how many pieces it holds, whether it is equipped and
// its place in the grid. Items are shared between the inventory that holds them and whatever
// shows or carries them (slots, loot, messages), so they are held by std::shared_ptr; views keep
// a Ref<Item>, which reads empty once the last owner let go.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "game/entities/StatusList.h"

class ItemData;

// Items are made through Create (or std::make_shared), so that an item can hand out its own
// shared owner when it asks its inventory to drop it.
class Item final : public Object, public std::enable_shared_from_this<Item> {
public:
    Item();

    // A new item with these values; the flag is stored without a notification.
    static std::shared_ptr<Item> Create(const ItemData* data, int stack, int order, bool equipped);

    const ItemData* Data() const { return _data; }
    // Stores the definition and replaces the stats by a fresh copy of its stats, owned by this item.
    void SetData(const ItemData* data);
    bool Equipped() const { return _equipped; }
    // Ignored for kinds that cannot be equipped; otherwise stores the flag, then onEquip, then
    // onChange, also when the value does not change.
    void SetEquipped(bool equipped);

    // Same definition, stack and flag; order -1; stats copied from the definition.
    std::shared_ptr<Item> Copy() const;
    // onRemove, then all three callbacks are cleared.
    void remove();
    // An equipped item announces itself again so that its owner re-applies it.
    void ReEquip();
    void Update(float dt);

    std::unique_ptr<StatusList> statusList;  // never null
    int stack = 1;
    // Set by the inventory that holds the item.
    std::function<void(Item&, bool)> onEquip;
    std::function<void()> onChange;
    std::function<void(Item&)> onRemove;
    int order = -1;  // grid position; -1 when not placed

private:
    const ItemData* _data = nullptr;
    bool _equipped = false;
};
