/*
 * Fills, copies, blanks and animates one message slot. Both Set overloads go through ShowParts,
 * which switches the parts on or off, and SetIcon, which changes the picture. Emptiness is not
 * stored: it is read from whether the label is enabled.
 */
#include "game/ui/hud/MessageUI.h"

#include <fmt/format.h>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string MessageUI::CountText(int count) { return fmt::format("+{}", count); }

void MessageUI::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
    // DOFade needs a group to work on, so one is added when the template has none.
    if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<CanvasGroup>();
}

void MessageUI::Set(const Sprite* icon, int count) {
    ShowParts(true, true, true);
    // Icons belong to their sheet, which lives as long as the game: the image only borrows it.
    SetIcon(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), icon));
    if (Text* label = CountLabel.Get()) label->SetText(CountText(count));
}

void MessageUI::Set(const MessageUI& other) {
    // The member named Image hides the class of that name here, hence the leading colons.
    const ::Image* otherPanel = other.panel.Get();
    const ::Image* otherIcon = other.Image.Get();
    const Text* otherLabel = other.CountLabel.Get();
    // Visibility is copied part by part, so copying an empty slot makes this one empty too; a part
    // the other slot lacks counts as off.
    ShowParts(otherPanel && otherPanel->Enabled(), otherIcon && otherIcon->Enabled(), otherLabel && otherLabel->Enabled());
    SetIcon(otherIcon ? otherIcon->GetSprite() : nullptr);
    if (Text* label = CountLabel.Get()) label->SetText(otherLabel ? otherLabel->GetText() : "");
}

// Only switches the parts off: the old sprite and text stay in them. Count therefore checks that
// the label is enabled, while Icon still returns the last sprite.
void MessageUI::SetEmpty() { ShowParts(false, false, false); }

bool MessageUI::IsEmpty() const {
    const Text* label = CountLabel.Get();
    return !label || !label->Enabled();
}

void MessageUI::Release() {
    // Tweens on the node and on the group are separate targets, so both are stopped before the
    // object they change is destroyed.
    Tweens::KillTweensOf(transform());
    if (CanvasGroup* group = _canvasGroup.Get()) Tweens::KillTweensOf(*group);
    GameObject::Destroy(&gameObject());
}

Tween MessageUI::DOScale(float endValue, float duration) { return Tweens::Scale(transform(), endValue, duration); }

Tween MessageUI::DOFade(float endValue, float duration) {
    // The tween calls these only while the group lives.
    CanvasGroup* group = _canvasGroup.Get();
    // The group is dereferenced at once, so Awake must have run before a fade is asked for.
    return Tweens::To(
        *group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, endValue, duration);
}

const Sprite* MessageUI::Icon() const {
    const ::Image* icon = Image.Get();
    return icon ? icon->GetSprite().get() : nullptr;
}

std::string MessageUI::Count() const {
    const Text* label = CountLabel.Get();
    return label && label->Enabled() ? label->GetText() : "";
}

void MessageUI::ShowParts(bool panelOn, bool iconOn, bool labelOn) {
    if (::Image* background = panel.Get()) background->SetEnabled(panelOn);
    if (::Image* icon = Image.Get()) icon->SetEnabled(iconOn);
    if (Text* label = CountLabel.Get()) label->SetEnabled(labelOn);
}

void MessageUI::SetIcon(std::shared_ptr<const Sprite> icon) {
    ::Image* image = Image.Get();
    if (!image) return;
    image->SetSprite(std::move(icon));
    // The native size comes from the sprite, so it is applied after the new one is set.
    image->SetNativeSize();
}

const FieldTable& MessageUI::Fields() const {
    static const FieldTable table{Field::Of<&MessageUI::panel>("panel"), Field::Of<&MessageUI::Image>("Image"),
                                  Field::Of<&MessageUI::CountLabel>("CountLabel")};
    return table;
}
