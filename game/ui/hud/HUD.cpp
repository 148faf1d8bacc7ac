#include "game/ui/hud/HUD.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/HeroHpUI.h"

const FieldTable& HUD::Fields() const {
    static const FieldTable table{Field::Of<&HUD::fpsLabel>("fpsLabel"),
                                  Field::Of<&HUD::deviceIdLabel>("deviceIdLabel"),
                                  Field::Of<&HUD::heroHpUi>("heroHpUi"),
                                  Field::Of<&HUD::gemstoneCountLabel>("gemstoneCountLabel"),
                                  Field::Of<&HUD::speederBtn>("speederBtn"),
                                  Field::Of<&HUD::healBtn>("healBtn"),
                                  Field::Of<&HUD::healTimerLabel>("healTimerLabel"),
                                  Field::Of<&HUD::healArrow>("healArrow"),
                                  Field::Of<&HUD::miniMapButton>("miniMapButton")};
    return table;
}
