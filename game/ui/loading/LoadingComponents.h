#pragma once
// Makes the start scene's components known to templates: "LoadScreen" and "ReloadScene".
// Calling it again changes nothing.

namespace LoadingComponents {
void Register();
}  // namespace LoadingComponents
