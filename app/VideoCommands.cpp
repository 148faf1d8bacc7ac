/*
 * Shows and steers the local rewarded-video service, lowers the hero's health and reports the heal
 * and speed boosts. VideoCommand sends its first word on: no word reports, watch, skip and fail
 * answer the overlay's clip, and load rewrites the service's settings. The reports gather from
 * several objects, some of which a scene may lack, so optional ones fall back to hidden, zero or
 * empty values while required ones throw ConsoleError. Replies carry their facts as JSON in r.data
 * and as a sentence in r.text.
 */
#include "app/VideoCommands.h"

#include <fmt/format.h>

#include <string>

#include "app/Console.h"
#include "engine/core/GameObject.h"
#include "engine/services/LocalRewardedAd.h"
#include "engine/services/RewardedVideoOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/entities/Status.h"
#include "game/frame/PrefsKeys.h"
#include "game/rewards/AdsController.h"
#include "game/rewards/HealerLoader.h"
#include "game/rewards/Speeder.h"
#include "game/rewards/VideoRequest.h"
#include "game/entities/Person.h"
#include "game/control/PlayerController.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/UIEventListener.h"

namespace {

const char* StateName(LocalRewardedAd::State state) {
    switch (state) {
        case LocalRewardedAd::State::Empty: return "empty";
        case LocalRewardedAd::State::Loading: return "loading";
        case LocalRewardedAd::State::Ready: return "ready";
        case LocalRewardedAd::State::Showing: return "showing";
    }
    // Reached only by a value outside the four enumerators; the switch has no default and the
    // function must still return a string.
    return "empty";
}

LocalRewardedAd& LocalAd() {
    AdsController* ads = AdsController::TryInstance();
    VideoReward* slot = ads ? ads->Reward() : nullptr;
    // The slot may hold another kind of ad service; only the local one has the settings and state
    // these commands use, so the cast decides, and a null at any step ends in the same error.
    auto* local = slot ? dynamic_cast<LocalRewardedAd*>(&slot->Ad()) : nullptr;
    if (!local) throw ConsoleError("there is no local video service in this game");
    return *local;
}

ConsoleReply Status() {
    LocalRewardedAd& ad = LocalAd();
    const LocalVideoSettings& settings = ad.Settings();
    const RewardedVideoOverlay* overlay = RewardedVideoOverlay::Find();
    const bool showing = overlay && overlay->IsShowing();
    // Instance and Reward go unchecked here because LocalAd above has thrown already if either was
    // null.
    const std::shared_ptr<VideoRequest> request = AdsController::Instance()->Reward()->CurrentRequest();
    ConsoleReply r;
    r.data = {{"state", StateName(ad.GetState())},
              {"request", request ? request->GetId() : ""},
              {"secondsLeft", Console::JsonNumber(showing ? overlay->SecondsLeft() : 0.f)},
              {"loadSecondsLeft", Console::JsonNumber(ad.LoadSecondsLeft())},
              {"clipSeconds", Console::JsonNumber(settings.clipSeconds)},
              {"loadSeconds", Console::JsonNumber(settings.loadSeconds)},
              {"failToLoad", settings.failToLoad}};
    r.text = fmt::format("video {}", StateName(ad.GetState()));
    if (request) r.text += fmt::format(" for {}", request->GetId());
    if (showing) r.text += fmt::format(", {} ({:.2f} s left)", RewardedVideoOverlay::CountdownLine(overlay->SecondsLeft()),
                                       overlay->SecondsLeft());
    if (ad.GetState() == LocalRewardedAd::State::Loading) r.text += fmt::format(", {:.2f} s of loading left", ad.LoadSecondsLeft());
    r.text += fmt::format("; loads {}", settings.failToLoad ? "fail" : "succeed");
    if (settings.loadSeconds > 0) r.text += fmt::format(" after {:g} s", settings.loadSeconds);
    r.text += fmt::format(", clips last {:g} s", settings.clipSeconds);
    // The offer waiting on the video, as its yes button reads.
    const UIEventListener* windows = UIEventListener::TryInstance();
    // The offer is optional: offerYes is in the reply only when the dialog both exists and is
    // open, since its object may be there while closed.
    const VideoDialogWindow* offer = windows ? windows->WindowAs<VideoDialogWindow>(WindowId::VideoDialog) : nullptr;
    if (offer && UIEventListener::HasOpenedWindow(WindowId::VideoDialog)) {
        const std::string caption = offer->YesCaption();
        r.data["offerYes"] = caption;
        r.text += fmt::format("; the offer's yes reads \"{}\"", caption);
    }
    return r;
}

ConsoleReply Answer(const std::string& how) {
    RewardedVideoOverlay* overlay = RewardedVideoOverlay::Find();
    if (!overlay || !overlay->IsShowing()) throw ConsoleError("no video is showing");
    // VideoCommand lets just watch, skip and fail through, which is why the last branch can take
    // anything else as a failure.
    if (how == "watch") overlay->Watch();
    else if (how == "skip") overlay->Skip();
    else overlay->Fail();
    ConsoleReply r;
    r.data["answered"] = how;
    r.text = fmt::format("video {}", how == "watch" ? "watched" : how == "skip" ? "skipped" : "failed");
    return r;
}

ConsoleReply Loads(const Console::Args& args) {
    // args still begins with the word load, so "video load slow 5" counts three and the seconds
    // are args[2]. This wide check covers the three forms; each branch narrows it to its own.
    Console::ExpectCount(args, 2, 3, "video load ok|fail|slow SECONDS");
    LocalRewardedAd& ad = LocalAd();
    // A copy is edited and handed back whole through SetSettings, so clipSeconds, which no branch
    // touches, keeps its value and a bad argument changes nothing.
    LocalVideoSettings settings = ad.Settings();
    const std::string& how = args[1];
    if (how == "ok" || how == "fail") {
        Console::ExpectCount(args, 2, 2, "video load ok|fail");
        // ok and fail both clear the delay, and slow clears the failure, so the last load command
        // alone decides how loading behaves: slow 5 followed by fail leaves failToLoad true and
        // loadSeconds 0.
        settings.failToLoad = how == "fail";
        settings.loadSeconds = 0;
    } else if (how == "slow") {
        Console::ExpectCount(args, 3, 3, "video load slow SECONDS");
        settings.loadSeconds = Console::ParseFloat(args[2], "seconds", 0, 3600);
        settings.failToLoad = false;
    } else {
        throw ConsoleError("video load takes ok, fail or slow SECONDS, not \"" + how + "\"");
    }
    ad.SetSettings(settings);
    ConsoleReply r;
    r.data = {{"failToLoad", settings.failToLoad}, {"loadSeconds", Console::JsonNumber(settings.loadSeconds)}};
    r.text = settings.failToLoad ? "video loads will fail" : fmt::format("video loads take {:g} s", settings.loadSeconds);
    return r;
}

ConsoleReply VideoCommand(const Console::Args& args) {
    if (args.empty()) return Status();
    const std::string& sub = args[0];
    if (sub == "watch" || sub == "skip" || sub == "fail") {
        Console::ExpectCount(args, 1, 1, "video watch|skip|fail");
        return Answer(sub);
    }
    if (sub == "load") return Loads(args);
    throw ConsoleError("video takes watch, skip, fail or load, not \"" + sub + "\"");
}

ConsoleReply HurtCommand(const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "hurt N");
    PlayerController* player = PlayerController::Instance();
    VexCore::Person* hero = player ? player->Person() : nullptr;
    if (!hero) throw ConsoleError("there is no hero");
    if (hero->IsDie()) throw ConsoleError("the hero is dying");
    StatusList& status = hero->statusList;
    const int damage = Console::ParseInt(args[0], "N", 1, 1'000'000'000);
    // Damage equal to the health is refused as well: with 100 health, 99 is taken and leaves 1,
    // while 100 is turned away. Together with the dying check above this keeps the command from
    // bringing health to zero.
    if (damage >= status.CurrentHp()) throw ConsoleError(fmt::format("the hero has {} health; hurt leaves it standing", status.CurrentHp()));
    status.SetCurrentHp(status.CurrentHp() - damage);
    ConsoleReply r;
    r.data = {{"hp", status.CurrentHp()}, {"maxHp", status.MaxHp()}};
    r.text = fmt::format("hero hp {}/{}", status.CurrentHp(), status.MaxHp());
    return r;
}

// A missing button counts as hidden, so a true result also vouches for the pointer; BoostsCommand
// relies on that when it asks heal->Interactable() after Shown(heal).
bool Shown(const Button* button) { return button && button->gameObject().ActiveInHierarchy(); }

ConsoleReply BoostsCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "boosts");
    const HealerLoader* healer = HealerLoader::TryInstance();
    const Speeder* speeder = Speeder::TryInstance();
    if (!healer || !speeder) throw ConsoleError("the boosts are not running in this game");
    // The HUD may be missing and so may its widgets; the command goes on with null pointers, and
    // the texts below then say hidden or nothing.
    const HUD* hud = HUD::InScene();
    const Button* heal = hud ? hud->healBtn.Get() : nullptr;
    const Button* speed = hud ? hud->speederBtn.Get() : nullptr;
    const Text* healLabel = hud ? hud->healTimerLabel.Get() : nullptr;
    const bool labelShown = healLabel && healLabel->gameObject().ActiveInHierarchy();
    const std::shared_ptr<VexCore::Status> buff = speeder->ActiveBuff();
    const Text* buffLabel = hud ? hud->speedBuffLabel.Get() : nullptr;
    const bool buffShown = buffLabel && buffLabel->gameObject().ActiveInHierarchy();
    // Has is asked before each Get, so the -1 default is not what gets reported: without a saved
    // value the JSON holds null and the text leaves the part out, which keeps "nothing stored"
    // apart from a stored 0.
    const PrefsKeys::IntPref stored = PrefsKeys::Int(PrefKey::speed_buff_time);

    ConsoleReply r;
    r.data["heal"] = {{"cooldown", Console::JsonNumber(healer->Timer())},
                      {"shown", Shown(heal)},
                      {"ready", heal && heal->Interactable()},
                      {"label", labelShown ? healLabel->GetText() : ""},
                      {"offerShowed", healer->OfferShowed()}};
    r.data["speed"] = {{"shown", Shown(speed)},
                       {"buff", Console::JsonNumber(buff ? buff->timeout : 0.f)},
                       {"label", buffShown ? buffLabel->GetText() : ""},
                       {"stored", stored.Has() ? nlohmann::json(stored.Get(-1)) : nlohmann::json()}};
    // The order of the tests matters: hidden wins over ready, and Interactable is asked only of a
    // button known to exist.
    r.text = fmt::format("heal: {}", !Shown(heal)             ? "hidden"
                                     : heal->Interactable() ? "ready"
                                                            : fmt::format("cooling down, {} on the label", labelShown ? healLabel->GetText() : "nothing"));
    r.text += fmt::format(" ({:.2f} s){}", healer->Timer(), healer->OfferShowed() ? ", offered at low health" : "");
    r.text += fmt::format("; speed: button {}", Shown(speed) ? "shown" : "hidden");
    if (buff) r.text += fmt::format(", buff {:.2f} s left ({} on the HUD)", buff->timeout, buffShown ? buffLabel->GetText() : "nothing");
    else r.text += ", no buff";
    if (stored.Has()) r.text += fmt::format(", {} s stored", stored.Get(-1));
    return r;
}

}  // namespace

void RegisterVideoCommands(Console& console) {
    console.Register("video", "video [watch|skip|fail|load ok|fail|slow SECONDS]",
                     "the rewarded-video service: its state, answering the clip that shows, how loads behave", VideoCommand);
    console.Register("hurt", "hurt N", "takes N of the hero's health, its maximum unchanged (to try the heal)", HurtCommand);
    console.Register("boosts", "boosts", "the heal and speed boosts: the heal cooldown, the speed button and buff", BoostsCommand);
}
