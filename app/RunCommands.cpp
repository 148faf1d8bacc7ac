/*
 * Reports on the current run and level, and can end the hero's life. The run and die commands
 * reach the run through a chain of lookups, from LevelTool to the level object to its
 * DungeonController, and each link that is absent throws its own message. The level command needs
 * only the first link, so it also answers when no run has started. Nothing is cached between
 * commands, so a rebuilt level is picked up by the next one.
 */
#include "app/RunCommands.h"

#include <fmt/format.h>

#include "app/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/levels/DungeonController.h"
#include "game/levels/LevelHolder.h"
#include "game/levels/LevelTool.h"
#include "game/ui/dialogs/BuyDialogWindow.h"
#include "game/ui/run/DeathWindow.h"
#include "game/ui/windows/UIEventListener.h"

namespace {
LevelTool& Levels() {
    LevelTool* levels = LevelTool::TryInstance();
    if (!levels) throw ConsoleError("the game is not running here (LevelTool is missing)");
    return *levels;
}

// The level object exists before its controller does, hence two messages: one for no level at all,
// one for a level that has not had its first frame.
DungeonController& Run() {
    GameObject* level = Levels().CurrentLevelObject();
    if (!level) throw ConsoleError("no level is built, so there is no run");
    DungeonController* run = level->GetComponent<DungeonController>();
    if (!run) throw ConsoleError("the run starts at the level's first frame (step 1)");
    return *run;
}

std::string TextOf(const Text* label) { return label ? label->GetText() : ""; }

ConsoleReply RunCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "run");
    const DungeonController& run = Run();
    const ReviveCounter& counter = run.Counter();
    // Derived, not stored: with a maximum of 3 and 1 used, the reply says "revives left 2 of 3".
    const int left = counter.MaxCount() - counter.Used();
    ConsoleReply r;
    r.text = fmt::format("run: {}, time {:.1f} s, kills {}, revives left {} of {}", RunStateName(run.State()), run.AliveTime(), run.Kills(),
                         left, counter.MaxCount());
    // What the player reads on the run's windows, from their own labels.
    if (const UIEventListener* windows = UIEventListener::TryInstance()) {
        const BuyDialogWindow* offer = windows->WindowAs<BuyDialogWindow>(WindowId::BuyDialog);
        // The offer is quoted only when the run is in its offer stage and the window is open as
        // well, so labels left from an earlier offer are not shown. The death window below is
        // judged by being open alone.
        if (run.State() == RunState::Offer && offer && UIEventListener::HasOpenedWindow(WindowId::BuyDialog))
            r.text += fmt::format("; offer \"{}\": \"{}\", cost {}", TextOf(offer->TitleLabel()), TextOf(offer->MessageLabel()),
                                  TextOf(offer->CostLabel()));
        const DeathWindow* death = windows->WindowAs<DeathWindow>(WindowId::DeathWindow);
        if (death && UIEventListener::HasOpenedWindow(WindowId::DeathWindow))
            r.text += fmt::format("; death window: \"{}\", \"{}\"", TextOf(death->TimeLabel()), TextOf(death->KillsLabel()));
    }
    r.data = {{"state", RunStateName(run.State())},
              {"time", Console::JsonNumber(run.AliveTime())},
              {"kills", run.Kills()},
              {"revivesLeft", left},
              {"revivesMax", counter.MaxCount()}};
    return r;
}

ConsoleReply DieCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "die");
    VexCore::Person* hero = Run().Hero();
    if (!hero) throw ConsoleError("the run has no hero (it has not been born yet)");
    // Checked before the damage is queued, so a second die after the hero has fallen is an error
    // and not another hit.
    if (hero->IsDie()) throw ConsoleError("the hero is dead already");
    // The whole health as one hit, landing at the hero's next update like any blow.
    const int hp = hero->statusList.CurrentHp();
    // The hero is still alive when the reply is made. Whoever needs it dead must let the game
    // update first; a run command sent straight after may still show the earlier state.
    hero->AddSelfDamage(static_cast<float>(hp));
    ConsoleReply r;
    r.text = fmt::format("the hero takes {} damage and falls at its next update", hp);
    r.data = {{"damage", hp}};
    return r;
}

ConsoleReply LevelCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "level");
    const LevelTool& levels = Levels();
    const Transform* root = LevelHolder::Root();
    // A holder that does not exist yet counts as empty, so the command reports 0 objects and does
    // not fail.
    const int children = root ? root->ChildCount() : 0;
    ConsoleReply r;
    r.text = fmt::format("level: {}; {} objects under the level holder; zones {}", LevelIdName(levels.CurrentLevel()), children,
                         levels.mapData.ZoneCount());
    r.data = {{"level", LevelIdName(levels.CurrentLevel())}, {"holderChildren", children}, {"zones", levels.mapData.ZoneCount()}};
    return r;
}
}  // namespace

void RegisterRunCommands(Console& console) {
    console.Register("run", "run", "The run: its stage, survival time, kills and revives left.", RunCommand);
    console.Register("die", "die", "Kill the hero through its health, as a monster's blow would.", DieCommand);
    console.Register("level", "level", "Which level is built, and what is under the level holder.", LevelCommand);
}
