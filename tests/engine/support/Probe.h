#pragma once
// A component for lifecycle tests: it notes "<label>.<Hook>" in the journal for every hook it
// receives, then runs the test's action for that hook, and throws when told to.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class Probe : public Component {
public:
    using Actions = std::map<std::string, std::function<void(Probe&)>>;

    explicit Probe(std::string label = "probe", Actions actions = {}) : label(std::move(label)), actions(std::move(actions)) {}

    // Where every probe notes its hooks; null when nobody listens.
    static inline std::vector<std::string>* journal = nullptr;

    std::string label;
    Actions actions;
    std::string throwIn;  // the hook that throws after being noted
    std::map<std::string, int> counts;

    void Awake() override { Hook("Awake"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void FixedUpdate() override { Hook("FixedUpdate"); }
    void Update() override { Hook("Update"); }
    void LateUpdate() override { Hook("LateUpdate"); }
    void OnDisable() override { Hook("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Hook(hasFocus ? "Focus" : "FocusLost"); }
    void OnApplicationPause(bool paused) override { Hook(paused ? "Pause" : "Resume"); }

private:
    void Hook(const std::string& name) {
        ++counts[name];
        if (journal) journal->push_back(label + "." + name);
        if (auto it = actions.find(name); it != actions.end()) it->second(*this);
        if (throwIn == name) throw std::runtime_error(label + " fails in " + name);
    }
};

// Points the probes at a journal for the life of a test.
class ProbeJournal {
public:
    ProbeJournal() { Probe::journal = &_lines; }
    ~ProbeJournal() { Probe::journal = nullptr; }
    ProbeJournal(const ProbeJournal&) = delete;
    ProbeJournal& operator=(const ProbeJournal&) = delete;

    // What was noted since the last call.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }
    // As Take, leaving out one hook (the fixed steps, whose count depends on the frame time).
    std::vector<std::string> TakeWithout(const std::string& hook) {
        std::vector<std::string> kept;
        for (std::string& line : Take())
            if (line.size() <= hook.size() || line.compare(line.size() - hook.size() - 1, std::string::npos, "." + hook) != 0)
                kept.push_back(std::move(line));
        return kept;
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};
