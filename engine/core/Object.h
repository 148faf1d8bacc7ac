#pragma once
// Base of every scene object and component: an identity in the object table, so that weak
// handles (`Ref<T>`) can tell whether the object still exists.

#include <cstdint>

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    // Set when a destroy was requested; the object stays usable until the end of the frame.
    bool IsDestroyed() const { return _destroyRequested; }

protected:
    friend class Scene;
    bool _destroyRequested = false;

private:
    ObjectId _id;
};

// The table behind the handles: a slot per live object, with a generation that moves on when the
// slot is freed so that old handles read as empty. Main thread only.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        if (id.index >= _size) return nullptr;
        const Slot& s = _slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::uint32_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    static void Grow();
    static inline Slot* _slots = nullptr;
    static inline std::uint32_t _size = 0;
    static inline std::uint32_t _capacity = 0;
    static inline std::uint32_t _freeHead = 0;  // index + 1 of the first free slot; 0 when none
    static inline std::uint32_t _live = 0;
};
