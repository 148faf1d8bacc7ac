#pragma once
// Makes the skin components known to templates: "SkinWindow", "Skin" and "PersonPartsAndSkin". Calling it again changes nothing.

namespace SkinComponents {
void Register();
}  // namespace SkinComponents
