#pragma once
// Makes the world's components known to templates: "PoolAsset" and "Database". Calling it again
// changes nothing.

namespace WorldComponents {
void Register();
}  // namespace WorldComponents
