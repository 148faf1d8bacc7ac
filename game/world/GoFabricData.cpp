/*
 * Reads the items first, since the persons are resolved against them, and throws only after both
 * passes, with both lists already replaced, so one error covers both folders.
 */
#include "game/world/GoFabricData.h"

#include "game/world/CatalogueReader.h"

void GoFabricData::Load(const std::filesystem::path& itemsFolder, const std::filesystem::path& personsFolder,
                        const SpriteLibrary* sprites, const TemplateLibrary* templates) {
    CatalogueReader reader(itemsFolder.parent_path(), sprites, templates);
    items = reader.ReadItems(itemsFolder);
    persons = reader.ReadPersons(personsFolder, items);
    CatalogueReader::ThrowIfAny(itemsFolder.parent_path(), reader.Problems());
}
