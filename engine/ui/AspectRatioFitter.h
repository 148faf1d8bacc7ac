#pragma once
// Keeps its element at an aspect ratio (width / height): the width sets the height, the height
// sets the width, or the element is made as large as fits inside its parent or as small as
// covers it, centred.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

class AspectRatioFitter final : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

    AspectMode GetAspectMode() const { return _mode; }
    void SetAspectMode(AspectMode mode) { _mode = mode; }
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { _aspectRatio = ratio; }

    void Awake() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    const FieldTable& Fields() const override;

private:
    AspectMode _mode = AspectMode::None;
    float _aspectRatio = 1;
};
