#pragma once
// Cards of the deck: marks of progress kept with the hero. Stored in saves: never renumber.

enum class CardId : int {
    Empty = 0,
    HedgehogBossKilled = 1,
    SpiderFrogBossKilled = 2,
    PolterBossKilled = 3,
    RouterBossKilled = 4,
};
