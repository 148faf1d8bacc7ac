#pragma once
// Makes the diagnostics components known to templates: "ErrorWriter", "FPSDisplay",
// "DebugInfoLabel", "ActiveSceneObjects", "DebugButton", "DebugView". Calling it again changes
// nothing.

namespace DiagnosticsComponents {
void Register();
}  // namespace DiagnosticsComponents
