/*
 * Puts a weapon built from a template into an actor's hand and uses it once on request. Arming
 * checks the names, replaces the earlier trial weapon and gives the new one an item whose
 * definition consumes the chosen bullet. Firing finds that weapon again by the object name "trial
 * weapon" under the hand, so an actor must be armed before it can fire. The made-up item
 * definitions are shared by all actors.
 */
#include "app/WeaponTrialCommands.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/Targets.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"

namespace {

using VexCore::Person;
using VexCore::StatusType;

// The made-up gun and ammunition of each bullet template, kept for the whole run: bullets and
// weapons refer to their definitions by address.
struct TrialGun {
    std::unique_ptr<ItemData> ammo;
    std::unique_ptr<ItemData> gun;
};

// Builds the gun and its ammunition on the first request for a bullet template and returns the
// same pair afterwards. The map's subscript adds an empty entry for a new name, and the null gun
// marks it as still to be filled.
const ItemData* GunFiring(const std::string& bulletTemplate) {
    static std::map<std::string, TrialGun> guns;
    TrialGun& trial = guns[bulletTemplate];
    if (!trial.gun) {
        trial.ammo = std::make_unique<ItemData>();
        trial.ammo->name = bulletTemplate;
        trial.ammo->prefab = bulletTemplate;
        trial.ammo->type = {ItemType::bullet};
        for (const auto& [type, value] : {std::pair{StatusType::hp, 10.f}, std::pair{StatusType::spd, 6.f}})
            trial.ammo->statusList.AddStatus(std::make_shared<VexCore::Status>(type, VexCore::Operation::sum, value));
        trial.gun = std::make_unique<ItemData>();
        trial.gun->name = "trial gun of " + bulletTemplate;
        trial.gun->type = {ItemType::weapon};
        // The gun points at the ammunition by raw address, so both live together in the static
        // map.
        trial.gun->consumeItem = ItemCount(trial.ammo.get(), 1);
    }
    return trial.gun.get();
}

// Looks the weapon up by the name that ArmCommand gives it. A missing hand, object or Weapon
// component all end in the same error, so callers get a valid reference.
Weapon& ArmedWeapon(Person& p) {
    Transform* hand = p.ShootAnchor();
    Transform* armed = hand ? hand->Find("trial weapon") : nullptr;
    Weapon* weapon = armed ? armed->gameObject().GetComponent<Weapon>() : nullptr;
    if (!weapon) throw ConsoleError("the actor carries no weapon from arm");
    return *weapon;
}

ConsoleReply ArmCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 3, 3, "arm ACTOR WEAPON BULLET");
    Person& p = FindActor(numbers, args[0]);
    // Both names are checked before the hand is touched, so a misspelt one leaves the old weapon
    // in place.
    for (const std::string& name : {args[1], args[2]})
        if (!TemplateLibrary::Default().Has(name)) throw ConsoleError(fmt::format("no template \"{}\"", name));
    Transform* hand = p.ShootAnchor();
    if (!hand) throw ConsoleError("the actor has no hand");
    if (Transform* old = hand->Find("trial weapon")) GameObject::Destroy(old->gameObject());
    GameObject* object = TemplateLibrary::Default().Instantiate(args[1], hand);
    object->SetName("trial weapon");
    auto* weapon = object->GetComponent<Weapon>();
    if (!weapon) throw ConsoleError(fmt::format("template \"{}\" has no Weapon", args[1]));
    weapon->SetAnimator(p.GetImprovedAnimator());
    weapon->SetOwner(&p);
    // Two actors armed with the same bullet get separate items that share one definition.
    weapon->item = Item::Create(GunFiring(args[2]), 1, -1, false);
    ConsoleReply r;
    r.text = fmt::format("#{} holds {} firing {}", numbers.NumberOf(p), args[1], args[2]);
    return r;
}

ConsoleReply FireCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "fire ACTOR");
    Person& p = FindActor(numbers, args[0]);
    Weapon& weapon = ArmedWeapon(p);
    // Targets are refreshed before the use, as no frame runs in between; the reply counts come
    // from this same object.
    Targets& targets = p.GetTargets().Update();
    weapon.useLogic(p);
    ConsoleReply r;
    r.text = fmt::format("#{} fired with {} in view and {} in reach", numbers.NumberOf(p), targets.ViewDstTargets().size(),
                         targets.AtkDistTargets().size());
    return r;
}

}  // namespace

// The handlers copy the shared pointer, which keeps the actor numbers alive as long as the
// commands.
void RegisterWeaponTrialCommands(Console& console, std::shared_ptr<ActorNumbers> numbers) {
    console.Register("arm", "arm ACTOR WEAPON BULLET", "put a weapon template in an actor's hand, firing a pooled bullet template",
                     [numbers](const Console::Args& args) { return ArmCommand(*numbers, args); });
    console.Register("fire", "fire ACTOR", "one use now of the weapon an actor got from arm",
                     [numbers](const Console::Args& args) { return FireCommand(*numbers, args); });
}
