#pragma once
// A staff that calls helpers: each attack moment summons one actor of PersonToSummon beside its
// wielder, on the wielder's side, while the wielder has room for another (MaxSummons) and the
// hero can pay a gem for it. A refusal says why once ("Max summons!", "No gems!") rather than at
// every attack. When the hero wields it, every attack also pulls back helpers that strayed more
// than StrayDistance away.
//
// Kinds that summon differently (free, unlimited, thrown) override the virtual steps.

#include <string>

#include "game/combat/Weapon.h"

class PersonData;

class SummonStaff : public Weapon {
public:
    static constexpr float StrayDistance = 6;    // between bounds centres
    static constexpr float PullBackSeconds = 0.5f;
    static constexpr float PopUpSeconds = 0.5f;

    void useLogic(VexCore::Person& wielder) override;
    // Template fields: those of Weapon, and "personToSummon" (an actor definition's name).
    const FieldTable& Fields() const override;

    // After a summon was made and tied to the wielder: registers it with the wielder.
    virtual void OnAddSummon(VexCore::Person& summon);
    // Pays for a summon: one gem of the hero's inventory. False (and "No gems!" once in a row)
    // when there is none.
    virtual bool CheckBuySummon();
    // Whether the wielder has room for another summon; "Max summons!" once in a row when not.
    virtual bool CanSummon();
    // When a summon died: the wielder forgets it, so that its place is free again.
    virtual void OnRemoveSummon(VexCore::Person& summon);

    // The whole attack: a new summon when there is room and it was paid for (the gem is only
    // taken when there is room), then the pull-back of stray helpers when the wielder is the
    // hero. Returns the new summon, or nullptr.
    VexCore::Person* Summon();

    // Summons made by this staff since it was equipped.
    int SummonedCount() const { return _summoned; }

    const PersonData* PersonToSummon = nullptr;
    // A refusal pop-up was shown since the last summon.
    bool PopUpWas = false;

protected:
    // Shows a red refusal at the wielder, unless that same refusal is already the last one shown
    // in the current row of refusals.
    void Refuse(const std::string& text);
    // The pop-ups' id: the staff object's name.
    std::string PopUpId() const;

private:
    VexCore::Person* CreateSummon(VexCore::Person& wielder);
    void PullBackStrays(VexCore::Person& wielder);

    std::string _shownRefusal;
    int _summoned = 0;
};
