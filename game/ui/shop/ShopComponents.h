#pragma once
// Makes the shop's components known to templates: "ShopWindow", "GemsShopUI", "GemsPanel",
// "RewardWindow", "ShopButton" and "OpenShopButton". Calling it again changes nothing.

namespace ShopComponents {
void Register();
}  // namespace ShopComponents
