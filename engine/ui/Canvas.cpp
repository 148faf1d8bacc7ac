/*
 * Tracks the enabled canvases and walks the tree of each root for layout, drawing and pointer
 * tests. The walks go from parent to children and leave out inactive branches. Drawing hands alpha
 * and clip down by value, so a branch cannot affect its siblings, while one DrawPass is shared by
 * the whole walk. Raycast collects hits in the same order as drawing, so the last hit is the
 * topmost.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

struct Canvas::DrawPass {
    RenderBackend& backend;
    float screenHeight;
    // The clip last sent to the backend, empty for none. DrawNode compares against it to send only
    // changes.
    std::optional<Rect> appliedClip;
};

namespace {
std::optional<Rect> Intersect(std::optional<Rect> a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    // Rectangles that do not meet get size zero instead of a negative one: x ranges 0 to 10 and 20
    // to 30 give x0 = 20, x1 = 10 and width 0. DrawNode then skips the branch.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Screen rectangle (y up) to whole output pixels (y down), rounding outwards.
RectInt ToOutputPixels(const Rect& r, float screenHeight) {
    // On a screen 100 high, x 10.2, y 20.5, width 5 and height 10 become left 10, right 16, top 69
    // and bottom 80, so the result is {10, 69, 6, 11} and partly covered pixels are kept.
    const int x0 = static_cast<int>(std::floor(r.x));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int top = static_cast<int>(std::floor(screenHeight - (r.y + r.height)));
    const int bottom = static_cast<int>(std::ceil(screenHeight - r.y));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}
}  // namespace

float Canvas::ScaleFactor() const {
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ComputeScaleFactor(Screen::Size());
    return _scaleFactor;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. A disabled canvas above counts
    // too.
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _enabled)
        if (canvas->IsRootCanvas()) roots.push_back(canvas);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return a->_enableSerial < b->_enableSerial;
    });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvases()) canvas->RebuildLayout();
}

void Canvas::DrawAll(RenderBackend& backend) {
    // RootCanvases returns a fresh list, so a canvas enabled or disabled during layout or drawing
    // does not disturb this loop.
    for (Canvas* canvas : RootCanvases()) {
        canvas->RebuildLayout();
        canvas->Draw(backend);
    }
}

CallbackId Canvas::AttachTo(Graphics& graphics) {
    // The callback is bound to no canvas and draws all roots, so one subscription is enough; a
    // second would draw them twice.
    return graphics.onDrawOverlay.Add([](RenderBackend& backend) { DrawAll(backend); });
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() {
    // A canvas that is disabled and enabled again gets a higher serial, and so moves on top of
    // others with the same sorting order.
    _enableSerial = ++_nextSerial;
    _enabled.push_back(this);
}

void Canvas::OnDisable() { _enabled.erase(std::remove(_enabled.begin(), _enabled.end(), this), _enabled.end()); }

void Canvas::RebuildLayout() {
    // Widths are settled over the whole tree before any height, so a height derived from a width
    // reads the final one.
    LayoutNode(transform(), true);
    LayoutNode(transform(), false);
}

void Canvas::LayoutNode(Transform& node, bool horizontal) {
    GameObject& object = node.gameObject();
    if (!object.ActiveSelf()) return;
    // Fitters first: a group places its children inside the size its own fitter just gave it.
    for (int round = 0; round < 2; ++round) {
        // Round 0 runs the controllers that size their own element, round 1 the others. Children
        // come after both, so a child that fits itself to its parent reads a size already set in
        // this pass.
        object.ForEachComponent<ILayoutController>([&](Component& component, ILayoutController& controller) {
            if (!component.IsActiveAndEnabled()) return;
            const bool self = dynamic_cast<ILayoutSelfController*>(&controller) != nullptr;
            if (self != (round == 0)) return;
            if (horizontal) controller.SetLayoutHorizontal(); else controller.SetLayoutVertical();
        });
    }
    // Index loop: a controller may not add children, but copying would cost every frame.
    for (std::size_t i = 0; i < node.Children().size(); ++i) LayoutNode(*node.Children()[i], horizontal);
}

void Canvas::Draw(RenderBackend& backend) {
    // The objects above the canvas are checked once here. Further down ActiveSelf is enough,
    // because the walk stops at an inactive node.
    if (!gameObject().ActiveInHierarchy()) return;
    DrawPass pass{backend, static_cast<float>(Screen::Height()), std::nullopt};
    DrawNode(transform(), pass, 1.f, std::nullopt);
    // Leaves the backend unclipped, as the next canvas starts its pass assuming no clip is set.
    if (pass.appliedClip) backend.SetClip(std::nullopt);
}

void Canvas::DrawNode(Transform& node, DrawPass& pass, float alpha, std::optional<Rect> clip) {
    GameObject& object = node.gameObject();
    if (!object.ActiveSelf()) return;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole branch can be
    // skipped, since no group below can raise the product again.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) alpha *= group->Alpha();
    if (alpha <= 0) return;
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    object.ForEachComponent<Graphic>([&](Component& component, Graphic& graphic) {
        if (!component.IsActiveAndEnabled()) return;
        // The clip is sent only when a graphic is about to draw, so a mask with nothing to draw
        // below it costs no backend call.
        if (clip != pass.appliedClip) {
            if (clip) pass.backend.SetClip(ToOutputPixels(*clip, pass.screenHeight)); else pass.backend.SetClip(std::nullopt);
            pass.appliedClip = clip;
        }
        Graphic::DrawContext context{pass.backend, alpha, pass.screenHeight};
        graphic.Draw(context);
    });
    // Applied after the object's own graphics, so a mask clips its descendants but not itself.
    // Nested masks narrow the clip further.
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
        clip = Intersect(clip, RectTransform::Of(object).ScreenRect());
    for (std::size_t i = 0; i < node.Children().size(); ++i) DrawNode(*node.Children()[i], pass, alpha, clip);
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits) {
    if (!gameObject().ActiveInHierarchy()) return;
    RaycastNode(transform(), screenPoint, hits);
}

void Canvas::RaycastNode(Transform& node, Vector2 point, std::vector<Graphic*>& hits) {
    GameObject& object = node.gameObject();
    if (!object.ActiveSelf()) return;
    // This drops the object's own graphics and everything below, and a group deeper down cannot
    // opt back in. Alpha plays no part, so a transparent branch can still catch the pointer.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled() && !group->BlocksRaycasts())
        return;
    object.ForEachComponent<Graphic>([&](Component& component, Graphic& graphic) {
        if (component.IsActiveAndEnabled() && graphic.RaycastTarget() && graphic.IsRaycastHit(point)) hits.push_back(&graphic);
    });
    // Nothing below a mask catches the pointer outside the mask.
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
        if (!RectTransform::Of(object).ContainsScreenPoint(point)) return;
    for (std::size_t i = 0; i < node.Children().size(); ++i) RaycastNode(*node.Children()[i], point, hits);
}

const FieldTable& Canvas::Fields() const {
    static const FieldTable table{Field::Of<&Canvas::_sortingOrder>("sortingOrder"),
                                  Field::Of<&Canvas::_scaleFactor>("scaleFactor")};
    return table;
}
