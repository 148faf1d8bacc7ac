// Fuzz target: any bytes given as an item or actor definition either load or are refused with a
// DefinitionError naming the field, never a crash; an item that loads links against itself and
// the loaded definitions answer their questions (label, kinds, zone).

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "game/entities/PersonData.h"
#include "game/items/DefinitionReader.h"
#include "game/items/ItemData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEcho(false);
    const nlohmann::json doc = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (doc.is_discarded()) return 0;
    static const SpriteLibrary noSprites;
    static const TemplateLibrary noTemplates;
    std::unique_ptr<ItemData> item;
    try {
        item = DefinitionReader::ReadItem(doc, "FuzzData", noSprites);
        const DefinitionReader::ItemLookup self = [&](const std::string& name) -> const ItemData* {
            return name == "FuzzData" ? item.get() : nullptr;
        };
        DefinitionReader::LinkItem(*item, doc, self);
        (void)item->GetLabel();
        (void)item->GetTypes();
        (void)item->GetZoneFromId();
        (void)item->CanEquip();
    } catch (const DefinitionError&) {
    }
    try {
        const DefinitionReader::ItemLookup none = [](const std::string&) -> const ItemData* { return nullptr; };
        const auto person = DefinitionReader::ReadPerson(doc, "FuzzPersonData", none, noSprites, noTemplates);
        (void)person->GetTypes();
        (void)person->CalcDps();
    } catch (const DefinitionError&) {
    }
    return 0;
}
