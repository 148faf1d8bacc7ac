#pragma once
// The material-box panel (WindowId::SelectLocation), the first section of the shop: one row per
// zone with the zone's materials and two buttons, one box of random zone materials for gems, or
// ten boxes at the price of nine. Lower materials of a zone come up more often: ordered by id
// from the highest, the i-th is (i + 1)² times as likely as the highest. The rows are built at
// the section's first frame; showing it only activates it.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/windows/Window.h"

class ItemData;
class MapButtonPanel;
class Transform;
struct LevelData;

class MapUI final : public Window {
public:
    void Start() override;
    void Show() override;

    // Builds one row per zone level (every level but the hero base), once.
    void BuildRows();
    // Buys `countMaterial` boxes (1, or 10 at the price of nine) of the level's zone: with the
    // gems in the hero's inventory they are taken and the materials given; otherwise nothing is
    // taken and the shop glides to its gems section. A zone without materials sells nothing.
    // Returns whether the box was bought.
    static bool MakeAGift(const LevelData& levelData, int countMaterial);
    // Gives the hero count × materialCount materials of the zone, drawn by weight; returns what
    // was given, in the order of first draw.
    static std::vector<std::pair<const ItemData*, int>> GenerateMaterialsReward(const LevelData& levelData, int count);
    // Each material at index i entered (i + 1)² times.
    static std::vector<const ItemData*> CreatePowerList(const std::vector<const ItemData*>& zoneMaterials);
    static int PartPower(int i) { return (i + 1) * (i + 1); }
    // The catalogue's materials of `zone` but the gem, by ascending id.
    static std::vector<const ItemData*> ZoneMaterials(int zone);

    const std::vector<Ref<MapButtonPanel>>& Rows() const { return _rows; }

    // Window's fields and "itemsParent" (a path below the window), "mapButtonPanel" (the row's
    // template name).
    const FieldTable& Fields() const override;

private:
    Ref<Transform> itemsParent;
    std::string mapButtonPanel;
    std::vector<Ref<MapButtonPanel>> _rows;
    bool _built = false;
};
