#pragma once
// Makes the drawing components known to templates: "Camera", "SpriteRenderer",
// "TilemapRenderer". The engine calls it once at start; calling again changes nothing.

namespace RenderComponents {
void Register();
}  // namespace RenderComponents
