#pragma once
// A list of callbacks that can drop a subscriber by identity.
//
// Subscribers are either (object, member function) pairs, removed by naming the same pair, or
// free callables, removed by the id that Add returned. Invoking walks a snapshot of the list taken
// when the call starts: a subscriber added during the call is first called next time, one removed
// during the call is still called this time. Adding twice calls twice; Remove drops the last
// matching entry. Invoking costs no allocation; Add and Remove copy the list only while a call
// (or a copy of the list) still reads the old one, and change it in place otherwise.
//
// Connect subscribes as Add does and returns the subscription as a Connection, which removes it
// again (by the same identity) when it ends; a connection outliving its list does nothing. Copying
// a list copies its subscribers but not their connections; moving a list takes them along.

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

using CallbackId = std::uint64_t;

template <class... Args>
class CallbackList {
public:
    using Function = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList& other) : _entries(other._entries), _nextId(other._nextId) {}
    CallbackList& operator=(const CallbackList& other) {
        _entries = other._entries;
        _nextId = other._nextId;
        return *this;
    }
    CallbackList(CallbackList&& other) noexcept
        : _entries(std::move(other._entries)), _nextId(other._nextId), _self(std::move(other._self)) {
        if (_self) *_self = this;
    }
    CallbackList& operator=(CallbackList&& other) noexcept {
        if (this == &other) return *this;
        _entries = std::move(other._entries);
        _nextId = other._nextId;
        _self = std::move(other._self);
        if (_self) *_self = this;
        return *this;
    }
    ~CallbackList() = default;

    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        Entry e = MakeEntry(owner, method);
        e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
        Append(std::move(e));
    }

    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        Entry probe = MakeEntry(owner, method);
        RemoveLastWhere([&](const Entry& e) { return e.owner == probe.owner && e.key == probe.key && e.id == 0; });
    }

    CallbackId Add(Function fn) {
        Entry e;
        e.id = ++_nextId;
        e.fn = std::move(fn);
        Append(std::move(e));
        return _nextId;
    }

    void Remove(CallbackId id) {
        if (id == 0) return;
        RemoveLastWhere([&](const Entry& e) { return e.id == id; });
    }

    template <class C>
    [[nodiscard]] Connection Connect(C* owner, void (C::*method)(Args...)) {
        Add(owner, method);
        return Connection([self = Self(), owner, method] {
            if (const std::shared_ptr<CallbackList*> list = self.lock()) (*list)->Remove(owner, method);
        });
    }

    [[nodiscard]] Connection Connect(Function fn) {
        const CallbackId id = Add(std::move(fn));
        return Connection([self = Self(), id] {
            if (const std::shared_ptr<CallbackList*> list = self.lock()) (*list)->Remove(id);
        });
    }

    template <class C>
    bool Contains(C* owner, void (C::*method)(Args...)) const {
        if (!_entries) return false;
        Entry probe = MakeEntry(owner, method);
        for (const Entry& e : *_entries)
            if (e.owner == probe.owner && e.key == probe.key && e.id == 0) return true;
        return false;
    }

    void Clear() { _entries.reset(); }
    bool Empty() const { return !_entries || _entries->empty(); }
    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // As Invoke, but a subscriber that throws is reported to `onError` and the later ones are
    // still called.
    template <class OnError>
    void InvokeEach(OnError&& onError, Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            try {
                e.fn(args...);
            } catch (const std::exception& error) {
                onError(error);
            }
        }
    }

private:
    struct Entry {
        const void* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> key{};
        CallbackId id = 0;
        Function fn;
    };

    template <class C, class M>
    static Entry MakeEntry(C* owner, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member function pointer too large");
        Entry e;
        e.owner = owner;
        std::memcpy(e.key.data(), &method, sizeof(M));
        return e;
    }

    // Whether the entries are read by nobody else: no call under way and no copied list.
    bool OwnedAlone() const { return _entries && _entries.use_count() == 1; }

    void Append(Entry e) {
        if (!OwnedAlone())
            _entries = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
        _entries->push_back(std::move(e));
    }

    template <class Pred>
    void RemoveLastWhere(Pred pred) {
        if (!_entries) return;
        for (std::size_t i = _entries->size(); i-- > 0;) {
            if (!pred((*_entries)[i])) continue;
            if (!OwnedAlone()) _entries = std::make_shared<std::vector<Entry>>(*_entries);
            _entries->erase(_entries->begin() + static_cast<std::ptrdiff_t>(i));
            if (_entries->empty()) _entries.reset();
            return;
        }
    }

    // Where the list is now, shared with its connections: it follows the list when it moves and
    // expires with it. Made with the first connection.
    std::weak_ptr<CallbackList*> Self() {
        if (!_self) _self = std::make_shared<CallbackList*>(this);
        return _self;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
    CallbackId _nextId = 0;
    std::shared_ptr<CallbackList*> _self;
};
