/*
 * Reports on an actor's weapon and can arm the actor with another one first. A WeaponTally listens
 * to health ticks from registration on and adds up damage per weapon object, and WeaponCommand
 * joins that record with counters the weapon keeps itself. The handler given to the console holds
 * the tally and the actor numbers through shared pointers, so the listener stays subscribed as
 * long as the handler exists. Damage dealt before registration is not in the figures.
 */
#include "app/WeaponCommands.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "engine/core/Ref.h"
#include "game/combat/BulletHolder.h"
#include "game/combat/Weapon.h"
#include "game/combat/hero/AreaAttackWeapon.h"
#include "game/combat/hero/Butterflynet.h"
#include "game/combat/hero/DronBlaster.h"
#include "game/combat/hero/HedgehogLauncher.h"
#include "game/combat/hero/ImpulseWeapon.h"
#include "game/combat/hero/InversionWeapon.h"
#include "game/combat/hero/Ray.h"
#include "game/combat/hero/SummonStaff.h"
#include "game/combat/hero/TelekinesisWeapon.h"
#include "game/entities/Person.h"
#include "game/entities/Status.h"
#include "game/frame/Ext.h"
#include "game/frame/EventListener.h"
#include "game/frame/EventManager.h"
#include "game/frame/Events.h"
#include "game/items/Item.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/items/ItemType.h"
#include "game/world/GoFabric.h"

using VexCore::Person;

namespace {

// The damage each weapon's side dealt since that weapon was equipped: every health tick that
// hurts a person is credited to whoever caused it (the shooter of a bullet, the master of a
// summon) and to the weapon that one holds when the tick lands. A new weapon object is a new
// record, so a fresh equip starts from nothing.
class WeaponTally : public EventListener<Events::OnDot> {
public:
    // bySummons is already included in damage, so the two are not to be added: 10 from the wielder
    // and 5 from a summon give damage 15 and bySummons 5.
    struct Record {
        Ref<Weapon> weapon;
        float damage = 0;
        int hits = 0;
        float bySummons = 0;  // part of `damage` dealt by the wielder's summons
    };

    // The event manager is handed this object's address, which is why the destructor must
    // unsubscribe and copying is deleted.
    WeaponTally() { EventManager::AddListener<Events::OnDot>(this); }
    ~WeaponTally() override { EventManager::RemoveListener<Events::OnDot>(this); }
    WeaponTally(const WeaponTally&) = delete;
    WeaponTally& operator=(const WeaponTally&) = delete;

    void OnEvent(Events::OnDot e) override {
        const VexCore::Status* tick = e.Status.get();
        Person* victim = e.Person.Get();
        // Damage is a change of current health below zero; heals, zero changes and ticks on other
        // stats are dropped, as are events whose person is gone.
        if (!tick || !victim || tick->type != VexCore::StatusType::curhp || tick->value >= 0) return;
        Person* attacker = Cause(*tick, *victim);
        if (!attacker) return;
        Person* master = attacker->Owner().Get();
        Person* wielder = master ? master : attacker;
        Weapon* weapon = wielder->GetWeapon();
        // A helper's blows count for the staff that calls helpers, not for whatever its master
        // holds since.
        if (!weapon || (master && !dynamic_cast<SummonStaff*>(weapon))) return;
        Record& record = For(*weapon);
        // The tick's value is negative, so its sign is turned: a tick of -5 adds 5 damage and one
        // hit. Hits therefore count ticks, and an effect that ticks three times counts three.
        const float amount = -tick->value;
        record.damage += amount;
        ++record.hits;
        if (master) record.bySummons += amount;
    }

    // Returns a copy, and a record of zeros for a weapon that has dealt nothing yet, so the caller
    // needs no special case.
    Record Of(const Weapon& weapon) const {
        for (const Record& record : _records)
            if (record.weapon.Get() == &weapon) return record;
        return {};
    }

private:
    // Who dealt the tick: the entity its modifier names, else the last one that hit the victim;
    // a bullet stands for its shooter.
    static Person* Cause(const VexCore::Status& tick, Person& victim) {
        Entity* source = nullptr;
        // When the tick carries an id, lastAttacker does not serve as a fallback: an id that
        // matches no living actor yields no cause, and the tick goes uncredited.
        if (const void* id = tick.ObjectId()) {
            // The id is only compared as an address and not dereferenced, so it may outlive its
            // object. The cast to Entity* comes first because a base part can lie at another
            // address than the whole Person, and the id is matched against the Entity's.
            for (Person* p : LivingActors())
                if (static_cast<const void*>(static_cast<Entity*>(p)) == id) source = p;
        } else {
            source = victim.lastAttacker.Get();
        }
        if (source && !dynamic_cast<Person*>(source)) source = source->creator.Get();
        return dynamic_cast<Person*>(source);
    }

    // Entries whose weapon is gone are dropped first, so the list does not grow with every weapon
    // ever used. The returned reference points into the vector and holds only until a later call
    // adds or erases an entry; OnEvent uses it at once.
    Record& For(Weapon& weapon) {
        std::erase_if(_records, [](const Record& record) { return !record.weapon; });
        for (Record& record : _records)
            if (record.weapon.Get() == &weapon) return record;
        _records.push_back({&weapon});
        return _records.back();
    }

    std::vector<Record> _records;
};

// "SummonStaff", "HedgehogLauncher": the weapon's own kind.
std::string KindOf(const Weapon& weapon) {
    // typeid on a reference to a polymorphic object gives the dynamic type, so the name is that of
    // the derived class. __cxa_demangle returns a malloc'd buffer, which is copied into the string
    // before it is freed; on failure it returns null, the raw name is used, and free accepts the
    // null.
    const char* mangled = typeid(weapon).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string kind = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return kind;
}

// Puts a new piece of the weapon item into the actor's own inventory and equips it, as the actor's
// definition items are equipped: a monster or a boss can be handed any weapon.
void Arm(Person& p, const std::string& itemName) {
    GoFabric* fabric = GoFabric::TryInstance();
    if (!fabric) throw ConsoleError("the game is not running here (GoFabric is missing)");
    const ItemData* data = fabric->GetItemDataByName(itemName);
    if (!data) throw ConsoleError(fmt::format("no item named \"{}\"", itemName));
    if (!data->CanEquip() || !Ext::ContainsOneOrMore(data->type, {ItemType::weapon}))
        throw ConsoleError(fmt::format("{} is not a weapon", data->name));
    if (!p.inventory->CanAddItem(data)) throw ConsoleError("Inventory Is Full");
    const std::shared_ptr<Item> item = Item::Create(data, 1, -1, false);
    p.inventory->addItem(item);
    item->SetEquipped(true);
}

ConsoleReply WeaponCommand(ActorNumbers& numbers, const WeaponTally& tally, const Console::Args& args) {
    Console::ExpectCount(args, 0, 2, "weapon [ACTOR [ITEM]]");
    Person& p = FindActor(numbers, args.empty() ? "hero" : args[0]);
    // Arming comes before the weapon is read and the tally asked, so the report is about what the
    // actor holds afterwards.
    if (args.size() > 1) Arm(p, args[1]);
    ConsoleReply r;
    r.data["actor"] = p.Name();
    const Weapon* weapon = p.GetWeapon();
    if (!weapon) {
        r.data["kind"] = nullptr;
        r.text = fmt::format("{}: no weapon", p.Name());
        return r;
    }
    const std::string kind = KindOf(*weapon);
    const std::string itemName = weapon->item && weapon->item->Data() ? weapon->item->Data()->name : "no item";
    const WeaponTally::Record done = tally.Of(*weapon);
    r.data["kind"] = kind;
    r.data["item"] = itemName;
    r.data["damage"] = Console::JsonNumber(done.damage);
    r.data["hits"] = done.hits;
    std::string text = fmt::format("{}: {} ({}): damage {:g} in {} hits", p.Name(), kind, itemName, done.damage, done.hits);
    if (done.bySummons > 0) {
        r.data["damageBySummons"] = Console::JsonNumber(done.bySummons);
        text += fmt::format(" ({:g} by summons)", done.bySummons);
    }
    // The type tests from here on are independent, not alternatives: a weapon adds a part to the
    // reply for each type or component it has.
    if (const auto* staff = dynamic_cast<const SummonStaff*>(weapon)) {
        // References to summons that are gone test false and dying ones are skipped, so the list
        // can be longer than this count.
        int alive = 0;
        for (const Ref<Person>& summon : p.summons)
            if (summon && !summon->IsDie()) ++alive;
        const bool unlimited = dynamic_cast<const HedgehogLauncher*>(weapon) != nullptr;
        r.data["summonsAlive"] = alive;
        r.data["summonLimit"] = unlimited ? nlohmann::json(nullptr) : nlohmann::json(p.statusList.MaxSummons());
        r.data["summoned"] = staff->SummonedCount();
        text += unlimited ? fmt::format("; summons {} (no limit)", alive)
                          : fmt::format("; summons {}/{}", alive, p.statusList.MaxSummons());
        text += fmt::format("; summoned {}", staff->SummonedCount());
    }
    if (const auto* telekinesis = dynamic_cast<const TelekinesisWeapon*>(weapon)) {
        const BulletHolder* holder = telekinesis->Holder();
        r.data["bulletsHeld"] = holder ? holder->BulletsCount() : 0;
        r.data["bulletsThrown"] = telekinesis->ThrownCount();
        text += fmt::format("; bullets held {}/{}, thrown {}", holder ? holder->BulletsCount() : 0, telekinesis->maxBullets,
                            telekinesis->ThrownCount());
    }
    if (const auto* inversion = dynamic_cast<const InversionWeapon*>(weapon)) {
        r.data["modifiersApplied"] = inversion->AppliedCount();
        text += fmt::format("; modifiers applied {}", inversion->AppliedCount());
    }
    if (const auto* impulse = dynamic_cast<const ImpulseWeapon*>(weapon)) {
        r.data["pulled"] = impulse->PulledCount();
        text += fmt::format("; pulled {}", impulse->PulledCount());
    }
    if (const auto* blaster = dynamic_cast<const DronBlaster*>(weapon)) {
        const Ray* ray = blaster->GetRay();
        const bool shown = ray && ray->Shown();
        r.data["rayShown"] = shown;
        text += shown ? fmt::format("; ray {:g} long", ray->Length()) : std::string("; ray hidden");
    }
    if (const auto* area = dynamic_cast<const AreaAttackWeapon*>(weapon)) {
        r.data["markerShown"] = area->Marker() != nullptr;
        text += area->Marker() ? "; circle shown" : "; no circle";
    }
    if (weapon->GetComponent<Butterflynet>()) {
        r.data["net"] = true;
        text += "; a net (it catches nothing yet)";
    }
    r.text = std::move(text);
    return r;
}

}  // namespace

void RegisterWeaponCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers) {
    // Created once here and not per call: a tally made inside the handler would start empty each
    // time and have nothing to show.
    auto tally = std::make_shared<WeaponTally>();
    console.Register("weapon", "weapon [ACTOR [ITEM]]",
                     "the weapon's kind and what it did since it was equipped (damage, hits, summons, held bullets, modifiers); "
                     "with ITEM the actor is first given that weapon and equips it",
                     [numbers, tally](const Console::Args& a) { return WeaponCommand(*numbers, *tally, a); });
}
