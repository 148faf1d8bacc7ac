#include "game/frame/ToolBox.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"

namespace {

struct Registry {
    std::unordered_map<std::type_index, ITool*> byType;
    std::vector<std::unique_ptr<ITool>> inOrder;
    std::vector<void (*)()> caches;
};

// Never destroyed itself: services hold on to scene objects and to other static state whose order
// of destruction at exit is not ours to choose, so only Clear, at a known moment, empties it.
Registry& Tools() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

ToolBox& ToolBox::Add(std::unique_ptr<ITool> tool) {
    if (!tool) throw std::invalid_argument("a null service cannot be registered");
    Registry& tools = Tools();
    const ITool& added = *tool;
    const std::type_info& type = typeid(added);
    if (!tools.byType.try_emplace(std::type_index(type), tool.get()).second)
        throw std::invalid_argument("duplicate key: " + SimpleTypeName(type));
    tools.inOrder.push_back(std::move(tool));
    return *this;
}

ITool* ToolBox::TryFind(std::type_index type) {
    const Registry& tools = Tools();
    const auto found = tools.byType.find(type);
    return found == tools.byType.end() ? nullptr : found->second;
}

ITool& ToolBox::Find(std::type_index type) {
    ITool* tool = TryFind(type);
    if (!tool) throw std::out_of_range("key not found");
    return *tool;
}

template <class Call>
void ToolBox::FanOut(Call call) {
    // By index: a service may register another one from its hook, and that one is reached too.
    const auto& inOrder = Tools().inOrder;
    for (std::size_t i = 0; i < inOrder.size(); ++i) call(*inOrder[i]);
}

void ToolBox::Awake() { FanOut([](ITool& tool) { tool.Awake(); }); }
void ToolBox::Start() { FanOut([](ITool& tool) { tool.Start(); }); }
void ToolBox::Update() { FanOut([](ITool& tool) { tool.Update(); }); }
void ToolBox::OnFocus(bool focus) { FanOut([focus](ITool& tool) { tool.OnFocus(focus); }); }
void ToolBox::OnEnable() { FanOut([](ITool& tool) { tool.OnEnable(); }); }
void ToolBox::OnDisable() { FanOut([](ITool& tool) { tool.OnDisable(); }); }

std::size_t ToolBox::Count() { return Tools().inOrder.size(); }

std::vector<std::string> ToolBox::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& tool : Tools().inOrder) {
        const ITool& registered = *tool;
        names.push_back(SimpleTypeName(typeid(registered)));
    }
    return names;
}

void ToolBox::TrackCache(void (*clearCache)()) { Tools().caches.push_back(clearCache); }

void ToolBox::Clear() {
    Registry& tools = Tools();
    for (void (*clearCache)() : tools.caches) clearCache();
    tools.caches.clear();
    tools.byType.clear();
    // Later services may lean on earlier ones, so they go first.
    std::vector<std::unique_ptr<ITool>> services = std::move(tools.inOrder);
    tools.inOrder.clear();
    while (!services.empty()) services.pop_back();
}
