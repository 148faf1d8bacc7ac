#pragma once
// Whoever chooses the point a walking state heads for.

class TargetPointUpdater {
public:
    virtual ~TargetPointUpdater() = default;
    virtual void UpdateTargetPoint() = 0;
};
