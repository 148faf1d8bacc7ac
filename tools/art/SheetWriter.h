#pragma once
// Collects the pictures of one sprite sheet and writes it: `<sheet>.png` (the pictures on a grid
// of equal cells, left to right and top to bottom, no margin or spacing), `<sheet>.json` (the
// sprite and clip index the sprite library and the animation module read) and, for tile sheets,
// `<sheet>.tsj` (a tileset for the map editor, one tile per cell with its sprite name).
//
// A picture smaller than the cell sits in the cell's top-left corner; its rect is its own size.

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/art/PixelCanvas.h"

struct SheetClipEvent {
    float time = 0;  // seconds from the clip's start
    std::string function = "Event";
    std::string text;  // the "string" parameter
};

struct SheetClip {
    std::string name;
    float frameRate = 10;
    bool loop = true;
    std::vector<std::string> frames;  // sprite names of the same sheet
    std::vector<SheetClipEvent> events;
};

class SheetWriter {
public:
    static constexpr int PixelsPerUnit = 16;

    SheetWriter(std::string name, int cellWidth, int cellHeight, int columns);

    const std::string& Name() const { return _name; }
    // pivot is 0..1 from the picture's bottom-left; border (left, bottom, right, top, pixels)
    // marks a nine-slice picture. Throws std::invalid_argument for a picture larger than a cell
    // or a name already used.
    void Add(const std::string& spriteName, const PixelCanvas& picture, Vector2 pivot,
             std::optional<std::array<int, 4>> border = std::nullopt);
    // Throws std::invalid_argument when a frame names no sprite of this sheet or a clip name repeats.
    void AddClip(SheetClip clip);

    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    int Columns() const { return _columns; }
    int Rows() const { return (SpriteCount() + _columns - 1) / _columns; }

    PixelCanvas Compose() const;
    nlohmann::ordered_json IndexJson() const;
    nlohmann::ordered_json TilesetJson() const;

    // Writes `<folder>/<name>.png` and `.json` (and `.tsj` when asked); returns the files written.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& folder, bool withTileset) const;

private:
    struct Entry {
        std::string name;
        PixelCanvas picture;
        Vector2 pivot;
        std::optional<std::array<int, 4>> border;
    };
    RectInt CellRect(int index) const;
    const Entry* Find(const std::string& spriteName) const;

    std::string _name;
    int _cellWidth;
    int _cellHeight;
    int _columns;
    std::vector<Entry> _sprites;
    std::vector<SheetClip> _clips;
};
