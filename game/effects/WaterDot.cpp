/*
 * Slows the hero and hides the parts its Swim lists from the first collider that enters until the
 * last one leaves. The constructor builds one slow modifier as a pattern, and a first entry adds a
 * copy of it; OnAwake shapes the area and its picture from the template fields. Both contact hooks
 * share one counter.
 */
#include "game/effects/WaterDot.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/Swim.h"
#include "game/entities/Person.h"

using VexCore::Operation;
using VexCore::StatusDataId;
using VexCore::StatusType;

namespace {
bool IsSlow(const VexCore::Status& status) { return status.DataId() == StatusDataId::dot_slow; }
}  // namespace

WaterDot::WaterDot() : slowStatus(std::make_shared<VexCore::Status>(StatusType::spd, Operation::sum, -1.f)) {
    slowStatus->SetDataId(StatusDataId::dot_slow);
    slowStatus->SetTimeout(SlowSeconds);
    slowStatus->stack = 1;
    slowStatus->SetObjectId(this);
}

void WaterDot::OnAwake() {
    // Both sides must be positive: a size of 4 by 0 keeps the circle.
    if (size.x > 0 && size.y > 0) {
        // The area is the rectangle, not the base's small circle.
        if (CircleCollider2D* circle = Trigger()) circle->SetEnabled(false);
        auto* box = gameObject().AddComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize(size);
    }
    if (!sprite.empty()) {
        auto* renderer = gameObject().AddComponent<SpriteRenderer>();
        renderer->SetSprite(SpriteLibrary::Default().Find(sprite));
        renderer->SetSortingOrder(sortingOrder);
        if (size.x > 0 && size.y > 0) renderer->SetDrawSize(size);
    }
}

void WaterDot::OnPersonEnter(VexCore::Person& hero) {
    // The old count is tested: of two colliders, the first sees 0 and goes on, the second sees 1
    // and stops.
    if (_contacts++ > 0) return;
    if (!hero.statusList.HasStatus(IsSlow)) hero.statusList.AddStatus(slowStatus->copy());
    if (auto* swim = hero.GetComponent<Swim>()) swim->SetActive(false);
}

void WaterDot::OnPersonExit(VexCore::Person& hero) {
    // An exit without a counted entry is ignored, so the counter stays at 0 or above. From 2, the
    // first exit leaves 1 and returns; the second reaches 0 and goes on.
    if (_contacts == 0 || --_contacts > 0) return;
    hero.statusList.RemoveStatusLambda(IsSlow);
    if (auto* swim = hero.GetComponent<Swim>()) swim->SetActive(true);
}

const FieldTable& WaterDot::Fields() const {
    static const FieldTable table{Field::Of<&WaterDot::size>("size"), Field::Of<&WaterDot::sprite>("sprite"),
                                  Field::Of<&WaterDot::sortingOrder>("sortingOrder")};
    return table;
}
