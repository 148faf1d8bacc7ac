#pragma once
// Frame time. The running engine writes it once per frame; everyone else reads it.
// `DeltaTime` is scaled by the time scale (0 while the game is paused); `UnscaledDeltaTime` is
// not. A frame longer than `MaximumDeltaTime` counts as that long, so that a stall (a debugger,
// a dragged window) does not throw actors across the map.

struct TimeClock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    // Sums of many frames, kept in double so that long sessions do not drift.
    double time = 0;
    double unscaledTime = 0;
    int frameCount = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    float savedDeltaTime = 0;
};

class Time {
public:
    static float DeltaTime() { return _c.deltaTime; }
    static float UnscaledDeltaTime() { return _c.unscaledDeltaTime; }
    static float TimeScale() { return _c.timeScale; }
    static void SetTimeScale(float scale);
    // Scaled seconds since the start.
    static float TimeSinceStart() { return static_cast<float>(_c.time); }
    static float UnscaledTime() { return static_cast<float>(_c.unscaledTime); }
    static int FrameCount() { return _c.frameCount; }
    static float FixedDeltaTime() { return _c.fixedDeltaTime; }
    static float MaximumDeltaTime() { return _c.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);
    static int TargetFrameRate() { return _c.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _c.targetFrameRate = fps; }
    // While stepping fixed updates, DeltaTime reads the fixed step.
    static bool InFixedStep() { return _c.inFixedStep; }

    // Engine side.
    static void Reset();
    // Starts a frame of `frameSeconds` wall time and returns the scaled time it adds.
    static float BeginFrame(float frameSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();

private:
    static inline TimeClock _c{};
};
