#pragma once
// The global pause. Pausing freezes everything that runs on scaled time (timers, routines,
// physics) by setting the engine's time scale to 0; resuming puts back the scale that was in
// force when the game was paused. The flag is not counted: pausing twice needs one resume.

class Game {
public:
    static bool Pause() { return _pause; }
    // Setting the value the flag already has does nothing.
    static void SetPause(bool pause);

private:
    static inline bool _pause = false;
    static inline float _timeScale = 1;  // saved when pausing
};
