#pragma once
// The output the user interface lays itself out on: its size in pixels and the safe area (the
// part not covered by notches or rounded corners). On the desktop the safe area is the whole
// screen; tests and the headless run may set either.

#include <optional>

#include "engine/core/Math.h"

class Screen {
public:
    // The engine's Graphics output size, unless a size was set; 1280 x 720 without either.
    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static void SetSize(std::optional<Vector2Int> size) { _size = size; }

    // Pixels, origin at the bottom-left, y up. The whole screen unless one was set.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }

private:
    static inline std::optional<Vector2Int> _size;
    static inline std::optional<Rect> _safeArea;
};
