#pragma once
// A boss's summoning launcher: with a target in view each attack moment makes a new actor of its
// kind, free and without limit, and throws it at the target: the summon flies (its behaviour off,
// drawn above its usual order) to the target's position plus the launcher's right-hand direction
// over FlightSeconds, then fights.

#include "game/combat/hero/SummonStaff.h"

class HedgehogLauncher : public SummonStaff {
public:
    static constexpr float FlightSeconds = 2;

    void useLogic(VexCore::Person& wielder) override;
    void OnAddSummon(VexCore::Person& summon) override;
    bool CheckBuySummon() override { return true; }
    bool CanSummon() override { return true; }
};
