#pragma once
// Makes the material-box panel's components known to templates: "MapUI", "MapButtonPanel" and
// "PlayButton". Calling it again changes nothing.

namespace MapComponents {
void Register();
}  // namespace MapComponents
