#include "game/items/ConstantsFiller.h"

#include <span>

#include "engine/core/Log.h"
#include "game/entities/PersonConst.h"
#include "game/entities/PersonData.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"

namespace {

// Handles in declaration order, each bound to the first definition whose name contains the
// handle's name; "StoneData" is found inside "AlienStoneData" just as in "StoneData", so content
// names are chosen so that the wanted definition comes first.
template <class Data, class Handle>
void BindHandles(std::span<const Handle> handles, const std::vector<std::unique_ptr<Data>>& definitions) {
    for (const Handle& handle : handles) {
        for (const std::unique_ptr<Data>& definition : definitions) {
            if (definition && definition->name.find(handle.name) != std::string::npos) {
                *handle.handle = definition.get();
                break;
            }
        }
    }
}

}  // namespace

void ConstantsFiller::CreateItemsConstants(const std::vector<std::unique_ptr<ItemData>>& items) {
    Log::Info("CreateItemsConstants");
    BindHandles(ItemConst::Handles(), items);
}

void ConstantsFiller::CreatePersonsConstants(const std::vector<std::unique_ptr<PersonData>>& persons) {
    BindHandles(PersonConst::Handles(), persons);
}

void ConstantsFiller::ClearConstants() {
    for (const ItemConstHandle& handle : ItemConst::Handles()) *handle.handle = nullptr;
    for (const PersonConstHandle& handle : PersonConst::Handles()) *handle.handle = nullptr;
}
