#pragma once
// The material box of a level: which zone's materials it gives, the gem price of one material
// and how many materials one box holds. Ten boxes cost as much as nine.

#include <nlohmann/json_fwd.hpp>

class Chest {
public:
    int GemstonePrice() const { return materialCost * materialCount; }
    int GemstonePriceX10() const { return materialCost * materialCount * 9; }
    // The price of one box for `count` below 2, else of ten.
    int GetPrice(int count) const { return count < 2 ? GemstonePrice() : GemstonePriceX10(); }

    int zone = 1;
    int materialCost = 0;
    int materialCount = 0;
};

// Reads "zone", "materialCost" and "materialCount"; absent fields keep their defaults.
void from_json(const nlohmann::json& j, Chest& chest);
