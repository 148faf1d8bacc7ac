#pragma once
// A short-lived per-frame job run by UpdateTool (for example the delayed end of a summon).

class IUpdate {
public:
    virtual ~IUpdate() = default;
    // One step, once per frame.
    virtual void Update() = 0;
    // True once the job is done; UpdateTool then drops it.
    virtual bool IsFinish() const = 0;
};
