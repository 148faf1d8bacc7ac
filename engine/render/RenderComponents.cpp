/*
 * Ties the drawing component types to the names under which ComponentRegistry knows them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TilemapRenderer.h"

// The names are string literals, independent of the class names: renaming a class leaves its
// registered name as it was.
void RenderComponents::Register() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<CameraFollow>("CameraFollow");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<SortingGroup>("SortingGroup");
    ComponentRegistry::Register<TilemapRenderer>("TilemapRenderer");
    ComponentRegistry::Register<TextRenderer>("TextRenderer");
}
