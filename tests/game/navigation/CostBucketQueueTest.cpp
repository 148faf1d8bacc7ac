#include "game/navigation/CostBucketQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"

using ::testing::ElementsAre;

namespace {
// Open cells as the search keeps them: cell -> (total, place).
struct OpenCells {
    std::map<int, std::pair<int, int>> cells;
    bool operator()(int cell) const { return cells.contains(cell); }
    // The cell the queue must give: lowest total, then lowest place.
    int Lowest() const {
        auto best = cells.begin();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it->second < best->second) best = it;
        return best->first;
    }
};
}  // namespace

TEST(CostBucketQueueTest, GivesTheLowestTotalThenTheFirstPlace) {
    CostBucketQueue::Storage storage(16);
    CostBucketQueue queue(storage, 20);
    OpenCells open;
    // (total, place, cell): out of order, across buckets up to the far end of the window, with
    // places that sort against the cell numbers.
    const std::vector<std::tuple<int, int, int>> pushes{{24, 3, 100}, {20, 5, 101}, {20, 1, 102}, {50, 0, 103}, {24, 2, 104}, {22, 4, 105}};
    for (auto [total, place, cell] : pushes) {
        queue.Push(total, place, cell);
        open.cells[cell] = {total, place};
    }
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        const int cell = queue.PopLowest(open);
        open.cells.erase(cell);
        order.push_back(cell);
    }
    EXPECT_THAT(order, ElementsAre(102, 101, 105, 104, 100, 103));
    EXPECT_EQ(queue.Lowest(), 50);
}

TEST(CostBucketQueueTest, AKeyLeftBehindByALowerTotalIsDropped) {
    CostBucketQueue::Storage storage(8);
    CostBucketQueue queue(storage, 10);
    OpenCells open;
    queue.Push(10, 0, 1);
    queue.Push(16, 1, 2);
    open.cells = {{1, {10, 0}}, {2, {16, 1}}};
    EXPECT_EQ(queue.PopLowest(open), 1);
    open.cells.erase(1);
    // A better route to cell 2: filed again lower, keeping its place.
    queue.Push(12, 1, 2);
    open.cells[2] = {12, 1};
    queue.Push(16, 0, 3);
    open.cells[3] = {16, 0};
    EXPECT_EQ(queue.PopLowest(open), 2);
    open.cells.erase(2);
    EXPECT_EQ(queue.PopLowest(open), 3);
    open.cells.erase(3);
    // Nothing of cell 2's old key is left: a new cell goes first.
    queue.Push(18, 2, 4);
    open.cells[4] = {18, 2};
    EXPECT_EQ(queue.PopLowest(open), 4);
}

TEST(CostBucketQueueTest, AgreesWithAPlainScanOverLongRandomSearches) {
    // Pushes that keep to the search's rules: totals within the window above the lowest, unique
    // places among open cells (freed ones reused, most recent first), lower totals for cells filed
    // again. Enough keys at once that the buckets outgrow their first stores.
    for (int seed : {1, 2, 3, 4}) {
        RandomSource random(seed);
        constexpr int Places = 600;
        CostBucketQueue::Storage storage(Places);
        CostBucketQueue queue(storage, 0);
        OpenCells open;
        std::vector<int> freePlaces;
        int nextPlace = 0, nextCell = 0;
        const auto openNew = [&](int total) {
            int place = nextPlace;
            if (!freePlaces.empty()) {
                place = freePlaces.back();
                freePlaces.pop_back();
            } else {
                ++nextPlace;
            }
            queue.Push(total, place, nextCell);
            open.cells[nextCell++] = {total, place};
        };
        for (int i = 0; i < 300; ++i) openNew(2 * random.Range(0, 15));
        for (int step = 0; step < 3000 && !open.cells.empty(); ++step) {
            const int expected = open.Lowest();
            const int cell = queue.PopLowest(open);
            ASSERT_EQ(cell, expected) << "seed " << seed << " step " << step;
            const int lowest = open.cells[cell].first;
            freePlaces.push_back(open.cells[cell].second);
            open.cells.erase(cell);
            for (int n = random.Range(0, 3); n > 0 && nextPlace < Places; --n) openNew(lowest + 2 * random.Range(0, 15));
            // Now and then a cell of a later bucket gets a lower total.
            if (!open.cells.empty() && random.Range(0, 3) == 0) {
                auto& [improved, value] = *open.cells.rbegin();
                if (value.first > lowest + 2) {
                    value.first = lowest + 2 * random.Range(1, (value.first - lowest) / 2);
                    queue.Push(value.first, value.second, improved);
                }
            }
        }
    }
}
