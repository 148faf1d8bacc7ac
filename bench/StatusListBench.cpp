// SumType is read many times per frame by every actor (speed, damage, ranges, health checks),
// so it must stay a plain walk over the modifiers without allocating.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// Reference for the run above: the same two sums over 50 plain records in one array, with no
// shared modifiers, level bonus or dot test to pay for.
void BM_PlainArraySum50(benchmark::State& state) {
    struct Plain {
        StatusType type;
        bool mult;
        float value;
    };
    StatusList list;
    FillTypicalActor(list);
    std::vector<Plain> plain;
    for (const auto& status : list.values)
        if (!status->isDot) plain.push_back({status->type, status->operation == Operation::mult, status->Value()});
    auto sumOf = [&](StatusType type) {
        float sum = 0, mult = 0;
        for (const Plain& p : plain)
            if (p.type == type) (p.mult ? mult : sum) += p.value;
        return sum + mult * sum;
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumOf(StatusType::dmg));
        benchmark::DoNotOptimize(sumOf(StatusType::curhp));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PlainArraySum50);

}  // namespace
