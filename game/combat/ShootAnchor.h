#pragma once
// Marks a child object of an actor as a muzzle: where its shots leave.

#include "engine/core/Component.h"

class ShootAnchor : public Component {};
