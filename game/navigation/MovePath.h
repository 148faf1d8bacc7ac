#pragma once
// The waypoints a walker still has to reach, first to last; consumed from the front and
// replaced, not edited, when a new search succeeds.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class Transform;

class MovePath {
public:
    // An empty path when there are no points (a failed search).
    static MovePath Create(std::optional<std::vector<Vector2>> points);
    bool Finished() const { return points.empty(); }
    bool Valid() const { return !points.empty(); }
    // The path must not be empty.
    Vector2 GetFirst() const;
    void RemoveFirst();
    // Diagnostic lines for 0.1 s: red to the first waypoint, blue between the others.
    void Draw(const Transform& walker) const;

    std::vector<Vector2> points;
};
