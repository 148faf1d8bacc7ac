#pragma once
// The catalogue: every item and actor definition, loaded once when the services wake (first of
// all of them, so the constant handles are bound before anyone else wakes) and kept for the
// whole game. Everyone else refers to definitions by plain `const ItemData*` / `const PersonData*`.
//
// Definitions are read by CatalogueReader from every *.json below the folders, recursively, in
// sorted full-path order (the order the constant handles bind in); the file name is the asset
// name. Loaded from a data folder (the game), the catalogue is then checked by ContentValidator
// together with the templates and the database: any fault of any file stops the start-up with
// one DefinitionError that names every fault by file and field, as the content check does.

#include <filesystem>
#include <memory>
#include <vector>

#include "game/entities/PersonData.h"
#include "game/frame/SingletonTool.h"
#include "game/items/ItemData.h"
#include "game/world/ContentReport.h"

class SpriteLibrary;
class TemplateLibrary;

class FabricDataTool final : public SingletonTool<FabricDataTool> {
public:
    // The game's data folder (Resources::DataFolder()), with the default sprite and template
    // libraries: loaded and checked.
    FabricDataTool();
    // A data folder of its own (its "items" and "persons"): loaded and checked. Null libraries
    // mean the defaults.
    FabricDataTool(std::filesystem::path dataFolder, const SpriteLibrary* sprites, const TemplateLibrary* templates);
    // Other folders (tests' small catalogues): loaded only, a fault of a file stops the load,
    // but no rule of the whole content is checked.
    FabricDataTool(std::filesystem::path itemsFolder, std::filesystem::path personsFolder,
                   const SpriteLibrary* sprites = nullptr, const TemplateLibrary* templates = nullptr);
    // The constant handles that name its definitions are emptied: they must never outlive what
    // they point at (a test, or a second catalogue in one process).
    ~FabricDataTool() override;

    // Load, and throws DefinitionError listing every fault when the report has any.
    void Awake() override;
    // Loads the items, logs "FabricDataTool items: N", binds the item constants, then loads the
    // persons and binds the actor constants; checks the whole content when loaded from a data
    // folder. Every fault is in the report; nothing is thrown for one.
    ContentReport Load();

    std::vector<std::unique_ptr<ItemData>> items;
    std::vector<std::unique_ptr<PersonData>> persons;

private:
    // The folder that files are named below: the data folder, else the items folder's parent.
    std::filesystem::path Base() const;

    std::filesystem::path _dataFolder;  // empty for a catalogue of other folders
    std::filesystem::path _itemsFolder;
    std::filesystem::path _personsFolder;
    const SpriteLibrary* _sprites;
    const TemplateLibrary* _templates;
};
