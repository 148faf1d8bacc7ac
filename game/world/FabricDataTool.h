#pragma once
// The catalogue: every item and actor definition, loaded once when the services wake (first of
// all of them, so the constant handles are bound before anyone else wakes) and kept for the
// whole game. Everyone else refers to definitions by plain `const ItemData*` / `const PersonData*`.
//
// Definitions are read from every *.json below the folders, recursively, in sorted full-path
// order (the order the constant handles bind in); the file name is the asset name. Items are
// read in two passes so that recipes and ammunition may name items of any file. A bad file stops
// the start-up with DefinitionError naming the file and the field.

#include <filesystem>
#include <memory>
#include <vector>

#include "game/entities/PersonData.h"
#include "game/frame/SingletonTool.h"
#include "game/items/ItemData.h"

class SpriteLibrary;
class TemplateLibrary;

class FabricDataTool final : public SingletonTool<FabricDataTool> {
public:
    // The game's folders: data/items and data/persons, with the default sprite and template
    // libraries.
    FabricDataTool();
    // Other folders (tests); null libraries mean the defaults.
    FabricDataTool(std::filesystem::path itemsFolder, std::filesystem::path personsFolder,
                   const SpriteLibrary* sprites = nullptr, const TemplateLibrary* templates = nullptr);
    // The constant handles that name its definitions are emptied: they must never outlive what
    // they point at (a test, or a second catalogue in one process).
    ~FabricDataTool() override;

    // Loads the items, logs "FabricDataTool items: N", binds the item constants, then loads the
    // persons and binds the actor constants.
    void Awake() override;

    // The readers behind Awake, shared with GoFabricData. Null libraries mean the defaults.
    static std::vector<std::unique_ptr<ItemData>> LoadItems(const std::filesystem::path& folder,
                                                            const SpriteLibrary* sprites);
    static std::vector<std::unique_ptr<PersonData>> LoadPersons(const std::filesystem::path& folder,
                                                                const std::vector<std::unique_ptr<ItemData>>& items,
                                                                const SpriteLibrary* sprites,
                                                                const TemplateLibrary* templates);

    std::vector<std::unique_ptr<ItemData>> items;
    std::vector<std::unique_ptr<PersonData>> persons;

private:
    std::filesystem::path _itemsFolder;
    std::filesystem::path _personsFolder;
    const SpriteLibrary* _sprites;
    const TemplateLibrary* _templates;
};
