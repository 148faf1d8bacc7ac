/*
 * Builds stacks of copies from a list of templates, then lends copies out and takes them back.
 * Fill has to run before the first Alloc or Free, because it fills the maps they search: template
 * name to pool id, pool id to stack, and object identity to pool id. Free needs only the object,
 * since its identity leads back to the stack.
 */
#include "game/world/Pool.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/items/DatabaseTool.h"

namespace {
template <class Map, class Key>
auto& Lookup(Map& map, const Key& key) {
    auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range("key not found");
    return found->second;
}
}  // namespace

Pool::Pool(Transform& parent) : Pool(parent, TemplateLibrary::Default()) {}

Pool::Pool(Transform& parent, const TemplateLibrary& library) : _transform(&parent), _library(&library) {}

void Pool::Awake() { Fill(DatabaseTool::PoolAssets()); }

void Pool::Fill(const PoolAssets& assets) {
    _objectForPool = assets;
    Transform* node = _transform.Get();
    if (!node) throw std::logic_error("Pool: its node is gone");
    for (const std::string& templateName : assets.values) {
        PoolAsset::Pooled pooled = PoolAsset::Describe(*_library, templateName);
        const std::string id = pooled.Id();
        // Both keys are checked before either map changes, so a duplicate throws with the stacks
        // built before it intact.
        if (_pools.count(id) || _templateToId.count(templateName)) throw std::invalid_argument("duplicate key: " + id);
        const auto entry = _pools.try_emplace(id, std::move(pooled), *node, *_library).first;
        _templateToId.emplace(templateName, id);
        for (const Ref<GameObject>& copy : entry->second.Objects()) _goToId.emplace(copy.Id(), id);
    }
}

GameObject& Pool::Alloc(const std::string& poolId) {
    PoolStack& stack = Lookup(_pools, poolId);
    GameObject& go = stack.Pop();
    // Pop may have just built this copy because the stack was empty; without an entry here Free
    // could not find its pool and would throw.
    _goToId[go.Id()] = poolId;
    go.SetActive(true);
    return go;
}

GameObject& Pool::AllocByTemplate(const std::string& templateName) { return Alloc(Lookup(_templateToId, templateName)); }

void Pool::Free(GameObject& gameObject) {
    const std::string& id = Lookup(_goToId, gameObject.Id());
    PoolStack& stack = Lookup(_pools, id);
    gameObject.transform().SetParent(_transform.Get(), false);
    gameObject.SetActive(false);
    stack.Push(gameObject);
}

const PoolStack& Pool::Stack(const std::string& poolId) const { return Lookup(_pools, poolId); }
