#pragma once
// Sizes its own element to what the element's content asks for (its text, image or layout
// group): the minimum or the preferred size, per axis, or leaves an axis alone.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

    void Awake() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    const FieldTable& Fields() const override;

private:
    void Fit(int axis, FitMode mode);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};
