#pragma once
// Build flags. The shipped game is a release build without debug overlays.

class Config {
public:
    static constexpr bool IsRelease() { return _releaseModeOn; }
    static constexpr bool IsDebug() { return !_releaseModeOn; }
    static constexpr bool ShowDebugUI() { return _showDebugUI; }

    // When true every recipe ingredient counts as 1. Nothing in the game sets it.
    static inline bool IsCheater = false;

private:
    static constexpr bool _releaseModeOn = true;
    static constexpr bool _showDebugUI = false;
};
