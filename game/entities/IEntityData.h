#pragma once
// The definition of a kind of actor (PersonData) or item (ItemData): authored data, loaded once
// at start-up and shared by everything made from it. Definitions do not change while the game
// runs; every actor and item works on its own copy of the stats.
//
// Numeric ids are zone × 1,000,000 + kind × 1000 + a running number below 1000.

#include <memory>
#include <string>
#include <vector>

#include "game/entities/PersonType.h"

class StatusList;
class ItemCount;
class Item;
struct Sprite;

class IEntityData {
public:
    virtual ~IEntityData() = default;

    // The asset name: the definition's text id, what saves and look-ups use.
    virtual const std::string& GetIdString() const = 0;
    virtual int GetIdInteger() const = 0;
    virtual const StatusList& GetStatusList() const = 0;
    virtual int GetTeam() const = 0;
    // The enumerator names of its kinds, in order.
    virtual std::vector<std::string> GetTypes() const = 0;
    // Items: the recipe. Actors throw std::logic_error("not implemented").
    virtual const std::vector<ItemCount>& GetRecipe() const = 0;
    // Its picture, or nullptr.
    virtual const Sprite* GetSprite() const = 0;
    // Actors: the items it carries. Items throw std::logic_error("not implemented").
    virtual const std::vector<std::shared_ptr<Item>>& GetItems() const = 0;
    virtual std::vector<PersonType> GetPersonTypes() const { return {}; }

    // id / 1,000,000: the zone the kind belongs to.
    int GetZoneFromId() const { return GetIdInteger() / 1000000; }
    // (id mod 1,000,000) / 1000: the kind digit.
    int GetTypeFromId() const { return (GetIdInteger() % 1000000) / 1000; }
    // Damage per second of its stats, rounded to one decimal with ties to even. Damage rolls its
    // critical hit on every read, so the value varies between calls.
    float CalcDps() const;
};
