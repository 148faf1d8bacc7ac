/*
 * Ties the effect components to the strings by which templates name them; a new one needs its
 * include and its entry here.
 */
#include "game/effects/EffectComponents.h"

#include "engine/core/Template.h"
#include "game/effects/DotPanel.h"
#include "game/effects/SlowPersonOnTouch.h"
#include "game/effects/Swim.h"
#include "game/effects/WaterDot.h"

void EffectComponents::Register() {
    ComponentRegistry::Register<DotPanel>("DotPanel");
    ComponentRegistry::Register<WaterDot>("WaterDot");
    ComponentRegistry::Register<Swim>("Swim");
    ComponentRegistry::Register<SlowPersonOnTouch>("SlowPersonOnTouch");
}
