/*
 * Builds a playable level from a map file and finds its centre. Build instantiates the layers,
 * gives them their tags and colliders, settles which tilemap is the ground, puts the border round
 * it, and then turns the marker objects of known types into game objects under the ground node.
 * The ground has to be settled before the last two steps, since one takes its bounds and the other
 * its transform.
 */
#include "game/world/LevelMap.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/physics/WorldBorder.h"
#include "engine/platform/Resources.h"
#include "engine/render/TiledMapLoader.h"
#include "engine/render/TiledObject.h"
#include "engine/render/Tilemap.h"

namespace {

// Walks the layer descriptions and the built nodes side by side, matched by name, because tags and
// collider flags stand only in the descriptions. A group passes on its own node as the parent for
// its children.
void MarkTileLayers(const std::vector<TiledLayer>& layers, Transform& parent) {
    for (const TiledLayer& layer : layers) {
        Transform* node = parent.Find(layer.name);
        if (!node) continue;
        if (layer.type == TiledLayerType::Group) {
            MarkTileLayers(layer.layers, *node);
            continue;
        }
        if (layer.type != TiledLayerType::Tile) continue;
        const std::string tag = layer.properties.GetString("tag");
        if (!tag.empty()) node->gameObject().SetTag(tag);
        // The check for an existing collider keeps a node from getting a second one.
        if (layer.properties.GetBool("collider") && !node->gameObject().GetComponent<TilemapCollider2D>())
            node->gameObject().AddComponent<TilemapCollider2D>();
    }
}

// The first tile layer of the map, groups searched in order: the ground of a map that names none.
Transform* FirstTileLayer(const std::vector<TiledLayer>& layers, Transform& parent) {
    for (const TiledLayer& layer : layers) {
        Transform* node = parent.Find(layer.name);
        if (!node) continue;
        if (layer.type == TiledLayerType::Group) {
            // A group without a tile layer does not end the search; the next sibling is tried.
            if (Transform* found = FirstTileLayer(layer.layers, *node)) return found;
        } else if (layer.type == TiledLayerType::Tile && node->gameObject().GetComponent<Tilemap>()) {
            return node;
        }
    }
    return nullptr;
}

// The template of the object a map object stands for: its component with the authored fields,
// at the centre of the area it marks.
nlohmann::json ObjectTree(const TiledObject& object, const std::string& where) {
    nlohmann::json component = nlohmann::json::object();
    const std::string fields = object.Properties().GetString("fields", "{}");
    try {
        component = nlohmann::json::parse(fields);
    } catch (const nlohmann::json::parse_error& e) {
        throw LevelMapError(where + ": property \"fields\" is not JSON: " + e.what());
    }
    if (!component.is_object()) throw LevelMapError(where + ": property \"fields\" must be a JSON object");
    Vector3 position = object.transform().Position();
    const Vector2 size = object.Size();
    if (size.x > 0 && size.y > 0) {
        // A rectangle's position is its top-left corner (the map's y runs down).
        position = {position.x + size.x / 2, position.y - size.y / 2, 0};
        if (!component.contains("size")) component["size"] = {size.x, size.y};
    }
    // Written after the authored fields, so the object's class overrides any "type" among them.
    component["type"] = object.Type();
    // An unnamed object gets its class and id, such as "SpawnArea 12".
    const std::string name = object.ObjectName().empty() ? object.Type() + " " + std::to_string(object.Id()) : object.ObjectName();
    return {{"name", name}, {"position", {position.x, position.y, 0}}, {"components", nlohmann::json::array({component})}};
}

}  // namespace

GameObject* LevelMap::Build(const std::filesystem::path& mapFile, Transform* parent) {
    TiledMapLoader loader(TiledMap::Load(mapFile));
    const std::string file = mapFile.filename().string();
    GameObject* level = loader.Instantiate(parent, mapFile.stem().string());
    MarkTileLayers(loader.Map().layers, level->transform());

    Transform* groundNode = level->transform().Find(GroundLayer);
    Tilemap* ground = groundNode ? groundNode->gameObject().GetComponent<Tilemap>() : nullptr;
    if (!ground) {
        // A map drawn for another game still plays: its lowest tile layer is the floor.
        groundNode = FirstTileLayer(loader.Map().layers, level->transform());
        ground = groundNode ? groundNode->gameObject().GetComponent<Tilemap>() : nullptr;
        if (ground)
            Log::Info(file + ": the map has no tile layer \"" + std::string(GroundLayer) + "\"; its first tile layer \"" +
                      groundNode->gameObject().Name() + "\" is the ground");
    }
    if (!ground) {
        // The layers are already in the scene by now, so they are removed before the error leaves.
        GameObject::DestroyImmediate(level);
        throw LevelMapError(file + ": the map has no tile layer");
    }
    // Comes before CellBounds is read, so that the border follows the compressed bounds.
    ground->CompressBounds();
    WorldBorder::Create(ground->CellBounds(), &level->transform());

    // Collected before the loop, because building adds new children to the same hierarchy.
    std::vector<TiledObject*> markers;
    level->GetComponentsInChildren(markers, true);
    for (TiledObject* object : markers) {
        // Markers whose type is not a registered component are skipped without an error.
        if (!ComponentRegistry::Has(object->Type())) continue;
        const std::string where = file + ": object \"" + object->ObjectName() + "\" (id " + std::to_string(object->Id()) + ")";
        const nlohmann::json tree = ObjectTree(*object, where);
        try {
            TemplateLibrary::Build(tree, groundNode, &TemplateLibrary::Default(), where);
        } catch (const TemplateError& e) {
            // Takes down the level together with the objects built from earlier markers, then
            // reports the failure under this class's own error type.
            GameObject::DestroyImmediate(level);
            throw LevelMapError(e.what());
        }
    }
    return level;
}

// Looks for the ground by name, then takes the first tilemap below the level, and falls back to
// the level's own position when there is none.
Vector2 LevelMap::Centre(const GameObject& level) {
    Transform* groundNode = level.transform().Find(GroundLayer);
    const Tilemap* ground = groundNode ? groundNode->gameObject().GetComponent<Tilemap>() : nullptr;
    std::vector<Tilemap*> tilemaps;
    if (!ground) level.GetComponentsInChildren(tilemaps, true);
    if (!ground && !tilemaps.empty()) ground = tilemaps.front();
    if (!ground) return {level.transform().Position().x, level.transform().Position().y};
    const BoundsInt bounds = ground->CellBounds();
    const Vector3 origin = ground->transform().Position();
    // Cells count as one world unit each. Dividing as float keeps the half: from cell 0 with
    // origin 0, a width of 15 gives 7.5.
    return {origin.x + static_cast<float>(bounds.position.x) + static_cast<float>(bounds.size.x) / 2.f,
            origin.y + static_cast<float>(bounds.position.y) + static_cast<float>(bounds.size.y) / 2.f};
}

std::filesystem::path LevelMap::HeroBaseFile() { return HeroBaseIn(Resources::DataFolder()); }
