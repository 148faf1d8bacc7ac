#pragma once
// The level editor at work on one map file: the map's layers read into the editor's tile maps,
// its settings read from a styles document, one operation run, and the generated layers written
// back. Operations that move the land to the origin move the whole level with it (every layer
// and object), so that nothing painted or placed loses its place on the land.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TiledMap.h"
#include "engine/render/Tilemap.h"
#include "game/levels/authoring/LevelDocument.h"
#include "game/levels/authoring/LevelEditorObject.h"
#include "game/levels/authoring/LevelEditorSettings.h"

enum class LevelOperation {
    Fill,  // FillAll with the land left where it is
    FillAll,
    ResetAll,
    RecreateBordersAndEndLands,
    ClearWater,
    ClearBorders,
    ClearBottomLand,
    ResetLandPosition,
    FillWater,
    FillBorders,
    FillBottomLand,
};

class LevelEditorSession {
public:
    // The map property that names the styles: a file (relative to the map), or the styles
    // document itself as JSON text.
    static constexpr const char* StylesProperty = "styles";

    struct OperationInfo {
        LevelOperation operation;
        const char* command;  // the program's subcommand
        const char* help;
    };
    static const std::vector<OperationInfo>& Operations();

    // Reads the settings from `stylesFile` when given, else as the map's property "styles" says,
    // and registers the zone styles (FillMap). Throws std::invalid_argument naming the file and
    // the field for settings that do not read, a tile the map's tilesets lack, or no styles.
    LevelEditorSession(TiledMap map, const std::optional<std::filesystem::path>& stylesFile);
    LevelEditorSession(const LevelEditorSession&) = delete;
    LevelEditorSession& operator=(const LevelEditorSession&) = delete;

    // Runs the operation and writes the generated layers back into the map. Throws
    // std::invalid_argument, changing nothing, when a layer or tile it needs is missing (the
    // editor's checks), and LevelStyleError when a land tile has no style.
    void Run(LevelOperation operation);

    const TiledMap& Map() const { return _document.Map(); }
    LevelEditorObject& Editor() { return _editor; }
    const LevelEditorSettings& Settings() const { return _settings; }
    // What the last run left out: generated cells beyond a finite map's edge, by layer.
    const std::vector<std::string>& Notes() const { return _notes; }

private:
    void ReadSettings(const std::optional<std::filesystem::path>& stylesFile);
    TilePtr TileOf(const std::string& name, const std::string& field) const;
    void Wire();
    void Require(LevelOperation operation) const;
    void Execute(LevelOperation operation);
    void WriteBack();

    LevelDocument _document;
    LevelEditorSettings _settings;
    std::string _settingsWhere;  // names the styles in errors
    Tilemap _land, _water, _ponds, _borders, _ends;
    LevelEditorObject _editor;
    std::vector<std::string> _notes;
};
