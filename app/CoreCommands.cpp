/*
 * Registers the general console commands as handlers that check their arguments, act on the
 * engine, the clock, the log or the preferences, and answer with a ConsoleReply: a text for people
 * and JSON for programs. Bad input throws ConsoleError instead of returning a reply. The fps and
 * log handlers remember where their last call ended, so each call covers only what happened since.
 * The preference helpers above the handlers work out the type of a value before anything is
 * stored.
 */
#include "app/CoreCommands.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <memory>

#include "app/Console.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

namespace {
std::string Seconds(float s) { return fmt::format("{:.3f}", s); }

// Both the time and step commands answer with this; step puts its own count in front of the text
// and adds a field to the data.
ConsoleReply TimeReply() {
    ConsoleReply r;
    r.text = fmt::format("frame {}, time {} s, unscaled {} s, timescale {}", Time::FrameCount(), Seconds(Time::TimeSinceStart()),
                         Seconds(Time::UnscaledTime()), Time::TimeScale());
    r.data = {{"frame", Time::FrameCount()},
              {"time", Console::JsonNumber(Time::TimeSinceStart())},
              {"unscaledTime", Console::JsonNumber(Time::UnscaledTime())},
              {"timescale", Console::JsonNumber(Time::TimeScale())}};
    return r;
}

std::string PrefText(const PreferencesStore::Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return fmt::format("{} (int)", *i);
    if (auto* f = std::get_if<float>(&v)) return fmt::format("{} (float)", *f);
    // A value that is neither int nor float has to be a string here, since std::get throws when
    // the variant holds another type. PrefJson relies on the same order.
    return fmt::format("\"{}\" (string)", std::get<std::string>(v));
}

nlohmann::json PrefJson(const PreferencesStore::Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return {{"type", "int"}, {"value", *i}};
    if (auto* f = std::get_if<float>(&v)) return {{"type", "float"}, {"value", Console::JsonNumber(*f)}};
    return {{"type", "string"}, {"value", std::get<std::string>(v)}};
}

// The whole text has to be a number: "12abc" stops the parse at the "a" and gives false, as do an
// empty text, a leading space or plus sign, and a number outside 32 bits. On false, out may still
// have been written (12 in that example), so callers look at it only after true.
bool ParsesAsInt(const std::string& s, std::int32_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// A preference holds a finite number: "nan" and "inf" are texts.
bool ParsesAsFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// A key keeps its type; a new key is an int, else a float, else a string.
PreferencesStore::Value ParsePrefValue(const PreferencesStore& store, const std::string& key, const std::string& text) {
    std::int32_t i = 0;
    float f = 0;
    auto existing = store.Values().find(key);
    // A stored type decides how the new text is read: an int key refuses "2.5", a float key takes
    // "2" as a float, and a string key keeps "5" as text. Changing the type takes a delete first.
    if (existing != store.Values().end()) {
        if (std::holds_alternative<std::int32_t>(existing->second)) {
            if (!ParsesAsInt(text, i)) throw ConsoleError(fmt::format("{} holds an int; \"{}\" is not one", key, text));
            return i;
        }
        if (std::holds_alternative<float>(existing->second)) {
            if (!ParsesAsFloat(text, f)) throw ConsoleError(fmt::format("{} holds a float; \"{}\" is not one", key, text));
            return f;
        }
        return text;
    }
    // Int is tried before float because "5" parses as both. So "5" becomes an int, "5.5" a float,
    // "3000000000" a float as well since it overflows 32 bits, and "five" a string.
    if (ParsesAsInt(text, i)) return i;
    if (ParsesAsFloat(text, f)) return f;
    return text;
}

ConsoleReply PrefsCommand(const Console::Args& args) {
    const std::string usage = "prefs get|set|delete KEY [VALUE]";
    if (args.empty()) throw ConsoleError("usage: " + usage);
    PreferencesStore& store = ::Prefs::Store();
    const std::string& verb = args[0];
    ConsoleReply r;
    if (verb == "get") {
        // The verb itself is counted, so "get KEY" is two arguments. This check has to come before
        // args[1] is read.
        Console::ExpectCount(args, 2, 2, "prefs get KEY");
        auto it = store.Values().find(args[1]);
        r.data["key"] = args[1];
        if (it == store.Values().end()) {
            r.text = fmt::format("{} is not set", args[1]);
            r.data["set"] = false;
        } else {
            r.text = fmt::format("{} = {}", args[1], PrefText(it->second));
            r.data["set"] = true;
            // Merges the type and value fields into the object that already holds key and set; an
            // assignment would drop those two.
            r.data.update(PrefJson(it->second));
        }
        return r;
    }
    if (verb == "set") {
        Console::ExpectCount(args, 3, 3, "prefs set KEY VALUE");
        // Parsed before the store is touched, so a text that does not fit the key's type throws
        // and leaves the old value in place.
        PreferencesStore::Value value = ParsePrefValue(store, args[1], args[2]);
        if (auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(args[1], *i);
        else if (auto* f = std::get_if<float>(&value)) store.SetFloat(args[1], *f);
        else store.SetString(args[1], std::get<std::string>(value));
        r.text = fmt::format("{} = {}", args[1], PrefText(value));
        r.data = {{"key", args[1]}, {"set", true}};
        r.data.update(PrefJson(value));
        return r;
    }
    if (verb == "delete") {
        Console::ExpectCount(args, 2, 2, "prefs delete KEY");
        // Asked before the deletion, because afterwards the key is gone either way and the reply
        // could not tell "deleted" from "was not set".
        const bool had = store.HasKey(args[1]);
        store.DeleteKey(args[1]);
        r.text = had ? fmt::format("{} deleted", args[1]) : fmt::format("{} was not set", args[1]);
        r.data = {{"key", args[1]}, {"deleted", had}};
        return r;
    }
    throw ConsoleError(fmt::format("prefs: unknown action \"{}\"; usage: {}", verb, usage));
}
}  // namespace

// The handlers for help, step and quit hold references to the console or the session, so both must
// outlive any call to those commands.
void RegisterCoreCommands(Console& console, GameSession& session) {
    console.Register("help", "help", "List the commands.", [&console](const Console::Args& args) {
        Console::ExpectCount(args, 0, 0, "help");
        ConsoleReply r;
        std::string list;
        nlohmann::json commands = nlohmann::json::array();
        // Walks the commands when help is called, not when it is registered, so commands
        // registered later are listed too.
        for (const auto& [name, command] : console.Commands()) {
            list += (list.empty() ? "" : "; ") + command.usage;
            commands.push_back({{"usage", command.usage}, {"summary", command.summary}});
        }
        r.text = "commands: " + list;
        r.data["commands"] = commands;
        return r;
    });
    console.Register("step", "step N", "Run N frames of the game.", [&session](const Console::Args& args) {
        Console::ExpectCount(args, 1, 1, "step N");
        const int frames = Console::ParseInt(args[0], "step", 1, MaxRunFrames);
        session.StepFrames(frames);
        // Taken after the stepping, so the frame count and times are those at the end of the run.
        ConsoleReply r = TimeReply();
        r.text = fmt::format("stepped {} frames; {}", frames, r.text);
        r.data["stepped"] = frames;
        return r;
    });
    console.Register("time", "time", "Show the frame count, game time and time scale.", [](const Console::Args& args) {
        Console::ExpectCount(args, 0, 0, "time");
        return TimeReply();
    });
    console.Register("timescale", "timescale X", "Set the time scale (0 freezes the game, 1 is normal).",
                     [](const Console::Args& args) {
                         Console::ExpectCount(args, 1, 1, "timescale X");
                         const float scale = Console::ParseFloat(args[0], "timescale");
                         // Both ends are allowed. The test comes before SetTimeScale, so a refused
                         // number leaves the running scale alone.
                         if (scale < 0 || scale > 100) throw ConsoleError("timescale: X must be from 0 to 100");
                         Time::SetTimeScale(scale);
                         ConsoleReply r;
                         r.text = fmt::format("timescale {}", scale);
                         r.data["timescale"] = Console::JsonNumber(scale);
                         return r;
                     });
    // The frames and the wall time at the last fps command.
    struct FpsMark {
        int frame = Time::FrameCount();
        std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
    };
    // The mark starts at registration, so the first fps command measures from there. It sits
    // behind a shared pointer because the lambda's own captures are const, while what the pointer
    // leads to can be updated from call to call.
    auto mark = std::make_shared<FpsMark>();
    console.Register("fps", "fps [CAP]",
                     "Show the frames a second since the last fps command; with CAP, cap the frame rate there (0: uncapped).",
                     [mark](const Console::Args& args) {
                         Console::ExpectCount(args, 0, 1, "fps [CAP]");
                         ConsoleReply r;
                         if (!args.empty()) {
                             const int cap = Console::ParseInt(args[0], "fps", 0, 1000);
                             // The window loop sleeps out frames only for a positive rate.
                             Time::SetTargetFrameRate(cap > 0 ? cap : -1);
                         }
                         // Creating an FpsMark reads the frame count and the clock together. With
                         // the old mark at frame 300 and this one at frame 420 two seconds later,
                         // the reply says 120 frames at 60.0 a second. When no time has passed the
                         // rate is 0 instead of a division by zero.
                         const FpsMark now;
                         const int frames = now.frame - mark->frame;
                         const double seconds = std::chrono::duration<double>(now.at - mark->at).count();
                         const double rate = seconds > 0 ? frames / seconds : 0;
                         *mark = now;
                         // Read back after a cap given in this call was set, so the reply shows
                         // the new cap. The -1 that stands for uncapped comes out as 0 in the
                         // JSON, the same number the command takes.
                         const int cap = Time::TargetFrameRate();
                         r.text = fmt::format("{} frames in {:.2f} s: {:.1f} frames a second; {}", frames, seconds, rate,
                                              cap > 0 ? fmt::format("capped at {}", cap) : std::string("uncapped"));
                         r.data = {{"frames", frames}, {"seconds", seconds}, {"fps", rate}, {"cap", cap > 0 ? cap : 0}};
                         return r;
                     });
    console.Register("prefs", "prefs get|set|delete KEY [VALUE]", "Read, write or delete a preference.", PrefsCommand);
    // Sequence number of the last message shown; the history keeps only the newest messages.
    auto seen = std::make_shared<std::uint64_t>(Log::History().empty() ? 0 : Log::History().back().sequence);
    console.Register("log", "log", "Show the log messages since the last log command.", [seen](const Console::Args& args) {
        Console::ExpectCount(args, 0, 0, "log");
        ConsoleReply r;
        nlohmann::json messages = nlohmann::json::array();
        std::string text;
        const auto& history = Log::History();
        for (const LogMessage& m : history) {
            // Compared by sequence number and not by position, since positions shift when old
            // messages fall out of the history. With 7 seen and 5 to 9 in the history, messages 8
            // and 9 are shown and the mark moves to 9.
            if (m.sequence <= *seen) continue;
            messages.push_back({{"type", LogTypeName(m.type)}, {"text", m.text}});
            text += fmt::format("{}[{}] {}", text.empty() ? "" : " | ", LogTypeName(m.type), m.text);
        }
        if (!history.empty()) *seen = history.back().sequence;
        r.text = messages.empty() ? "log: no new messages" : fmt::format("log: {} new: {}", messages.size(), text);
        r.data["messages"] = messages;
        return r;
    });
    console.Register("quit", "quit", "End the run.", [&console, &session](const Console::Args& args) {
        Console::ExpectCount(args, 0, 0, "quit");
        // Two flags are raised: the console's ends the reading of script lines, and the engine's
        // ends the loops that step frames.
        console.RequestQuit();
        session.GetEngine().RequestQuit();
        ConsoleReply r;
        r.text = "bye";
        return r;
    });
}
