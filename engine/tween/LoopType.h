#pragma once
// How a looping tween begins its next round.

enum class LoopType {
    Restart = 0,      // back to the start value and on again
    Yoyo = 1,         // every second round plays backwards, end to start
    Incremental = 2,  // every round starts where the last one ended and moves as far again
};
