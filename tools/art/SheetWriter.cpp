/*
 * Gathers named pictures and clips in memory, lays the pictures out on a grid of equal cells and
 * writes the image with its JSON descriptions. A sprite's position in the list of added sprites is
 * also its cell number, which keeps the image, the sprite index and the tileset ids in step.
 * Sprites have to be added before the clips that name them, because a clip is checked against the
 * sprites present at that moment. Nothing reaches the disk until Write, which builds each output
 * from the collected lists.
 */
#include "tools/art/SheetWriter.h"

#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

SheetWriter::SheetWriter(std::string name, int cellWidth, int cellHeight, int columns)
    : _name(std::move(name)), _cellWidth(cellWidth), _cellHeight(cellHeight), _columns(columns) {
    // Rows and CellRect divide by the column count, so zero must be stopped here. The message uses
    // _name because the parameter has already been moved from.
    if (cellWidth <= 0 || cellHeight <= 0 || columns <= 0) throw std::invalid_argument("sheet " + _name + ": bad grid");
}

void SheetWriter::Add(const std::string& spriteName, const PixelCanvas& picture, Vector2 pivot,
                      std::optional<std::array<int, 4>> border) {
    // A larger picture would paint over neighbouring cells in Compose, or be clipped at the
    // sheet's edge.
    if (picture.Width() > _cellWidth || picture.Height() > _cellHeight)
        throw std::invalid_argument("sheet " + _name + ": sprite " + spriteName + " is larger than a cell");
    if (Find(spriteName)) throw std::invalid_argument("sheet " + _name + ": sprite " + spriteName + " added twice");
    _sprites.push_back({spriteName, picture, pivot, border});
}

void SheetWriter::AddClip(SheetClip clip) {
    for (const auto& existing : _clips)
        if (existing.name == clip.name) throw std::invalid_argument("sheet " + _name + ": clip " + clip.name + " added twice");
    // A frame may repeat a sprite, and an empty frame list passes.
    for (const auto& frame : clip.frames)
        if (!Find(frame)) throw std::invalid_argument("sheet " + _name + ": clip " + clip.name + " names no sprite " + frame);
    // Stored only after every check, so a rejected clip leaves the list unchanged.
    _clips.push_back(std::move(clip));
}

RectInt SheetWriter::CellRect(int index) const {
    // With 8 columns of 16x16 cells, index 10 is column 2 of row 1, giving x = 32 and y = 16.
    return {index % _columns * _cellWidth, index / _columns * _cellHeight, _cellWidth, _cellHeight};
}

const SheetWriter::Entry* SheetWriter::Find(const std::string& spriteName) const {
    // The returned pointer goes into _sprites, so a later Add can invalidate it; use it at once.
    for (const auto& e : _sprites)
        if (e.name == spriteName) return &e;
    return nullptr;
}

PixelCanvas SheetWriter::Compose() const {
    // Rows rounds up, so 9 sprites in 8 columns take 2 rows. An empty sheet still gets one row,
    // which keeps the image height above zero.
    PixelCanvas sheet(_columns * _cellWidth, std::max(1, Rows()) * _cellHeight);
    for (int i = 0; i < SpriteCount(); ++i) {
        const RectInt cell = CellRect(i);
        const PixelCanvas& p = _sprites[static_cast<std::size_t>(i)].picture;
        // Copy, not blend: a sprite's own translucent pixels must reach the file unchanged.
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) sheet.Set(cell.x + x, cell.y + y, p.Get(x, y));
    }
    return sheet;
}

nlohmann::ordered_json SheetWriter::IndexJson() const {
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (int i = 0; i < SpriteCount(); ++i) {
        const Entry& e = _sprites[static_cast<std::size_t>(i)];
        const RectInt cell = CellRect(i);
        nlohmann::ordered_json s;
        s["name"] = e.name;
        s["rect"] = {cell.x, cell.y, e.picture.Width(), e.picture.Height()};
        s["pivot"] = {e.pivot.x, e.pivot.y};
        // Without a border the key is left out, not written as null.
        if (e.border) s["border"] = *e.border;
        sprites.push_back(std::move(s));
    }
    nlohmann::ordered_json clips = nlohmann::ordered_json::array();
    for (const auto& c : _clips) {
        nlohmann::ordered_json j;
        j["name"] = c.name;
        j["frameRate"] = c.frameRate;
        j["loop"] = c.loop;
        j["frames"] = c.frames;
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        for (const auto& ev : c.events) {
            nlohmann::ordered_json e;
            e["time"] = ev.time;
            e["function"] = ev.function;
            if (!ev.text.empty()) e["string"] = ev.text;
            events.push_back(std::move(e));
        }
        j["events"] = std::move(events);
        clips.push_back(std::move(j));
    }
    nlohmann::ordered_json index;
    index["texture"] = _name + ".png";
    index["pixelsPerUnit"] = PixelsPerUnit;
    index["sprites"] = std::move(sprites);
    index["clips"] = std::move(clips);
    return index;
}

nlohmann::ordered_json SheetWriter::TilesetJson() const {
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    for (int i = 0; i < SpriteCount(); ++i) {
        nlohmann::ordered_json property;
        property["name"] = "name";
        property["type"] = "string";
        // The full sprite name, so that tiles of different zone styles never share a name.
        property["value"] = _name + "/" + _sprites[static_cast<std::size_t>(i)].name;
        nlohmann::ordered_json tile;
        // Tile ids follow the order of adding, so inserting a sprite earlier shifts the ids of all
        // later ones.
        tile["id"] = i;
        tile["properties"] = nlohmann::ordered_json::array({property});
        tiles.push_back(std::move(tile));
    }
    nlohmann::ordered_json ts;
    ts["type"] = "tileset";
    ts["version"] = "1.10";
    ts["name"] = _name;
    ts["image"] = _name + ".png";
    ts["imagewidth"] = _columns * _cellWidth;
    // Must stay the same formula as the canvas height in Compose, including the one-row minimum.
    ts["imageheight"] = std::max(1, Rows()) * _cellHeight;
    ts["tilewidth"] = _cellWidth;
    ts["tileheight"] = _cellHeight;
    ts["margin"] = 0;
    ts["spacing"] = 0;
    ts["columns"] = _columns;
    ts["tilecount"] = SpriteCount();
    ts["tiles"] = std::move(tiles);
    return ts;
}

std::vector<std::filesystem::path> SheetWriter::Write(const std::filesystem::path& folder, bool withTileset) const {
    std::filesystem::create_directories(folder);
    const PixelCanvas sheet = Compose();
    // Callers get the paths in this order: image, index, then the tileset if asked for.
    std::vector<std::filesystem::path> files{folder / (_name + ".png"), folder / (_name + ".json")};
    Texture(_name, sheet.Width(), sheet.Height(), sheet.Pixels()).SavePng(files[0]);
    // The ordered JSON type keeps keys in insertion order, and dump(1) indents by one space per
    // level.
    Files::WriteAtomic(files[1], IndexJson().dump(1) + "\n");
    if (withTileset) {
        files.push_back(folder / (_name + ".tsj"));
        Files::WriteAtomic(files.back(), TilesetJson().dump(1) + "\n");
    }
    return files;
}
