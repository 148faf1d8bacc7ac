/*
 * Takes an explosion from the pool, places it at the given point and plays its sound.
 */
#include "game/combat/FX.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/ExplosionFX.h"
#include "game/frame/Sound.h"
#include "game/sound/SoundManager.h"
#include "game/world/Pool.h"

ExplosionFX* FX::GrenadeExplosion(Vector2 position) {
    ExplosionFX* explosion = Pool::Instance()->Alloc<ExplosionFX>("Explosion");
    // Fails with a clear message before the null pointer would be used below.
    if (!explosion) throw std::runtime_error("the pooled \"Explosion\" has no ExplosionFX");
    explosion->transform().SetPosition({position.x, position.y, 0});
    SoundManager::Play(Sound::fart);
    return explosion;
}
