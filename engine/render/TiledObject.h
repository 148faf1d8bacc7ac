#pragma once
// The record of a map object on the scene object built for it: the game reads the object's name,
// class and custom properties from here (spawn points, areas, triggers authored in the map editor).

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TiledMap.h"

class TiledObject : public Component {
public:
    // The object as the map file holds it (pixels, y down).
    const TiledMapObject& Record() const { return _record; }
    int Id() const { return _record.id; }
    const std::string& ObjectName() const { return _record.name; }
    const std::string& Type() const { return _record.type; }
    const TiledProperties& Properties() const { return _record.properties; }
    // The name of the object layer that holds it.
    const std::string& LayerName() const { return _layerName; }
    // Width and height in world units (zero for points).
    Vector2 Size() const { return _size; }

    void Set(TiledMapObject record, std::string layerName, Vector2 size) {
        _record = std::move(record);
        _layerName = std::move(layerName);
        _size = size;
    }

private:
    TiledMapObject _record;
    std::string _layerName;
    Vector2 _size;
};
