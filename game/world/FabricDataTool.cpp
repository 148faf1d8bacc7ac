/*
 * Loads the item definitions, then the actor definitions, and binds the constant handles to each
 * list as it arrives. Load gathers faults into a report, and Awake turns a report with errors into
 * a throw. An empty _dataFolder marks a catalogue built from two separate folders; it decides both
 * the base path and whether ContentValidator runs.
 */
#include "game/world/FabricDataTool.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "game/entities/PersonConst.h"
#include "game/items/ConstantsFiller.h"
#include "game/items/ItemConst.h"
#include "game/world/CatalogueReader.h"
#include "game/world/ContentValidator.h"

FabricDataTool::FabricDataTool() : FabricDataTool(Resources::DataFolder(), nullptr, nullptr) {}

FabricDataTool::FabricDataTool(std::filesystem::path dataFolder, const SpriteLibrary* sprites, const TemplateLibrary* templates)
    : _dataFolder(std::move(dataFolder)),
      _itemsFolder(_dataFolder / "items"),
      _personsFolder(_dataFolder / "persons"),
      _sprites(sprites),
      _templates(templates) {}

FabricDataTool::FabricDataTool(std::filesystem::path itemsFolder, std::filesystem::path personsFolder,
                               const SpriteLibrary* sprites, const TemplateLibrary* templates)
    : _itemsFolder(std::move(itemsFolder)), _personsFolder(std::move(personsFolder)), _sprites(sprites), _templates(templates) {}

FabricDataTool::~FabricDataTool() {
    // Handles are matched by address, so one bound to another catalogue's definition is left
    // alone. The lists can still be searched here because members are destroyed after the
    // destructor body.
    const auto owned = [](const auto& list, const void* definition) {
        return std::any_of(list.begin(), list.end(), [&](const auto& d) { return d.get() == definition; });
    };
    for (const auto& h : ItemConst::Handles())
        if (*h.handle && owned(items, *h.handle)) *h.handle = nullptr;
    for (const auto& h : PersonConst::Handles())
        if (*h.handle && owned(persons, *h.handle)) *h.handle = nullptr;
}

std::filesystem::path FabricDataTool::Base() const { return _dataFolder.empty() ? _itemsFolder.parent_path() : _dataFolder; }

ContentReport FabricDataTool::Load() {
    CatalogueReader reader(Base(), _sprites, _templates);
    items = reader.ReadItems(_itemsFolder);
    Log::Info("FabricDataTool items: " + std::to_string(items.size()));
    ConstantsFiller::CreateItemsConstants(items);
    // The actors are read against the finished item list, so the items have to be loaded first.
    persons = reader.ReadPersons(_personsFolder, items);
    ConstantsFiller::CreatePersonsConstants(persons);
    if (_dataFolder.empty()) {
        ContentReport report;
        report.items = static_cast<int>(items.size());
        report.persons = static_cast<int>(persons.size());
        report.errors = reader.Problems();
        return report;
    }
    const TemplateLibrary& templates = _templates ? *_templates : TemplateLibrary::Default();
    // The validator keeps references to the local reader and to both lists, so it is used up
    // within this statement.
    return ContentValidator(_dataFolder, templates, reader, items, persons).Run();
}

void FabricDataTool::Awake() {
    const ContentReport report = Load();
    CatalogueReader::ThrowIfAny(Base(), report.errors);
}
