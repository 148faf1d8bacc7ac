/*
 * Answers one console command by reading the HUD of the current scene without changing it. Small
 * helpers turn the buttons, the carousel's slots and the health bars into JSON arrays; the command
 * gathers them in the reply's data and then builds the readable text from that data, so both forms
 * tell the same story. A missing HUD ends the command with an error, while a missing widget inside
 * it only leaves an empty text or a zero.
 */
#include "app/HudCommands.h"

#include <fmt/format.h>

#include <string>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "app/ObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HeroHpUI.h"
#include "game/ui/hud/MessageCarousel.h"
#include "game/ui/hud/MessageUI.h"
#include "game/ui/hud/SpriteSlider.h"
#include "game/ui/hud/StatSlider.h"

namespace {

// Gives a reference so that callers need no null check; without a HUD the command stops here with
// a ConsoleError.
HUD& SceneHud() {
    HUD* hud = HUD::InScene();
    if (!hud) throw ConsoleError("there is no HUD in this scene");
    return *hud;
}

std::string TextOf(const Text* label) { return label ? label->GetText() : ""; }

// The buttons a player can see under the HUD: active in the hierarchy, by path below it.
nlohmann::json VisibleButtons(const HUD& hud) {
    std::vector<Button*> buttons;
    hud.gameObject().GetComponentsInChildren(buttons);
    nlohmann::json names = nlohmann::json::array();
    // The slash at the end keeps a sibling whose name merely starts the same from matching: with
    // the prefix "UI/HUD/", "UI/HUD/Bag" becomes "Bag" but "UI/HUDExtra/Bag" stays whole.
    const std::string prefix = PathOf(hud.gameObject()) + "/";
    for (const Button* button : buttons) {
        std::string path = PathOf(button->gameObject());
        if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
        names.push_back(path);
    }
    return names;
}

// Empty slots are skipped but keep their index: with slots 0 and 2 filled, the array has two
// entries whose "slot" values are 0 and 2. Without a carousel the array is empty.
nlohmann::json CarouselSlots() {
    nlohmann::json slots = nlohmann::json::array();
    const MessageCarousel* carousel = MessageCarousel::TryInstance();
    if (!carousel) return slots;
    for (std::size_t i = 0; i < carousel->Messages().size(); ++i) {
        const MessageUI* slot = carousel->Messages()[i].Get();
        if (!slot || slot->IsEmpty()) continue;
        const Sprite* icon = slot->Icon();
        slots.push_back({{"slot", i}, {"count", slot->Count()}, {"icon", icon ? icon->name : ""}});
    }
    return slots;
}

nlohmann::json HealthBars(ActorNumbers& numbers) {
    nlohmann::json bars = nlohmann::json::array();
    Scene* scene = Scene::ActiveOrNull();
    if (!scene) return bars;
    for (StatSlider* bar : scene->FindObjectsOfType<StatSlider>()) {
        VexCore::Person* person = bar->AttachedPerson();
        // A bar attached to nobody has no actor number or name to report, so it is left out.
        if (!person) continue;
        const SpriteSlider* slider = bar->GetSlider();
        bars.push_back({{"actor", numbers.NumberOf(*person)},
                        {"name", person->Name()},
                        {"value", Console::JsonNumber(slider ? slider->Value() : 0.f)},
                        {"secondsLeft", Console::JsonNumber(bar->ShowTimer().TimerValue())}});
    }
    return bars;
}

ConsoleReply HudCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "hud");
    HUD& hud = SceneHud();
    ConsoleReply r;
    const HeroHpUI* health = hud.heroHpUi.Get();
    // Each step of this chain may be null, so a HUD without the health widget reports "" and 0
    // instead of failing.
    const Slider* healthBar = health ? health->GetSlider() : nullptr;
    r.data["health"] = TextOf(health ? health->CountLabel() : nullptr);
    r.data["healthBar"] = Console::JsonNumber(healthBar ? healthBar->Value() : 0.f);
    r.data["gems"] = TextOf(hud.gemstoneCountLabel.Get());
    r.data["fps"] = TextOf(hud.fpsLabel.Get());
    r.data["buttons"] = VisibleButtons(hud);
    r.data["carousel"] = CarouselSlots();
    const MessageCarousel* carousel = MessageCarousel::TryInstance();
    r.data["queued"] = carousel ? carousel->queue.size() : 0;
    r.data["bars"] = HealthBars(numbers);

    std::string buttons;
    // The separator is added only once something is in the string, so a single button gives no
    // stray comma.
    for (const auto& name : r.data["buttons"]) buttons += (buttons.empty() ? "" : ", ") + name.get<std::string>();
    r.text = fmt::format("health {} (bar {:g}), gems {}, buttons: {}", r.data["health"].get<std::string>(),
                         r.data["healthBar"].get<double>(), r.data["gems"].get<std::string>(), buttons.empty() ? "none" : buttons);
    // The first number counts the filled slots collected above, the second all the carousel's
    // slots, so two messages in a carousel of five read "2 of 5".
    r.text += fmt::format("\n  carousel: {} of {} slots showing, {} queued", r.data["carousel"].size(),
                          carousel ? carousel->Messages().size() : 0, r.data["queued"].get<std::size_t>());
    for (const auto& slot : r.data["carousel"])
        r.text += fmt::format("\n    slot {} {} {}", slot["slot"].get<int>(), slot["count"].get<std::string>(),
                              slot["icon"].get<std::string>());
    r.text += fmt::format("\n  health bars: {}", r.data["bars"].size());
    for (const auto& bar : r.data["bars"])
        r.text += fmt::format("\n    #{} {} at {:g}, {:g} s left", bar["actor"].get<int>(), bar["name"].get<std::string>(),
                              bar["value"].get<double>(), bar["secondsLeft"].get<double>());
    return r;
}

}  // namespace

void RegisterHudCommands(Console& console, const std::shared_ptr<ActorNumbers>& numbers) {
    // The handler holds its own shared pointer, so the actor numbers live at least as long as the
    // registered command.
    console.Register("hud", "hud", "what the HUD shows: health, gems, buttons, the carousel's slots and the health bars",
                     [numbers](const Console::Args& args) { return HudCommand(*numbers, args); });
}
