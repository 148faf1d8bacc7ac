/*
 * Takes ownership of jobs through Add, steps them in Update, and destroys the finished ones once
 * the walk is over.
 */
#include "game/frame/UpdateTool.h"

#include <stdexcept>
#include <utility>

void UpdateTool::Add(std::unique_ptr<IUpdate> it) {
    if (!it) throw std::invalid_argument("a null job cannot be added");
    if (_walking) throw std::logic_error("a job cannot add jobs while the jobs are being run");
    _updates.push_back(std::move(it));
}

void UpdateTool::Update() {
    struct Walk {
        bool& walking;
        explicit Walk(bool& flag) : walking(flag) { walking = true; }
        ~Walk() { walking = false; }
    };
    {
        // The flag is cleared on scope exit even when a job throws, so Add is not refused from
        // then on.
        const Walk walk(_walking);
        for (const auto& job : _updates) job->Update();
    }
    std::erase_if(_updates, [](const std::unique_ptr<IUpdate>& job) { return job->IsFinish(); });
}
