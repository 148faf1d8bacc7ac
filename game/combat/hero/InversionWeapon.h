#pragma once
// A curse that turns a target's legs around: at the attack moment, when the first target in
// view can be shot, it gets a copy of the inversion modifier (speed × (1 − 2) for
// InversionSeconds: it walks backwards), unless it already carries one.

#include <memory>

#include "game/combat/Weapon.h"

namespace VexCore {
class Status;
}

class InversionWeapon : public Weapon {
public:
    static constexpr float InversionSeconds = 5;

    InversionWeapon();
    void useLogic(VexCore::Person& wielder) override;

    const VexCore::Status& InversionStatus() const { return *_inversionStatus; }
    // Modifiers given since it was equipped.
    int AppliedCount() const { return _applied; }

private:
    std::shared_ptr<VexCore::Status> _inversionStatus;
    int _applied = 0;
};
