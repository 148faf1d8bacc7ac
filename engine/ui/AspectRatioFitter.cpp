/*
 * Sizes an element from a width-to-height ratio, split over the two layout passes that
 * Canvas::RebuildLayout runs. The horizontal pass serves the modes that start from the height or
 * the parent's size; the vertical pass serves only WidthControlsHeight, which needs the width the
 * horizontal pass has settled. A ratio of zero or less switches both off, which also keeps the
 * divisions valid.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void AspectRatioFitter::Awake() { RectTransform::Of(gameObject()); }

void AspectRatioFitter::SetLayoutHorizontal() {
    if (_aspectRatio <= 0) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    switch (_mode) {
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.Size().y * _aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rect.ParentRect();
            // An element without a parent rectangle is measured against the screen.
            const Vector2 parentSize = parent ? parent->Size()
                                              : Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
            // With the anchors stretched over the parent, the size delta is the difference from
            // the parent's size, so zero means equally large.
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetAnchoredPosition({});
            Vector2 sizeDelta{};
            // Fitting inside is limited by the parent's width when the parent is relatively wider
            // than the ratio asks; covering it, by its height.
            const bool byWidth = (parentSize.y * _aspectRatio < parentSize.x) != (_mode == AspectMode::FitInParent);
            // With ratio 2 in a 300 by 100 parent, fitting takes the height: x is 200 - 300 =
            // -100, giving 200 by 100. Covering takes the width: y is 150 - 100 = 50, giving 300
            // by 150.
            if (byWidth) sizeDelta.y = parentSize.x / _aspectRatio - parentSize.y;
            else sizeDelta.x = parentSize.y * _aspectRatio - parentSize.x;
            rect.SetSizeDelta(sizeDelta);
            break;
        }
        case AspectMode::None:
        case AspectMode::WidthControlsHeight: break;
    }
}

void AspectRatioFitter::SetLayoutVertical() {
    if (_aspectRatio <= 0 || _mode != AspectMode::WidthControlsHeight) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.Size().x / _aspectRatio);
}

const FieldTable& AspectRatioFitter::Fields() const {
    // Listed in the order of the enum's values, 0 to 4.
    static constexpr const char* modes[] = {"None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent",
                                            "EnvelopeParent"};
    static const FieldTable table{Field::Of<&AspectRatioFitter::_mode>("aspectMode", modes),
                                  Field::Of<&AspectRatioFitter::_aspectRatio>("aspectRatio")};
    return table;
}
