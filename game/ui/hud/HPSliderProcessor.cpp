/*
 * Keeps at most one health bar per actor, with the actor's own HpSlider reference as the record of
 * it. While enabled it listens for damage and death: damage extends the bar or attaches a new one
 * from the pool, and death gives it back.
 */
#include "game/ui/hud/HPSliderProcessor.h"

#include <stdexcept>

#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/ui/hud/StatSlider.h"
#include "game/world/Pool.h"

void HPSliderProcessor::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::PersonDie>(this), EventManager::Connect<Events::OnDot>(this)};
}

void HPSliderProcessor::OnDisable() { _eventConnections = {}; }

void HPSliderProcessor::OnEvent(Events::PersonDie e) {
    VexCore::Person* person = e.Person.Get();
    if (!person) return;
    if (StatSlider* slider = person->HpSlider.Get()) {
        // The actor lets go of the bar before the pool gets it back, so it can't go on using a bar
        // that may next belong to another actor.
        person->HpSlider.Reset();
        Pool::Instance()->Free(slider->gameObject());
    }
}

void HPSliderProcessor::OnEvent(Events::OnDot e) {
    if (VexCore::Person* person = e.Person.Get()) UpdateHPSlider(*person);
}

void HPSliderProcessor::UpdateHPSlider(VexCore::Person& person) {
    if (StatSlider* slider = person.HpSlider.Get()) {
        slider->OnHit();
        return;
    }
    auto* slider = Pool::Instance()->Alloc<StatSlider>(PoolId);
    if (!slider) throw std::runtime_error(std::string("the pooled \"") + PoolId + "\" has no StatSlider");
    slider->Attach(person);
    person.HpSlider = slider;
}
