#pragma once
// A fill met a land tile that is the ground tile of no zone style: it names the land cell, its
// tile, and the cell whose style was looked up (the land cell itself, or the empty cell next to
// it that takes its style).

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Math.h"

class LevelStyleError : public std::runtime_error {
public:
    LevelStyleError(Vector3Int landCell, std::string tileName, Vector3Int lookedUp)
        : std::runtime_error(Compose(landCell, tileName, lookedUp)), _landCell(landCell), _tileName(std::move(tileName)), _lookedUp(lookedUp) {}

    Vector3Int LandCell() const { return _landCell; }
    const std::string& TileName() const { return _tileName; }
    Vector3Int LookedUp() const { return _lookedUp; }

private:
    static std::string Compose(Vector3Int land, const std::string& tile, Vector3Int lookedUp) {
        std::string text = "the land tile \"" + tile + "\" at cell (" + std::to_string(land.x) + ", " + std::to_string(land.y) +
                           ") is the ground tile of no zone style";
        if (lookedUp.x != land.x || lookedUp.y != land.y)
            text += " (the style of cell (" + std::to_string(lookedUp.x) + ", " + std::to_string(lookedUp.y) + ") comes from it)";
        return text;
    }
    Vector3Int _landCell;
    std::string _tileName;
    Vector3Int _lookedUp;
};
