/*
 * Shows an actor's health on a pooled bar that follows it for a short while. Attach binds the bar
 * to a person, subscribes to its stats and restarts the timer; OnHit restarts it again, and when
 * it runs out Release hands the bar back. OnDisable undoes the binding, so a reused bar starts
 * without its last actor.
 */
#include "game/ui/hud/StatSlider.h"

#include <stdexcept>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/FollowObject.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"
#include "game/ui/hud/SpriteSlider.h"
#include "game/world/Pool.h"

StatSlider::StatSlider() : _showTimer(ShowSeconds, nullptr, false, true) {
    // The timer's finish is what ends the bar's showing; each Reset puts that off.
    _showTimer.OnFinish.Add(this, &StatSlider::Release);
}

void StatSlider::Awake() {
    _slider = GetComponentInChildren<SpriteSlider>(true);
    _followObject = GetComponentInChildren<FollowObject>(true);
}

void StatSlider::Update() { _showTimer.Update(); }

void StatSlider::OnDisable() {
    // The connections go with the person, so its later changes cannot redraw a bar that is back in
    // the pool.
    _statusConnections = {};
    _person.Reset();
    if (FollowObject* follow = _followObject.Get()) follow->Detach();
}

void StatSlider::Attach(VexCore::Person& person) {
    _person = &person;
    // A bar handed out again starts a full second, whatever its last actor left on the clock.
    _showTimer.Reset();
    StatusList& stats = person.statusList;
    _statusConnections = {stats.OnDotStep.Connect(this, &StatSlider::OnStatusChange),
                          stats.OnStatusAdded.Connect(this, &StatSlider::OnStatusChange),
                          stats.OnStatusRemoved.Connect(this, &StatSlider::OnStatusChange)};
    if (FollowObject* follow = _followObject.Get()) follow->FollowTo(person);
    if (SpriteRenderer* bar = fill.Get()) {
        // Resources and other neutral actors belong to no coloured side: their bar keeps its own colour.
        try {
            // TeamColor throws out_of_range for a team without a colour, which is an expected case
            // here.
            bar->SetColor(VexUtils::TeamColor(stats.Team()));
        } catch (const std::out_of_range&) {
        }
    }
    UpdateHpSlider();
}

void StatSlider::OnHit() {
    _showTimer.Reset();
    UpdateHpSlider();
}

void StatSlider::UpdateHpSlider() {
    const VexCore::Person* person = _person.Get();
    if (!person) return;
    // Each sum loses its fraction before the division: 12.9 of 30 is drawn as 12 / 30, or 0.4.
    const int current = static_cast<int>(person->statusList.SumType(VexCore::StatusType::curhp));
    const int max = static_cast<int>(person->statusList.SumType(VexCore::StatusType::hp));
    UpdateSlider(static_cast<float>(current), static_cast<float>(max));
}

void StatSlider::UpdateSlider(float current, float max) {
    // A maximum of zero or less gives an empty bar and avoids the division.
    if (SpriteSlider* slider = _slider.Get()) slider->SetValue(max > 0 ? current / max : 0.f);
}

void StatSlider::OnStatusChange(const std::shared_ptr<VexCore::Status>& status) {
    // Other kinds of status do not enter the two sums, so they need no redraw.
    if (status->type == VexCore::StatusType::curhp || status->type == VexCore::StatusType::hp) UpdateHpSlider();
}

void StatSlider::Release() {
    // The person may already point at another bar, so its reference is cleared only if it is this
    // one. This comes before the object is switched off, because OnDisable forgets the person.
    if (VexCore::Person* person = _person.Get(); person && person->HpSlider == this) person->HpSlider.Reset();
    // Without a pool to return to, the bar is just hidden.
    if (Pool* pool = Pool::TryInstance()) pool->Free(gameObject());
    else gameObject().SetActive(false);
}

const FieldTable& StatSlider::Fields() const {
    static const FieldTable table{Field::Of<&StatSlider::fill>("fill")};
    return table;
}

VexCore::Person* StatSlider::AttachedPerson() const { return _person.Get(); }

SpriteSlider* StatSlider::GetSlider() const { return _slider.Get(); }

SpriteRenderer* StatSlider::GetFill() const { return fill.Get(); }
