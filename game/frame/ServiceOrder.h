#pragma once
// The services of the game, in the order ToolsResolver creates and registers them. Every
// lifecycle fan-out follows this order, and a service's constructor can fetch only the services
// above it, so the order is part of the design: the catalogue loads before anything that reads
// definitions, the factory and the hero model before the pools, and so on.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/frame/ITool.h"

class Transform;

// Creates a service. `resolverNode` is the resolver's own scene node; the pool makes it the
// parent of the pooled objects, the other services ignore it.
using ServiceFactory = std::function<std::unique_ptr<ITool>(Transform& resolverNode)>;

struct ServiceSlot {
    int slot = 0;  // 1-based place in the order
    std::string_view name;
    ServiceFactory factory;  // a row without a factory is skipped
};

// The factory of a service made with its default constructor.
template <class T>
ServiceFactory DefaultFactory() {
    return [](Transform&) -> std::unique_ptr<ITool> { return std::make_unique<T>(); };
}

// The 31 rows of the game's services. Defined at the top of game/ (game/ServiceOrder.cpp), the
// one place that may name the services of every subsystem, so that the frame below them never
// includes them.
const std::vector<ServiceSlot>& ServiceOrder();
