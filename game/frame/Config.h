#pragma once
// Build flags. The shipped game is a release build without debug overlays.

class Config {
public:
    static constexpr bool IsRelease() { return _releaseModeOn; }
    static constexpr bool IsDebug() { return !_releaseModeOn; }
    static constexpr bool ShowDebugUI() { return _showDebugUI; }

    // When true every recipe ingredient counts as 1 (read through CraftRecipe). The console's
    // "cheat on" sets it; the shipped game never does.
    static inline bool IsCheater = false;

private:
    static constexpr bool _releaseModeOn = true;
    static constexpr bool _showDebugUI = false;
};
