/*
 * Draws a person's health as a bar share and a text. Attach chooses the person and subscribes to
 * its StatusList; from then on each callback ends in UpdateSlider, which ignores the callback's
 * argument and reads both totals afresh. Awake looks up the slider and the label, and either may
 * be missing: the other is still drawn.
 */
#include "game/ui/hud/HeroHpUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"

std::string HeroHpUI::Label(int current, int maximum) { return fmt::format("{} / {}", current, maximum); }

void HeroHpUI::Awake() {
    _slider = GetComponentInChildren<Slider>(true);
    _countLabel = GetComponentInChildren<Text>(true);
}

// The stats' callback lists hold this component's address: they must not outlive it.
void HeroHpUI::OnDestroy() { _connections.clear(); }

void HeroHpUI::Attach(VexCore::Person& person) {
    // The old connections go first, so the previous hero no longer triggers redraws and attaching
    // the same hero twice does not double them.
    _connections.clear();
    _person = &person;
    StatusList& stats = person.statusList;
    _connections.push_back(stats.OnStatusAdded.Connect(this, &HeroHpUI::OnStatusListChange));
    _connections.push_back(stats.OnStatusRemoved.Connect(this, &HeroHpUI::OnStatusListChange));
    _connections.push_back(stats.OnDotStep.Connect(this, &HeroHpUI::OnStatusListChange));
    for (const StatusList::StatusPtr& status : stats.values)
        if (status->type == VexCore::StatusType::curhp || status->type == VexCore::StatusType::hp)
            _connections.push_back(status->OnChange.Connect(this, &HeroHpUI::OnStatusChange));
    UpdateSlider();
}

void HeroHpUI::UpdateSlider() {
    const VexCore::Person* person = _person.Get();
    // With nobody attached, or once the person is gone, the bar and label keep what they last
    // showed.
    if (!person) return;
    // Both totals are whole numbers and are cast before dividing: 35 of 120 gives about 0.29,
    // where integer division would give 0.
    const int current = person->statusList.CurrentHp(), maximum = person->statusList.MaxHp();
    // Without any maximum there is nothing to be a share of: the bar shows empty.
    if (Slider* slider = _slider.Get())
        slider->SetValue(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.f);
    if (Text* label = _countLabel.Get()) label->SetText(Label(current, maximum));
}

void HeroHpUI::OnStatusListChange(const std::shared_ptr<VexCore::Status>& /*status*/) { UpdateSlider(); }

void HeroHpUI::OnStatusChange(VexCore::Status& /*status*/) { UpdateSlider(); }

VexCore::Person* HeroHpUI::AttachedPerson() const { return _person.Get(); }

Slider* HeroHpUI::GetSlider() const { return _slider.Get(); }

Text* HeroHpUI::CountLabel() const { return _countLabel.Get(); }
