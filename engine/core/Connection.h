#pragma once
// One subscription, owned by whoever keeps the connection: it ends when the connection is reset,
// destroyed, or given another subscription, so that a subscriber holding its connections as
// members is never called once it is gone and cannot forget a removal. CallbackList::Connect and
// EventManager::Connect make them; ending one removes the subscription the way it was made (by
// the subscriber's identity, or the id of a free callable), and nothing when the list it was made
// on is gone already.
//
// Moving hands the subscription over; a connection cannot be copied. Assigning a new connection
// ends the old subscription after the new one is made: to move a subscription to the end of the
// same list, Reset first.

#include <functional>
#include <utility>

class Connection {
public:
    Connection() = default;
    // `release` ends the subscription; it is called at most once.
    explicit Connection(std::function<void()> release) : _release(std::move(release)) {}
    ~Connection() { Reset(); }

    Connection(Connection&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            _release = std::exchange(other._release, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Ends the subscription now; nothing when it has ended already.
    void Reset() noexcept {
        if (std::function<void()> release = std::exchange(_release, nullptr)) release();
    }
    // Whether this connection still holds its subscription (also while the list it was made on is
    // gone, which has ended the subscription in effect).
    bool Connected() const { return static_cast<bool>(_release); }

private:
    std::function<void()> _release;
};
