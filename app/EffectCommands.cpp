/*
 * Answers one console command with an actor's timed effects, taken from the actor's status list
 * and matched against the icon panel that belongs to it. Each effect is written twice in the same
 * pass, as a JSON object and as a piece of the text line.
 */
#include "app/EffectCommands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "game/effects/DotPanel.h"
#include "game/effects/DotProcessing.h"
#include "game/entities/Person.h"
#include "game/entities/StatusDataIdNames.h"

namespace {

using VexCore::Person;

ConsoleReply EffectsCommand(ActorNumbers& numbers, const Console::Args& args) {
    Console::ExpectCount(args, 1, 1, "effects ACTOR");
    Person& p = FindActor(numbers, args[0]);
    const DotPanel* panel = DotProcessing::GetDotPanel(p);
    ConsoleReply r;
    r.data["actor"] = numbers.NumberOf(p);
    // Set up before the loop, so an actor with no timed effects gives an empty array and not a
    // missing field.
    r.data["effects"] = nlohmann::json::array();
    r.data["panel"] = panel != nullptr;
    r.data["spd"] = Console::JsonNumber(p.statusList.Spd());
    std::vector<std::string> lines;
    for (const auto& status : p.statusList.values) {
        // Statuses without a timeout have no time left to report, so they are passed over.
        if (!status->hasTimeout()) continue;
        const std::string id(StatusDataIdNames.NameOf(status->DataId()));
        // An actor may have no panel; the test before the call then makes icon false for each
        // effect.
        const bool icon = panel && panel->HasImage(*status);
        r.data["effects"].push_back({{"id", id},
                                     {"type", VexCore::StatusTypeName(status->type)},
                                     {"value", Console::JsonNumber(status->Value())},
                                     {"left", Console::JsonNumber(status->timeout)},
                                     {"stack", status->stack.Get()},
                                     {"icon", icon}});
        // A value of 5 with 2.25 seconds to go and a stack of 2 reads "5", a time with one decimal
        // and "x2" after the id and type.
        lines.push_back(fmt::format("{} {} {:g} {:.1f}s left x{}{}", id, VexCore::StatusTypeName(status->type), status->Value(),
                                    status->timeout, status->stack.Get(), icon ? " (icon)" : ""));
    }
    r.text = fmt::format("#{} speed {:g}; {}; panel {}", numbers.NumberOf(p), p.statusList.Spd(),
                         lines.empty() ? "no timed effects" : fmt::format("{}", fmt::join(lines, ", ")), panel ? "shown" : "none");
    return r;
}

}  // namespace

// The numbers are shared, so "#3" means the same actor in each command given the same object.
void RegisterEffectCommands(Console& console, std::shared_ptr<ActorNumbers> numbers) {
    console.Register("effects", "effects ACTOR", "an actor's timed effects, the time each has left and whether its icon shows",
                     [numbers](const Console::Args& args) { return EffectsCommand(*numbers, args); });
}
