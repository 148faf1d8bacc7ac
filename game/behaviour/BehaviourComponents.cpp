/*
 * Binds the creature behaviour classes to their template names.
 */
#include "game/behaviour/BehaviourComponents.h"

#include "engine/core/Template.h"
#include "game/behaviour/Bee.h"
#include "game/behaviour/Dig.h"
#include "game/behaviour/FrogMonster.h"
#include "game/behaviour/Hopper.h"
#include "game/behaviour/Monster.h"
#include "game/behaviour/PlaneMonster.h"
#include "game/behaviour/Roboslime.h"
#include "game/behaviour/RoboslimeAcid.h"
#include "game/behaviour/Rotator.h"
#include "game/behaviour/Slime.h"
#include "game/behaviour/SwampSlime.h"
#include "game/behaviour/Telepizor.h"
#include "game/behaviour/TelepizorPro.h"

// Variants such as Slime and SwampSlime, or Telepizor and TelepizorPro, are separate types with
// separate entries, so a template picks the variant by name alone. A new behaviour needs its
// header above and a line here; states such as IdleState are not entered, because a behaviour
// creates them itself, as Bee does in OnStart.
void BehaviourComponents::Register() {
    ComponentRegistry::Register<Monster>("Monster");
    ComponentRegistry::Register<FrogMonster>("FrogMonster");
    ComponentRegistry::Register<Telepizor>("Telepizor");
    ComponentRegistry::Register<TelepizorPro>("TelepizorPro");
    ComponentRegistry::Register<Dig>("Dig");
    ComponentRegistry::Register<Bee>("Bee");
    ComponentRegistry::Register<PlaneMonster>("PlaneMonster");
    ComponentRegistry::Register<Hopper>("Hopper");
    ComponentRegistry::Register<Slime>("Slime");
    ComponentRegistry::Register<SwampSlime>("SwampSlime");
    ComponentRegistry::Register<RoboslimeAcid>("RoboslimeAcid");
    ComponentRegistry::Register<Roboslime>("Roboslime");
    ComponentRegistry::Register<Rotator>("Rotator");
}
