#pragma once
// Makes the player-control components known to templates: "PlayerController", "Joystic",
// "MainCamera", "CameraZoom", "FollowObject", "HandHandler" and "StretchX". Calling it again
// changes nothing.

namespace ControlComponents {
void Register();
}  // namespace ControlComponents
