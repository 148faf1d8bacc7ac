#pragma once
// A component that notes every contact callback it hears as "<label>.<Hook>(<other object>)" in
// a shared journal, keeps the last Collision2D, and runs the test's action for a hook.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

class ContactProbe : public Component {
public:
    using Action = std::function<void(ContactProbe&, Collider2D& other)>;

    explicit ContactProbe(std::string label) : label(std::move(label)) {}

    static inline std::vector<std::string>* journal = nullptr;

    std::string label;
    std::map<std::string, Action> actions;  // by hook: "Enter", "Stay", "Exit", "CollisionEnter", "CollisionExit"
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastCollision = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        lastCollision = c;
        Note("CollisionExit", *c.collider);
    }

private:
    void Note(const std::string& hook, Collider2D& other) {
        if (journal) journal->push_back(label + "." + hook + "(" + other.gameObject().Name() + ")");
        if (auto it = actions.find(hook); it != actions.end()) it->second(*this, other);
    }
};
