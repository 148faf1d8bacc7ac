#pragma once
// The rules that authored content must keep beyond what each file's reader checks, run on the
// loaded catalogue: ids in their zone scheme and unique, definitions in their zone's folder,
// unique asset names, templates that exist and build, pooled templates that the pool accepts,
// ammunition that is a bullet, recipes that can be made, the constant handles bound to the
// definitions of their own name, the recipe guide's steps craftable, and the hero base's map
// keeping the level rules (LevelCheck) for the kinds defined. The game's start stops
// on any fault it finds, and the content check prints them: both through this one class, so that
// both name a fault the same way.
//
// Templates are built in a scene of the check's own, under an inactive holder, with every game
// component known: their components read their fields (unknown components, bad fields and
// missing sprites show) but none wakes, and the scene being loaded sees nothing of it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/PersonData.h"
#include "game/items/ItemData.h"
#include "game/world/ContentReport.h"

class CatalogueReader;
class TemplateLibrary;

class ContentValidator {
public:
    // The catalogue that `reader` read from below `dataFolder`, with the constant handles bound
    // to it. All but the folder are held by reference for the validator's life.
    ContentValidator(std::filesystem::path dataFolder, const TemplateLibrary& templates, const CatalogueReader& reader,
                     const std::vector<std::unique_ptr<ItemData>>& items,
                     const std::vector<std::unique_ptr<PersonData>>& persons);

    // The reader's faults, then the faults of every rule, and the unbound handles.
    ContentReport Run();

private:
    void Error(const std::string& file, std::string message);
    void CheckFolders();
    void CheckSharedId(const IEntityData& definition, std::map<int, std::string>& byUid);
    void CheckItemIds();
    void CheckPersonIds();
    void CheckRecipes();
    void CheckPool();
    void CheckTemplatesBuild();
    void CheckTemplateFields();
    void CheckObtainable();
    void CheckHandles();
    void CheckProgression();
    void CheckHeroBase();

    std::filesystem::path _dataFolder;
    const TemplateLibrary& _templates;
    const CatalogueReader& _reader;
    const std::vector<std::unique_ptr<ItemData>>& _items;
    const std::vector<std::unique_ptr<PersonData>>& _persons;
    std::vector<std::string> _pooledTemplates;
    ContentReport _report;
};
