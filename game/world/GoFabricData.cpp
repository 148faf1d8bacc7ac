#include "game/world/GoFabricData.h"

#include "game/world/FabricDataTool.h"

void GoFabricData::Load(const std::filesystem::path& itemsFolder, const std::filesystem::path& personsFolder,
                        const SpriteLibrary* sprites, const TemplateLibrary* templates) {
    items = FabricDataTool::LoadItems(itemsFolder, sprites);
    persons = FabricDataTool::LoadPersons(personsFolder, items, sprites, templates);
}
