#pragma once
// The interface sheet "ui". Boxes that stretch carry nine-slice borders ("border": left, bottom,
// right, top, in pixels): "panel" and "panelDark" (24 x 24, 8 px borders), "slot" (item slot),
// "button" and "buttonPressed", "sliderTrack" and "sliderFill", "healthBarFrame" and
// "healthBarFill" (white, tinted by the game), "messagePanel" (a carousel strip). Fixed pictures: "sliderKnob", "toggleOn",
// "toggleOff", "joystickShadow" and "joystickKnob" (round, see-through), the icons "iconHeart",
// "iconGem", "iconCoin", "iconClose", "iconSettings", "iconArrow" (pointing right), "iconStats",
// "iconMinimap", the keyboard focus "focusFrame" (hollow, white, 6 px borders),
// the world's health bar "worldBarFrame" (20 x 5) and "worldBarFill" (18 x 3, white, tinted and
// stretched by the game), and "white" (one white pixel). Every sprite is pivoted in its centre.
//
// Adding a picture: paint it in UiArt::BuildSheet; cells are 32 x 32.

#include "tools/art/SheetWriter.h"

namespace UiArt {
inline constexpr int CellSize = 32;
SheetWriter BuildSheet();
}  // namespace UiArt
