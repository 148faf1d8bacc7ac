#pragma once
// Marks the root of a built level. At the level's first frame it puts the run controller on the
// level, so that a run lives and ends with its level.

#include "engine/core/Component.h"

class Level final : public Component {
public:
    void Start() override;
};
