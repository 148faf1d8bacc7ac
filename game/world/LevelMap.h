#pragma once
// Builds a playable level from a map drawn in the level editor, so that designers change the
// world without code:
// - tile layers become tile maps; a layer with the property "collider" (bool) also blocks walking
//   (its tiles become static walls), and its "tag" (text) tags the layer's object, so that bullets
//   die on layers tagged "wall";
// - the layer "Ground" holds the walkable floor: a world border is put around its cells, and
//   spawn areas live under it, since an area searches paths over the first tile map above it;
//   a map without one (drawn for another game) takes its first tile layer as the ground;
// - every map object whose class names a registered component becomes an object with that
//   component, whose fields are the JSON object in the map object's text property "fields". Point
//   objects mark an area's centre; a rectangle marks the area itself and gives its "size" unless
//   the fields name one.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

class GameObject;
class Transform;

class LevelMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelMap {
public:
    static constexpr const char* GroundLayer = "Ground";

    // The level of the map file under `parent` (the scene root when null). Throws LevelMapError
    // naming the file and the object for a map without tile layers or an object whose fields do
    // not read; TiledMapError for a map that does not load.
    static GameObject* Build(const std::filesystem::path& mapFile, Transform* parent);
    // The world position of the middle of a built level's ground.
    static Vector2 Centre(const GameObject& level);
    // The hero base of the shipped content, and of the content below a data folder.
    static std::filesystem::path HeroBaseFile();
    static std::filesystem::path HeroBaseIn(const std::filesystem::path& dataFolder) { return dataFolder / "levels" / "herobase.tmj"; }
};
