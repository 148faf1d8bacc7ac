#pragma once
// Clips everything below its element to the element's rectangle, for drawing and for the
// pointer alike (the viewport of a scroll view).

#include "engine/core/Component.h"

class RectMask2D final : public Component {
public:
    void Awake() override;
};
