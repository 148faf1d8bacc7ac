#pragma once
// One slot of the message carousel: a background panel, an item's icon and its count ("+3").
// An empty slot shows nothing; the carousel moves contents from slot to slot by copying them.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class Image;
class Text;
struct Sprite;

class MessageUI final : public Component {
public:
    // "+3".
    static std::string CountText(int count);

    void Awake() override;
    // "panel", "Image" (the icon), "CountLabel": paths of the slot's parts.
    const FieldTable& Fields() const override;

    // Shows the icon (at its native size) and "+count".
    void Set(const Sprite* icon, int count);
    // Takes over what `other` shows, visibility included.
    void Set(const MessageUI& other);
    void SetEmpty();
    // Whether the slot shows no message (its label is off).
    bool IsEmpty() const;
    // Stops its animations and destroys the slot.
    void Release();
    Tween DOScale(float endValue, float duration);
    Tween DOFade(float endValue, float duration);

    const Sprite* Icon() const;
    // The label's text ("" while empty).
    std::string Count() const;

    Ref<::Image> panel;
    Ref<::Image> Image;
    Ref<Text> CountLabel;

private:
    void ShowParts(bool panelOn, bool iconOn, bool labelOn);
    void SetIcon(std::shared_ptr<const Sprite> icon);

    Ref<CanvasGroup> _canvasGroup;
};
