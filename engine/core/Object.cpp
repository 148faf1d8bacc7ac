/*
 * Keeps the slot table that turns an ObjectId into a live object or null. Constructing an Object
 * claims a slot and destroying it gives the slot back under a new generation, so ids handed out
 * earlier no longer match.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <new>

Object::Object() : _id(ObjectTable::Register(this)) {}
Object::~Object() { ObjectTable::Unregister(_id); }

void ObjectTable::Grow() {
    const std::uint32_t capacity = _capacity ? _capacity * 2 : 1024;
    // Slots are trivially copyable; realloc keeps them. The table lives for the whole process.
    void* grown = std::realloc(static_cast<void*>(_slots), sizeof(Slot) * capacity);
    if (!grown) throw std::bad_alloc();
    _slots = static_cast<Slot*>(grown);
    // Only the added slots are constructed, which gives them generation 1.
    for (std::uint32_t i = _capacity; i < capacity; ++i) new (&_slots[i]) Slot();
    _capacity = capacity;
}

ObjectId ObjectTable::Register(Object* object) {
    std::uint32_t index;
    if (_freeHead != 0) {
        index = _freeHead - 1;
        _freeHead = _slots[index].nextFree;
    } else {
        if (_size == _capacity) Grow();
        index = _size++;
    }
    Slot& s = _slots[index];
    s.object = object;
    s.nextFree = 0;
    ++_live;
    return {index, s.generation};
}

void ObjectTable::Unregister(ObjectId id) {
    if (id.index >= _size) return;
    Slot& s = _slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // Skip 0 on wrap-around: generation 0 is the empty handle.
    s.generation = s.generation == 0xFFFFFFFFu ? 1 : s.generation + 1;
    s.nextFree = _freeHead;
    // Stored as index + 1: freeing slot 4 leaves 5 here, and the next Register takes 5 - 1 = 4.
    _freeHead = id.index + 1;
    --_live;
}

std::uint32_t ObjectTable::LiveCount() { return _live; }
