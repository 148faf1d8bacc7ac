/*
 * Offers a heal when the hero enters the trigger of a ready spot. ExecuteHeal either heals
 * directly, with FreeHeals on, or opens a video dialog whose callback heals later; both ways end
 * in HealAction, which leaves the work to HealerLoader. SetReady keeps the flag, the tint and the
 * heart in step, using the renderers gathered in Awake.
 */
#include "game/rewards/Healer.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"
#include "game/rewards/HealerLoader.h"
#include "game/rewards/RewardID.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/world/GoFabric.h"

void Healer::Awake() {
    for (const std::string& path : views) {
        Transform* view = transform().Find(path);
        if (!view) continue;
        std::vector<SpriteRenderer*> found;
        view->gameObject().GetComponentsInChildren(found);
        for (SpriteRenderer* renderer : found) _renderers.emplace_back(renderer);
    }
    // Must follow the loop, since SetReady tints only the renderers gathered so far.
    SetReady(isReady);
}

void Healer::OnTriggerEnter2D(Collider2D& other) {
    if (!isReady) return;
    VexCore::Person* person = VexUtils::getPerson(other.gameObject());
    if (person && Ext::IsHero(*person)) ExecuteHeal(*person);
}

void Healer::ExecuteHeal(VexCore::Person& enterPerson) {
    if (FreeHeals) {
        TryFreeHeal(enterPerson);
        return;
    }
    // The callback runs later, when the spot or the hero may be gone. It therefore holds Refs
    // instead of raw pointers and heals only if both still resolve.
    Ref<Healer> self(this);
    Ref<VexCore::Person> person(&enterPerson);
    VideoDialogWindow::Show(
        "Wanna heal?", "Show video and take heal?",
        [self, person] {
            Healer* spot = self.Get();
            if (VexCore::Person* hero = person.Get(); spot && hero) spot->HealAction(*hero);
        },
        RewardID::HealerReward);
}

void Healer::TryFreeHeal(VexCore::Person& enterPerson) {
    if (!enterPerson.FullHp()) {
        HealAction(enterPerson);
        return;
    }
    if (GoFabric* fabric = GoFabric::TryInstance())
        fabric->PopUp(Ext::Vector2D(enterPerson.transform().Position()), "HP IS FULL", Color::Green(), 0.5f);
}

void Healer::HealAction(VexCore::Person& enterPerson) {
    if (HealerLoader* healer = HealerLoader::TryInstance()) healer->HealAction(enterPerson);
}

void Healer::SetReady(bool ready) {
    isReady = ready;
    // Ready sprites are set to plain white, not to a colour they had before; renderers that no
    // longer exist are skipped.
    for (const Ref<SpriteRenderer>& renderer : _renderers)
        if (SpriteRenderer* view = renderer.Get()) view->SetColor(ready ? Color::White() : DisableColor);
    if (GameObject* shown = heart.Get()) shown->SetActive(ready);
}

// Puts the spot at depth 0, whatever its z was before.
void Healer::SetPosition(Vector2 position) { transform().SetPosition(Vector3{position.x, position.y, 0}); }

const FieldTable& Healer::Fields() const {
    static const FieldTable table{Field::Of<&Healer::isReady>("isReady"), Field::Of<&Healer::views>("views"),
                                  Field::Of<&Healer::heart>("heart"), Field::Of<&Healer::DisableColor>("disableColor")};
    return table;
}
