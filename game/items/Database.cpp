#include "game/items/Database.h"

#include "engine/core/JsonFields.h"
#include "engine/platform/Resources.h"

const DataSO& Database::GameData() {
    if (!_gameData) _gameData = DataSO::Load(Resources::DataFolder() / _file);
    return *_gameData;
}

void Database::ReadFields(const nlohmann::json& fields, TemplateReader&) { Fields::Read(fields, "file", _file); }
