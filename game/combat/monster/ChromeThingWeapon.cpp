/*
 * Each use with a target in range does two things in turn: it throws one helper towards the first
 * target, then fires bullets whose directions come from the template angles, not from the target.
 * Missing ammunition stops only the bullets, and an empty list or an unknown name stops only the
 * helper. The helper's behaviour is off during the throw and comes back through the tween's
 * callback.
 */
#include "game/combat/monster/ChromeThingWeapon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/behaviour/Monster.h"
#include "game/combat/Bullet.h"
#include "game/combat/Targets.h"
#include "game/combat/monster/FanAngles.h"
#include "game/entities/KillTimer.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"

namespace {

// A linear search by name; nullptr means no catalogue or no match, and Summon then makes nothing.
const PersonData* FindPerson(const std::string& name) {
    FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue) return nullptr;
    for (const auto& data : catalogue->persons)
        if (data->name == name) return data.get();
    return nullptr;
}

}  // namespace

void ChromeThingWeapon::useLogic(VexCore::Person& wielder) {
    Targets& targets = wielder.GetTargets();
    if (!targets.HasTargetsForAttack()) return;
    const Vector3 p = transform().Position();
    const Vector2 d = (Vector2(targets.FirstTargetForAttack()->transform().Position()) - Vector2(p)).Normalized();
    Summon(wielder, d);
    const ItemData* ammo = Ammo();
    if (!ammo) return;
    // With bulletsCount 4 and the default angles the step is 360 / 4 = 90, so the bullets leave at
    // -135, -45, 45 and 135 degrees.
    for (float a : FanAngles::Of(bulletsCount, minAngle, maxAngle, startAngle)) {
        const Vector2 out = FanAngles::Direction(a);
        Bullet* bullet = GoFabric::Instance()->createBullet(&wielder, ammo, {p.x + out.x, p.y + out.y, 0});
        if (!bullet) continue;
        bullet->SetDirection(out);
        bullet->Run();
    }
}

void ChromeThingWeapon::Summon(VexCore::Person& wielder, Vector2 towards) {
    if (commonMonsters.empty()) return;
    const PersonData* data = FindPerson(Ext::RandomItem(commonMonsters));
    if (!data) return;
    auto* summon = GoFabric::Instance()->createPerson<VexCore::Person>(data, wielder.transform().Parent());
    if (!summon) return;
    const Vector3 start = wielder.transform().Position();
    summon->SetPosition(start);
    summon->SetTeam(wielder.statusList.Team());
    Ref<Monster> behaviour = summon->GetComponent<Monster>();
    // Switched off before the tween starts, so that the monster's own behaviour does not act while
    // it is being thrown.
    if (Monster* monster = behaviour.Get()) monster->SetEnabled(false);
    const Vector2 end = Vector2(start) + towards * 2;
    // A summon with a body is moved through that body, one without through its transform, which
    // keeps its starting z.
    Tween throwTween = summon->GetComponent<Rigidbody2D>()
                           ? Tweens::Move(*summon->GetComponent<Rigidbody2D>(), end, ThrowSeconds)
                           : Tweens::Move(summon->transform(), {end.x, end.y, start.z}, ThrowSeconds);
    // The callback holds a Ref rather than a pointer, because the monster may be destroyed before
    // the tween ends.
    throwTween.OnKill([behaviour] {
        if (Monster* monster = behaviour.Get()) monster->SetEnabled(true);
    });
    KillTimer::Create(*summon, SummonLifeSeconds);
}

const FieldTable& ChromeThingWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(),
                                  {Field::Of<&ChromeThingWeapon::bulletsCount>("bulletsCount"),
                                   Field::Of<&ChromeThingWeapon::minAngle>("minAngle"),
                                   Field::Of<&ChromeThingWeapon::maxAngle>("maxAngle"),
                                   Field::Of<&ChromeThingWeapon::startAngle>("startAngle"),
                                   Field::Of<&ChromeThingWeapon::commonMonsters>("commonMonsters")}};
    return table;
}
