#pragma once
// The service that finds the scene's Database when the services wake and offers its parts to
// the rest of the game. The accessors throw std::logic_error while there is no Database (the
// service has not woken, or the Database is gone): every caller needs it, so no empty answer.

#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"
#include "game/items/Database.h"

class DatabaseTool final : public SingletonTool<DatabaseTool> {
public:
    // Finds the Database of the active scene; throws std::runtime_error when there is none.
    void Awake() override;

    static Database& GetDatabase();
    static const ::Prefabs& Prefab();
    static const ::AudioData& AudioData();
    static const ::PoolAssets& PoolAssets();
    // The level list (the hero base and one level per zone).
    static const ::MapData& MapData();
    // The kinds of timed effect that show an icon.
    static const ::DotsData& DotsData();
    // The authored skin catalogue.
    static const ::SkinData& SkinData();

private:
    static inline Ref<Database> _database;
};
