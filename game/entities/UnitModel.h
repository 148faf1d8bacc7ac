#pragma once
// The persistent part of an actor: its inventory, its deck and its run counters. The model
// service keeps the hero's for the whole game (it survives the hero's actor, deaths and level
// changes and is what the save files mirror); every other actor gets a fresh one. The actor
// shares the inventory and deck with its model.

#include <memory>

#include "game/entities/Deck.h"
#include "game/items/Inventory.h"

class UnitModel {
public:
    std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
    std::shared_ptr<Deck> deck = std::make_shared<Deck>();
    float AliveTime = 0;  // seconds alive in the current run
    int AliveKills = 0;   // kills in the current run
    bool ReviveHero = false;

    void ResetVars() {
        AliveTime = 0;
        AliveKills = 0;
        ReviveHero = false;
    }
};
