#pragma once
// Marks a collider at the edge of the world. Bullets treat it as a wall.

#include "engine/core/Component.h"

class WorldBorderCollider final : public Component {};
