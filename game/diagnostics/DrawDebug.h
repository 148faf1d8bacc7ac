#pragma once
// Outlines for the development view: the path-search grid and the spawn areas outline their
// cells with these. Lines are in world units and stay for their duration in seconds of real
// time (0: the frame they were drawn in); the debug view draws them over the world through the
// main camera. While the view is off nothing is recorded, so the shipped game pays nothing.

#include <vector>

#include "engine/core/Math.h"

class Camera;
class RenderBackend;

class DrawDebug {
public:
    struct Segment {
        Vector2 from;
        Vector2 to;
        Color color;
        float until;  // unscaled time after which the line is gone
    };

    // The outline of the axis-aligned rectangle: four edges from the lower-left corner (up,
    // right, down, back left).
    static void Rect(Vector2 center, Vector2 size, Color color, float duration);
    static void Rect(float minX, float minY, float maxX, float maxY, Color color, float duration);
    static void Line(Vector2 from, Vector2 to, Color color, float duration);

    static const std::vector<Segment>& Lines() { return _lines; }
    // Forgets the lines whose time is over (the debug view, every frame).
    static void Expire(float now);
    static void Clear() { _lines.clear(); }
    // Draws every line as the camera sees it, on an output of the back end's size.
    static void Draw(RenderBackend& backend, const Camera& camera);

    // The last edge drawn.
    static inline Vector2 start{0, 0};
    static inline Vector2 end{0, 0};

private:
    static inline std::vector<Segment> _lines;
};
