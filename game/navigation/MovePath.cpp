/*
 * Keeps a walker's remaining waypoints as a plain list whose front is the next one to reach.
 */
#include "game/navigation/MovePath.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Transform.h"
#include "game/diagnostics/DrawDebug.h"

// No points and an empty list give the same finished path.
MovePath MovePath::Create(std::optional<std::vector<Vector2>> points) {
    MovePath path;
    if (points) path.points = std::move(*points);
    return path;
}

Vector2 MovePath::GetFirst() const {
    if (points.empty()) throw std::out_of_range("the path has no waypoint left");
    return points.front();
}

// Does nothing on an empty path, whereas GetFirst throws, so check Valid before reading.
void MovePath::RemoveFirst() {
    if (!points.empty()) points.erase(points.begin());
}

void MovePath::Draw(const Transform& walker) const {
    if (points.empty()) return;
    const Vector3 position = walker.Position();
    DrawDebug::Line({position.x, position.y}, points.front(), Color{1, 0, 0, 1}, 0.1f);
    for (std::size_t i = 1; i < points.size(); ++i) DrawDebug::Line(points[i - 1], points[i], Color{0, 0, 1, 1}, 0.1f);
}
