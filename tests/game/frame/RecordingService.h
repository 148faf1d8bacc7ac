#pragma once
// Test services of distinct types (one per N) that write every lifecycle call they get into one
// shared log, and can be told to fail, to check the order and the error rule of the fan-outs.

#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame/ITool.h"

inline std::vector<std::string>& ServiceCalls() {
    static std::vector<std::string> calls;
    return calls;
}

template <int N>
class RecordingService : public ITool {
public:
    void Awake() override { Record("Awake"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnFocus(bool focus) override { Record(focus ? "OnFocus(true)" : "OnFocus(false)"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }

    // How many of the next calls named `failingCall` (any call when empty) throw after recording.
    static inline int failuresLeft = 0;
    static inline std::string failingCall;

    static void Reset() {
        failuresLeft = 0;
        failingCall.clear();
    }

private:
    static void Record(const std::string& what) {
        ServiceCalls().push_back("S" + std::to_string(N) + "." + what);
        if (failuresLeft > 0 && (failingCall.empty() || failingCall == what)) {
            --failuresLeft;
            throw std::runtime_error("service failed in " + what);
        }
    }
};
