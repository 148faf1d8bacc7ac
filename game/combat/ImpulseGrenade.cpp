/*
 * Replaces the blast's hit with a half-second drag of the enemy.
 */
#include "game/combat/ImpulseGrenade.h"

#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"

void ImpulseGrenade::ExplodeTarget(VexCore::Person& enemy) { VexUtils::Drag(transform(), enemy, DragSeconds); }
