/*
 * Collects line segments in one shared list and paints them onto the output. A rectangle is split
 * into four lines, each stamped with the unscaled time at which it ends; Expire removes the ones
 * past that time, and Draw converts the rest to pixels without changing the list.
 */
#include "game/diagnostics/DrawDebug.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "game/diagnostics/DebugView.h"

void DrawDebug::Rect(Vector2 center, Vector2 size, Color color, float duration) {
    const Vector2 half{size.x / 2, size.y / 2};
    Rect(center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y, color, duration);
}

void DrawDebug::Rect(float minX, float minY, float maxX, float maxY, Color color, float duration) {
    if (!DebugView::IsOn()) return;
    const Vector2 corners[] = {{minX, minY}, {minX, maxY}, {maxX, maxY}, {maxX, minY}};
    // The modulo closes the outline: at i = 3 the edge runs from the fourth corner back to the
    // first.
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], color, duration);
}

void DrawDebug::Line(Vector2 from, Vector2 to, Color color, float duration) {
    if (!DebugView::IsOn()) return;
    start = from;
    end = to;
    // A negative duration counts as 0.
    _lines.push_back({from, to, color, Time::UnscaledTime() + std::max(0.f, duration)});
}

void DrawDebug::Expire(float now) {
    // The comparison is strict: a line recorded at 12.5 with duration 0 survives Expire(12.5) and
    // goes at the first later time.
    std::erase_if(_lines, [now](const Segment& line) { return line.until < now; });
}

void DrawDebug::Draw(RenderBackend& backend, const Camera& camera) {
    // Orthographic: the camera's height spans the output's height; y goes down on the output.
    const Vector2Int size = backend.OutputSize();
    if (size.y <= 0) return;
    // An output 1080 high and an orthographic size of 5 give 108 pixels per unit, so a point one
    // unit above the camera's centre lands at y = 540 - 108 = 432.
    const float pixelsPerUnit = static_cast<float>(size.y) / (2 * camera.OrthographicSize());
    const Vector2 center = camera.Center();
    const Vector2 middle{static_cast<float>(size.x) / 2, static_cast<float>(size.y) / 2};
    const auto toOutput = [&](Vector2 world) {
        return Vector2{middle.x + (world.x - center.x) * pixelsPerUnit, middle.y - (world.y - center.y) * pixelsPerUnit};
    };
    for (const Segment& line : _lines) backend.DrawLine(toOutput(line.from), toOutput(line.to), line.color);
}
