#pragma once
// Weak handle to a scene object or component. It reads as empty once the object has been
// destroyed (at the end of the frame of its destroy request), so game code checks `if (!ref)`
// instead of keeping raw pointers across frames.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
    Ref(T* object) : _id(IdOf(object)) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(ObjectTable::Resolve(_id));
        } else {
            // Interfaces that are not themselves objects: the object was a T when the handle was made.
            return dynamic_cast<T*>(ObjectTable::Resolve(_id));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _id = {}; }
    ObjectId Id() const { return _id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id || (!a && !b); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static ObjectId IdOf(T* object) {
        if (!object) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->Id();
        } else {
            const Object* o = dynamic_cast<const Object*>(object);
            return o ? o->Id() : ObjectId{};
        }
    }
    ObjectId _id;
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(r.Id().index) << 32) | r.Id().generation);
    }
};
