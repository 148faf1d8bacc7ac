/*
 * Swaps a person's drawn hand for a separate hand object while a weapon is held, and keeps that
 * object on the weapon. OnWeaponChange sets both hands and picks the transform to follow; it runs
 * on the person's weapon event and is also called directly wherever the state may be out of date.
 * LateUpdate then copies the followed position.
 */
#include "game/control/HandHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"

Transform* HandHandler::FollowTransform() const { return followTransform.Get(); }
SpriteRenderer* HandHandler::RealHandRenderer() const { return realHandRenderer.Get(); }
GameObject* HandHandler::FakeHand() const { return fakeHand.Get(); }

void HandHandler::SetHands(SpriteRenderer* realHand, GameObject* fake) {
    realHandRenderer = realHand;
    fakeHand = fake;
    // New hands take on the current weapon state at once instead of waiting for the next change.
    // Without a person they are only stored.
    if (VexCore::Person* person = _person.Get()) OnWeaponChange(person->GetWeapon());
}

const FieldTable& HandHandler::Fields() const {
    static const FieldTable table{Field::Of<&HandHandler::realHandRenderer>("realHandRenderer"),
                                  Field::Of<&HandHandler::fakeHand>("fakeHand")};
    return table;
}

void HandHandler::Awake() { _person = GetComponent<VexCore::Person>(); }

void HandHandler::OnEnable() {
    VexCore::Person* person = _person.Get();
    if (!person) return;
    // The old subscription is dropped first, so a repeated enable does not leave two.
    _weaponChangeConnection.Reset();
    _weaponChangeConnection = person->OnWeaponChange.Connect(this, &HandHandler::OnWeaponChange);
    // Weapon changes made while this was disabled were not heard, so the state is caught up here.
    OnWeaponChange(person->GetWeapon());
}

void HandHandler::OnDisable() {
    _weaponChangeConnection.Reset();
    VexCore::Person* person = _person.Get();
    if (!person) return;
    OnWeaponChange(person->GetWeapon());
}

void HandHandler::LateUpdate() {
    Transform* follow = followTransform.Get();
    GameObject* hand = fakeHand.Get();
    // Only the position is copied; the hand keeps its own rotation and scale.
    if (follow && hand) hand->transform().SetPosition(follow->Position());
}

void HandHandler::OnWeaponChange(Weapon* weapon) {
    // The two hands are opposites: a weapon shows the fake one and hides the real one, and no
    // weapon does the reverse.
    if (GameObject* hand = fakeHand.Get()) hand->SetActive(weapon != nullptr);
    if (SpriteRenderer* real = realHandRenderer.Get()) real->SetEnabled(weapon == nullptr);
    if (!weapon) {
        // With nothing to follow, LateUpdate leaves the hand where it is.
        followTransform.Reset();
        return;
    }
    // The child named "view" is preferred, and a weapon without one is followed by its own
    // transform.
    Transform* view = weapon->transform().Find("view");
    followTransform = view ? view : &weapon->transform();
}
