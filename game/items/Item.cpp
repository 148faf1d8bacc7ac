#include "game/items/Item.h"

#include "game/items/ItemData.h"

Item::Item() : statusList(std::make_unique<StatusList>()) {}

std::shared_ptr<Item> Item::Create(const ItemData* data, int stack, int order, bool equipped) {
    auto item = std::make_shared<Item>();
    item->SetData(data);
    item->stack = stack;
    item->order = order;
    item->_equipped = equipped;
    return item;
}

void Item::SetData(const ItemData* data) {
    _data = data;
    // The item works on its own copy, so its changes never reach the shared definition.
    statusList = data ? data->statusList.Copy() : std::make_unique<StatusList>();
    statusList->SetOwnerIdForList(this);
}

void Item::SetEquipped(bool equipped) {
    if (!_data || !_data->CanEquip()) return;
    _equipped = equipped;
    if (onEquip) onEquip(*this, equipped);
    if (onChange) onChange();
}

std::shared_ptr<Item> Item::Copy() const { return Create(_data, stack, -1, _equipped); }

void Item::remove() {
    // The inventory may hold the last owner: kept alive until the callbacks are cleared.
    const std::shared_ptr<Item> keep = weak_from_this().lock();
    if (onRemove) onRemove(*this);
    onEquip = nullptr;
    onChange = nullptr;
    onRemove = nullptr;
}

void Item::ReEquip() {
    if (_equipped) SetEquipped(true);
}

void Item::Update(float dt) { statusList->Update(dt); }
