/*
 * Runs editor operations on a loaded map and puts the results back into it. Building a session
 * reads the style settings, copies the named layers into tile maps of its own, hands the editor
 * pointers to them and registers the zone styles. A run checks what the operation needs, lets the
 * editor change the tile maps, shifts the document if the land moved, and then writes the
 * generated layers back. The document is changed only after the editor has succeeded, so an
 * unknown style met halfway leaves it as it was.
 */
#include "game/levels/authoring/LevelEditorSession.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

#include "engine/platform/Files.h"

namespace {

// The default tiles of the editor by their names, in the order of a zone style's.
struct DefaultField {
    const char* name;
    TilePtr LevelEditorObject::*member;
};
constexpr DefaultField DefaultFields[] = {
    {"waterTile", &LevelEditorObject::waterTile},
    {"halfWaterTile", &LevelEditorObject::halfWaterTile},
    {"poundWater", &LevelEditorObject::poundWater},
    {"leftBorderTile", &LevelEditorObject::leftBorderTile},
    {"rightBorderTile", &LevelEditorObject::rightBorderTile},
    {"topBorderTile", &LevelEditorObject::topBorderTile},
    {"bottomBorderTile", &LevelEditorObject::bottomBorderTile},
    {"bottomLeftBorderTile", &LevelEditorObject::bottomLeftBorderTile},
    {"bottomRightBorderTile", &LevelEditorObject::bottomRightBorderTile},
    {"topRightBorderTile", &LevelEditorObject::topRightBorderTile},
    {"topLeftBorderTile", &LevelEditorObject::topLeftBorderTile},
    {"endLeftGroundTile", &LevelEditorObject::endLeftGroundTile},
    {"endMiddleGroundTile", &LevelEditorObject::endMiddleGroundTile},
    {"endRightGroundTile", &LevelEditorObject::endRightGroundTile},
    {"endSingleGroundTile", &LevelEditorObject::endSingleGroundTile},
};

// These run the editor's ResetLandPosition, which shifts only the land's tile map; Run has to
// shift the document to match.
bool Moves(LevelOperation op) {
    return op == LevelOperation::FillAll || op == LevelOperation::ResetAll || op == LevelOperation::ResetLandPosition;
}
bool NeedsWater(LevelOperation op) {
    return op == LevelOperation::Fill || Moves(op) || op == LevelOperation::ClearWater || op == LevelOperation::FillWater;
}
// ResetAll belongs here and in NeedsEnds because it clears those layers too;
// RecreateBordersAndEndLands is only here, as it fills nothing but borders.
bool NeedsBorders(LevelOperation op) {
    return op == LevelOperation::Fill || op == LevelOperation::FillAll || op == LevelOperation::ResetAll ||
           op == LevelOperation::RecreateBordersAndEndLands || op == LevelOperation::ClearBorders || op == LevelOperation::FillBorders;
}
bool NeedsEnds(LevelOperation op) {
    return op == LevelOperation::Fill || op == LevelOperation::FillAll || op == LevelOperation::ResetAll ||
           op == LevelOperation::ClearBottomLand || op == LevelOperation::FillBottomLand;
}

}  // namespace

const std::vector<LevelEditorSession::OperationInfo>& LevelEditorSession::Operations() {
    static const std::vector<OperationInfo> operations{
        {LevelOperation::Fill, "fill", "Generate the water, ponds, borders and bottom edges from the land, leaving the land where it is"},
        {LevelOperation::FillAll, "fill-all", "Move the level so that its land starts at cell (0, 0), then generate as fill does"},
        {LevelOperation::ResetAll, "reset-all", "Move the level so that its land starts at cell (0, 0) and clear every generated layer"},
        {LevelOperation::RecreateBordersAndEndLands, "recreate-borders-and-end-lands", "Generate the borders again (only them)"},
        {LevelOperation::ClearWater, "clear-water", "Clear the water and the pond layers"},
        {LevelOperation::ClearBorders, "clear-borders", "Clear the border layers"},
        {LevelOperation::ClearBottomLand, "clear-bottom-land", "Clear the bottom-edge layers"},
        {LevelOperation::ResetLandPosition, "reset-land-position", "Move the level (every layer and object) so that its land starts at cell (0, 0)"},
        {LevelOperation::FillWater, "fill-water", "Generate the water and the ponds"},
        {LevelOperation::FillBorders, "fill-borders", "Generate the borders"},
        {LevelOperation::FillBottomLand, "fill-bottom-land", "Generate the bottom edges"},
    };
    return operations;
}

LevelEditorSession::LevelEditorSession(TiledMap map, const std::optional<std::filesystem::path>& stylesFile) : _document(std::move(map)) {
    // Each step feeds the next: the settings may come from the document's map, Wire resolves their
    // tile names against its tilesets, and FillMap needs the styles Wire gave the editor.
    ReadSettings(stylesFile);
    Wire();
    _editor.FillMap();
}

void LevelEditorSession::ReadSettings(const std::optional<std::filesystem::path>& stylesFile) {
    const TiledMap& map = _document.Map();
    std::string text;
    if (stylesFile) {
        _settingsWhere = stylesFile->string();
        text = Files::Read(*stylesFile, Files::Kind::Definition);
    } else if (const TiledProperty* property = map.properties.Find(StylesProperty); property && property->value.is_string()) {
        const std::string value = property->value.get<std::string>();
        // A brace in a plain string marks the styles themselves; anything else is a file. So
        // "styles/zones.json" is read from the map's folder, while an absolute path replaces that
        // folder.
        if (property->type == TiledPropertyType::String && value.find('{') != std::string::npos) {
            _settingsWhere = map.path.string() + ": map property \"" + StylesProperty + "\"";
            text = value;
        } else {
            const std::filesystem::path file = map.Folder() / value;
            _settingsWhere = file.string();
            text = Files::Read(file, Files::Kind::Definition);
        }
    } else {
        throw std::invalid_argument(map.path.string() + ": the map names no styles: give --styles FILE, or give the map a property \"" +
                                    StylesProperty + "\" (a file, or the styles themselves as JSON text)");
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::invalid_argument(_settingsWhere + ": not JSON: " + e.what());
    }
    _settings = LevelEditorSettings::Parse(document, _settingsWhere);
}

TilePtr LevelEditorSession::TileOf(const std::string& name, const std::string& field) const {
    // An empty name means no tile, but a name that matches nothing is an error, so a misspelling
    // does not pass for an empty field.
    if (name.empty()) return nullptr;
    TilePtr tile = _document.TileNamed(name);
    if (!tile) throw std::invalid_argument(_settingsWhere + ": " + field + ": no tile of the map's tilesets is named \"" + name + "\"");
    return tile;
}

void LevelEditorSession::Wire() {
    _editor.waterPadding = _settings.waterPadding;
    // One missing layer makes the whole land count as missing: with the second of two absent this
    // goes true, true, false, and the editor gets a null landSource. Nothing fails yet; Require
    // reports it when an operation needs the land.
    bool landFound = !_settings.landSource.empty();
    for (const std::string& name : _settings.landSource) {
        landFound = landFound && _document.Has(name);
        // Where two land layers paint one cell, the later one is what shows.
        _document.Read(name, _land);
    }
    _editor.landSource = landFound ? &_land : nullptr;
    // An unnamed layer becomes null, which the checks look for; a named one gets a tile map even
    // if no layer makes it yet. The present tiles are read in because WriteBack writes every named
    // layer, also those the operation left alone. The pointers lead into this session, so it must
    // stay at its address once wired.
    const auto wire = [&](const std::optional<std::string>& name, Tilemap& tilemap) -> Tilemap* {
        if (!name) return nullptr;
        _document.Read(*name, tilemap);
        return &tilemap;
    };
    _editor.waterSource = wire(_settings.waterSource, _water);
    _editor.poundWaterTilemap = wire(_settings.poundWaterTilemap, _ponds);
    _editor.borderTilemap = wire(_settings.borderTilemap, _borders);
    _editor.endGroundTilemap = wire(_settings.endGroundTilemap, _ends);
    for (const DefaultField& field : DefaultFields) {
        const auto it = _settings.defaults.find(field.name);
        _editor.*field.member = it == _settings.defaults.end() ? nullptr : TileOf(it->second, field.name);
    }
    for (std::size_t i = 0; i < _settings.zoneTileSets.size(); ++i) {
        const LevelEditorSettings::StyleNames& names = _settings.zoneTileSets[i];
        ZoneTileSet style;
        for (const auto& field : LevelEditorSettings::ZoneTileFields)
            style.*field.member = TileOf(names.at(field.name), "zone style " + std::to_string(i + 1) + " (ground tile \"" +
                                                                    names.at("groundTile") + "\"): " + field.name);
        _editor.zoneTileSets.push_back(std::move(style));
    }
}

void LevelEditorSession::Require(LevelOperation operation) const {
    const std::string where = _document.Map().path.string() + ": ";
    // Gathered before the checks so that one error can list everything absent. A gap alone forbids
    // nothing: clearing the bottom edges works without a water layer.
    std::string missing;
    for (const std::string& name : _settings.landSource)
        if (!_document.Has(name)) missing += " the land layer \"" + name + "\";";
    if (_settings.landSource.empty()) missing += " a land layer (landSource);";
    if (!_editor.waterSource) missing += " a water layer (waterSource is null);";
    if ((NeedsWater(operation) || NeedsBorders(operation)) && !_editor.CheckCutConditions())
        throw std::invalid_argument(where + "this needs the land and the water layers; missing:" + missing);
    // FillBorders uses this map without a null test, so its absence has to be caught here.
    if (NeedsBorders(operation) && !_editor.borderTilemap) throw std::invalid_argument(where + "the styles name no border layer (borderTilemap is null)");
    if (NeedsEnds(operation) && !_editor.CheckEndLandConditions())
        throw std::invalid_argument(where + "this needs a bottom-edge layer (endGroundTilemap) and a default endMiddleGroundTile in the styles");
    // The other bottom-edge operations either passed the land check above or, like
    // ClearBottomLand, do not read the land.
    if (operation == LevelOperation::FillBottomLand && !_editor.landSource) throw std::invalid_argument(where + "this needs the land; missing:" + missing);
}

void LevelEditorSession::Execute(LevelOperation operation) {
    switch (operation) {
        case LevelOperation::Fill:
            // The same work as FillAll but for ResetLandPosition, so the land and the document
            // keep their cells.
            _editor.ClearWater();
            _editor.ClearBorders();
            _editor.ClearBottomLand();
            _editor.FillWater();
            _editor.FillBorders();
            _editor.FillBottomLand();
            break;
        case LevelOperation::FillAll: _editor.FillAll(); break;
        case LevelOperation::ResetAll: _editor.ResetAll(); break;
        case LevelOperation::RecreateBordersAndEndLands: _editor.RecreateBordersAndEndLands(); break;
        case LevelOperation::ClearWater: _editor.ClearWater(); break;
        case LevelOperation::ClearBorders: _editor.ClearBorders(); break;
        case LevelOperation::ClearBottomLand: _editor.ClearBottomLand(); break;
        case LevelOperation::ResetLandPosition: _editor.ResetLandPosition(); break;
        case LevelOperation::FillWater: _editor.FillWater(); break;
        case LevelOperation::FillBorders: _editor.FillBorders(); break;
        case LevelOperation::FillBottomLand: _editor.FillBottomLand(); break;
    }
}

void LevelEditorSession::Run(LevelOperation operation) {
    Require(operation);
    _notes.clear();
    // The corner is taken before Execute, which may move it to (0, 0), and from compressed bounds
    // as in ResetLandPosition; otherwise land and document could shift by different amounts. A
    // corner at (3, -2) moves the document by (-3, 2).
    _land.CompressBounds();
    const Vector3Int corner = _land.CellBounds().Min();
    Execute(operation);
    // Moving the land alone leaves the generated layers as they were, so they move with the level;
    // every other operation writes them anew.
    const bool rewrites = operation != LevelOperation::ResetLandPosition;
    // Move leaves the layers listed here alone, since WriteBack replaces their tiles with ones
    // already in the new cells; moving the old tiles as well could fail at the edge of a finite
    // map for nothing. The land layers are not listed because WriteBack does not write them: Move
    // is what shifts them in the document.
    std::vector<std::string> generated;
    for (const auto* name : {&_settings.waterSource, &_settings.poundWaterTilemap, &_settings.borderTilemap, &_settings.endGroundTilemap})
        if (*name && rewrites) generated.push_back(**name);
    if (Moves(operation)) _document.Move({-corner.x, -corner.y}, generated);
    if (rewrites) WriteBack();
}

void LevelEditorSession::WriteBack() {
    TiledProperties blocking;
    // Meant for the water and pond layers, and used only where Write has to add one.
    blocking.Set({"collider", TiledPropertyType::Bool, "", true});
    // File order decides, not the order in the settings. If the land is made by "ground" and,
    // later in the file, "paths", then a tile map that has no layer yet gets its first one below
    // "ground", or above "paths" for the borders.
    const std::string below = _document.FirstLayerOf(_settings.landSource), above = _document.LastLayerOf(_settings.landSource);
    const struct {
        const std::optional<std::string>& name;
        const Tilemap& tilemap;
        LevelDocument::NewLayer placement;
    } outputs[] = {
        {_settings.waterSource, _water, {below, false, blocking}},
        {_settings.poundWaterTilemap, _ponds, {below, false, blocking}},
        {_settings.endGroundTilemap, _ends, {below, false, {}}},
        {_settings.borderTilemap, _borders, {above, true, {}}},
    };
    for (const auto& output : outputs) {
        if (!output.name) continue;
        // A count of zero leaves no note. Land at the edge of a finite map can cause one, as with
        // padding 1 the water reaches two cells past the land's bounds.
        if (const int clipped = _document.Write(*output.name, output.tilemap, output.placement))
            _notes.push_back(*output.name + ": " + std::to_string(clipped) + " cells beyond the map's edge left out");
    }
}
