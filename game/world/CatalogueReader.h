#pragma once
// Reads the item and actor definitions below their folders, in DefinitionFiles order, for the
// catalogue. Items are read in two passes so that recipes and ammunition may name items of any
// file; actors name their items the same way.
//
// A fault does not stop the read: the first fault of each file is kept, with the file's path
// below `base` (the data folder) and the field, and a definition that cannot be read is left out,
// so that one read names every broken file. An item whose recipe or ammunition names no item is
// kept without them, and is not Linked.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/entities/PersonData.h"
#include "game/items/ItemData.h"
#include "game/world/ContentProblem.h"

class SpriteLibrary;
class TemplateLibrary;

class CatalogueReader {
public:
    // Null libraries mean the game's default ones, opened only when a definition needs them.
    CatalogueReader(std::filesystem::path base, const SpriteLibrary* sprites, const TemplateLibrary* templates);

    std::vector<std::unique_ptr<ItemData>> ReadItems(const std::filesystem::path& folder);
    // `items` are the catalogue's items, which the actors' items name.
    std::vector<std::unique_ptr<PersonData>> ReadPersons(const std::filesystem::path& folder,
                                                         const std::vector<std::unique_ptr<ItemData>>& items);

    const std::vector<ContentProblem>& Problems() const { return _problems; }
    // The file below the base that a definition read here came from.
    const std::string& FileOf(const IEntityData& definition) const { return _files.at(&definition); }
    bool Linked(const ItemData& item) const { return _unlinked.count(&item) == 0; }

    // Throws DefinitionError listing `problems`, one "file: field: message" a line under a line
    // that names the base, when there is any.
    static void ThrowIfAny(const std::filesystem::path& base, const std::vector<ContentProblem>& problems);

private:
    struct Source;
    std::vector<Source> ReadSources(const std::filesystem::path& folder);
    void Problem(const Source& source, const std::string& message);

    std::filesystem::path _base;
    const SpriteLibrary* _sprites;
    const TemplateLibrary* _templates;
    std::vector<ContentProblem> _problems;
    std::unordered_map<const IEntityData*, std::string> _files;
    std::unordered_set<const ItemData*> _unlinked;
};
