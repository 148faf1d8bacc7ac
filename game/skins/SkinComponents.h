#pragma once
// Makes the skin components known to templates: "SkinWindow". Calling it again changes nothing.

namespace SkinComponents {
void Register();
}  // namespace SkinComponents
