/*
 * Redirects CreateDot to CreateBulletHere with HamsterBulletData.
 */
#include "game/behaviour/RoboslimeAcid.h"

#include "game/items/ItemConst.h"

void RoboslimeAcid::CreateDot() { CreateBulletHere(ItemConst::HamsterBulletData); }
