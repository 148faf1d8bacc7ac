// SumType is read many times per frame by every actor (speed, damage, ranges, health checks),
// so it must stay a plain walk over the modifiers without allocating.

#include <benchmark/benchmark.h>

#include <memory>

#include "game/entities/StatusList.h"

using VexCore::Operation;
using VexCore::Status;
using VexCore::StatusType;

namespace {

// 50 modifiers over seven types: mostly sums, every fourth a mult, every seventh a dot.
void FillTypicalActor(StatusList& list) {
    const StatusType types[] = {StatusType::hp,  StatusType::dmg, StatusType::spd,   StatusType::def,
                                StatusType::crit, StatusType::curhp, StatusType::atk_dst};
    for (int i = 0; i < 50; ++i) {
        const Operation operation = i % 4 == 3 ? Operation::mult : Operation::sum;
        auto status = std::make_shared<Status>(types[i % 7], operation, operation == Operation::mult ? 0.1f : 5.f);
        status->upStep = i % 3;
        status->isDot = i % 7 == 6;
        list.AddStatus(status);
    }
    list.SetLevel(2);
}

void BM_StatusListSumType(benchmark::State& state) {
    StatusList list;
    FillTypicalActor(list);
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.SumType(StatusType::dmg));
        benchmark::DoNotOptimize(list.SumType(StatusType::curhp));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_StatusListSumType);

}  // namespace
