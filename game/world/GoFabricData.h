#pragma once
// The factory's data asset: a catalogue read the same way as FabricDataTool's (without its log
// line), the enchantments and the loot template. The running game reads its catalogue from
// FabricDataTool; nothing reads this one yet.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/PersonData.h"
#include "game/items/EnchantData.h"
#include "game/items/ItemData.h"

class SpriteLibrary;
class TemplateLibrary;

class GoFabricData {
public:
    // Null libraries mean the defaults. Throws DefinitionError like FabricDataTool.
    void Load(const std::filesystem::path& itemsFolder, const std::filesystem::path& personsFolder,
              const SpriteLibrary* sprites = nullptr, const TemplateLibrary* templates = nullptr);

    std::vector<std::unique_ptr<ItemData>> items;
    std::vector<std::unique_ptr<PersonData>> persons;
    std::vector<EnchantData> enchants;
    std::string loot = "pool/Loot";  // template name
};
