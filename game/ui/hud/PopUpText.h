#pragma once
// Marks the floating-text templates of the pool; it has no behaviour of its own.

#include "engine/core/Component.h"

class PopUpText final : public Component {};
