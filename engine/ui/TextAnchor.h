#pragma once
// Where content sits in a rectangle: a text's lines, or the children of a layout group.

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalAlignment(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
inline float VerticalAlignment(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

inline constexpr const char* TextAnchorNames[] = {"UpperLeft",   "UpperCenter",  "UpperRight",
                                                  "MiddleLeft",  "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",   "LowerCenter",  "LowerRight"};
