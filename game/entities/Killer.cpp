/*
 * Fills the record from a definition; a null one leaves the earlier values, at first "unknown" and
 * zone -1.
 */
#include "game/entities/Killer.h"

#include "game/entities/IEntityData.h"
#include "game/frame/Ext.h"

Killer& Killer::Update(const IEntityData* data) {
    if (!data) return *this;
    name = data->GetIdString();
    type = Ext::GetMainType(data->GetPersonTypes());
    zone_id = data->GetZoneFromId();
    return *this;
}
