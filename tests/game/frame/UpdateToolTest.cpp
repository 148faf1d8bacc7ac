/*
 * Checks how UpdateTool owns and steps its jobs: an update walks them in the order they were
 * added, drops those that report being finished, and refuses additions while the walk is on. The
 * tests watch this from outside, through the job count and a log that the jobs share.
 */
#include "game/frame/UpdateTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A job that finishes after a number of steps (never with 0) and writes each step into a log
// that outlives it.
class StepJob : public IUpdate {
public:
    StepJob(std::string name, int stepsToFinish, std::vector<std::string>& log)
        : _name(std::move(name)), _stepsToFinish(stepsToFinish), _log(log) {}

    void Update() override {
        ++_steps;
        _log.push_back(_name + std::to_string(_steps));
        // The hook runs after the step was counted and logged, so an exception from it does not
        // undo either.
        if (onStep) onStep();
    }
    bool IsFinish() const override { return _stepsToFinish > 0 && _steps >= _stepsToFinish; }

    std::function<void()> onStep;

private:
    std::string _name;
    int _stepsToFinish;
    int _steps = 0;
    std::vector<std::string>& _log;
};

TEST(UpdateToolTest, AFinishedJobHadItsLastStepAndIsDroppedInTheSameFrame) {
    std::vector<std::string> log;
    UpdateTool tool;
    tool.Add(std::make_unique<StepJob>("a", 1, log));
    tool.Add(std::make_unique<StepJob>("b", 3, log));
    tool.Add(std::make_unique<StepJob>("c", 0, log));
    tool.Add(std::make_unique<StepJob>("d", 2, log));

    tool.Update();
    EXPECT_EQ((std::vector<std::string>{"a1", "b1", "c1", "d1"}), log);
    EXPECT_EQ(3u, tool.Count());

    log.clear();
    // Job a went in frame 1, d ends in frame 2 and b in frame 3, so the fourth frame steps c alone
    // and logs c4.
    tool.Update();
    tool.Update();
    tool.Update();
    EXPECT_EQ((std::vector<std::string>{"b2", "c2", "d2", "b3", "c3", "c4"}), log)
        << "the others keep their order and finished jobs are not stepped again";
    EXPECT_EQ(1u, tool.Count());
}

TEST(UpdateToolTest, AJobCannotAddJobsWhileTheJobsRun) {
    std::vector<std::string> log;
    UpdateTool tool;
    auto adder = std::make_unique<StepJob>("a", 0, log);
    adder->onStep = [&] { tool.Add(std::make_unique<StepJob>("x", 1, log)); };
    tool.Add(std::move(adder));

    // The exception starts in Add and passes through the hook and the job out of Update. On the
    // way the tool must lift its ban on adding and keep the job, which the checks below rely on.
    EXPECT_THROW(tool.Update(), std::logic_error);
    EXPECT_EQ(1u, tool.Count());

    tool.Add(std::make_unique<StepJob>("b", 1, log));  // outside the walk it is fine again
    EXPECT_EQ(2u, tool.Count());
}

TEST(UpdateToolTest, ANullJobIsRefused) {
    UpdateTool tool;
    EXPECT_THROW(tool.Add(nullptr), std::invalid_argument);
    EXPECT_EQ(0u, tool.Count());
}

}  // namespace
