#pragma once
// Who hurt an entity last, in the terms reports use: the kind's asset name, its main type and its zone.

#include <string>

class IEntityData;

class Killer {
public:
    const std::string& Name() const { return name; }
    const std::string& Type() const { return type; }
    int ZoneId() const { return zone_id; }
    // Takes the definition's name, main type and zone; nothing when `data` is null.
    Killer& Update(const IEntityData* data);

    std::string name = "unknown";
    std::string type = "unknown";
    int zone_id = -1;
};
