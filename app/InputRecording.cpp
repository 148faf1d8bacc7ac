/*
 * Writes a run's input to a text file as it happens and reads such a file back to feed an engine
 * frame by frame. The recorder gathers the events fed between two steps and writes them with the
 * frame length when the next step begins. Loading checks the whole file before a replay object is
 * returned, so a damaged recording fails at load and not halfway through a run. Playing then
 * alternates between Next, which feeds one frame's input, and a step of the length it returns.
 */
#include "app/InputRecording.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/render/Graphics.h"

namespace {
// Written into each header and compared for equality on loading, so raising it makes earlier
// recordings unreadable.
constexpr int Version = 1;
// The highest kind that Load accepts. A kind added to the enum after Reset would be recorded but
// refused on loading unless this moves with it.
constexpr int LastKind = static_cast<int>(InputEvent::Kind::Reset);
}  // namespace

InputRecorder::InputRecorder(Engine& engine, const std::filesystem::path& file, const std::string& scene)
    : _engine(engine), _file(file) {
    // Truncates, so a recording already at this path is replaced.
    _out.open(file, std::ios::trunc);
    if (!_out) throw std::runtime_error("cannot write the recording " + file.string());
    const nlohmann::json header = {{"recording", "herobase"}, {"version", Version}, {"seed", engine.Seed()}, {"scene", scene}};
    _out << header.dump() << '\n';
    // Both handlers capture this and must not outlive the recorder, which is why the destructor
    // resets the connections before anything else.
    _connections = {engine.GetInput().onFed.Connect([this](const InputEvent& e) { OnFed(e); }),
                    engine.onBeginStep.Connect([this](float dt) { OnBeginStep(dt); })};
}

InputRecorder::~InputRecorder() {
    _connections = {};
    _out.flush();
    Log::Info("recorded " + std::to_string(_frames) + " frames into " + _file.string());
}

void InputRecorder::OnFed(const InputEvent& event) { _pending.push_back(event); }

void InputRecorder::OnBeginStep(float frameSeconds) {
    nlohmann::json line = {{"dt", frameSeconds}};
    const Vector2Int screen = _engine.GetGraphics().ScreenSize();
    // The remembered size starts out empty, so the first frame writes one; later frames do so only
    // after a change.
    if (!_screen || !(*_screen == screen)) {
        line["screen"] = {screen.x, screen.y};
        _screen = screen;
    }
    if (!_pending.empty()) {
        nlohmann::json events = nlohmann::json::array();
        for (const InputEvent& e : _pending) events.push_back({static_cast<int>(e.kind), e.code, e.down, e.value.x, e.value.y});
        line["e"] = std::move(events);
        _pending.clear();
    }
    _out << line.dump() << '\n';
    // A crash must not take the last seconds of a run a player wants to report.
    if (++_frames % 60 == 0) _out.flush();
}

InputReplay InputReplay::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the recording " + file.string());
    InputReplay replay;
    std::string text;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(file.string() + " line " + std::to_string(lineNumber) + ": " + why);
    };
    while (std::getline(in, text)) {
        ++lineNumber;
        if (text.empty()) continue;
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object, so one test covers both broken JSON and JSON of the wrong shape.
        const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) fail("not a JSON object");
        // Only JSON errors, such as a missing key or a wrong type, are caught below and given a
        // line number. What fail throws is a runtime_error and passes through unchanged.
        try {
            if (lineNumber == 1) {
                if (line.value("recording", "") != "herobase") fail("not a Hero Base recording");
                if (line.at("version").get<int>() != Version) fail("recording version " + line.at("version").dump() + " is not known");
                replay._seed = line.at("seed").get<std::uint64_t>();
                replay._scene = line.at("scene").get<std::string>();
                continue;
            }
            Frame frame;
            frame.dt = line.at("dt").get<float>();
            // Accepts lengths above 0 up to and including 10 seconds: 0.016667 passes, 0 and 10.5
            // do not.
            if (!(frame.dt > 0) || frame.dt > 10) fail("frame length " + line.at("dt").dump() + " is out of range");
            if (const auto screen = line.find("screen"); screen != line.end()) {
                const Vector2Int size{screen->at(0).get<int>(), screen->at(1).get<int>()};
                if (size.x <= 0 || size.y <= 0 || size.x > 16384 || size.y > 16384) fail("screen size out of range");
                frame.screen = size;
            }
            if (const auto events = line.find("e"); events != line.end()) {
                for (const auto& e : *events) {
                    const int kind = e.at(0).get<int>();
                    if (kind < 0 || kind > LastKind) fail("unknown input kind " + std::to_string(kind));
                    frame.events.push_back({static_cast<InputEvent::Kind>(kind), e.at(1).get<int>(), e.at(2).get<bool>(),
                                            {e.at(3).get<float>(), e.at(4).get<float>()}});
                }
            }
            replay._frames.push_back(std::move(frame));
        } catch (const nlohmann::json::exception& e) {
            fail(std::string("bad field: ") + e.what());
        }
    }
    if (lineNumber == 0) throw std::runtime_error(file.string() + ": the recording is empty");
    return replay;
}

// Moves on by one frame per call and never rewinds, so a replay object plays once.
std::optional<float> InputReplay::Next(Engine& engine) {
    if (Done()) return std::nullopt;
    const Frame& frame = _frames[_next++];
    if (frame.screen) engine.GetGraphics().SetScreenSize(*frame.screen);
    for (const InputEvent& e : frame.events) {
        // An event the engine refuses is logged and left out; the frame's other events are still
        // applied and its length still returned.
        try {
            engine.GetInput().Apply(e);
        } catch (const std::exception& error) {
            Log::Warning(std::string("replay: input left out: ") + error.what());
        }
    }
    return frame.dt;
}
