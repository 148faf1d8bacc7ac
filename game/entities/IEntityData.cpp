#include "game/entities/IEntityData.h"

#include "game/entities/StatusList.h"
#include "game/frame/VexUtils.h"

float IEntityData::CalcDps() const {
    const StatusList& stats = GetStatusList();
    // One read of each: Dmg rolls its critical hit every time it is read.
    const float damage = static_cast<float>(stats.Dmg());
    return VexUtils::Round(damage / (stats.Recharge() + stats.AtkSpd()), 1);
}
