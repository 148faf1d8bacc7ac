/*
 * Loads item and actor definitions from JSON files and gathers faults instead of stopping at them.
 * ReadSources turns a folder into parsed trees, from which ReadItems and ReadPersons build
 * definitions, resolving item names through an index. ReadItems comes first, because its result is
 * what actors look their items up in. Problems, file origins and unlinked items build up in the
 * reader across calls, and ThrowIfAny turns a list of problems into one exception.
 */
#include "game/world/CatalogueReader.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonReader.h"
#include "engine/core/Template.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteLibrary.h"
#include "game/items/DefinitionFiles.h"
#include "game/items/DefinitionReader.h"

// One parsed file. Its path labels problems, its name becomes the asset name, and its tree is kept
// so that items can be linked after all have been read.
struct CatalogueReader::Source {
    std::string file;  // below the base
    std::string name;  // the asset name: the file name without ".json"
    nlohmann::json tree;
};

namespace {
// Definitions by asset name; the first of a name wins, as every look-up of the catalogue does.
DefinitionReader::ItemLookup LookupIn(const std::vector<std::unique_ptr<ItemData>>& items,
                                      std::unordered_map<std::string, const ItemData*>& index) {
    index.clear();
    for (const auto& item : items) index.emplace(item->name, item.get());
    // The returned function refers to the caller's index and the index points into the items, so
    // both must outlive it. An unknown name gives null.
    return [&index](const std::string& name) -> const ItemData* {
        auto found = index.find(name);
        return found == index.end() ? nullptr : found->second;
    };
}
}  // namespace

CatalogueReader::CatalogueReader(std::filesystem::path base, const SpriteLibrary* sprites, const TemplateLibrary* templates)
    : _base(std::move(base)), _sprites(sprites), _templates(templates) {}

void CatalogueReader::Problem(const Source& source, const std::string& message) { _problems.push_back({source.file, message}); }

std::vector<CatalogueReader::Source> CatalogueReader::ReadSources(const std::filesystem::path& folder) {
    std::vector<Source> sources;
    for (const std::filesystem::path& path : DefinitionFiles(folder)) {
        // For a base of "data", the file "data/items/axe.json" gets the label "items/axe.json" and
        // the name "axe". Forward slashes keep the label alike on every platform.
        Source source{std::filesystem::relative(path, _base).generic_string(), path.stem().string(), {}};
        std::string text;
        try {
            text = Files::Read(path, Files::Kind::Definition);
        } catch (const Files::ReadError& e) {
            // A file that cannot be read or parsed is reported and skipped, so it never reaches
            // the definition readers and gets no second problem there.
            Problem(source, e.what());
            continue;
        }
        try {
            source.tree = JsonReader::Parse(text);
        } catch (const JsonSyntaxError& e) {
            Problem(source, e.what());
            continue;
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

std::vector<std::unique_ptr<ItemData>> CatalogueReader::ReadItems(const std::filesystem::path& folder) {
    const std::vector<Source> sources = ReadSources(folder);
    std::vector<std::unique_ptr<ItemData>> items;
    std::vector<const Source*> read;  // the source of each item, by position
    items.reserve(sources.size());
    for (const Source& source : sources) {
        try {
            items.push_back(_sprites ? DefinitionReader::ReadItem(source.tree, source.name, *_sprites)
                                     : DefinitionReader::ReadItem(source.tree, source.name));
            // Pushed after the item, so a ReadItem that throws adds to neither list. With three
            // files and a broken second one, items[1] and read[1] both belong to the third.
            read.push_back(&source);
            // Keyed by the object's address, which stays the same when its unique_ptr moves or the
            // vector is returned. The entry is of use while the definition lives.
            _files[items.back().get()] = source.file;
        } catch (const DefinitionError& e) {
            Problem(source, e.what());
        }
    }
    // Every item exists now, so recipes and ammunition can name any of them.
    std::unordered_map<std::string, const ItemData*> index;
    const DefinitionReader::ItemLookup lookup = LookupIn(items, index);
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            DefinitionReader::LinkItem(*items[i], read[i]->tree, lookup);
        } catch (const DefinitionError& e) {
            Problem(*read[i], e.what());
            // The item stays in the result; this mark is what makes Linked return false for it.
            _unlinked.insert(items[i].get());
        }
    }
    return items;
}

std::vector<std::unique_ptr<PersonData>> CatalogueReader::ReadPersons(const std::filesystem::path& folder,
                                                                      const std::vector<std::unique_ptr<ItemData>>& items) {
    const std::vector<Source> sources = ReadSources(folder);
    std::unordered_map<std::string, const ItemData*> index;
    // The index is rebuilt from the items passed in, so a name that two items share resolves to
    // the first of them, as it does for recipes.
    const DefinitionReader::ItemLookup lookup = LookupIn(items, index);
    std::vector<std::unique_ptr<PersonData>> persons;
    persons.reserve(sources.size());
    for (const Source& source : sources) {
        try {
            // Without libraries the reader opens the default ones only when a definition needs them.
            persons.push_back(!_sprites && !_templates
                                  ? DefinitionReader::ReadPerson(source.tree, source.name, lookup)
                                  : DefinitionReader::ReadPerson(source.tree, source.name, lookup,
                                                                 _sprites ? *_sprites : SpriteLibrary::Default(),
                                                                 _templates ? *_templates : TemplateLibrary::Default()));
            // Actors share this map with items, so FileOf answers for both kinds.
            _files[persons.back().get()] = source.file;
        } catch (const DefinitionError& e) {
            Problem(source, e.what());
        }
    }
    return persons;
}

// Static, so it works on any list of problems and not just this reader's. An empty list returns
// without throwing; two problems give a heading that ends in "has 2 faults:" and then two indented
// lines.
void CatalogueReader::ThrowIfAny(const std::filesystem::path& base, const std::vector<ContentProblem>& problems) {
    if (problems.empty()) return;
    std::string message = "the content in " + base.string() + " has " + std::to_string(problems.size()) +
                          (problems.size() == 1 ? " fault:" : " faults:");
    for (const ContentProblem& problem : problems) message += "\n  " + problem.Text();
    throw DefinitionError(message);
}
