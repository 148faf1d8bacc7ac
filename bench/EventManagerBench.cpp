/*
 * Times one event delivered to 100 listeners through the static EventManager, then the same
 * virtual calls made from a plain pointer list. Both runs count one item per listener call, so
 * their item rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "game/frame/EventManager.h"
#include "game/frame/Events.h"

namespace {

class BornCounter : public EventListener<Events::PersonBorn> {
public:
    void OnEvent(Events::PersonBorn e) override {
        benchmark::DoNotOptimize(e);
        ++count;
    }
    long count = 0;
};

// One record delivered through the bus to 100 subscribers of its type.
void BM_EventManagerTriggerEvent100Listeners(benchmark::State& state) {
    // Sized once and not grown afterwards, because a reallocation would move the listeners away
    // from the addresses registered below.
    std::vector<BornCounter> listeners(100);
    for (BornCounter& listener : listeners) EventManager::AddListener<Events::PersonBorn>(&listener);
    const Events::PersonBorn born{};

    for (auto _ : state) EventManager::TriggerEvent(born);

    state.SetItemsProcessed(state.iterations() * static_cast<long>(listeners.size()));
    // The listeners are local, so they must be unregistered before the vector dies.
    for (BornCounter& listener : listeners) EventManager::RemoveListener<Events::PersonBorn>(&listener);
}
BENCHMARK(BM_EventManagerTriggerEvent100Listeners);

// Reference for the run above: the same 100 calls made directly, without the bus.
void BM_DirectOnEvent100Listeners(benchmark::State& state) {
    std::vector<BornCounter> listeners(100);
    std::vector<EventListener<Events::PersonBorn>*> targets;
    for (BornCounter& listener : listeners) targets.push_back(&listener);
    // Lets the pointer array escape, which hinders the compiler from resolving the virtual calls
    // in advance.
    benchmark::DoNotOptimize(targets.data());
    const Events::PersonBorn born{};

    for (auto _ : state)
        for (EventListener<Events::PersonBorn>* target : targets) target->OnEvent(born);

    state.SetItemsProcessed(state.iterations() * static_cast<long>(listeners.size()));
}
BENCHMARK(BM_DirectOnEvent100Listeners);

}  // namespace
