#pragma once
// A button that opens the material-box panel. The panel lives in the shop, so the button opens
// the shop at its material-box section.

#include "engine/core/Component.h"

class PlayButton final : public Component {
public:
    void Awake() override;
};
