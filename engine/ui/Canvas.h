#pragma once
// The root of a user-interface tree, drawn over the world in screen space. A root canvas covers
// the whole screen; its scale factor (from a CanvasScaler on the same object, else the one set
// here) turns canvas units into pixels. Canvases draw in ascending sorting order, each tree
// depth-first in sibling order, so later siblings are drawn on top; the pointer is tested in the
// opposite order. A Canvas below another canvas is an ordinary element of that tree.
//
// Every enabled root canvas runs its layout pass (see ILayoutController.h) right before it is
// drawn and before the pointer is tested against it.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Graphic;
class Graphics;
class RenderBackend;
class Transform;

class Canvas final : public Component {
public:
    // Canvas units per pixel of a sprite's world unit, for an image's native size and borders.
    static constexpr float ReferencePixelsPerUnit = 100.f;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Pixels per canvas unit: the scaler's when there is an enabled one, else the one set here.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    bool IsRootCanvas() const;

    // Enabled root canvases, in drawing order (sorting order, then the order they were enabled).
    static std::vector<Canvas*> RootCanvases();
    // Runs every root canvas's layout pass now.
    static void ForceUpdateCanvases();
    // Lays out and draws every root canvas; the overlay pass of the frame.
    static void DrawAll(RenderBackend& backend);
    // Subscribes DrawAll to the frame's overlay pass; the id removes it again.
    static CallbackId AttachTo(Graphics& graphics);

    void RebuildLayout();
    void Draw(RenderBackend& backend);
    // Appends the graphics under the screen point that catch the pointer, in drawing order.
    void Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const FieldTable& Fields() const override;

private:
    struct DrawPass;
    void LayoutNode(Transform& node, bool horizontal);
    void DrawNode(Transform& node, DrawPass& pass, float alpha, std::optional<Rect> clip);
    void RaycastNode(Transform& node, Vector2 point, std::vector<Graphic*>& hits);

    int _sortingOrder = 0;
    float _scaleFactor = 1;
    std::uint64_t _enableSerial = 0;
    static inline std::vector<Canvas*> _enabled;
    static inline std::uint64_t _nextSerial = 0;
};
