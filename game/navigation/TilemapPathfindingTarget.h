#pragma once
// Marks the tile map whose floor the level-wide search grid is built from.

#include "engine/core/Component.h"

class TilemapPathfindingTarget : public Component {};
