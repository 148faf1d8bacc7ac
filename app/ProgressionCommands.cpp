/*
 * Answers the progression command from a ProgressionReport built afresh from the hero's inventory
 * on each call. The report does the judging; the code here only puts it into the two forms of a
 * reply. The text is the report's own with its rows indented, and the JSON holds one object per
 * step plus the name of the first step not covered.
 */
#include "app/ProgressionCommands.h"

#include <string>

#include "app/Console.h"
#include "game/entities/PersonData.h"
#include "game/entities/UnitModel.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/items/ProgressionReport.h"
#include "game/world/ModelTool.h"

namespace {
const char* VerdictName(ProgressionReport::Verdict verdict) {
    using Verdict = ProgressionReport::Verdict;
    switch (verdict) {
        case Verdict::covered: return "covered";
        case Verdict::canMake: return "canMake";
        case Verdict::unbound: return "unbound";
        case Verdict::noSource: return "noSource";
        case Verdict::missing: return "missing";
    }
    return "unknown";
}

// "short" and "unsourced" are present even when empty, so a reader can loop over them unchecked. A
// row without a material keeps its place with an empty item name.
nlohmann::json StepJson(const ProgressionReport::Step& step) {
    nlohmann::json j = {{"step", std::string(step.name)}, {"verdict", VerdictName(step.verdict)}};
    j["short"] = nlohmann::json::array();
    for (const auto& s : step.shortfalls)
        j["short"].push_back({{"item", s.material ? s.material->name : ""}, {"have", s.have}, {"need", s.need}});
    j["unsourced"] = nlohmann::json::array();
    for (const auto& u : step.unsourced) {
        nlohmann::json carriers = nlohmann::json::array();
        for (const PersonData* actor : u.carriers) carriers.push_back({{"actor", actor->name}, {"zone", actor->GetZoneFromId()}});
        j["unsourced"].push_back({{"item", u.material ? u.material->name : ""}, {"carriers", carriers}});
    }
    return j;
}

// The guide's steps for the hero's inventory: what is covered, and for the rest what is missing.
ConsoleReply ProgressionCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "progression");
    const ModelTool* models = ModelTool::TryInstance();
    // Both tests must pass before the next line, which dereferences the hero model; they share one
    // message.
    if (!models || !models->HeroModel()) throw ConsoleError("the game is not running here (ModelTool is missing)");
    const ProgressionReport report = ProgressionReport::ForScene(*models->HeroModel()->inventory);
    ConsoleReply r;
    // The search resumes at + 3, past the newline and the two spaces just put in. For "a\nb" the
    // newline is at 1, the text becomes "a\n  b", and the search goes on at 4, the b.
    std::string text = report.Text();
    // Rows under the heading are indented, as the other listing commands print them.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) text.insert(at + 1, "  ");
    r.text = std::move(text);
    r.data["steps"] = nlohmann::json::array();
    for (const auto& step : report.steps) r.data["steps"].push_back(StepJson(step));
    // Null when no step is left uncovered; "next" is then an empty string, not a missing key.
    const ProgressionReport::Step* next = report.FirstUncovered();
    r.data["next"] = next ? std::string(next->name) : "";
    return r;
}
}  // namespace

void RegisterProgressionCommands(Console& console) {
    console.Register("progression", "progression",
                     "The recipe guide's steps for the hero's inventory: for each step not covered, whether it can be made, "
                     "or which materials are short and whether an actor of the level carries them.",
                     ProgressionCommand);
}
