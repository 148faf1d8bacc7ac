#pragma once
// The object pool: ready-made inactive copies of frequently used objects (bullets, loot,
// pop-ups, effects) handed out by a text id and given back with Free, so that play does not
// build and destroy them. A pool never runs dry: an empty stack makes one more copy.
//
// Copies live under the pool's node while free. The pool owns them for the whole game: users
// re-parent and place what they get and return it with Free, which puts it back under the node,
// inactive. An unknown id or template, or an object the pool never made, is a programming error:
// std::out_of_range("key not found").

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/frame/SingletonTool.h"
#include "game/world/PoolAssets.h"
#include "game/world/PoolStack.h"

class TemplateLibrary;
class Transform;

class Pool final : public SingletonTool<Pool> {
public:
    // `parent` is the node of the free copies (the resolver's node); templates come from the
    // game's template library unless one is given.
    explicit Pool(Transform& parent);
    Pool(Transform& parent, const TemplateLibrary& library);

    // Starts the stacks of the database's pooled templates (DatabaseTool::PoolAssets).
    void Awake() override;
    // Builds one stack per template, in list order, with its start count of copies. Two templates
    // with the same id stop it with std::invalid_argument("duplicate key: <id>").
    void Fill(const PoolAssets& assets);

    // An active copy of the pool `poolId`; it stays under the pool's node until its user moves it.
    GameObject& Alloc(const std::string& poolId);
    // As Alloc, by the pooled template's name (how bullets are found from their definition).
    GameObject& AllocByTemplate(const std::string& templateName);
    // As Alloc, then the copy's component T (nullptr when it has none).
    template <class T>
    T* Alloc(const std::string& poolId) {
        return Alloc(poolId).GetComponent<T>();
    }
    // Back to its stack: under the pool's node, inactive. Freeing twice keeps it once.
    void Free(GameObject& gameObject);

    // Whether the pool has a stack of that id.
    bool Has(const std::string& poolId) const { return _pools.count(poolId) != 0; }
    // The free copies of a pool (throws like Alloc for an unknown id).
    const PoolStack& Stack(const std::string& poolId) const;
    const PoolAssets& ObjectForPool() const { return _objectForPool; }
    Transform* Node() const { return _transform.Get(); }

private:
    struct ObjectIdHash {
        std::size_t operator()(ObjectId id) const noexcept {
            return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(id.index) << 32 | id.generation);
        }
    };

    PoolAssets _objectForPool;
    std::unordered_map<std::string, PoolStack> _pools;
    // Every copy the pool made or handed out, by identity; entries are never removed (an id of a
    // destroyed copy never comes back, so its entry is merely dead).
    std::unordered_map<ObjectId, std::string, ObjectIdHash> _goToId;
    // Pooled template name -> pool id.
    std::unordered_map<std::string, std::string> _templateToId;
    Ref<Transform> _transform;
    const TemplateLibrary* _library;
};
