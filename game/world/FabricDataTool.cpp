#include "game/world/FabricDataTool.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "game/entities/PersonConst.h"
#include "game/items/ConstantsFiller.h"
#include "game/items/DefinitionFiles.h"
#include "game/items/DefinitionReader.h"
#include "game/items/ItemConst.h"

namespace {
using nlohmann::json;

struct DefinitionFile {
    std::filesystem::path path;
    std::string name;  // the asset name: the file name without ".json"
    json content;
};

std::vector<DefinitionFile> ReadFiles(const std::filesystem::path& folder) {
    std::vector<DefinitionFile> files;
    for (const std::filesystem::path& path : DefinitionFiles(folder)) {
        std::string text;
        try {
            text = Files::Read(path, Files::Kind::Definition);
        } catch (const Files::ReadError& e) {
            throw DefinitionError(e.what());
        }
        try {
            files.push_back({path, path.stem().string(), json::parse(text)});
        } catch (const json::parse_error& e) {
            throw DefinitionError(path.string() + ": " + e.what());
        }
    }
    return files;
}

// Runs one read of a file; its errors gain the file's path in front.
template <class F>
auto InFile(const DefinitionFile& file, F&& read) {
    try {
        return read();
    } catch (const DefinitionError& e) {
        throw DefinitionError(file.path.string() + ": " + e.what());
    }
}

// Definitions by asset name; the first of a name wins, as every look-up of the catalogue does.
DefinitionReader::ItemLookup LookupIn(const std::vector<std::unique_ptr<ItemData>>& items,
                                      std::unordered_map<std::string, const ItemData*>& index) {
    index.clear();
    for (const auto& item : items) index.emplace(item->name, item.get());
    return [&index](const std::string& name) -> const ItemData* {
        auto found = index.find(name);
        return found == index.end() ? nullptr : found->second;
    };
}
}  // namespace

FabricDataTool::FabricDataTool() : FabricDataTool(Resources::DataFolder() / "items", Resources::DataFolder() / "persons") {}

FabricDataTool::FabricDataTool(std::filesystem::path itemsFolder, std::filesystem::path personsFolder,
                               const SpriteLibrary* sprites, const TemplateLibrary* templates)
    : _itemsFolder(std::move(itemsFolder)), _personsFolder(std::move(personsFolder)), _sprites(sprites), _templates(templates) {}

std::vector<std::unique_ptr<ItemData>> FabricDataTool::LoadItems(const std::filesystem::path& folder, const SpriteLibrary* sprites) {
    const std::vector<DefinitionFile> files = ReadFiles(folder);
    std::vector<std::unique_ptr<ItemData>> items;
    items.reserve(files.size());
    for (const DefinitionFile& file : files)
        items.push_back(InFile(file, [&] {
            return sprites ? DefinitionReader::ReadItem(file.content, file.name, *sprites)
                           : DefinitionReader::ReadItem(file.content, file.name);
        }));
    // Every item exists now, so recipes and ammunition can name any of them.
    std::unordered_map<std::string, const ItemData*> index;
    const DefinitionReader::ItemLookup lookup = LookupIn(items, index);
    for (std::size_t i = 0; i < files.size(); ++i)
        InFile(files[i], [&] {
            DefinitionReader::LinkItem(*items[i], files[i].content, lookup);
            return 0;
        });
    return items;
}

std::vector<std::unique_ptr<PersonData>> FabricDataTool::LoadPersons(const std::filesystem::path& folder,
                                                                     const std::vector<std::unique_ptr<ItemData>>& items,
                                                                     const SpriteLibrary* sprites,
                                                                     const TemplateLibrary* templates) {
    const std::vector<DefinitionFile> files = ReadFiles(folder);
    std::unordered_map<std::string, const ItemData*> index;
    const DefinitionReader::ItemLookup lookup = LookupIn(items, index);
    std::vector<std::unique_ptr<PersonData>> persons;
    persons.reserve(files.size());
    for (const DefinitionFile& file : files)
        persons.push_back(InFile(file, [&] {
            // Without libraries the reader opens the default ones only when a definition needs them.
            if (!sprites && !templates) return DefinitionReader::ReadPerson(file.content, file.name, lookup);
            return DefinitionReader::ReadPerson(file.content, file.name, lookup, sprites ? *sprites : SpriteLibrary::Default(),
                                                templates ? *templates : TemplateLibrary::Default());
        }));
    return persons;
}

FabricDataTool::~FabricDataTool() {
    const auto owned = [](const auto& list, const void* definition) {
        return std::any_of(list.begin(), list.end(), [&](const auto& d) { return d.get() == definition; });
    };
    for (const auto& h : ItemConst::Handles())
        if (*h.handle && owned(items, *h.handle)) *h.handle = nullptr;
    for (const auto& h : PersonConst::Handles())
        if (*h.handle && owned(persons, *h.handle)) *h.handle = nullptr;
}

void FabricDataTool::Awake() {
    items = LoadItems(_itemsFolder, _sprites);
    Log::Info("FabricDataTool items: " + std::to_string(items.size()));
    ConstantsFiller::CreateItemsConstants(items);
    persons = LoadPersons(_personsFolder, items, _sprites, _templates);
    ConstantsFiller::CreatePersonsConstants(persons);
}
