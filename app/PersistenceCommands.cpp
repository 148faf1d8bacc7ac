/*
 * Saves, loads, lists and resets the hero's stored progress and shows the end of the error log.
 * Each command checks its argument count, calls the game code that does the work, and answers with
 * a line of text and the same facts as JSON. Failures leave as ConsoleError, so a reply is
 * returned only when the command went through. Save and load both need a hero model and share the
 * lookup for it, while the listing, the log and the reset ask for none here.
 */
#include "app/PersistenceCommands.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/ActorLookup.h"
#include "app/Console.h"
#include "engine/platform/Preferences.h"
#include "game/diagnostics/DebugButton.h"
#include "game/diagnostics/ErrorWriter.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/items/Inventory.h"
#include "game/persistence/LoadSave.h"
#include "game/world/ModelTool.h"

namespace fs = std::filesystem;

namespace {

ModelTool& Models() {
    ModelTool* models = ModelTool::TryInstance();
    if (!models) throw ConsoleError("the game is not running here (ModelTool is missing)");
    return *models;
}

// The local shared_ptr ends with this call, so the reference is good only while another owner
// keeps the model. Callers use it within one command and do not store it.
UnitModel& HeroModel() {
    const std::shared_ptr<UnitModel> hero = Models().HeroModel();
    if (!hero) throw ConsoleError("there is no hero model (the hero's definition is missing)");
    return *hero;
}

// Asking for the size doubles as the test for existence: whatever error comes back, the entry says
// "exists": false and has no "size" key. Readers must therefore look at "exists" before they read
// "size", as FileLine does.
nlohmann::json FileEntry(const std::string& name, const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    nlohmann::json entry{{"name", name}, {"path", path.string()}, {"exists", !error}};
    if (!error) entry["size"] = size;
    return entry;
}

std::string FileLine(const nlohmann::json& entry) {
    if (!entry["exists"].get<bool>()) return fmt::format("{} missing ({})", entry["name"].get<std::string>(), entry["path"].get<std::string>());
    return fmt::format("{} {} bytes ({})", entry["name"].get<std::string>(), entry["size"].get<std::uintmax_t>(),
                       entry["path"].get<std::string>());
}

ConsoleReply SaveCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "save");
    // Called only for its exception: without a hero model the command stops before anything is
    // written.
    HeroModel();
    // What is on disk afterwards says nothing on its own: a failed write leaves the old file.
    const SaveOutcome outcome = Models().Save();
    if (!outcome) throw ConsoleError(outcome.message);
    const nlohmann::json file = FileEntry(LoadSave::FILE_NAME, LoadSave::GetFilePath());
    ConsoleReply r;
    r.text = "saved " + FileLine(file);
    r.data = file;
    return r;
}

ConsoleReply LoadCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "load");
    UnitModel& model = HeroModel();
    const fs::path path = LoadSave::GetFilePath();
    const SaveOutcome outcome = LoadSave::Load(model);
    // Missing is picked out before the general test so that it gets its own message with the path;
    // other failures pass on the outcome's text.
    if (outcome.status == SaveOutcome::Status::Missing)
        throw ConsoleError(fmt::format("there is no save to load ({})", path.string()));
    if (!outcome) throw ConsoleError(outcome.message + "; nothing changed");
    // A living hero wears what the save says at once, as a newborn one would at its first frame.
    for (VexCore::Person* person : LivingActors())
        if (Ext::IsHero(*person)) person->ReEquipItems();
    // Outside the loop, so it runs once for a load even when no living hero was found, and after
    // the heroes found have re-equipped.
    model.inventory->callOnChange();
    ConsoleReply r;
    r.text = fmt::format("loaded {} items and {} cards from {}", model.inventory->items.size(), model.deck->cardMap.size(),
                         path.string());
    r.data = {{"items", model.inventory->items.size()}, {"cards", model.deck->cardMap.size()}, {"path", path.string()}};
    return r;
}

ConsoleReply SavesCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "saves");
    // One entry list feeds both halves of the reply, so the text and the JSON cannot disagree
    // about a file that changes meanwhile.
    const std::vector<nlohmann::json> files{
        FileEntry(LoadSave::FILE_NAME, LoadSave::GetFilePath()),
        FileEntry(LoadSave::SkinsFileName, LoadSave::GetFilePath(LoadSave::SkinsFileName)),
        FileEntry("preferences", Prefs::Store().File()),
        FileEntry(ErrorWriter::FILE_NAME, ErrorWriter::FilePath()),
    };
    ConsoleReply r;
    r.data["files"] = files;
    for (const nlohmann::json& file : files) r.text += (r.text.empty() ? "" : "; ") + FileLine(file);
    return r;
}

ConsoleReply ErrorsCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 1, "errors [N]");
    const int count = args.empty() ? 10 : Console::ParseInt(args[0], "line count");
    // Must come before the cast below: -1 turned into a size_t would be the largest value there
    // is, and so ask for the whole log.
    if (count < 0) throw ConsoleError("the line count must not be negative");
    const std::vector<std::string> lines = ErrorWriter::LastLines(static_cast<std::size_t>(count));
    ConsoleReply r;
    r.data["lines"] = lines;
    if (lines.empty()) {
        r.text = "the error log is empty";
        return r;
    }
    // The console answers every command with one line.
    for (const std::string& line : lines) r.text += (r.text.empty() ? "" : " | ") + line;
    return r;
}

// Failed leaves the switch and shares the last return with a status outside the enum, so the
// result is never null.
const char* StepResult(const DebugButton::ResetStep& step) {
    switch (step.outcome.status) {
        case SaveOutcome::Status::Done: return step.doneText;
        case SaveOutcome::Status::Missing: return "not there";
        case SaveOutcome::Status::Failed: break;
    }
    return "failed";
}

ConsoleReply ResetCommand(const Console::Args& args) {
    Console::ExpectCount(args, 0, 0, "reset");
    const std::vector<DebugButton::ResetStep> steps = DebugButton::ResetHeroAction();
    std::string done;
    std::string failed;
    ConsoleReply r;
    r.data["files"] = nlohmann::json::array();
    // A file that was not there counts as reset, since nothing of it is left. Successes go to one
    // list as "file result", failures to the other as their message alone, so a run with one of
    // each fills both.
    for (const DebugButton::ResetStep& step : steps) {
        const bool ok = step.outcome.status != SaveOutcome::Status::Failed;
        r.data["files"].push_back({{"name", step.file}, {"result", StepResult(step)}, {"error", step.outcome.message}});
        std::string& list = ok ? done : failed;
        list += (list.empty() ? "" : ", ") + (ok ? fmt::format("{} {}", step.file, StepResult(step)) : step.outcome.message);
    }
    // One failed step makes the whole command an error. The JSON collected so far is dropped then,
    // so the message carries both lists: what failed, and in brackets what was already done and is
    // not undone.
    if (!failed.empty()) throw ConsoleError(fmt::format("hero progress only partly reset: {} ({})", failed, done));
    r.text = "hero progress reset: " + done;
    r.data["reset"] = true;
    return r;
}

}  // namespace

void RegisterPersistenceCommands(Console& console) {
    console.Register("save", "save", "Saves the hero's inventory and deck to inventory.dat now.", SaveCommand);
    console.Register("load", "load", "Reloads the hero's inventory and deck from inventory.dat.", LoadCommand);
    console.Register("saves", "saves", "Lists the save files, the preferences file and the error log with their sizes.",
                     SavesCommand);
    console.Register("errors", "errors [N]", "Shows the last N lines of the error log (10 by default).", ErrorsCommand);
    console.Register("reset", "reset", "Starts the hero over: deletes the saves, the skins and every preferences key.",
                     ResetCommand);
}
