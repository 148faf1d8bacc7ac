#pragma once
// Runs the short-lived per-frame jobs, in the order they were added, in its place of the
// service fan-out.
//
// The tool owns its jobs: whoever creates one hands it over with Add and keeps nothing, and the
// job is destroyed in the frame in which it reports IsFinish. A job that must reach an object of
// the scene keeps a handle to it (Ref), which reads empty once that object is gone.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/frame/IUpdate.h"
#include "game/frame/SingletonTool.h"

class UpdateTool : public SingletonTool<UpdateTool> {
public:
    // Appends a job; duplicates are not checked. Throws std::invalid_argument for a null job and
    // std::logic_error when called from a job's own Update (the jobs are being walked then).
    void Add(std::unique_ptr<IUpdate> it);

    // Steps every job once, then drops, in one pass, every job that reports IsFinish; the others
    // keep their order. A job that finishes during its step is not stepped again.
    void Update() override;

    std::size_t Count() const { return _updates.size(); }

private:
    std::vector<std::unique_ptr<IUpdate>> _updates;
    bool _walking = false;
};
