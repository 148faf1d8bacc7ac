#pragma once
// Every sprite sheet of a folder, indexed by full sprite name ("slime/idle/0"). A sheet is
// `<sheet>.png` with `<sheet>.json` beside it: the texture file, pixels per unit, the sprites
// (pixel rect from the texture's top-left, pivot 0..1 from the sprite's bottom-left) and the
// animation clips, which are kept as raw JSON for the animation module to read.
//
// The default library reads the generated art folder the first time it is used; templates look
// their sprites up there.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

class SpriteLibrary {
public:
    struct SheetInfo {
        std::string name;
        std::filesystem::path jsonFile;
        std::shared_ptr<Texture> texture;
        float pixelsPerUnit = 16.f;
        std::vector<std::shared_ptr<const Sprite>> sprites;  // in file order
        nlohmann::json clips = nlohmann::json::array();
    };

    SpriteLibrary() = default;
    // Loads every `*.json` sheet of the folder; see Load.
    explicit SpriteLibrary(const std::filesystem::path& folder);

    // The library the game's templates use, loaded from Resources::ArtFolder() on first use.
    static SpriteLibrary& Default();
    // Drops the default library so that the next use reloads it (tests that move the art folder).
    static void ResetDefault();

    // Loads every `*.json` sheet of the folder (in name order), adding to what is loaded. A
    // missing folder loads nothing. Throws std::runtime_error naming the file and the entry when
    // a sheet is malformed or its picture is missing; nothing of that sheet is kept then.
    void LoadFolder(const std::filesystem::path& folder);
    // Loads one sheet; its name is the file's stem. A sheet loaded again replaces the old one.
    void LoadSheet(const std::filesystem::path& jsonFile);

    // nullptr when no sprite has that full name.
    std::shared_ptr<const Sprite> Find(const std::string& fullName) const;
    // nullptr when no sheet has that name.
    const SheetInfo* Sheet(const std::string& name) const;
    // The sheet's "clips" array as written, or nullptr for an unknown sheet.
    const nlohmann::json* ClipsJson(const std::string& sheet) const;
    std::vector<std::string> SheetNames() const;
    std::size_t SpriteCount() const { return _sprites.size(); }

private:
    std::map<std::string, SheetInfo> _sheets;
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};
