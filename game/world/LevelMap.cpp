#include "game/world/LevelMap.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/physics/WorldBorder.h"
#include "engine/platform/Resources.h"
#include "engine/render/TiledMapLoader.h"
#include "engine/render/TiledObject.h"
#include "engine/render/Tilemap.h"

namespace {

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
        if (layer.properties.GetBool("collider") && !node->gameObject().GetComponent<TilemapCollider2D>())
            node->gameObject().AddComponent<TilemapCollider2D>();
    }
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
    component["type"] = object.Type();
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
        GameObject::DestroyImmediate(level);
        throw LevelMapError(file + ": the map has no tile layer \"" + std::string(GroundLayer) + "\"");
    }
    ground->CompressBounds();
    WorldBorder::Create(ground->CellBounds(), &level->transform());

    std::vector<TiledObject*> markers;
    level->GetComponentsInChildren(markers, true);
    for (TiledObject* object : markers) {
        if (!ComponentRegistry::Has(object->Type())) continue;
        const std::string where = file + ": object \"" + object->ObjectName() + "\" (id " + std::to_string(object->Id()) + ")";
        const nlohmann::json tree = ObjectTree(*object, where);
        try {
            TemplateLibrary::Build(tree, groundNode, &TemplateLibrary::Default(), where);
        } catch (const TemplateError& e) {
            GameObject::DestroyImmediate(level);
            throw LevelMapError(e.what());
        }
    }
    return level;
}

std::filesystem::path LevelMap::HeroBaseFile() { return HeroBaseIn(Resources::DataFolder()); }
