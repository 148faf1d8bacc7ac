/*
 * GameData loads only while no data is held, so a failed load is tried again at the next call, and
 * SetFile after a load does not cause another.
 */
#include "game/items/Database.h"

#include "engine/core/FieldTable.h"
#include "engine/platform/Resources.h"

const DataSO& Database::GameData() {
    if (!_gameData) _gameData = DataSO::Load(Resources::DataFolder() / _file);
    return *_gameData;
}

const FieldTable& Database::Fields() const {
    static const FieldTable table{Field::Of<&Database::_file>("file")};
    return table;
}
