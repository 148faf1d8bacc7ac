/*
 * Stores the sizes and the priority that LayoutUtility reads through ILayoutElement. The setters
 * only store: a new value counts the next time the sizes are gathered.
 */
#pragma once
// Sizes set by hand for the layout group that places this element; they outrank what its image,
// text or own group work out. -1 leaves a size to those.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

class LayoutElement final : public Component, public ILayoutElement {
public:
    // Not part of ILayoutElement: LayoutUtility::IgnoresLayout looks for this class itself, and
    // heeds the flag only while the component is active and enabled.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value) { _layoutPriority = value; }

    const FieldTable& Fields() const override;

private:
    bool _ignoreLayout = false;
    // LayoutUtility skips any negative value, while 0 is a real answer: a minimum of 0 at priority
    // 1 hides a minimum of 40 at priority 0.
    float _minWidth = -1;
    float _preferredWidth = -1;
    float _flexibleWidth = -1;
    float _minHeight = -1;
    float _preferredHeight = -1;
    float _flexibleHeight = -1;
    // One priority serves all six sizes.
    int _layoutPriority = 1;
};
