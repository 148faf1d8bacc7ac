#pragma once
// A small map as the map editor saves it, drawn as text: each layer's rows from the top, one
// character per tile ('.' for none, 'a' to 'h' for the tiles "t/0" to "t/7" of the map's one
// tileset "t"). Objects are placed by the world centre of the area they mark.

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

struct SmallMapLayer {
    std::string name;
    std::vector<std::string> rows;
    nlohmann::json properties = nlohmann::json::array();
};

class SmallMap {
public:
    SmallMap(int width, int height, bool infinite = false) : _width(width), _height(height), _infinite(infinite) {}

    SmallMap& Tiles(SmallMapLayer layer) {
        _layers.push_back(std::move(layer));
        return *this;
    }
    // A point object of the class at the world point (x, y) with the text property "fields".
    SmallMap& Object(const std::string& type, const std::string& name, double x, double y, const nlohmann::json& fields) {
        _objects.push_back({{"id", static_cast<int>(_objects.size()) + 1}, {"name", name}, {"type", type}, {"point", true},
                            {"x", x * 16}, {"y", (_height - y) * 16}, {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true},
                            {"properties", {{{"name", "fields"}, {"type", "string"}, {"value", fields.dump()}}}}});
        return *this;
    }
    SmallMap& Property(const std::string& name, const std::string& type, nlohmann::json value) {
        _properties.push_back({{"name", name}, {"type", type}, {"value", std::move(value)}});
        return *this;
    }

    std::string Json() const {
        nlohmann::json layers = nlohmann::json::array();
        int id = 1;
        for (const SmallMapLayer& layer : _layers) {
            std::vector<int> data;
            for (const std::string& row : layer.rows)
                for (const char c : row) data.push_back(c == '.' ? 0 : c - 'a' + 1);
            nlohmann::json out{{"id", id++}, {"name", layer.name}, {"type", "tilelayer"}, {"opacity", 1}, {"visible", true},
                               {"x", 0}, {"y", 0}, {"width", _width}, {"height", _height}};
            if (_infinite) {
                out["startx"] = 0;
                out["starty"] = 0;
                out["chunks"] = {{{"x", 0}, {"y", 0}, {"width", _width}, {"height", _height}, {"data", data}}};
            } else {
                out["data"] = data;
            }
            if (!layer.properties.empty()) out["properties"] = layer.properties;
            layers.push_back(out);
        }
        layers.push_back({{"id", id++}, {"name", "Spawns"}, {"type", "objectgroup"}, {"draworder", "topdown"}, {"objects", _objects},
                          {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}});
        nlohmann::json map{{"type", "map"}, {"version", "1.8"}, {"tiledversion", "1.8.2"}, {"orientation", "orthogonal"},
                           {"renderorder", "right-down"}, {"width", _width}, {"height", _height}, {"tilewidth", 16},
                           {"tileheight", 16}, {"infinite", _infinite}, {"nextlayerid", id}, {"nextobjectid", _objects.size() + 1},
                           {"compressionlevel", -1}, {"layers", layers},
                           {"tilesets", {{{"firstgid", 1}, {"name", "t"}, {"image", "t.png"}, {"imagewidth", 128}, {"imageheight", 16},
                                          {"tilewidth", 16}, {"tileheight", 16}, {"tilecount", 8}, {"columns", 8}, {"margin", 0},
                                          {"spacing", 0}}}}};
        if (!_properties.empty()) map["properties"] = _properties;
        return map.dump();
    }

private:
    int _width, _height;
    bool _infinite;
    std::vector<SmallMapLayer> _layers;
    nlohmann::json _objects = nlohmann::json::array();
    nlohmann::json _properties = nlohmann::json::array();
};
