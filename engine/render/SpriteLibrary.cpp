/*
 * Reads sprite sheets from JSON files and keeps two indexes over them: sheets by file stem, and
 * sprites by "stem/name". A folder load sorts its files and passes them one at a time to the sheet
 * loader, which builds the sheet and its sprites in local variables and touches the indexes last.
 * What it finds wrong in a sheet ends as a std::runtime_error naming the file and, where known,
 * the entry. One lazily built instance serves as the default library. Sprites are handed out as
 * shared pointers, so a caller's sprite outlives a reload or a reset.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace {
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& entry, const std::string& what) {
    throw std::runtime_error("sprite sheet " + file.string() + (entry.empty() ? "" : ", " + entry) + ": " + what);
}

std::unique_ptr<SpriteLibrary>& DefaultSlot() {
    static std::unique_ptr<SpriteLibrary> library;
    return library;
}

// get<int> throws on an element that is not a number; LoadSheet catches that and adds the file and
// the sprite's label. A fraction is cut, so 7.9 becomes 7.
RectInt ReadRect(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) throw std::runtime_error("\"rect\" must be [x, y, w, h]");
    RectInt r{value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>()};
    if (r.width <= 0 || r.height <= 0) throw std::runtime_error("\"rect\" must have a positive size");
    return r;
}

Vector2 ReadPivot(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2) throw std::runtime_error("\"pivot\" must be [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}
}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& folder) { LoadFolder(folder); }

SpriteLibrary& SpriteLibrary::Default() {
    auto& slot = DefaultSlot();
    // The slot is filled only after the whole folder has loaded. If a sheet throws, the slot stays
    // empty and the next call starts again.
    if (!slot) {
        auto library = std::make_unique<SpriteLibrary>();
        library->LoadFolder(Resources::ArtFolder());
        slot = std::move(library);
    }
    return *slot;
}

// References returned by Default() dangle after this. The texture cache is separate: a reloaded
// sheet gets its cached picture again unless Texture::ClearCache runs too.
void SpriteLibrary::ResetDefault() { DefaultSlot().reset(); }

void SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as a missing folder instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the load order, and so which bad
    // sheet is reported first, the same on each run. Sheets loaded before the bad one stay.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) LoadSheet(file);
}

void SpriteLibrary::LoadSheet(const std::filesystem::path& jsonFile) {
    std::string text;
    try {
        text = Files::Read(jsonFile, Files::Kind::Definition);
    } catch (const Files::ReadError& e) {
        Fail(jsonFile, "", e.what());
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        Fail(jsonFile, "", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) Fail(jsonFile, "", "the sheet must be a JSON object");

    SheetInfo sheet;
    sheet.name = jsonFile.stem().string();
    sheet.jsonFile = jsonFile;
    try {
        const auto texture = doc.find("texture");
        if (texture == doc.end() || !texture->is_string()) Fail(jsonFile, "texture", "missing or not a text");
        if (auto ppu = doc.find("pixelsPerUnit"); ppu != doc.end()) sheet.pixelsPerUnit = ppu->get<float>();
        // Sprite::Size divides by this value, so zero must not get through.
        if (!(sheet.pixelsPerUnit > 0)) Fail(jsonFile, "pixelsPerUnit", "must be positive");
        // The texture path is relative to the sheet's own folder, not to the working directory.
        const std::filesystem::path picture = jsonFile.parent_path() / texture->get<std::string>();
        try {
            sheet.texture = Texture::LoadCached(picture);
            sheet.texture->SetPacked(true);
        } catch (const std::exception& e) {
            Fail(jsonFile, "texture \"" + texture->get<std::string>() + "\"", e.what());
        }
        if (auto clips = doc.find("clips"); clips != doc.end()) {
            if (!clips->is_array()) Fail(jsonFile, "clips", "must be an array");
            sheet.clips = *clips;
        }
    } catch (const nlohmann::json::exception& e) {
        // Catches only JSON errors, such as a "pixelsPerUnit" that is a text. The errors thrown by
        // Fail above are of another type and pass through with their entry name intact.
        Fail(jsonFile, "", e.what());
    }

    const auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) Fail(jsonFile, "sprites", "missing or not an array");
    std::map<std::string, std::shared_ptr<const Sprite>> added;
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const nlohmann::json& entry = (*sprites)[i];
        // Until the name is known the entry is labelled by its index from 0; errors after that
        // quote the name.
        std::string label = "sprite #" + std::to_string(i);
        try {
            if (!entry.is_object()) throw std::runtime_error("must be an object");
            const auto name = entry.find("name");
            if (name == entry.end() || !name->is_string()) throw std::runtime_error("\"name\" missing or not a text");
            label = "sprite \"" + name->get<std::string>() + "\"";
            auto sprite = std::make_shared<Sprite>();
            sprite->name = sheet.name + "/" + name->get<std::string>();
            sprite->texture = sheet.texture;
            sprite->pixelsPerUnit = sheet.pixelsPerUnit;
            const auto rect = entry.find("rect");
            if (rect == entry.end()) throw std::runtime_error("\"rect\" missing");
            sprite->rect = ReadRect(*rect);
            const RectInt& r = sprite->rect;
            // The far edges may touch the texture's border: in a 64-pixel-wide texture, x 48 with
            // width 16 ends at 64 and passes, while x 49 ends at 65 and fails.
            if (r.x < 0 || r.y < 0 || r.x + r.width > sheet.texture->Width() || r.y + r.height > sheet.texture->Height())
                throw std::runtime_error("\"rect\" reaches outside the " + std::to_string(sheet.texture->Width()) + "x" +
                                         std::to_string(sheet.texture->Height()) + " texture");
            if (auto pivot = entry.find("pivot"); pivot != entry.end()) sprite->pivot = ReadPivot(*pivot);
            if (added.count(sprite->name)) throw std::runtime_error("named twice");
            added.emplace(sprite->name, sprite);
            sheet.sprites.push_back(std::move(sprite));
        } catch (const std::exception& e) {
            Fail(jsonFile, label, e.what());
        }
    }

    // Only a sheet read whole replaces what was there.
    if (auto old = _sheets.find(sheet.name); old != _sheets.end()) {
        // Sprites that the new version no longer has must leave the index too. Full names start
        // with the sheet's own name, so no other sheet's sprites are hit.
        for (const auto& sprite : old->second.sprites) _sprites.erase(sprite->name);
        _sheets.erase(old);
    }
    for (auto& [name, sprite] : added) _sprites[name] = std::move(sprite);
    // The key is copied first because the sheet, its name included, is moved from in the same
    // call.
    const std::string key = sheet.name;
    _sheets.emplace(key, std::move(sheet));
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(const std::string& fullName) const {
    auto it = _sprites.find(fullName);
    return it == _sprites.end() ? nullptr : it->second;
}

// The pointer goes into the map and holds until this sheet is loaded again or the library is
// destroyed; loading other sheets does not move it.
const SpriteLibrary::SheetInfo* SpriteLibrary::Sheet(const std::string& name) const {
    auto it = _sheets.find(name);
    return it == _sheets.end() ? nullptr : &it->second;
}

const nlohmann::json* SpriteLibrary::ClipsJson(const std::string& sheet) const {
    const SheetInfo* info = Sheet(sheet);
    return info ? &info->clips : nullptr;
}

std::vector<std::string> SpriteLibrary::SheetNames() const {
    std::vector<std::string> names;
    names.reserve(_sheets.size());
    for (const auto& [name, sheet] : _sheets) names.push_back(name);
    return names;
}
