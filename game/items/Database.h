#pragma once
// The scene object that holds the game's database (DataSO). DatabaseTool finds it when the
// services wake. The data is read from its file (data/database.json unless the template names
// another, below the data folder) the first time someone asks for it.

#include <optional>
#include <utility>
#include <string>

#include "engine/core/Component.h"
#include "game/items/DataSO.h"

class Database final : public Component {
public:
    // Loads the file on first use; throws std::runtime_error naming the file and field when it
    // cannot.
    const DataSO& GameData();
    void SetGameData(DataSO data) { _gameData = std::move(data); }
    // Below the data folder.
    const std::string& File() const { return _file; }
    void SetFile(std::string file) { _file = std::move(file); }

    // Template fields: "file" (optional, below the data folder).
    const FieldTable& Fields() const override;

private:
    std::optional<DataSO> _gameData;
    std::string _file = "database.json";
};
